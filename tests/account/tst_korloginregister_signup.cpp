// The login window's sign-up page against the fake account service, in the
// running application (its statistics reach the fake too): the code request
// after the free-number check, the resend countdown on a clock the test
// sets, the field check's order with its focus moves, the code check, the
// signed sign-up request, the password login that follows a success, the
// outcomes that keep what the user typed, and the tip's life. The password
// typed must never reach the log.

#include "accountservice.h"
#include "logcapture.h"
#include "testmain.h"
#include "../mainwindow/modaldriver.h"

#include "account/korloginregister.h"
#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/servicevalues.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QString kPhone = QStringLiteral("13812345678");
const QString kPassword = QStringLiteral("Sign-up-7731x");
const QString kCode = QStringLiteral("4821");
const QString kCollectPath = QStringLiteral("/api/event/collect");
// The tip's life in this entry (CAPDECK_REGISTER_TIP_MS).
constexpr int kTipMs = 1500;

QString pathOf(const QString &endpoint)
{
    return QUrl(endpoint).path();
}

QString checkPhonePath() { return pathOf(API::URL_CHECK_PHONE); }
QString smsPath() { return pathOf(API::URL_SEND_SMS_VERIFY); }
QString codeCheckPath() { return pathOf(API::URL_PHONE_VERIFY_CHECK); }
QString registerPath() { return pathOf(API::URL_PHONE_REGISTER); }

// The gateway's session, which the program takes as the sign of a code sent.
Reply withSession(Reply reply)
{
    QNetworkCookie session("SMSSESSION", "s-91");
    session.setPath(QStringLiteral("/"));
    return reply.withCookie(session);
}

QStringList formKeys(const CapdeckFake::Request &request)
{
    QStringList keys;
    for (const auto &item : request.form().queryItems())
        keys << item.first;
    keys.sort();
    return keys;
}

} // namespace

class TestKORLoginRegisterSignup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codeRequest_data();
    void codeRequest();
    void countdown();
    void countdownClockSetBack();
    void fieldChecks_data();
    void fieldChecks();
    void signUpSignsIn_data();
    void signUpSignsIn();
    void failedSignUps_data();
    void failedSignUps();
    void tipStaysAfterLastShowing();
    void typedPasswordNeverLogged();

private:
    // Opens the window on the sign-up page, active, its first QR load over.
    bool openSignup();
    template<class T>
    T *child(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(QLatin1String(name)); }
    QPushButton *codeButton() const { return child<QPushButton>(QStringLiteral("pushButtonVerify_reg")); }
    QPushButton *signUpButton() const { return child<QPushButton>(QStringLiteral("registerBtn")); }
    QLabel *tip() const { return child<QLabel>(QStringLiteral("tipLabel_reg")); }
    QString shownTip() const { return tip()->isVisible() ? tip()->text() : QString(); }
    // The fields filled as a user would, agreement ticked.
    void fillForm(const QString &password = kPassword);
    // A code request the gateway accepts, leaving its session in the jar.
    bool requestCode();
    int eventsNamed(const QString &event) const;

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
    std::unique_ptr<KORLoginRegister> m_window;
    qint64 m_now = 0;
};

void TestKORLoginRegisterSignup::initTestCase()
{
    QVERIFY(VovizodiApp::current());
    m_log = std::make_unique<CapdeckTest::LogCapture>();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.setFallbackReply(Reply::text("ok"));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::IS_TOLVO = false;
    // The running application, for its statistics; the launch's login
    // window and tips are closed here.
    ModalDriver launch;
    VovizodiApp::current()->init();
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("VovizodiApp::onAutoLoginWhileLaunchApp done")) > 0, 30000);
    QTest::qWait(300);
    NetworkHelper::Obj()->setTimeOut(1000);
}

void TestKORLoginRegisterSignup::init()
{
    KORUser::Obj()->logout();
    m_server.clearReplies();
    m_server.clearRequests();
    m_server.setFallbackReply(Reply::text("ok"));
    m_server.setReply(pathOf(API::URL_WECHAT_QR_CODE), Reply::envelope(1, QStringLiteral("busy")));
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list", QJsonArray());
    store->setOption("remember_pwd", 1);
    store->setOption("auto_login", 1);
    store->saveOption();
    m_now = QDateTime::currentMSecsSinceEpoch();
    KORLoginRegister::setClock([this] { return m_now; });
}

void TestKORLoginRegisterSignup::cleanup()
{
    m_window.reset();
    KORLoginRegister::setClock({});
    KORUser::Obj()->logout();
}

