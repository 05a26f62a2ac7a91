#pragma once

#include "widgets/korframeweb.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The dialog of a sign-in through another service's web pages (QQ, Douyin).
// The user browses the third party's pages until the browsing reaches a page
// of the account service's web domain, whose plain text is the service's
// login reply: on success the login token is saved (and, with auto-login,
// the page's cookies), the user is signed in with those cookies, the account
// recorded and the opener told to close (closeParent); a refusal closes the
// dialog without a word. Pages of any other host are never read, so a third
// party cannot hand the program a reply of its own making.
//
// Shown modally by whoever builds it, and destroyed when that returns. GUI
// thread only; a page's text arrives later, through the event loop.
class BaseWebLogin : public KORFrameWeb
{
    Q_OBJECT
public:
    BaseWebLogin(bool autoLogin, QWidget *parent);

    // Loads the page with the cookies the frame already holds.
    void loadUrl(const QUrl &url);
    // Replaces every cookie of the browser with `cookies` first.
    void loadUrl(const QUrl &url, const QList<QNetworkCookie> &cookies);
    // Reads a login reply page's text and acts on it (see the class comment).
    // Returns the parsed object; an empty one, with nothing done, when the
    // text is not exactly one JSON object.
    QJsonObject analyseData(const QString &text);

    // Whether `page` lies on the web domain `domain` (an origin): the same
    // scheme, and a host equal to the domain's or ending in "." and it,
    // letter case ignored. Without `domain`, the edition's
    // (API::URL_WEB_LOGIN_DOMAIN).
    static bool isServicePage(const QUrl &page);
    static bool isServicePage(const QUrl &page, const QUrl &domain);

signals:
    void cancelSignal();
    void closeParent();
    void loginSucceed();

public slots:
    // The close button: closes the dialog and says it was cancelled.
    void _close() override;
    // Reads each finished page of the service's domain, whether it loaded or not.
    virtual void onLoadFinished(bool ok);
    void onLoginSucced();

protected:
    // The text as a reply object; nothing when it is not one JSON object.
    static std::optional<QJsonObject> parseReply(const QString &text);
    // Asks the page now shown for its plain text and hands it to `read`,
    // unless the frame is gone by then.
    void readPageText(std::function<void(const QString &)> read);

    bool autoLogin = false;
};
