// The account controller's profile changes against the fake account service:
// each operation's requests in their wire form (fields in key order, the
// request token made of the login's cookies and the shared salt), its
// failure texts for refusals and missing answers, the model updated once
// through the controller's connections on success and left alone on a
// failure, the password notice, and no password, code or token in the log.

#include "../mainwindow/modaldriver.h"
#include "logcapture.h"
#include "profileservice.h"
#include "testmain.h"
#include "testpaths.h"

#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/servicevalues.h"
#include "services/networkhelper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using AccountTest::endpointPath;
using AccountTest::ProfileService;
using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;
using Call = AccountTest::ProfileService::Call;

namespace {

const QString kOldPwd = QStringLiteral("OldPass-3141");
const QString kNewPwd = QStringLiteral("NewPass-2718");
const QString kCode = QStringLiteral("5820");
const QString kPhone = QStringLiteral("13912345678");
const QString kEmail = QStringLiteral("ann@example.com");

QStringList formKeys(const CapdeckFake::Request &request)
{
    QStringList keys;
    for (const auto &item : request.form().queryItems())
        keys << item.first;
    return keys;
}

QStringList queryKeys(const CapdeckFake::Request &request)
{
    QStringList keys;
    for (const auto &item : request.query().queryItems())
        keys << item.first;
    return keys;
}

// A reply without the member "msg", or without "code".
Reply withoutMsg(int code)
{
    return Reply::json({{"code", code}});
}

Reply withoutCode(const QString &msg)
{
    return Reply::json({{"msg", msg}});
}

// The outcome of one operation: which signal came and its text.
struct Outcome
{
    int succeeded = 0;
    int failed = 0;
    QString text;
};

// Runs `operation` with spies on the pair of signals.
template <typename Success, typename Failure>
Outcome runOperation(Success success, Failure failure, const std::function<void()> &operation)
{
    KORUserHandler *handler = KORUserHandler::Obj();
    QSignalSpy ok(handler, success);
    QSignalSpy refused(handler, failure);
    operation();
    Outcome outcome;
    outcome.succeeded = ok.count();
    outcome.failed = refused.count();
    if (!refused.isEmpty())
        outcome.text = refused.first().first().toString();
    return outcome;
}

} // namespace

class TestKORUserProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changePassword_data();
    void changePassword();
    void requestToken_data();
    void requestToken();
    void sendPhoneCode_data();
    void sendPhoneCode();
    void changePhone_data();
    void changePhone();
    void sendEmailCode_data();
    void sendEmailCode();
    void changeEmail_data();
    void changeEmail();
    void changeNickName_data();
    void changeNickName();
    void successUpdatesModelOnce();

private:
    // The log holds none of the secrets of this test's calls.
    void verifyNoSecretsLogged();

    ServiceServer m_server;
    ProfileService m_profile{m_server};
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
    std::unique_ptr<ModalDriver> m_modals;
};

