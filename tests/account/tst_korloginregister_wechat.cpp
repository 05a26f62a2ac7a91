// The login window's WeChat QR tab against the fake account service: the
// picture and the close button while it loads, the poll with its spacing
// and its silent first step, the failures of the later steps and of the
// token login, poll addresses that are not allowed, success, bind mode's
// messages, and the code's expiry on a clock the test sets. The login token
// must never reach the log.

#include "accountservice.h"
#include "logcapture.h"
#include "testmain.h"
#include "../mainwindow/modaldriver.h"

#include "account/korloginregister.h"
#include "account/koruser.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/networkhelper.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QString kToken = QStringLiteral("WX-TOKEN-3f9a1c");
const QString kSceneId = QStringLiteral("S-77");
const QString kBid = QStringLiteral("W-1");
// The poll's period in this entry (CAPDECK_WECHAT_POLL_MS).
constexpr int kPollMs = 250;
constexpr qint64 kLifeMs = 600000;

QString pathOf(const QString &endpoint)
{
    return QUrl(endpoint).path();
}

QString qrPath() { return pathOf(API::URL_WECHAT_QR_CODE); }
QString pollPath() { return pathOf(API::URL_CHECK_WECHAT_LOGIN); }
const QString kPicturePath = QStringLiteral("/wx/qr.png");
const QString kPoll2Path = QStringLiteral("/wx/step2");
const QString kPoll3Path = QStringLiteral("/wx/step3");

QByteArray png()
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Reply scanned(const QString &next)
{
    return Reply::json(QJsonObject{{"code", 0}, {"msg", ""}, {"url", next}});
}

Reply handsOut(const QString &next)
{
    return Reply::json(QJsonObject{{"code", 0}, {"msg", ""}, {"data", next}});
}

Reply token()
{
    return Reply::envelope(0, QString(), QJsonObject{{"bid", kBid}, {"loginToken", kToken}});
}

} // namespace

class TestKORLoginRegisterWechat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codeLoads();
    void codeNeverComes();
    void pictureError();
    void silentFirstStep_data();
    void silentFirstStep();
    void tickDuringAWaitingPollIsSkipped();
    void laterStepFails_data();
    void laterStepFails();
    void successAfterAFailure();
    void tokenLoginFails_data();
    void tokenLoginFails();
    void bindMode_data();
    void bindMode();
    void expiry_data();
    void expiry();
    void secondCodeRestartsTheWindow();
    void closedWindowPollsNoMore();
    void tokenNeverLogged();

private:
    // Opens the window; with `code` it waits for the picture to show.
    bool open(bool code = true, bool bind = false);
    template<class T>
    T *child(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QLabel *qrLabel() const { return child<QLabel>(QStringLiteral("label_qr_code")); }
    bool pictureShown() const { return !qrLabel()->pixmap().isNull(); }
    // The arrival times (ms since the test began) of requests to `path`.
    QList<qint64> arrivals(const QString &path) const { return m_arrivals.value(path); }
    // Waits for `count` more poll-1 requests.
    bool waitForPolls(int count, int timeoutMs = 5000);

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
    std::unique_ptr<KORLoginRegister> m_window;
    QElapsedTimer m_clock;
    QHash<QString, QList<qint64>> m_arrivals;
    qint64 m_now = 0;
};

void TestKORLoginRegisterWechat::initTestCase()
{
    QVERIFY(VovizodiApp::current());
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::IS_TOLVO = false;
    NetworkHelper::Obj()->setTimeOut(1000);
    m_log = std::make_unique<CapdeckTest::LogCapture>();
    m_clock.start();
    connect(&m_server, &ServiceServer::requestReceived, this,
            [this](const CapdeckFake::Request &request) { m_arrivals[request.path] << m_clock.elapsed(); });
}

