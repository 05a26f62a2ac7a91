// The account controller with the application running: the login window's
// callback (run once after a login made in it, dropped when it is closed,
// never run while signed in), its first page per type, the personal centre,
// the requests handed to the embedded host, the login validity check
// against the fake account service (its answers, a silent service, a slow
// one, the forced logout and its notice), an empty token stopping the check,
// and the "login" event of the statistics.

#include "../mainwindow/modaldriver.h"
#include "accountservice.h"
#include "logcapture.h"
#include "testmain.h"
#include "urlcatcher.h"

#include "account/forcelogoutdialog.h"
#include "account/korloginregister.h"
#include "account/korpersonalcentre.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/localsockethelper.h"
#include "services/networkhelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using AccountTest::loginPath;
using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QString kToken = QStringLiteral("CHECK-TOKEN-71e0");
const QString kCollectPath = QStringLiteral("/api/event/collect");

QString checkPath()
{
    return QStringLiteral("/api/login/check/%1").arg(API::URL_APP_TYPE);
}

VovizodiApp *vApp()
{
    return VovizodiApp::current();
}

KORUserHandler *handler()
{
    return KORUserHandler::Obj();
}

QTimer *checkTimer()
{
    return handler()->findChild<QTimer *>(QStringLiteral("loginValidTimer"));
}

// One tick of the validity check, as the timer gives it.
void tick()
{
    QMetaObject::invokeMethod(checkTimer(), "timeout");
}

// Every login gets a token of its own.
QString tokenOf(const QString &bid)
{
    return kToken + QLatin1Char('-') + bid;
}

void signIn(const QString &bid = QStringLiteral("5150"))
{
    KORUser::Obj()->analyseData(AccountTest::signedIn(bid, {{"loginToken", tokenOf(bid)}}), false);
}

// Clicks the button as soon as it is enabled (the login page's close button
// is off while its QR code loads). It returns at once: a wait here could sit
// inside the load's own nested wait, which only ends once this returns.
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

QList<ForceLogoutDialog *> notices()
{
    QList<ForceLogoutDialog *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *notice = qobject_cast<ForceLogoutDialog *>(w); notice && notice->isVisible())
            found << notice;
    return found;
}

} // namespace

class TestKORUserHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneControllerWithItsTimer();
    void callbackAfterLoginInTheWindow();
    void callbackDroppedOnClose();
    void signedInOpensNothing();
    void firstPagePerType_data();
    void firstPagePerType();
    void personalCentre();
    void embeddedForwarding();
    void validityCheck_data();
    void validityCheck();
    void slowCheckSkipsTicks();
    void forcedLogout();
    void emptyTokenStopsTheCheck();
    void loginEvent();

private:
    // The requests to the statistics' event endpoint that name `event`.
    int eventsNamed(const QString &event) const;

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
    // The embedded host stays to the end of the run: the application closes
    // itself when its host goes.
    std::unique_ptr<QLocalServer> m_host;
};

void TestKORUserHandler::initTestCase()
{
    QVERIFY(vApp());
    m_log = std::make_unique<CapdeckTest::LogCapture>();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.setFallbackReply(Reply::text("ok"));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::IS_TOLVO = false;
    // The running application: the statistics, the main window and the
    // launch's login step, whose login window and tips are closed here.
    ModalDriver launch;
    vApp()->init();
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("VovizodiApp::onAutoLoginWhileLaunchApp done")) > 0, 30000);
    QTest::qWait(300);
}

void TestKORUserHandler::init()
{
    handler()->logout();
    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setReply(QUrl(API::URL_WECHAT_QR_CODE).path(), Reply::envelope(1, QStringLiteral("busy")));
    m_log->clear();
}

void TestKORUserHandler::cleanup()
{
    KORInfo::IS_TOLVO = false;
    for (ForceLogoutDialog *notice : notices())
        notice->close();
    handler()->logout();
}

int TestKORUserHandler::eventsNamed(const QString &event) const
{
    int count = 0;
    for (const CapdeckFake::Request &request : m_server.requests(kCollectPath)) {
        const QJsonObject first = request.json().value("events").toArray().first().toObject();
        if (first.value("name").toString() == event && first.value("params").toObject().value("method") == QString())
            ++count;
    }
    return count;
}