void TestKORUserProfile::initTestCase()
{
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestKORUserProfile::init()
{
    QVERIFY(m_profile.signIn());
    KORUser *user = KORUser::Obj();
    user->setPhone(QStringLiteral("13800000000"));
    user->setEmail(QStringLiteral("old@example.com"));
    user->setNickName(QStringLiteral("Ann"));
    m_server.clearRequests();
    m_log->clear();
    m_modals = std::make_unique<ModalDriver>();
}

void TestKORUserProfile::cleanup()
{
    verifyNoSecretsLogged();
    m_modals.reset();
}

void TestKORUserProfile::verifyNoSecretsLogged()
{
    const QString token = ProfileService::loginToken();
    for (const QString &secret : {kOldPwd, kNewPwd, kCode, token, token.left(32)})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserProfile::changePassword_data()
{
    QTest::addColumn<QString>("oldPwd");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("changed") << kOldPwd << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("no password of its own") << "" << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("refused with a text") << kOldPwd << Reply::envelope(3, "旧密码错误") << false << "旧密码错误";
    QTest::newRow("refused, empty text") << kOldPwd << Reply::envelope(3, "") << false << "网络错误";
    QTest::newRow("no code") << kOldPwd << withoutCode("?") << false << "?";
    QTest::newRow("empty object") << kOldPwd << Reply::text("{}") << false << "网络错误";
    QTest::newRow("not JSON") << kOldPwd << Reply::text("<html>") << false << "网络错误";
    QTest::newRow("no answer") << kOldPwd << Reply::never() << false << "网络错误";
}

void TestKORUserProfile::changePassword()
{
    QFETCH(QString, oldPwd);
    QFETCH(Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    m_profile.answer(Call::Password, reply);
    KORUserHandler *handler = KORUserHandler::Obj();
    QSignalSpy succeeded(handler, &KORUserHandler::passwordChangedSucceed);
    int succeededAtNotice = -1;
    m_modals->queue([&](QWidget *notice) {
        succeededAtNotice = succeeded.count();
        notice->close();
    });

    const Outcome outcome = runOperation(&KORUserHandler::passwordChangedSucceed,
                                         &KORUserHandler::passwordChangedFailed,
                                         [&] { handler->changePassword(oldPwd, kNewPwd); });

    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_USER_CHANGE_PASSWORD));
    QCOMPARE(requests.size(), 1);
    const CapdeckFake::Request &request = requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.queryValue("action"), QStringLiteral("updatePassword"));
    const QStringList expectedKeys = oldPwd.isEmpty() ? QStringList{"atoken", "fromQQ", "xmima", "xmima3"}
                                                      : QStringList{"atoken", "xmima", "xmima3"};
    QCOMPARE(formKeys(request), expectedKeys);
    QCOMPARE(request.formValue("atoken"), ProfileService::loginToken());
    QCOMPARE(request.formValue("xmima"), kNewPwd);
    QCOMPARE(request.formValue("xmima3"), oldPwd);
    if (oldPwd.isEmpty())
        QCOMPARE(request.formValue("fromQQ"), QStringLiteral("1"));

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    QCOMPARE(outcome.text, text);
    // The notice follows the success signal, and the call returned only
    // after it was closed.
    QCOMPARE(m_modals->sawWindowOf("KORWarningDialog"), ok);
    if (ok) {
        QCOMPARE(succeededAtNotice, 1);
        QVERIFY(m_modals->sawText(QStringLiteral("修改密码")));
        QVERIFY(m_modals->sawText(QStringLiteral("密码修改成功！")));
    }
}

void TestKORUserProfile::requestToken_data()
{
    QTest::addColumn<QList<QNetworkCookie>>("cookies");
    QTest::addColumn<QString>("salt");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("at");
    QTest::addColumn<QByteArray>("t");

    using AccountTest::loopbackCookie;
    QTest::newRow("none of the three: the salt alone")
        << QList<QNetworkCookie>{loopbackCookie("sid", "x")} << "" << QByteArray() << QByteArray() << QByteArray();
    // Two cookies named "b" (their paths differ): the later in the jar wins.
    QNetworkCookie later = loopbackCookie("b", "second");
    later.setPath(QStringLiteral("/userInfo.php"));
    QTest::newRow("a name twice: the last wins")
        << QList<QNetworkCookie>{loopbackCookie("b", "first"), later, loopbackCookie("t", "tt")} << ""
        << QByteArray("second") << QByteArray() << QByteArray("tt");
    QTest::newRow("names are exact")
        << QList<QNetworkCookie>{loopbackCookie("B", "no"), loopbackCookie("att", "no"), loopbackCookie("at", "yes")}
        << "" << QByteArray() << QByteArray("yes") << QByteArray();
    QTest::newRow("salt from the environment")
        << QList<QNetworkCookie>{loopbackCookie("b", "1"), loopbackCookie("at", "2"), loopbackCookie("t", "3")}
        << "ZZ99yy00" << QByteArray("1") << QByteArray("2") << QByteArray("3");
    QTest::newRow("malformed salt: the build's")
        << QList<QNetworkCookie>{loopbackCookie("b", "1")} << "short" << QByteArray("1") << QByteArray()
        << QByteArray();
}