void TestKORLoginRegisterWechat::init()
{
    KORUser::Obj()->logout();
    m_server.clearReplies();
    m_server.clearRequests();
    m_arrivals.clear();
    m_server.setFallbackReply(Reply::text("ok"));
    m_server.setReply(qrPath(), Reply::envelope(0, QString(),
                                                QJsonObject{{"url", m_server.url(kPicturePath).toString()},
                                                            {"scene_id", kSceneId}}));
    m_server.setReply(kPicturePath, Reply::text(png(), 200, "image/png"));
    m_server.setReply(pollPath(), Reply::envelope(1, QStringLiteral("not scanned")));
    m_server.setReply(kPoll2Path, handsOut(m_server.url(kPoll3Path).toString()));
    m_server.setReply(kPoll3Path, token());
    m_server.setReply(AccountTest::tokenPath(), Reply::json(AccountTest::signedIn(kBid)));
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list", QJsonArray());
    store->saveOption();
    m_now = QDateTime::currentMSecsSinceEpoch();
    KORLoginRegister::setClock([this] { return m_now; });
}

void TestKORLoginRegisterWechat::cleanup()
{
    m_window.reset();
    KORLoginRegister::setClock({});
    KORUser::Obj()->logout();
}

bool TestKORLoginRegisterWechat::open(bool code, bool bind)
{
    m_window = std::make_unique<KORLoginRegister>(bind, KORLoginRegister::Login);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    auto *close = child<QToolButton>(QStringLiteral("closeBtn"));
    return QTest::qWaitFor(
        [&] { return m_server.requestCount(qrPath()) > 0 && close->isEnabled() && (!code || pictureShown()); }, 5000);
}

bool TestKORLoginRegisterWechat::waitForPolls(int count, int timeoutMs)
{
    const int target = m_server.requestCount(pollPath()) + count;
    return QTest::qWaitFor([&] { return m_server.requestCount(pollPath()) >= target; }, timeoutMs);
}

void TestKORLoginRegisterWechat::codeLoads()
{
    // The close button is off while the code loads.
    m_server.setReply(qrPath(), Reply::envelope(0, QString(),
                                                QJsonObject{{"url", m_server.url(kPicturePath).toString()},
                                                            {"scene_id", kSceneId}})
                                    .withDelay(300));
    QList<bool> closeEnabled;
    const auto watch = connect(&m_server, &ServiceServer::requestReceived, this, [&](const CapdeckFake::Request &r) {
        if (r.path == qrPath() || r.path == kPicturePath)
            closeEnabled << child<QToolButton>(QStringLiteral("closeBtn"))->isEnabled();
    });
    QVERIFY(open());
    disconnect(watch);
    QCOMPARE(closeEnabled, (QList<bool>{false, false}));
    QVERIFY(child<QToolButton>(QStringLiteral("closeBtn"))->isEnabled());
    // The picture fills the label.
    QCOMPARE(qrLabel()->pixmap().size(), qrLabel()->size());
    QCOMPARE(child<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex(), 1);

    // Polling, with the code's scene and the edition's values.
    QVERIFY(waitForPolls(1));
    const CapdeckFake::Request poll = m_server.requests(pollPath()).first();
    QCOMPARE(poll.queryValue("scene_id"), kSceneId);
    QCOMPARE(poll.queryValue("loginType"), QString::number(API::WECHAT_LOGIN_TYPE));
    QCOMPARE(poll.queryValue("appName"), KORInfo::PINDO_APPNAME);
    QCOMPARE(poll.queryValue("isBin"), QStringLiteral("0"));
}

void TestKORLoginRegisterWechat::codeNeverComes()
{
    // The service holds the request: the client's time-out ends the wait,
    // the close button comes back and the loading text stays.
    m_server.setReply(qrPath(), Reply::never());
    QElapsedTimer waited;
    waited.start();
    QVERIFY(open(false));
    QVERIFY(waited.elapsed() >= 900);
    QCOMPARE(qrLabel()->text(), QStringLiteral("微信二维码加载中……"));
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), 0);
    // Clicking the close button ends the window.
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    child<QToolButton>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(closing.count(), 1);
}

void TestKORLoginRegisterWechat::pictureError()
{
    QVERIFY(open());
    emit GlobalSignal::g->wechatQRCode(QPixmap());
    QCOMPARE(qrLabel()->text(), QStringLiteral("图片错误，请重试"));
}