void TestKORUserHandler::oneControllerWithItsTimer()
{
    QCOMPARE(KORUserHandler::Obj(), handler());
    QTimer *timer = checkTimer();
    QVERIFY(timer);
    QCOMPARE(timer->parent(), handler());
    QVERIFY(!timer->isActive());
    QVERIFY(!timer->isSingleShot());
    // A login starts it with its period.
    signIn();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 20000);
    // A start while it runs keeps the running period.
    const int left = timer->remainingTime();
    QTest::qWait(50);
    handler()->pollingLogin();
    QVERIFY(timer->remainingTime() <= left);
    // A logout stops it.
    handler()->logout();
    QVERIFY(!timer->isActive());
}

void TestKORUserHandler::callbackAfterLoginInTheWindow()
{
    m_server.setReply(loginPath(), Reply::json(AccountTest::signedIn("6001", {{"loginToken", tokenOf("6001")}})));
    int ran = 0;
    bool signedInWhenRun = false;
    ModalDriver driver;
    driver.queue([](QWidget *modal) {
        auto *window = qobject_cast<KORLoginRegister *>(modal);
        QVERIFY(window);
        window->findChild<QPushButton *>("pushButton_account_login")->click();
        window->findChild<QLineEdit *>("accountTxt")->setText("13700000001");
        window->findChild<QLineEdit *>("passwordTxt")->setText("Pw-6001-x");
        window->findChild<QPushButton *>("loginBtn blueb16")->click();
    });
    handler()->popupLoginView(
        [&] {
            ++ran;
            signedInWhenRun = KORUser::Obj()->isLogin;
        },
        0);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(ran, 1);
    QVERIFY(signedInWhenRun);
    QVERIFY(checkTimer()->isActive());
    // A later login does not run it again.
    handler()->logout();
    signIn();
    QCOMPARE(ran, 1);
}

void TestKORUserHandler::callbackDroppedOnClose()
{
    int ran = 0;
    ModalDriver driver;
    driver.queue([](QWidget *modal) { clickOnceEnabled(modal->findChild<QToolButton *>("closeBtn")); });
    handler()->popupLoginView([&] { ++ran; }, 0);
    QCOMPARE(driver.seen.size(), 1);
    signIn();
    QCOMPARE(ran, 0);
}

void TestKORUserHandler::signedInOpensNothing()
{
    signIn();
    int ran = 0;
    ModalDriver driver;
    handler()->popupLoginView([&] { ++ran; }, 0);
    QTest::qWait(200);
    QVERIFY(driver.seen.isEmpty());
    handler()->logout();
    signIn();
    QCOMPARE(ran, 0);
}

void TestKORUserHandler::firstPagePerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::newRow("0: QR login") << 0 << 0;
    QTest::newRow("1: sign-up") << 1 << 1;
    QTest::newRow("other: QR login") << 3 << 0;
}

void TestKORUserHandler::firstPagePerType()
{
    QFETCH(int, type);
    QFETCH(int, page);
    int seenPage = -1;
    bool wechatTab = false;
    ModalDriver driver;
    driver.queue([&](QWidget *modal) {
        // Past the first tab and the switch.
        QTest::qWait(400);
        seenPage = modal->findChild<QStackedWidget *>("holderStacked")->currentIndex();
        wechatTab = modal->findChild<QPushButton *>("pushButton_wechat_login")->isChecked();
        modal->close();
    });
    handler()->popupLoginView(nullptr, type);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(seenPage, page);
    QVERIFY(wechatTab);
}

void TestKORUserHandler::personalCentre()
{
    QPointer<QWidget> centre;
    bool modal = false;
    QString title;
    QString kind;
    ModalDriver driver;
    driver.queue([&](QWidget *window) {
        centre = window;
        kind = QString::fromLatin1(window->metaObject()->className());
        modal = window->isModal();
        title = window->windowTitle();
        window->close();
    });
    signIn();
    handler()->popupPersonalCentre(0);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(kind, QString::fromLatin1(KORPersonalCentre::staticMetaObject.className()));
    QVERIFY(modal);
    QCOMPARE(title, QStringLiteral("个人中心"));
    // Gone once the request has returned.
    QVERIFY(centre.isNull());
}