void TestKORUserProfile::requestToken()
{
    QFETCH(QList<QNetworkCookie>, cookies);
    QFETCH(QString, salt);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, at);
    QFETCH(QByteArray, t);

    const QString builtSalt = CapdeckFake::requestTokenSalt();
    if (!salt.isEmpty())
        qputenv("CAPDECK_REQUEST_TOKEN_SALT", salt.toLatin1());
    const auto restore = qScopeGuard([] { qunsetenv("CAPDECK_REQUEST_TOKEN_SALT"); });
    NetworkHelper::Obj()->setCookies(cookies);
    const QString expected = CapdeckFake::requestToken(b, at, t);
    m_profile.expectToken(expected);

    KORUserHandler::Obj()->changePassword(kOldPwd, kNewPwd);

    const CapdeckFake::Request request = m_server.lastRequest();
    const QString token = request.formValue("atoken");
    QCOMPARE(token, expected);
    QCOMPARE(token.size(), 35);
    QVERIFY(token.endsWith("@V2"));
    if (salt == QLatin1String("short"))
        QCOMPARE(CapdeckFake::requestTokenSalt(), builtSalt);
    if (!b.isEmpty() || !at.isEmpty() || !t.isEmpty())
        return;
    // Nothing but the salt went into the digest.
    const QByteArray digest = QCryptographicHash::hash(builtSalt.toLatin1(), QCryptographicHash::Md5).toHex();
    QCOMPARE(token, QString::fromLatin1(digest) + "@V2");
}

void TestKORUserProfile::sendPhoneCode_data()
{
    QTest::addColumn<Reply>("check");
    QTest::addColumn<Reply>("send");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("codeRequests");

    const Reply fine = Reply::envelope(0, "ok");
    QTest::newRow("sent") << fine << fine << true << 1;
    QTest::newRow("number taken") << Reply::envelope(1, "已注册") << fine << false << 0;
    QTest::newRow("check without code") << withoutCode("?") << fine << false << 0;
    QTest::newRow("check not JSON") << Reply::text("oops") << fine << false << 0;
    QTest::newRow("check unanswered") << Reply::never() << fine << false << 0;
    QTest::newRow("code refused") << fine << Reply::envelope(9, "短信发送失败") << false << 1;
    QTest::newRow("code empty object") << fine << Reply::text("{}") << false << 1;
}

void TestKORUserProfile::sendPhoneCode()
{
    QFETCH(Reply, check);
    QFETCH(Reply, send);
    QFETCH(bool, ok);
    QFETCH(int, codeRequests);

    m_profile.answer(Call::PhoneCheck, check);
    m_profile.answer(Call::PhoneCode, send);
    const Outcome outcome =
        runOperation(&KORUserHandler::sendPhoneCodeSucceed, &KORUserHandler::sendPhoneCodeFailed,
                     [] { KORUserHandler::Obj()->sendPhoneCode(kPhone); });

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    // One text for every failure, whatever the service said.
    QCOMPARE(outcome.text, ok ? QString() : QStringLiteral("该手机号已被绑定"));

    const QList<CapdeckFake::Request> checks = m_server.requests(endpointPath(API::URL_USER_CHECK_PHONE));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().method, QByteArray("GET"));
    QCOMPARE(queryKeys(checks.first()), QStringList{"metadata"});
    // The number travels in a member named "email", as indented JSON text.
    const QString metadata = checks.first().queryValue("metadata");
    QVERIFY(metadata.contains('\n'));
    QCOMPARE(QJsonDocument::fromJson(metadata.toUtf8()).object(), (QJsonObject{{"email", kPhone}}));

    const QList<CapdeckFake::Request> codes = m_server.requests(endpointPath(API::URL_USER_SEND_PHONE_CODE));
    QCOMPARE(codes.size(), codeRequests);
    if (codeRequests) {
        QCOMPARE(codes.first().method, QByteArray("GET"));
        QCOMPARE(queryKeys(codes.first()), (QStringList{"mobile", "step"}));
        QCOMPARE(codes.first().queryValue("mobile"), kPhone);
        QCOMPARE(codes.first().queryValue("step"), QStringLiteral("ums"));
    }
}