void TestKORLoginRegisterWechat::silentFirstStep_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("spacingMs");
    QTest::newRow("not scanned") << Reply::envelope(1, QStringLiteral("not scanned")) << kPollMs;
    QTest::newRow("not JSON") << Reply::text("<html>busy</html>") << kPollMs;
    QTest::newRow("server error") << Reply::text("", 502) << kPollMs;
    QTest::newRow("slow answer") << Reply::envelope(1).withDelay(700) << 700;
    QTest::newRow("no answer") << Reply::never() << 1000;
}

void TestKORLoginRegisterWechat::silentFirstStep()
{
    QFETCH(Reply, reply);
    QFETCH(int, spacingMs);
    m_server.setReply(pollPath(), reply);
    QVERIFY(open());
    QSignalSpy results(GlobalSignal::g, &GlobalSignal::wechatLoginResult);
    QVERIFY(waitForPolls(3, 10000));
    const QList<qint64> times = arrivals(pollPath());
    for (int i = 1; i < times.size(); ++i) {
        const qint64 gap = times.at(i) - times.at(i - 1);
        QVERIFY2(gap >= spacingMs * 9 / 10, qPrintable(QStringLiteral("poll %1 came %2 ms after the one before").arg(i).arg(gap)));
    }
    QCOMPARE(results.count(), 0);
    QVERIFY(pictureShown());
    QCOMPARE(m_server.requestCount(kPoll2Path), 0);
}

void TestKORLoginRegisterWechat::tickDuringAWaitingPollIsSkipped()
{
    // Qt holds back a timer's next tick while its handler runs, but a new
    // code restarts the poll with a new timer, whose ticks come while the
    // first poll still waits: never two polls at once.
    m_server.setReply(pollPath(), Reply::envelope(1).withDelay(700));
    QVERIFY(open());
    const QPixmap picture = qrLabel()->pixmap();
    bool renewed = false;
    const auto renew = connect(&m_server, &ServiceServer::requestReceived, this, [&](const CapdeckFake::Request &r) {
        if (r.path != pollPath() || renewed)
            return;
        renewed = true;
        QTimer::singleShot(0, this, [picture] { emit GlobalSignal::g->wechatQRCode(picture); });
    });
    QVERIFY(waitForPolls(3, 10000));
    disconnect(renew);
    QVERIFY(renewed);
    const QList<qint64> times = arrivals(pollPath());
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 630, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
}

void TestKORLoginRegisterWechat::laterStepFails_data()
{
    QTest::addColumn<QString>("poll2Address");
    QTest::addColumn<Reply>("poll2");
    QTest::addColumn<QString>("poll3Address");
    QTest::addColumn<Reply>("poll3");
    QTest::addColumn<bool>("refused");

    const QString step2 = QStringLiteral("FAKE") + kPoll2Path;
    const QString step3 = QStringLiteral("FAKE") + kPoll3Path;
    const Reply ok = Reply::envelope(0);
    QTest::newRow("step 2 refused") << step2 << Reply::envelope(5, QStringLiteral("no")) << step3 << token() << false;
    QTest::newRow("step 2 not JSON") << step2 << Reply::text("oops") << step3 << token() << false;
    QTest::newRow("step 2 no answer") << step2 << Reply::never() << step3 << token() << false;
    QTest::newRow("step 3 refused") << step2 << ok << step3 << Reply::envelope(9) << false;
    QTest::newRow("step 3 server error") << step2 << ok << step3 << Reply::text("", 500) << false;
    // Plain http leaves this machine only for https.
    QTest::newRow("step 2 address: plain http elsewhere")
        << "http://192.0.2.10/wx/step2" << ok << step3 << token() << true;
    QTest::newRow("step 3 address: plain http elsewhere")
        << step2 << ok << "http://accounts.example.invalid/wx/step3" << token() << true;
    QTest::newRow("step 2 address: a file") << "file:///etc/hostname" << ok << step3 << token() << true;
    QTest::newRow("step 2 address: empty") << "" << ok << step3 << token() << true;
}