bool TestKORLoginRegisterSignup::openSignup()
{
    const int loads = m_server.requestCount(pathOf(API::URL_WECHAT_QR_CODE));
    m_window = std::make_unique<KORLoginRegister>(false, KORLoginRegister::Register);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    auto *close = child<QToolButton>(QStringLiteral("closeBtn"));
    auto *pages = child<QStackedWidget>(QStringLiteral("holderStacked"));
    if (!QTest::qWaitFor(
            [&] {
                return m_server.requestCount(pathOf(API::URL_WECHAT_QR_CODE)) > loads && close->isEnabled()
                    && pages->currentIndex() == 1 && m_window->height() == 646;
            },
            5000))
        return false;
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void TestKORLoginRegisterSignup::fillForm(const QString &password)
{
    box("accountTxt_reg")->setText(QStringLiteral(" %1 ").arg(kPhone));
    box("lineEdit_sendVerifyCode_reg")->setText(kCode);
    box("passwordTxt_reg")->setText(password);
    box("nicknameTxt_reg")->setText(QStringLiteral("  Ann  "));
    child<QCheckBox>(QStringLiteral("checkBoxAgree"))->setChecked(true);
}

bool TestKORLoginRegisterSignup::requestCode()
{
    m_server.setReply(checkPhonePath(), Reply::envelope(0));
    m_server.setReply(smsPath(), withSession(Reply::envelope(0)));
    box("accountTxt_reg")->setText(kPhone);
    codeButton()->click();
    return !codeButton()->isEnabled() && !NetworkHelper::Obj()->getCookies().isEmpty();
}

int TestKORLoginRegisterSignup::eventsNamed(const QString &event) const
{
    int count = 0;
    for (const CapdeckFake::Request &request : m_server.requests(kCollectPath)) {
        const QJsonObject first = request.json().value("events").toArray().first().toObject();
        if (first.value("name").toString() == event && first.value("params").toObject().value("method") == QString())
            ++count;
    }
    return count;
}

void TestKORLoginRegisterSignup::codeRequest_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<Reply>("check");
    QTest::addColumn<bool>("asksGateway");
    QTest::addColumn<Reply>("gateway");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("counting");

    const Reply unused = Reply::envelope(0);
    QTest::newRow("bad number: no request") << "1381234567" << unused << false << unused << "请输入正确的手机号码"
                                            << false;
    QTest::newRow("free, code sent") << kPhone << Reply::envelope(0) << true << Reply::envelope(0) << "验证码已发送"
                                     << true;
    QTest::newRow("bound at the gateway") << kPhone << Reply::envelope(0) << true
                                          << Reply::envelope(1002, QStringLiteral("bound")) << "该手机号已被绑定"
                                          << true;
    QTest::newRow("other gateway code") << kPhone << Reply::envelope(0) << true
                                        << Reply::envelope(7, QStringLiteral("发送太频繁")) << "发送太频繁" << true;
    QTest::newRow("gateway: no answer") << kPhone << Reply::envelope(0) << true << Reply::never() << "" << false;
    QTest::newRow("number taken") << kPhone << Reply::envelope(3, QStringLiteral("该手机号已注册")) << false << unused
                                  << "该手机号已注册" << false;
    QTest::newRow("refused without a text") << kPhone << Reply::envelope(3) << false << unused << "网络错误，请重试"
                                            << false;
    QTest::newRow("check: no answer") << kPhone << Reply::never() << false << unused << "网络错误，请重试" << false;
    QTest::newRow("check: not JSON") << kPhone << Reply::text("<html>") << false << unused << "网络错误，请重试"
                                     << false;
}

void TestKORLoginRegisterSignup::codeRequest()
{
    QFETCH(QString, phone);
    QFETCH(Reply, check);
    QFETCH(bool, asksGateway);
    QFETCH(Reply, gateway);
    QFETCH(QString, message);
    QFETCH(bool, counting);
    m_server.setReply(checkPhonePath(), check);
    m_server.setReply(smsPath(), gateway);
    QVERIFY(openSignup());
    box("accountTxt_reg")->setText(phone);
    codeButton()->click();

    QCOMPARE(shownTip(), message);
    const bool valid = phone == kPhone;
    QCOMPARE(m_server.requestCount(checkPhonePath()), valid ? 1 : 0);
    if (valid) {
        // The number travels as JSON under the key "email".
        const QJsonDocument metadata =
            QJsonDocument::fromJson(m_server.requests(checkPhonePath()).first().queryValue("metadata").toUtf8());
        QCOMPARE(metadata.object(), (QJsonObject{{"email", kPhone}}));
    }
    QCOMPARE(m_server.requestCount(smsPath()), asksGateway ? 1 : 0);
    QCOMPARE(codeButton()->isEnabled(), !counting);
    if (counting)
        QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(60)"));
    else
        QCOMPARE(codeButton()->text(), QStringLiteral("获取验证码"));
    // What the user typed stays.
    QCOMPARE(box("accountTxt_reg")->text(), phone);
}