void TestKORUserHandler::embeddedForwarding()
{
    m_host = std::make_unique<QLocalServer>();
    QVERIFY(LocalSocketHelper::listen(m_host.get(), QStringLiteral("pindo-handler")));
    KORInfo::IS_TOLVO = true;
    KORInfo::SingleAppSeverName = QStringLiteral("pindo-handler");
    QVERIFY(vApp()->listen());
    QVERIFY(m_host->waitForNewConnection(10000));
    QLocalSocket *link = m_host->nextPendingConnection();
    QVERIFY(link);

    ModalDriver driver;
    // Without a callback the host shows its own login.
    handler()->popupLoginView(nullptr, 0);
    handler()->popupPersonalCentre(0);
    QVERIFY(driver.seen.isEmpty());
    // With one, the recorder's own window opens.
    int ran = 0;
    handler()->popupLoginView([&] { ++ran; }, 0);
    QCOMPARE(driver.seen.size(), 1);
    // A logout goes to the host; the user stays signed in here, and the
    // application still hears of it.
    signIn();
    QSignalSpy loggedOut(GlobalSignal::g, &GlobalSignal::userLogout);
    handler()->logout();
    QCOMPARE(loggedOut.count(), 1);
    QVERIFY(KORUser::Obj()->isLogin);
    QVERIFY(checkTimer()->isActive());
    KORInfo::IS_TOLVO = false;

    QByteArray received;
    QStringList messages;
    QVERIFY(QTest::qWaitFor(
        [&] {
            received += link->readAll();
            messages.clear();
            for (const QByteArray &frame : received.split('\t')) {
                const QString text = QUrl::fromPercentEncoding(frame.trimmed());
                if (text == QLatin1String("popupLoginView") || text.startsWith(QLatin1String("popupPersonalCentre"))
                    || text == QLatin1String("login"))
                    messages << text;
            }
            return messages.size() >= 3;
        },
        10000));
    QCOMPARE(messages, (QStringList{"popupLoginView", "popupPersonalCentre 0", "login"}));
}

void TestKORUserHandler::validityCheck_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("forcedOut");
    QTest::newRow("code 0") << Reply::json({{"code", 0}}) << false;
    QTest::newRow("code 5") << Reply::json({{"code", 5}, {"msg", "other"}}) << false;
    QTest::newRow("no code") << Reply::json({{"msg", "?"}}) << false;
    QTest::newRow("empty object") << Reply::text("{}") << false;
    QTest::newRow("empty reply") << Reply::text("") << false;
    QTest::newRow("not JSON") << Reply::text("<html>") << false;
    QTest::newRow("server error") << Reply::text("", 500) << false;
    QTest::newRow("no answer") << Reply::never() << false;
    QTest::newRow("signed in elsewhere") << Reply::json({{"code", -1}, {"msg", "elsewhere"}}) << true;
}

void TestKORUserHandler::validityCheck()
{
    QFETCH(Reply, reply);
    QFETCH(bool, forcedOut);
    m_server.setReply(checkPath(), reply);
    signIn(QStringLiteral("7007"));
    QSignalSpy loggedOut(GlobalSignal::g, &GlobalSignal::userLogout);
    tick();

    // The request: bid first, then the token.
    QCOMPARE(m_server.requestCount(checkPath()), 1);
    const CapdeckFake::Request request = m_server.requests(checkPath()).first();
    QCOMPARE(request.method, QByteArray("GET"));
    QVERIFY2(request.rawQuery.startsWith(QLatin1String("bid=7007&loginToken=")), qPrintable(request.rawQuery));
    QCOMPARE(request.queryValue("loginToken"), tokenOf("7007"));
    QCOMPARE(KORUser::Obj()->isLogin, !forcedOut);
    QCOMPARE(loggedOut.count(), forcedOut ? 1 : 0);
    QCOMPARE(checkTimer()->isActive(), !forcedOut);
    QCOMPARE(notices().size(), forcedOut ? 1 : 0);
    // Nothing else is shown to the user; the next tick asks again unless
    // the user is out.
    tick();
    QCOMPARE(m_server.requestCount(checkPath()), forcedOut ? 1 : 2);
    // No log line shows the token.
    QVERIFY2(m_log->linesWith(kToken).isEmpty(), qPrintable(m_log->linesWith(kToken).join('\n')));
}