void TestKORUserProfile::changePhone_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("changed") << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("refused with a text") << Reply::envelope(2, "验证码已过期") << false << "验证码已过期";
    QTest::newRow("refused, empty text stays empty") << Reply::envelope(2, "") << false << "";
    QTest::newRow("refused without text") << withoutMsg(2) << false << "";
    QTest::newRow("no code") << withoutCode("?") << false << "?";
    QTest::newRow("empty object") << Reply::text("{}") << false << "无效的验证码";
    QTest::newRow("no answer") << Reply::never() << false << "无效的验证码";
}

void TestKORUserProfile::changePhone()
{
    QFETCH(Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    m_profile.answer(Call::Phone, reply);
    const Outcome outcome = runOperation(&KORUserHandler::changePhoneSucceed, &KORUserHandler::changePhoneFailed,
                                         [] { KORUserHandler::Obj()->changePhone(kPhone, kCode); });

    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_USER_CHANGE_PHONE));
    QCOMPARE(requests.size(), 1);
    const CapdeckFake::Request &request = requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.queryValue("sub"), QStringLiteral("saveCountInfo"));
    QCOMPARE(formKeys(request), (QStringList{"atoken", "auth_code", "bid", "mobile"}));
    QCOMPARE(request.formValue("atoken"), ProfileService::loginToken());
    QCOMPARE(request.formValue("auth_code"), kCode);
    QCOMPARE(request.formValue("bid"), QStringLiteral("42"));
    QCOMPARE(request.formValue("mobile"), kPhone);

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    QCOMPARE(outcome.text, text);
    QCOMPARE(KORUser::Obj()->phone, ok ? kPhone : QStringLiteral("13800000000"));
}

void TestKORUserProfile::sendEmailCode_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("sent") << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("refused with a text") << Reply::envelope(7, "发送太频繁") << false << "发送太频繁";
    QTest::newRow("refused, empty text") << Reply::envelope(7, "") << false << "error: 7";
    QTest::newRow("refused without text") << withoutMsg(7) << false << "该邮箱已被绑定";
    QTest::newRow("no code, empty text") << withoutCode("") << false << "error: -1";
    QTest::newRow("not JSON") << Reply::text("[1]") << false << "该邮箱已被绑定";
    QTest::newRow("no answer") << Reply::never() << false << "该邮箱已被绑定";
}

void TestKORUserProfile::sendEmailCode()
{
    QFETCH(Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    m_profile.answer(Call::EmailCode, reply);
    const Outcome outcome =
        runOperation(&KORUserHandler::sendEmailCodeSucceed, &KORUserHandler::sendEmailCodeFailed,
                     [] { KORUserHandler::Obj()->sendEmailCode(kEmail); });

    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_SEND_EMAIL_CODE));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QCOMPARE(queryKeys(requests.first()), (QStringList{"appName", "email"}));
    QCOMPARE(requests.first().queryValue("appName"), API::URL_APP_NAME);
    QCOMPARE(requests.first().queryValue("email"), kEmail);

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    QCOMPARE(outcome.text, text);
}

void TestKORUserProfile::changeEmail_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("changed") << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("wrong code") << Reply::envelope(4000, "code?") << false << "验证码错误，请重新输入。";
    QTest::newRow("refused with a text") << Reply::envelope(7, "邮箱已存在") << false << "邮箱已存在";
    QTest::newRow("refused, empty text") << Reply::envelope(7, "") << false << "error: 7";
    QTest::newRow("refused without text") << withoutMsg(7) << false << "该邮箱已被绑定";
    // A missing code is told apart from the service's codes, and shows as -1.
    QTest::newRow("no code, empty text") << withoutCode("") << false << "error: -1";
    QTest::newRow("no code, no text") << Reply::json({{"data", 1}}) << false << "该邮箱已被绑定";
    QTest::newRow("empty object") << Reply::text("{}") << false << "该邮箱已被绑定";
    QTest::newRow("no answer") << Reply::never() << false << "该邮箱已被绑定";
}