void TestKORLoginRegisterSignup::countdown()
{
    QVERIFY(openSignup());
    QVERIFY(requestCode());
    const qint64 start = m_now;
    // The count follows the clock, whole seconds left, rounded up.
    const QList<QPair<qint64, QString>> steps{
        {0, "获取验证码(60)"},     {999, "获取验证码(60)"}, {1000, "获取验证码(59)"},
        {30500, "获取验证码(30)"}, {59999, "获取验证码(1)"}, {60000, "获取验证码(0)"},
    };
    for (const auto &step : steps) {
        m_now = start + step.first;
        QTRY_COMPARE(codeButton()->text(), step.second);
        QVERIFY(!codeButton()->isEnabled());
    }
    m_now = start + 60001;
    QTRY_VERIFY(codeButton()->isEnabled());
    QCOMPARE(codeButton()->text(), QStringLiteral("获取验证码"));
    // Stopped: a clock that goes on changes nothing more.
    m_now = start + 70000;
    QTest::qWait(450);
    QCOMPARE(codeButton()->text(), QStringLiteral("获取验证码"));
    // Another request counts down again.
    codeButton()->click();
    QVERIFY(!codeButton()->isEnabled());
    QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(60)"));
}

void TestKORLoginRegisterSignup::countdownClockSetBack()
{
    QVERIFY(openSignup());
    QVERIFY(requestCode());
    const qint64 start = m_now;
    m_now = start + 20000;
    QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(40)"));
    // Set back by 5.5 s: the one tick that notices shows 60 plus the whole
    // seconds gone back, and the count starts again from that moment.
    m_now = start - 5500;
    QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(65)"));
    QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(60)"));
    m_now = start - 5500 + 60000;
    QTRY_COMPARE(codeButton()->text(), QStringLiteral("获取验证码(0)"));
    QVERIFY(!codeButton()->isEnabled());
    m_now = start - 5500 + 60001;
    QTRY_VERIFY(codeButton()->isEnabled());
}

void TestKORLoginRegisterSignup::fieldChecks_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<bool>("codeRequested");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString weak = QStringLiteral("请输入至少8位字符，需包含大小写字母、数字和符号中任意三种");
    QTest::newRow("nothing, agreement unticked")
        << false << "" << false << "" << "" << "阅读相关协议，同意后请勾选" << "nicknameTxt_reg";
    QTest::newRow("no number") << true << "" << true << kCode << kPassword << "手机号不能为空" << "accountTxt_reg";
    QTest::newRow("no code requested") << true << kPhone << false << kCode << kPassword << "请先获取验证码"
                                       << "lineEdit_sendVerifyCode_reg";
    QTest::newRow("bad number, no code requested") << true << "12345" << false << "" << kPassword << "请先获取验证码"
                                                   << "lineEdit_sendVerifyCode_reg";
    QTest::newRow("bad number, no code") << true << "12345" << true << "" << kPassword << "请输入验证码"
                                         << "lineEdit_sendVerifyCode_reg";
    QTest::newRow("code blank") << true << kPhone << true << "   " << kPassword << "请输入验证码"
                                << "lineEdit_sendVerifyCode_reg";
    QTest::newRow("bad number") << true << "12345" << true << kCode << kPassword << "请输入正确的手机号码"
                                << "passwordTxt_reg";
    QTest::newRow("no password") << true << kPhone << true << kCode << "" << weak << "passwordTxt_reg";
    QTest::newRow("two kinds only") << true << kPhone << true << kCode << "abcdefgh12" << weak << "passwordTxt_reg";
    QTest::newRow("seven characters") << true << kPhone << true << kCode << "Ab1-xyz" << weak << "passwordTxt_reg";
}