void TestKORLoginRegisterWechat::laterStepFails()
{
    QFETCH(QString, poll2Address);
    QFETCH(Reply, poll2);
    QFETCH(QString, poll3Address);
    QFETCH(Reply, poll3);
    QFETCH(bool, refused);
    const QString fake = m_server.baseUrl().toString();
    poll2Address.replace(QLatin1String("FAKE"), fake);
    poll3Address.replace(QLatin1String("FAKE"), fake);
    // A step that answers but hands out the next address in its "data".
    if (KORUser::replyCode(QJsonDocument::fromJson(poll2.body).object(), -1) == 0)
        poll2 = handsOut(poll3Address);
    m_server.setReply(pollPath(), scanned(poll2Address));
    m_server.setReply(kPoll2Path, poll2);
    m_server.setReply(kPoll3Path, poll3);
    QSignalSpy tokens(GlobalSignal::g, &GlobalSignal::wechatLoginToken);
    const int refusals = m_log->count(QStringLiteral("address refused"));
    QVERIFY(open());
    QVERIFY(waitForPolls(1));
    QTRY_COMPARE(qrLabel()->text(), QStringLiteral("请求错误，请重试"));
    // Polling goes on; nothing signs in.
    QVERIFY(waitForPolls(2, 10000));
    QCOMPARE(tokens.count(), 0);
    QVERIFY(!KORUser::Obj()->isLogin);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_server.requestCount(AccountTest::tokenPath()), 0);
    QCOMPARE(m_log->count(QStringLiteral("address refused")) > refusals, refused);
}

void TestKORLoginRegisterWechat::successAfterAFailure()
{
    m_server.setReply(pollPath(), scanned(m_server.url(kPoll2Path).toString()));
    m_server.queueReply(kPoll2Path, Reply::envelope(3));
    QVERIFY(open());
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    QSignalSpy signedIn(m_window.get(), &KORLoginRegister::logined);
    QTRY_COMPARE(closing.count(), 1);
    // One failed chain, then the whole chain and the token login.
    QCOMPARE(m_server.requestCount(kPoll2Path), 2);
    QCOMPARE(m_server.requestCount(kPoll3Path), 1);
    QCOMPARE(m_server.requestCount(AccountTest::tokenPath()), 1);
    const CapdeckFake::Request login = m_server.requests(AccountTest::tokenPath()).first();
    QCOMPARE(login.queryValue("loginToken"), kToken);
    QCOMPARE(login.queryValue("bid"), kBid);
    QVERIFY(KORUser::Obj()->isLogin);
    QCOMPARE(signedIn.count(), 1);
    QVERIFY(!m_window->isVisible());
    // Saved as an external account; polling has stopped.
    const QJsonArray list = SettingStore::Obj()->getOption("account_list").toArray();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().toObject().value("account").toString(), kBid);
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), polls);
}

void TestKORLoginRegisterWechat::tokenLoginFails_data()
{
    QTest::addColumn<Reply>("tokenLogin");
    QTest::addColumn<QString>("message");
    QTest::newRow("no answer") << Reply::never() << "登录失败，请重试";
    QTest::newRow("refused") << Reply::envelope(20, QStringLiteral("登录已失效")) << "登录已失效";
    QTest::newRow("refused without a text") << Reply::envelope(20) << "请重试";
}

void TestKORLoginRegisterWechat::tokenLoginFails()
{
    QFETCH(Reply, tokenLogin);
    QFETCH(QString, message);
    m_server.setReply(pollPath(), scanned(m_server.url(kPoll2Path).toString()));
    m_server.setReply(AccountTest::tokenPath(), tokenLogin);
    QVERIFY(open());
    QTRY_COMPARE(qrLabel()->text(), message);
    QCOMPARE(m_server.requestCount(AccountTest::tokenPath()), 1);
    QVERIFY(!KORUser::Obj()->isLogin);
    QVERIFY(m_window->isVisible());
    // The service handed out its token: this code is used up.
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), polls);
}