void TestKORUserProfile::changeEmail()
{
    QFETCH(Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    m_profile.answer(Call::Email, reply);
    const Outcome outcome = runOperation(&KORUserHandler::emailChangedSucceed, &KORUserHandler::emailChangedFailed,
                                         [] { KORUserHandler::Obj()->changeEmail(kEmail, kCode); });

    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_CHANG_EMAIL));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    // Upper-case letters sort first.
    QCOMPARE(queryKeys(requests.first()), (QStringList{"VerifyCode", "email"}));
    QCOMPARE(requests.first().queryValue("VerifyCode"), kCode);
    QCOMPARE(requests.first().queryValue("email"), kEmail);

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    QCOMPARE(outcome.text, text);
    QCOMPARE(KORUser::Obj()->email, ok ? kEmail : QStringLiteral("old@example.com"));
}

void TestKORUserProfile::changeNickName_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    const QString sensitive = QStringLiteral("你的昵称含有敏感词，请换一个昵称。");
    QTest::newRow("changed") << Reply::envelope(0, "ok") << true << "";
    QTest::newRow("refused with a text") << Reply::envelope(1, "昵称太长") << false << "昵称太长";
    QTest::newRow("refused, empty text") << Reply::envelope(1, "") << false << sensitive;
    QTest::newRow("no code, no text") << Reply::json({{"data", 1}}) << false << sensitive;
    QTest::newRow("not JSON") << Reply::text("oops") << false << sensitive;
    QTest::newRow("no answer") << Reply::never() << false << sensitive;
}

void TestKORUserProfile::changeNickName()
{
    QFETCH(Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    m_profile.answer(Call::Nickname, reply);
    const Outcome outcome =
        runOperation(&KORUserHandler::nicknameChangedSucceed, &KORUserHandler::nicknameChangedFailed,
                     [] { KORUserHandler::Obj()->changeNickName(QStringLiteral("Bea")); });

    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_USER_UPDATE_INFO));
    QCOMPARE(requests.size(), 1);
    const CapdeckFake::Request &request = requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QVERIFY(request.rawQuery.isEmpty());
    // No token: the login's cookies say whose nickname it is.
    QCOMPARE(formKeys(request), (QStringList{"nickname", "sub"}));
    QCOMPARE(request.formValue("nickname"), QStringLiteral("Bea"));
    QCOMPARE(request.formValue("sub"), QStringLiteral("saveNickname"));
    const auto cookies = request.cookies();
    QCOMPARE(cookies.value("b"), AccountTest::kCookieB);
    QCOMPARE(cookies.value("at"), AccountTest::kCookieAt);
    QCOMPARE(cookies.value("t"), AccountTest::kCookieT);

    QCOMPARE(outcome.succeeded, ok ? 1 : 0);
    QCOMPARE(outcome.failed, ok ? 0 : 1);
    QCOMPARE(outcome.text, text);
    QCOMPARE(KORUser::Obj()->nickName, ok ? QStringLiteral("Bea") : QStringLiteral("Ann"));
}

void TestKORUserProfile::successUpdatesModelOnce()
{
    KORUser *user = KORUser::Obj();
    KORUserHandler *handler = KORUserHandler::Obj();
    QSignalSpy phones(user, &KORUser::phoneChanged);
    QSignalSpy emails(user, &KORUser::emailChanged);
    QSignalSpy names(user, &KORUser::nickNameChanged);

    // The same value twice: the model announces only the first change.
    for (int i = 0; i < 2; ++i) {
        handler->changePhone(kPhone, kCode);
        handler->changeEmail(kEmail, kCode);
        handler->changeNickName(QStringLiteral("Bea"));
    }
    QCOMPARE(phones.count(), 1);
    QCOMPARE(phones.first().first().toString(), kPhone);
    QCOMPARE(emails.count(), 1);
    QCOMPARE(emails.first().first().toString(), kEmail);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first().first().toString(), QStringLiteral("Bea"));
    QCOMPARE(user->phone, kPhone);
    QCOMPARE(user->email, kEmail);
    QCOMPARE(user->nickName, QStringLiteral("Bea"));
}

CAPDECK_TEST_MAIN(TestKORUserProfile)
#include "tst_koruserprofile.moc"
