// The web-page sign-ins on QtWebEngine against the fake account service: the
// service's authorisation address leads to a "third-party" page of a second
// server (reached as localhost), whose script goes on to the service's reply
// page; the frame reads only that page. Also the login window's QQ and
// Douyin buttons, the Vendle edition's browser sign-in, and the account
// controller's WeChat and QQ links and unlinks with the validity check
// paused around the link windows.

#include "../mainwindow/modaldriver.h"
#include "accountservice.h"
#include "secrettool.h"
#include "testmain.h"
#include "urlcatcher.h"

#include "serviceserver/fakeserviceserver.h"

#include "account/korloginregister.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "account/qqlogin.h"
#include "account/tiktoplogin.h"
#include "core/api.h"
#include "core/credentialstore.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/networkcookie.h"
#include "services/networkhelper.h"
#include "widgets/korwarningdialog.h"
#include "widgets/korwebwidget.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::Request;
using CapdeckFake::ServiceServer;

namespace {

const QString kBid = QStringLiteral("7001");
const QString kPageToken = QStringLiteral("WEB-TOKEN-4f1a");
const QString kOldToken = QStringLiteral("OLD-TOKEN-99");
const QString kReplyPath = QStringLiteral("/pc/third/callback");
const QString kCookieLoginPath = QStringLiteral("/pc/authorised/userinfo");
const QByteArray kPageCookie = "third_session";

QString authorisePath(const QString &endpoint)
{
    return QStringLiteral("%1/%2").arg(QUrl(endpoint).path()).arg(API::URL_APP_TYPE);
}

QNetworkCookie serviceCookie(const QByteArray &name, const QByteArray &value)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(QStringLiteral("127.0.0.1"));
    cookie.setPath(QStringLiteral("/"));
    return cookie;
}

bool hasCookie(const QList<QNetworkCookie> &cookies, const QByteArray &name)
{
    for (const QNetworkCookie &c : cookies)
        if (c.name() == name)
            return true;
    return false;
}

// The credential store's item of a single-secret option.
QString optionSecret(const QString &option)
{
    return CapdeckTest::secretToolLookup(
        CredentialStore::defaultServiceName(),
        QFileInfo(SettingStore::Obj()->_getSettingsFilename()).fileName() + QLatin1Char('/') + option);
}

QTimer *checkTimer()
{
    return KORUserHandler::Obj()->findChild<QTimer *>(QStringLiteral("loginValidTimer"));
}

// Clicks the button once it is enabled (the login page's close button is
// off while its QR code loads), without waiting here.
void clickOnceEnabled(QAbstractButton *button)
{
    const QPointer<QAbstractButton> target(button);
    if (!target)
        return;
    if (target->isEnabled()) {
        target->click();
        return;
    }
    QTimer::singleShot(50, target, [target] { clickOnceEnabled(target); });
}