void TestKORLoginRegisterSignup::fieldChecks()
{
    QFETCH(bool, agreed);
    QFETCH(QString, mobile);
    QFETCH(bool, codeRequested);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QVERIFY(openSignup());
    if (codeRequested) {
        // Any cookie counts as a code requested.
        QNetworkCookie cookie("other", "1");
        cookie.setDomain(QStringLiteral("127.0.0.1"));
        NetworkHelper::Obj()->setCookies({cookie});
    }
    box("accountTxt_reg")->setText(mobile);
    box("lineEdit_sendVerifyCode_reg")->setText(code);
    box("passwordTxt_reg")->setText(password);
    child<QCheckBox>(QStringLiteral("checkBoxAgree"))->setChecked(agreed);
    box("nicknameTxt_reg")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box("nicknameTxt_reg"));

    signUpButton()->click();
    QCOMPARE(shownTip(), message);
    const auto focusName = [] {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    };
    QTRY_COMPARE(focusName(), focus);
    QVERIFY(signUpButton()->isEnabled());
    QCOMPARE(m_server.requestCount(codeCheckPath()), 0);
    QCOMPARE(m_server.requestCount(registerPath()), 0);
    QCOMPARE(box("accountTxt_reg")->text(), mobile);
    QCOMPARE(box("passwordTxt_reg")->text(), password);
}

void TestKORLoginRegisterSignup::signUpSignsIn_data()
{
    QTest::addColumn<int>("industryIndex");
    QTest::addColumn<QString>("industryId");
    QTest::newRow("no industry chosen") << 0 << "-1";
    QTest::newRow("games") << 2 << "2";
}

void TestKORLoginRegisterSignup::signUpSignsIn()
{
    QFETCH(int, industryIndex);
    QFETCH(QString, industryId);
    QVERIFY(openSignup());
    QVERIFY(requestCode());
    fillForm();
    child<QComboBox>(QStringLiteral("comboBoxWork"))->setCurrentIndex(industryIndex);
    m_server.setReply(codeCheckPath(), Reply::envelope(0));
    m_server.setReply(registerPath(), Reply::envelope(0, QStringLiteral("ok"), QJsonObject{{"bid", "N-1"}}));
    m_server.setReply(AccountTest::loginPath(), Reply::json(AccountTest::signedIn(QStringLiteral("N-1"))));
    const int events = eventsNamed(QStringLiteral("sign_up"));
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);

    signUpButton()->click();

    // The code check, with the number and code as typed (trimmed).
    QCOMPARE(m_server.requestCount(codeCheckPath()), 1);
    const CapdeckFake::Request check = m_server.requests(codeCheckPath()).first();
    QCOMPARE(check.queryValue("type"), QStringLiteral("signup"));
    QCOMPARE(check.queryValue("mobile"), kPhone);
    QCOMPARE(check.queryValue("umsCode"), kCode);
    // The sign-up, a form signed with the gateway's key; the industry rides
    // outside the signature.
    QCOMPARE(m_server.requestCount(registerPath()), 1);
    const CapdeckFake::Request signUp = m_server.requests(registerPath()).first();
    QCOMPARE(signUp.method, QByteArray("POST"));
    QCOMPARE(formKeys(signUp), (QStringList{"gender", "industryId", "mobile", "nickname", "password", "registerPlace",
                                            "registerVersion", "serviceId", "signStr"}));
    QCOMPARE(signUp.formValue("gender"), QStringLiteral("1"));
    QCOMPARE(signUp.formValue("mobile"), kPhone);
    QCOMPARE(signUp.formValue("nickname"), QStringLiteral("Ann"));
    QCOMPARE(signUp.formValue("password"), TextUitility::toMd5(kPassword));
    QCOMPARE(signUp.formValue("registerPlace"), KORInfo::PINDO_APPNAME + QStringLiteral("_PC"));
    QCOMPARE(signUp.formValue("registerVersion"), KORInfo::PINDO_VERSION);
    QCOMPARE(signUp.formValue("serviceId"), QStringLiteral("744637"));
    QCOMPARE(signUp.formValue("industryId"), industryId);
    QString signedText;
    for (const char *key : {"gender", "mobile", "nickname", "password", "registerPlace", "registerVersion", "serviceId"})
        signedText += signUp.formValue(QLatin1String(key));
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash((signedText + CapdeckFake::signupServiceKey()).toUtf8(), QCryptographicHash::Md5)
            .toHex());
    QCOMPARE(signUp.formValue("signStr"), expected);

    // Then the password login with the new account, which ends the window.
    QCOMPARE(m_server.requestCount(AccountTest::loginPath()), 1);
    const CapdeckFake::Request login = m_server.requests(AccountTest::loginPath()).first();
    QCOMPARE(login.formValue("login"), kPhone);
    QCOMPARE(login.formValue("passwd"), TextUitility::toMd5(kPassword));
    QVERIFY(KORUser::Obj()->isLogin);
    QCOMPARE(closing.count(), 1);
    QVERIFY(!m_window->isVisible());
    QVERIFY(signUpButton()->isEnabled());
    QCOMPARE(child<QStackedWidget>(QStringLiteral("holderStacked"))->currentIndex(), 0);
    QTRY_COMPARE(eventsNamed(QStringLiteral("sign_up")), events + 1);
}

