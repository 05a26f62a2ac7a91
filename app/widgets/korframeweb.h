#pragma once

#include "widgets/korframetitlebar.h"

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>
#include <QVariant>

class KORFrameWeb;
class KORWebWidget;
class NetworkCookie;
class QVBoxLayout;
class QWebEngineCookieStore;

// What a page sees as the web-channel object "webview": exactly the bridge
// slots and the load signal of its KORFrameWeb, nothing of the widget
// underneath (a page could otherwise call any public slot of the dialog,
// deleteLater included). Each call is forwarded to the frame, which decides
// whether the page may use it.
class KORFrameWebBridge : public QObject
{
    Q_OBJECT
public:
    explicit KORFrameWebBridge(KORFrameWeb *frame);

public slots:
    void reset_window_size(const QVariant &w, const QVariant &h);
    void open_browser(const QString &url);
    void open_url(const QString &url);
    void close_dialog();
    void update_login_qr_code();

signals:
    void loadFinished(bool ok);

private:
    bool _pageAllowed(const char *slot) const;

    KORFrameWeb *m_frame = nullptr;
};

// A title-bar dialog whose whole content is one browser view showing a page
// of the maker's web service. The page reaches the application only through
// the web-channel object "webview" (open a link, close the dialog, ask for a
// sign-in), and only while it comes from one of the edition's own hosts. The
// browser's cookie store starts with the HTTP client's cookies, and the
// frame's own jar mirrors whatever the store adds or removes, so a subclass
// can sign in with what a web login left behind.
//
// Subclasses load their pages into webView, read cookieJar after a web login
// and set messageMode in their constructor (the message centre's popup).
class KORFrameWeb : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit KORFrameWeb(QString belong, QWidget *parent = nullptr);

    void setBelong(const QString &belong);
    // Replaces the browser's cookies (and so, once the store has reported
    // back, the jar's) with the given ones.
    void setCookies(const QList<QNetworkCookie> &cookies);
    void deleteAllCookies();
    void addCookie(const QNetworkCookie &cookie);
    virtual void setupStyleSheet();

public slots:
    // The JavaScript bridge. Application code may call them directly.
    void reset_window_size(QVariant w, QVariant h);
    // Opens a link in the user's browser; in message mode a link of the
    // application's own scheme goes to the host application instead.
    void open_browser(QString url);
    void open_url(QString url);
    void close_dialog();
    // Asks for a sign-in; afterwards the page gets the new cookies and reloads.
    void update_login_qr_code();

signals:
    void loadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

    QString belong;
    KORWebWidget *webView = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QWebEngineCookieStore *cookieStore = nullptr;
    NetworkCookie *cookieJar = nullptr;
    bool messageMode = false;

private slots:
    void onLoadFinished(bool ok);
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);

private:
    friend class KORFrameWebBridge;

    void initUI();
    void connectSlots();
    // Whether the page now shown may use the bridge: it must come from one of
    // the edition's own hosts (CAPDECK_SERVICE_BASE's in tests).
    bool _pageIsOwn() const;

    KORFrameWebBridge *m_bridge = nullptr;
};