template<typename Dialog>
Dialog *visibleDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<Dialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TestWebLogin : public QObject
{
    Q_OBJECT

private:
    ServiceServer own;
    ServiceServer foreign;
    CapdeckTest::UrlCatcher catcher;

    // The third party's page as the localhost server serves it.
    QUrl foreignUrl(const QString &path) const
    {
        QUrl url = foreign.url(path);
        url.setHost(QStringLiteral("localhost"));
        return url;
    }

    // The service's reply page, with the page's session cookie.
    void setReplyPage(const QByteArray &body)
    {
        own.setReply(kReplyPath, Reply::text(body, 200, "text/plain; charset=utf-8")
                                     .withCookie(serviceCookie(kPageCookie, "p4ge")));
    }

    // The cookie login accepts the reply page's cookie, or refuses.
    void setCookieLogin(bool accepts)
    {
        own.setHandler(kCookieLoginPath, [accepts](const Request &request) {
            if (accepts && request.cookies().contains(kPageCookie))
                return Reply::json(AccountTest::signedIn(kBid));
            return Reply::envelope(401, QStringLiteral("not signed in"));
        });
    }

    // Waits until the reply page has been served and its text has had time
    // to come back from the page.
    bool replyPageRead()
    {
        if (!QTest::qWaitFor([&] { return own.requestCount(kReplyPath) > 0; }, 60000))
            return false;
        QTest::qWait(1500);
        return true;
    }

    // The texts of the last message box, its title "提示" left out.
    static QString lastMessage(const ModalDriver &driver)
    {
        QStringList labels = driver.seen.last().split(QLatin1Char('\n'));
        labels.removeAll(QStringLiteral("提示"));
        return labels.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        QVERIFY2(foreign.start(), qPrintable(foreign.errorText()));
        own.exportServiceBase();
        API::loadDefaults();
        KORInfo::IS_TOLVO = false;
    }

    void init()
    {
        KORUserHandler::Obj()->logout();
        KORInfo::IS_VENDLE = false;
        catcher.urls.clear();
        own.clearReplies();
        own.clearRequests();
        foreign.clearReplies();
        foreign.clearRequests();
        own.setReply(QUrl(API::URL_WECHAT_QR_CODE).path(), Reply::envelope(1, QStringLiteral("busy")));
        // Authorisation: the service sends the browser to the third party,
        // whose page holds a reply of its own making and then goes on to the
        // service's reply page.
        const QString onward = own.url(kReplyPath).toString();
        for (const QString &endpoint : {API::URL_QQ_LOGIN, API::URL_TIKTOK_LOGIN})
            own.setReply(authorisePath(endpoint), Reply::redirect(foreignUrl(QStringLiteral("/oauth")).toString()));
        foreign.setReply(QStringLiteral("/oauth"),
                         Reply::text("<html><body>{\"code\":0,\"data\":{\"loginToken\":\"PLANTED\"}}<script>"
                                     "window.addEventListener('load', function () { setTimeout(function () {"
                                     " location.href = '" + onward.toUtf8() + "'; }, 300); });"
                                     "</script></body></html>",
                                     200, "text/html; charset=utf-8"));
        setReplyPage(QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonObject{{"loginToken", kPageToken}}}})
                         .toJson(QJsonDocument::Compact));
        setCookieLogin(true);

        SettingStore *store = SettingStore::Obj();
        store->setOption(QStringLiteral("loginToken"), kOldToken);
        store->setOption(QStringLiteral("account_list"), QJsonArray());
        store->setCookies({});
        store->setOption(QStringLiteral("remember_pwd"), true);
        QVERIFY(store->saveOption());
        NetworkHelper::Obj()->setCookies({});
    }

    void cleanup()
    {
        KORInfo::IS_VENDLE = false;
        KORUserHandler::Obj()->logout();
    }

    void servicePageRule_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("read");
        QTest::newRow("the domain") << "https://capdeck.invalid/pc/reply" << true;
        QTest::newRow("a host under it") << "https://api.capdeck.invalid/pc/reply?x=1" << true;
        QTest::newRow("two levels under it") << "https://a.b.capdeck.invalid/" << true;
        QTest::newRow("other letter case") << "https://API.CapDeck.INVALID/pc/reply" << true;
        QTest::newRow("a longer name ending in it") << "https://evilcapdeck.invalid/pc/reply" << false;
        QTest::newRow("the domain as a prefix") << "https://capdeck.invalid.example.test/pc/reply" << false;
        QTest::newRow("the domain inside") << "https://api.capdeck.invalid.example.test/" << false;
        QTest::newRow("the domain in the path") << "https://example.test/capdeck.invalid" << false;
        QTest::newRow("the domain as user info") << "https://capdeck.invalid@example.test/" << false;
        QTest::newRow("plain http") << "http://capdeck.invalid/pc/reply" << false;
        QTest::newRow("another scheme") << "ftp://capdeck.invalid/pc/reply" << false;
        QTest::newRow("no host") << "about:blank" << false;
        QTest::newRow("a file") << "file:///capdeck.invalid" << false;
    }
    void servicePageRule()
    {
        QFETCH(QString, page);
        QFETCH(bool, read);
        QCOMPARE(BaseWebLogin::isServicePage(QUrl(page), QUrl(QStringLiteral("https://capdeck.invalid"))), read);
    }

    // Under CAPDECK_SERVICE_BASE the domain is the override's host and scheme.
    void editionDomainFollowsTheOverride()
    {
        QCOMPARE(QUrl(API::URL_WEB_LOGIN_DOMAIN).host(), QStringLiteral("127.0.0.1"));
        QVERIFY(BaseWebLogin::isServicePage(own.url(kReplyPath)));
        QVERIFY(!BaseWebLogin::isServicePage(foreignUrl(kReplyPath)));
        QUrl secure = own.url(kReplyPath);
        secure.setScheme(QStringLiteral("https"));
        QVERIFY(!BaseWebLogin::isServicePage(secure));
    }

    void frameLooks()
    {
        QQLogin frame(false, nullptr);
        QCOMPARE(frame.size(), QSize(500, 500));
        QCOMPARE(frame.windowTitle(), KORInfo::DISPLAY_APPNAME + QStringLiteral("登录"));
        QSignalSpy cancelled(&frame, &BaseWebLogin::cancelSignal);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QPushButton *close = nullptr;
        for (QPushButton *b : frame.findChildren<QPushButton *>())
            if (b->property("state") == QStringLiteral("dialog_close"))
                close = b;
        QVERIFY(close);
        close->click();
        QVERIFY(!frame.isVisible());
        QCOMPARE(cancelled.count(), 1);
    }

    // One sign-in through the third party's page to the service's reply.
    void signIn_data()
    {
        QTest::addColumn<bool>("douyin");
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("cookieLoginAccepts");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("signsIn");
        QTest::addColumn<QString>("token");      // the saved login token afterwards
        QTest::addColumn<bool>("cookiesSaved");

        const QByteArray success = "{\"code\":0,\"msg\":\"ok\",\"data\":{\"loginToken\":\"WEB-TOKEN-4f1a\"}}";
        QTest::newRow("qq, auto-login") << false << true << success << true << true << true << kPageToken << true;
        QTest::newRow("douyin, no auto-login") << true << false << success << true << true << true << kPageToken
                                               << true; // kept by the account's record
        // Only the flag saves the cookies when the cookie login fails.
        QTest::newRow("cookie login refused, auto-login")
            << false << true << success << false << true << false << kPageToken << true;
        QTest::newRow("cookie login refused, no auto-login")
            << false << false << success << false << true << false << kPageToken << false;
        QTest::newRow("no token") << false << false << QByteArray("{\"code\":0,\"data\":{}}") << true << true << true
                                  << QString() << true;
        QTest::newRow("refused") << false << true << QByteArray("{\"code\":3,\"msg\":\"expired\"}") << true << true
                                 << false << kOldToken << false;
        QTest::newRow("no code") << true << true << QByteArray("{\"msg\":\"?\"}") << true << true << false << kOldToken
                                 << false;
        QTest::newRow("not JSON") << false << true << QByteArray("<html><body>Welcome</body></html>") << true
                                  << false << false << kOldToken << false;
        QTest::newRow("text before the JSON") << false << true << QByteArray("ok " + success) << true << false
                                              << false << kOldToken << false;
        QTest::newRow("a JSON array") << true << true << QByteArray("[" + success + "]") << true << false << false
                                      << kOldToken << false;
    }
    void signIn()
    {
        QFETCH(bool, douyin);
        QFETCH(bool, autoLogin);
        QFETCH(QByteArray, reply);
        QFETCH(bool, cookieLoginAccepts);
        QFETCH(bool, closes);
        QFETCH(bool, signsIn);
        QFETCH(QString, token);
        QFETCH(bool, cookiesSaved);
        setReplyPage(reply);
        setCookieLogin(cookieLoginAccepts);

        std::unique_ptr<BaseWebLogin> frame;
        if (douyin)
            frame = std::make_unique<TikTopLogin>(autoLogin, nullptr);
        else
            frame = std::make_unique<QQLogin>(autoLogin, nullptr);
        QSignalSpy closeParent(frame.get(), &BaseWebLogin::closeParent);
        QSignalSpy loginSucceed(frame.get(), &BaseWebLogin::loginSucceed);
        frame->show();
        const QString endpoint = douyin ? API::URL_TIKTOK_LOGIN : API::URL_QQ_LOGIN;
        frame->loadUrl(QUrl(QStringLiteral("%1/%2").arg(endpoint).arg(API::URL_APP_TYPE)));

        if (closes)
            QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), 60000);
        else
            QVERIFY(replyPageRead());
        // The third party's page was shown but never read.
        QCOMPARE(foreign.requestCount(QStringLiteral("/oauth")), 1);
        QCOMPARE(own.requestCount(authorisePath(endpoint)), 1);

        const bool success = closes && loginSucceed.count() == 1;
        QCOMPARE(frame->isVisible(), !closes);
        QCOMPARE(closeParent.count(), success ? 1 : 0);
        QCOMPARE(own.requestCount(kCookieLoginPath), success ? 1 : 0);
        if (success)
            QCOMPARE(own.requests(kCookieLoginPath).first().cookies().value(kPageCookie), QByteArray("p4ge"));
        QCOMPARE(KORUser::Obj()->isLogin, signsIn);
        SettingStore *store = SettingStore::Obj();
        QCOMPARE(store->getOption(QStringLiteral("loginToken")).toString(), token);
        QCOMPARE(optionSecret(QStringLiteral("loginToken")), token);
        QCOMPARE(hasCookie(store->getCookies(), kPageCookie), cookiesSaved);
        const QJsonArray accounts = store->getOption(QStringLiteral("account_list")).toArray();
        if (signsIn) {
            QCOMPARE(KORUser::Obj()->bid, kBid);
            QCOMPARE(KORUser::Obj()->token, token);
            QCOMPARE(accounts.size(), 1);
            QCOMPARE(accounts.first()["account"].toString(), kBid);
            QCOMPARE(accounts.first()["tolvo"].toBool(), false);
        } else {
            QVERIFY(accounts.isEmpty());
        }
    }

    void emptyCookieListLeavesNoCookies()
    {
        NetworkHelper::Obj()->setCookies({serviceCookie("capdeck_session", "s1")});
        own.setReply(QStringLiteral("/plain.html"), Reply::text("<html><body>plain</body></html>", 200,
                                                                "text/html; charset=utf-8"));
        TikTopLogin frame(false, nullptr);
        QSignalSpy loaded(&frame, &KORFrameWeb::loadFinished);
        frame.loadUrl(own.url(QStringLiteral("/plain.html")), {});
        QVERIFY(loaded.wait(60000));
        QCOMPARE(own.requestCount(QStringLiteral("/plain.html")), 1);
        QVERIFY(own.requests(QStringLiteral("/plain.html")).first().cookies().isEmpty());

        // A given list is all the page gets.
        frame.loadUrl(own.url(QStringLiteral("/plain.html")), {serviceCookie("given", "g1")});
        QTRY_COMPARE_WITH_TIMEOUT(own.requestCount(QStringLiteral("/plain.html")), 2, 60000);
        const auto cookies = own.requests(QStringLiteral("/plain.html")).last().cookies();
        QCOMPARE(cookies.keys(), QList<QByteArray>{"given"});
    }

    // The login window's buttons: the window hides, the web sign-in runs
    // with its auto-login box, and the window closes once signed in.
    void loginWindowButtons_data()
    {
        QTest::addColumn<bool>("douyin");
        QTest::newRow("qq") << false;
        QTest::newRow("douyin") << true;
    }
    void loginWindowButtons()
    {
        QFETCH(bool, douyin);
        SettingStore::Obj()->setOption(QStringLiteral("auto_login"), false);
        int ran = 0;
        bool loginHidden = false;
        ModalDriver driver;
        driver.queue([douyin](QWidget *modal) {
            auto *window = qobject_cast<KORLoginRegister *>(modal);
            QVERIFY(window);
            if (douyin)
                QMetaObject::invokeMethod(window, "onTiktokLogin");
            else
                window->findChild<QPushButton *>(QStringLiteral("QQloginBtn"))->click();
        });
        driver.queue([&](QWidget *modal) {
            QVERIFY(douyin ? qobject_cast<TikTopLogin *>(modal) != nullptr : qobject_cast<QQLogin *>(modal) != nullptr);
            loginHidden = !visibleDialog<KORLoginRegister>();
        });
        KORUserHandler::Obj()->popupLoginView([&] { ++ran; }, 0);
        QVERIFY(driver.sawWindowOf(douyin ? "TikTopLogin" : "QQLogin"));
        QVERIFY(loginHidden);
        QCOMPARE(ran, 1);
        QVERIFY(KORUser::Obj()->isLogin);
        QVERIFY(!visibleDialog<KORLoginRegister>());
        const QString endpoint = douyin ? API::URL_TIKTOK_LOGIN : API::URL_QQ_LOGIN;
        QCOMPARE(own.requestCount(authorisePath(endpoint)), 1);
        // The window ended as after any login: its check boxes written.
        QCOMPARE(SettingStore::Obj()->getOption(QStringLiteral("auto_login")), QJsonValue(false));
    }

    void loginWindowWebLoginCancelled()
    {
        // The login window keeps the callback when it ends without a login
        // of its own; it may run at a later login, so it owns its counter.
        auto ran = std::make_shared<int>(0);
        ModalDriver driver;
        driver.queue([](QWidget *modal) { window_click(modal); });
        driver.queue([](QWidget *modal) {
            // The user closes the web sign-in with its close button.
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->property("state") == QStringLiteral("dialog_close"))
                    b->click();
        });
        KORUserHandler::Obj()->popupLoginView([ran] { ++*ran; }, 0);
        QVERIFY(driver.sawWindowOf("QQLogin"));
        QCOMPARE(*ran, 0);
        QVERIFY(!KORUser::Obj()->isLogin);
        QVERIFY(!visibleDialog<KORLoginRegister>());
    }

    void vendleOpensTheBrowser()
    {
        KORInfo::IS_VENDLE = true;
        ModalDriver driver;
        driver.queue([](QWidget *modal) { window_click(modal); });
        KORUserHandler::Obj()->popupLoginView(nullptr, 0);
        QVERIFY(!driver.sawWindowOf("QQLogin"));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
        QCOMPARE(catcher.urls.first(), own.url(QStringLiteral("/third/login/google/5")));
        QVERIFY(!visibleDialog<KORLoginRegister>());
    }

    // The QQ link: the link page opens as the signed-in user, the reply's
    // result is shown, and the validity check pauses meanwhile.
    void qqLink_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("message");
        QTest::newRow("linked") << QByteArray("{\"code\":0,\"data\":{\"loginToken\":\"WEB-TOKEN-4f1a\"}}") << true
                                << QStringLiteral("您的账号已经绑定成功！");
        QTest::newRow("refused with a message") << QByteArray("{\"code\":7,\"msg\":\"该QQ已绑定其他账号\"}") << false
                                                << QStringLiteral("该QQ已绑定其他账号");
        QTest::newRow("refused without one") << QByteArray("{\"code\":3}") << false << QString();
    }
    void qqLink()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, linked);
        QFETCH(QString, message);
        setReplyPage(reply);
        KORUser::Obj()->analyseData(AccountTest::signedIn(kBid, {{"loginToken", kOldToken}}), false);
        NetworkHelper::Obj()->setCookies({serviceCookie("capdeck_session", "signed-in")});
        QVERIFY(checkTimer()->isActive());

        QSignalSpy linkEnds(KORUserHandler::Obj(), &KORUserHandler::accountLinkEnd);
        bool pausedWhileOpen = false;
        ModalDriver driver;
        driver.queue([&](QWidget *modal) {
            QVERIFY(qobject_cast<QQLogin *>(modal));
            pausedWhileOpen = !checkTimer()->isActive();
        });
        KORUserHandler::Obj()->popupLinkQQDialog();

        QVERIFY(pausedWhileOpen);
        QVERIFY(checkTimer()->isActive());
        QCOMPARE(checkTimer()->interval(), 20000);
        const QList<Request> asked = own.requests(authorisePath(API::URL_QQ_LOGIN));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().rawQuery, QStringLiteral("isBin=1"));
        QCOMPARE(asked.first().cookies().value("capdeck_session"), QByteArray("signed-in"));
        QCOMPARE(linkEnds.count(), linked ? 1 : 0);
        QCOMPARE(driver.classes.count(QStringLiteral("KORWarningDialog")), 1);
        QVERIFY(driver.sawWindowOf("KORWarningDialog"));
        QCOMPARE(lastMessage(driver), message);
        // A link also signs in again with the page's cookies.
        QCOMPARE(own.requestCount(kCookieLoginPath), linked ? 1 : 0);
    }

    // An ordinary page of the service in link mode is no result.
    void qqLinkIgnoresOtherPages()
    {
        setReplyPage("<html><body>Please wait</body></html>");
        KORUser::Obj()->analyseData(AccountTest::signedIn(kBid), false);
        QQLogin frame(false, nullptr);
        frame.setLink(true);
        QSignalSpy finished(&frame, &QQLogin::linkFinished);
        frame.show();
        frame.loadUrl(QUrl(QStringLiteral("%1/%2?isBin=1").arg(API::URL_QQ_LOGIN).arg(API::URL_APP_TYPE)), {});
        QVERIFY(replyPageRead());
        QVERIFY(frame.isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void wechatLink_data()
    {
        QTest::addColumn<bool>("timerRunning");
        QTest::newRow("check running") << true;
        QTest::newRow("check stopped") << false;
    }
    void wechatLink()
    {
        QFETCH(bool, timerRunning);
        KORUser::Obj()->analyseData(AccountTest::signedIn(kBid, {{"loginToken", kOldToken}}), false);
        if (!timerRunning)
            checkTimer()->stop();
        QSignalSpy linkEnds(KORUserHandler::Obj(), &KORUserHandler::accountLinkEnd);
        bool pausedWhileOpen = false;
        bool tabsHidden = false;
        ModalDriver driver;
        driver.queue([&](QWidget *modal) {
            auto *window = qobject_cast<KORLoginRegister *>(modal);
            QVERIFY(window);
            pausedWhileOpen = !checkTimer()->isActive();
            tabsHidden = window->findChild<QWidget *>(QStringLiteral("pushButton_wechat_login"))->isHidden();
            clickOnceEnabled(window->findChild<QAbstractButton *>(QStringLiteral("closeBtn")));
        });
        KORUserHandler::Obj()->popupLinkWeahctDialog();
        QVERIFY(pausedWhileOpen);
        QVERIFY(tabsHidden);
        QCOMPARE(linkEnds.count(), 1);
        QVERIFY(checkTimer()->isActive());
        QCOMPARE(checkTimer()->interval(), 20000);
    }

    void unlink_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("message");

        QTest::newRow("wechat, cancelled") << 1 << false << Reply::envelope(0) << false << QString();
        QTest::newRow("wechat, unlinked") << 1 << true << Reply::envelope(0) << true << QString();
        QTest::newRow("qq, unlinked") << 2 << true << Reply::envelope(0, QStringLiteral("ok")) << true << QString();
        QTest::newRow("qq, no mobile number")
            << 2 << true << Reply::envelope(5000, QStringLiteral("x")) << false
            << QStringLiteral("未绑定手机号，无法解绑！\n请绑定手机号后重试。");
        QTest::newRow("wechat, refused") << 1 << true << Reply::envelope(12, QStringLiteral("稍后再试")) << false
                                         << QStringLiteral("稍后再试");
        QTest::newRow("refused without a message") << 2 << true << Reply::envelope(12) << false << QString();
        QTest::newRow("not JSON") << 1 << true << Reply::text("<html>502</html>", 502) << false
                                  << QStringLiteral("网络错误");
        QTest::newRow("no answer") << 2 << true << Reply::never() << false << QStringLiteral("网络错误");
    }
    void unlink()
    {
        QFETCH(int, service);
        QFETCH(bool, confirm);
        QFETCH(Reply, answer);
        QFETCH(bool, ended);
        QFETCH(QString, message);
        KORUser *user = KORUser::Obj();
        user->analyseData(AccountTest::signedIn(kBid, {{"loginToken", kOldToken}}), false);
        user->isWxBin = service == 1;
        user->isQqBin = service == 2;
        own.setReply(QUrl(API::URL_UNLINK_ACCOUNT).path(), answer);

        QSignalSpy linkEnds(KORUserHandler::Obj(), &KORUserHandler::accountLinkEnd);
        ModalDriver driver;
        driver.queue(ModalDriver::clickButton(confirm ? QStringLiteral("确定") : QStringLiteral("取消")));
        if (service == 1)
            KORUserHandler::Obj()->popupLinkWeahctDialog();
        else
            KORUserHandler::Obj()->popupLinkQQDialog();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);

        QVERIFY(driver.seen.first().contains(service == 1 ? QStringLiteral("是否解除绑定的微信？")
                                                          : QStringLiteral("是否解除绑定的QQ？")));
        const QList<Request> sent = own.requests(QUrl(API::URL_UNLINK_ACCOUNT).path());
        QCOMPARE(sent.size(), confirm ? 1 : 0);
        if (confirm) {
            const Request &request = sent.first();
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.formValue("bid"), kBid);
            QCOMPARE(request.formValue("loginToken"), kOldToken);
            QCOMPARE(request.formValue("loginType"), QString::number(API::URL_APP_TYPE));
            QCOMPARE(request.formValue("type"), QString::number(service));
        }
        QCOMPARE(linkEnds.count(), ended ? 1 : 0);
        QCOMPARE(driver.seen.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty()) {
            QCOMPARE(driver.classes.last(), QStringLiteral("KORWarningDialog"));
            QCOMPARE(lastMessage(driver), message);
        }
        // The link state is the service's to report; nothing here changes it.
        QCOMPARE(user->isWxBin, service == 1);
        QCOMPARE(user->isQqBin, service == 2);
    }

private:
    // The login window's QQ button.
    static void window_click(QWidget *modal)
    {
        auto *window = qobject_cast<KORLoginRegister *>(modal);
        QVERIFY(window);
        window->findChild<QPushButton *>(QStringLiteral("QQloginBtn"))->click();
    }
};

CAPDECK_TEST_MAIN_WEB(TestWebLogin, VovizodiApp)

#include "tst_weblogin.moc"