void TestKORUserHandler::slowCheckSkipsTicks()
{
    // Slower than the ticks below, quicker than the client's time-out.
    m_server.setReply(checkPath(), Reply::json({{"code", -1}}).withDelay(800));
    signIn();
    QTimer ticks;
    ticks.setInterval(100);
    connect(&ticks, &QTimer::timeout, this, [] { tick(); });
    ticks.start();
    tick();
    ticks.stop();
    QCOMPARE(m_server.requestCount(checkPath()), 1);
    QVERIFY(m_log->count(QStringLiteral("KORUserHandler::onLoginValidQuery skip: the last check still waits")) >= 3);
    // The answer it waited for still counts.
    QVERIFY(!KORUser::Obj()->isLogin);
    QCOMPARE(notices().size(), 1);

    // An answer about a login that ended while it was on its way changes nothing.
    for (ForceLogoutDialog *notice : notices())
        notice->close();
    signIn();
    QTimer::singleShot(200, this, [] { KORUserHandler::Obj()->logout(); });
    QTimer::singleShot(300, this, [] { signIn(QStringLiteral("8008")); });
    tick();
    QVERIFY(KORUser::Obj()->isLogin);
    QCOMPARE(KORUser::Obj()->bid, QStringLiteral("8008"));
    QVERIFY(notices().isEmpty());
}

void TestKORUserHandler::forcedLogout()
{
    m_server.setReply(checkPath(), Reply::json({{"code", -1}}));
    KORUser::Obj()->analyseData(AccountTest::signedIn("9009", {{"loginToken", tokenOf("9009")}}, 3), false);
    tick();
    QVERIFY(!KORUser::Obj()->isLogin);
    QVERIFY(KORUser::Obj()->token.isEmpty());
    QVERIFY(!checkTimer()->isActive());
    const QList<ForceLogoutDialog *> shown = notices();
    QCOMPARE(shown.size(), 1);
    QPointer<ForceLogoutDialog> notice = shown.first();
    QCOMPARE(notice->windowModality(), Qt::NonModal);
    QVERIFY(notice->testAttribute(Qt::WA_DeleteOnClose));
    // The account's device count as the login gave it.
    QVERIFY(notice->findChild<QLabel *>("label_device_count")->text().contains(QLatin1String("3")));

    // Its button closes it and opens the forgot-password page in the language.
    CapdeckTest::UrlCatcher catcher;
    notice->findChild<QPushButton *>("password_btn")->click();
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(catcher.urls.size(), 1);
    QUrl expected(API::URL_FORGET_PWD_URL);
    expected.setQuery(QStringLiteral("lang=%1").arg(KORInfo::APP_LANGUAGE));
    QCOMPARE(catcher.urls.first(), expected);
}

void TestKORUserHandler::emptyTokenStopsTheCheck()
{
    // Signed out, the token is empty: a started check stops at its first tick.
    handler()->pollingLogin();
    QVERIFY(checkTimer()->isActive());
    tick();
    QVERIFY(!checkTimer()->isActive());
    QCOMPARE(m_server.requestCount(checkPath()), 0);
}

void TestKORUserHandler::loginEvent()
{
    const int before = eventsNamed(QStringLiteral("login"));
    signIn();
    QTRY_COMPARE_WITH_TIMEOUT(eventsNamed(QStringLiteral("login")), before + 1, 15000);
    handler()->logout();
    signIn();
    QTRY_COMPARE_WITH_TIMEOUT(eventsNamed(QStringLiteral("login")), before + 2, 15000);
}

CAPDECK_TEST_MAIN_APP(TestKORUserHandler, VovizodiApp)

#include "tst_koruserhandler.moc"
