#pragma once
// The application object of the web-page process (capdeck -browser <server>
// [<start page>]): one frameless web view driven by another program over the
// browser channel, a LocalSocketClient to the server named on the command
// line. Both ways every message is one JSON object with a "task": the view's
// URL changes, finished loads, cookie changes, the page text and the page's
// login request go out; loads, cookies, reloads, text requests, sizes and
// places come in. Unknown tasks and texts that are not JSON objects are
// logged and ignored. The process ends when the server closes the channel,
// the page asks to close or the window closes.
//
// The page reaches the process through the web-channel object "webview", a
// WebBrowserAppBridge, and only while it comes from one of the edition's own
// hosts; links it opens go to the system browser only when they are http or
// https addresses. GUI thread only.

#include <QApplication>
#include <QJsonObject>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

class KORWebWidget;
class LocalSocketClient;
class QWebEngineCookieStore;
class WebBrowserApp;

// What the page sees as "webview": the five page slots and nothing else of
// the application object (whose own public slots include quit()).
class WebBrowserAppBridge : public QObject
{
    Q_OBJECT
public:
    explicit WebBrowserAppBridge(WebBrowserApp *app);

public slots:
    void reset_window_size(const QVariant &w, const QVariant &h);
    void open_browser(const QString &url);
    void open_url(const QString &url);
    void close_dialog();
    void update_login_qr_code();

private:
    bool _pageAllowed(const char *slot) const;

    WebBrowserApp *m_app = nullptr;
};

class WebBrowserApp : public QApplication
{
    Q_OBJECT
public:
    WebBrowserApp(int &argc, char **argv);
    ~WebBrowserApp() override;

    void init();
    void deleteAllCookies();
    void setCookies(const QList<QNetworkCookie> &cookies);
    void addCookie(const QNetworkCookie &cookie);

    KORWebWidget *view() const { return m_view; }

public slots:
    // The page bridge's calls, after WebBrowserAppBridge let them through.
    void reset_window_size(QVariant w, QVariant h);
    void open_browser(QString url);
    void open_url(QString url);
    void close_dialog();
    void update_login_qr_code();

private slots:
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);
    void onReadFinished(const QList<QString> &msgs);
    void onUrlChanged(const QUrl &url);
    void onLoadFinished(bool ok);
    void onWebviewShown();

private:
    void _send(const QJsonObject &message);
    void _handleMessage(const QJsonObject &message);

    KORWebWidget *m_view = nullptr;
    QWebEngineCookieStore *m_cookieStore = nullptr;
    LocalSocketClient *m_client = nullptr;
    QString m_serverName;
};