void TestKORLoginRegisterWechat::bindMode_data()
{
    QTest::addColumn<bool>("chainFails");
    QTest::addColumn<QString>("message");
    QTest::newRow("bound elsewhere") << true << "该账号已被绑定！";
    QTest::newRow("bound") << false << "您的账号已经绑定成功！";
}

void TestKORLoginRegisterWechat::bindMode()
{
    QFETCH(bool, chainFails);
    QFETCH(QString, message);
    m_server.setReply(pollPath(), scanned(m_server.url(kPoll2Path).toString()));
    if (chainFails)
        m_server.setReply(kPoll2Path, Reply::envelope(8, QStringLiteral("already bound")));
    QVERIFY(open(true, true));
    // The login window is modal itself: the driver leaves it alone.
    ModalDriver driver;
    const ModalDriver::Answer closeOthers = [](QWidget *modal) {
        if (!qobject_cast<KORLoginRegister *>(modal))
            modal->close();
    };
    driver.queue(closeOthers);
    driver.queue(closeOthers);
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    QTRY_COMPARE(closing.count(), 1);
    QVERIFY(!m_window->isVisible());
    QTRY_VERIFY(driver.sawText(message));
    QCOMPARE(m_server.requests(pollPath()).first().queryValue("isBin"), QStringLiteral("1"));
    QCOMPARE(m_server.requestCount(AccountTest::tokenPath()), chainFails ? 0 : 1);
    // Polling has stopped with the window.
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), polls);
}

void TestKORLoginRegisterWechat::expiry_data()
{
    QTest::addColumn<qint64>("clockMove");
    QTest::addColumn<bool>("polling");
    QTest::newRow("ten minutes") << kLifeMs << true;
    QTest::newRow("just over") << kLifeMs + 1 << false;
    QTest::newRow("clock set back") << qint64(-1000) << false;
}

void TestKORLoginRegisterWechat::expiry()
{
    QFETCH(qint64, clockMove);
    QFETCH(bool, polling);
    QVERIFY(open());
    QVERIFY(waitForPolls(1));
    m_now += clockMove;
    QVERIFY(waitForPolls(1));
    // The tick that notices stops the timer; the picture stays.
    QTest::qWait(kPollMs * 2);
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()) > polls, polling);
    QVERIFY(pictureShown());
    if (!polling) {
        // A new code starts over.
        child<QPushButton>(QStringLiteral("pushButton_wechat_login"))->click();
        QVERIFY(waitForPolls(2));
    }
}

void TestKORLoginRegisterWechat::secondCodeRestartsTheWindow()
{
    QVERIFY(open());
    const qint64 first = m_now;
    m_now = first + 300000;
    child<QPushButton>(QStringLiteral("pushButton_wechat_login"))->click();
    QCOMPARE(m_server.requestCount(qrPath()), 2);
    QVERIFY(pictureShown());
    // Ten minutes after the first code, but not after the second.
    m_now = first + kLifeMs + 1;
    QVERIFY(waitForPolls(3));
    m_now = first + 300000 + kLifeMs + 1;
    QVERIFY(waitForPolls(1));
    QTest::qWait(kPollMs * 2);
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), polls);
}

void TestKORLoginRegisterWechat::closedWindowPollsNoMore()
{
    QVERIFY(open());
    QVERIFY(waitForPolls(1));
    child<QToolButton>(QStringLiteral("closeBtn"))->click();
    QVERIFY(!m_window->isVisible());
    QTest::qWait(kPollMs * 2);
    const int polls = m_server.requestCount(pollPath());
    QTest::qWait(kPollMs * 3);
    QCOMPARE(m_server.requestCount(pollPath()), polls);
}

void TestKORLoginRegisterWechat::tokenNeverLogged()
{
    QVERIFY(!m_log->lines().isEmpty());
    QVERIFY(m_log->count(QStringLiteral("KORLoginRegister::checkWechatLogin scanned")) > 0);
    QVERIFY2(m_log->linesWith(kToken).isEmpty(), qPrintable(m_log->linesWith(kToken).join('\n')));
}

CAPDECK_TEST_MAIN_APP(TestKORLoginRegisterWechat, VovizodiApp)

#include "tst_korloginregister_wechat.moc"