void TestKORLoginRegisterSignup::failedSignUps_data()
{
    QTest::addColumn<Reply>("codeCheck");
    QTest::addColumn<Reply>("signUp");
    QTest::addColumn<bool>("signUpSent");
    QTest::addColumn<QString>("message");

    const Reply ok = Reply::envelope(0);
    QTest::newRow("wrong code") << Reply::envelope(40, QStringLiteral("验证码错误")) << ok << false << "验证码错误";
    QTest::newRow("code check: no answer") << Reply::never() << ok << false << "未知错误，请重试";
    QTest::newRow("code check: not JSON") << Reply::text("busy") << ok << false << "未知错误，请重试";
    QTest::newRow("code check: empty object") << Reply::json(QJsonObject()) << ok << false << "未知错误，请重试";
    QTest::newRow("sign-up refused") << ok << Reply::envelope(12, QStringLiteral("该手机号已注册")) << true
                                     << "该手机号已注册";
    QTest::newRow("sign-up: no answer") << ok << Reply::never() << true << "网络错误，请重试";
    QTest::newRow("sign-up: server error") << ok << Reply::text("oops", 500) << true << "网络错误，请重试";
}

void TestKORLoginRegisterSignup::failedSignUps()
{
    QFETCH(Reply, codeCheck);
    QFETCH(Reply, signUp);
    QFETCH(bool, signUpSent);
    QFETCH(QString, message);
    QVERIFY(openSignup());
    QVERIFY(requestCode());
    fillForm();
    m_server.setReply(codeCheckPath(), codeCheck);
    m_server.setReply(registerPath(), signUp);

    signUpButton()->click();
    QCOMPARE(shownTip(), message);
    QCOMPARE(m_server.requestCount(registerPath()), signUpSent ? 1 : 0);
    QCOMPARE(m_server.requestCount(AccountTest::loginPath()), 0);
    // Usable again, on the same page, with what the user typed.
    QVERIFY(signUpButton()->isEnabled());
    QCOMPARE(child<QStackedWidget>(QStringLiteral("holderStacked"))->currentIndex(), 1);
    QCOMPARE(box("accountTxt_reg")->text().trimmed(), kPhone);
    QCOMPARE(box("passwordTxt_reg")->text(), kPassword);
    QCOMPARE(box("lineEdit_sendVerifyCode_reg")->text(), kCode);
    QVERIFY(!KORUser::Obj()->isLogin);
}

void TestKORLoginRegisterSignup::tipStaysAfterLastShowing()
{
    QVERIFY(openSignup());
    box("accountTxt_reg")->setText(QStringLiteral("123"));
    QElapsedTimer first;
    first.start();
    codeButton()->click();
    QVERIFY(tip()->isVisible());
    QTest::qWait(kTipMs / 2);
    QVERIFY(tip()->isVisible());
    QElapsedTimer second;
    second.start();
    codeButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!tip()->isVisible(), kTipMs * 4);
    // Timers may fire a little early; the second showing set the time.
    QVERIFY2(second.elapsed() >= kTipMs * 9 / 10, qPrintable(QString::number(second.elapsed())));
    QVERIFY(first.elapsed() >= kTipMs * 9 / 10 + kTipMs / 2);
    QVERIFY(tip()->text().isEmpty());
}

void TestKORLoginRegisterSignup::typedPasswordNeverLogged()
{
    const QStringList lines = m_log->lines();
    QVERIFY(!lines.isEmpty());
    QVERIFY(!m_log->linesWith(QStringLiteral("signed up; signing in")).isEmpty());
    for (const QString &secret : {kPassword, TextUitility::toMd5(kPassword), QStringLiteral("rawInfo")})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->linesWith(secret).join('\n')));
}

CAPDECK_TEST_MAIN_APP(TestKORLoginRegisterSignup, VovizodiApp)

#include "tst_korloginregister_signup.moc"
