// The logins the user model runs itself against the fake account service
// (token, cookie and QR logins, the reply another window obtained, the
// password login of a remembered own account, the automatic login and the
// silent relogin), the profile refresh, the avatar a login reply names, the
// remembered accounts with their secrets in the credential store, logout,
// the setters, the sign-up code request and its industries, and the account
// controller's signed-elsewhere notice and bind-phone tip.

#include "../mainwindow/modaldriver.h"
#include "accountservice.h"
#include "avatarpictures.h"
#include "logcapture.h"
#include "secrettool.h"
#include "testmain.h"
#include "testpaths.h"

#include "account/forcelogoutdialog.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/korpopupdialogmanager.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/servicevalues.h"
#include "services/filepathhelper.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using AccountTest::loginPath;
using AccountTest::signedIn;
using AccountTest::tokenPath;
using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QString kToken = QStringLiteral("TOKEN-7f3a");
const QString kSecret = QStringLiteral("SECRET-91c2");
const QByteArray kCookieValue = QByteArrayLiteral("COOKIE-5d1e");
const QColor kGreen(0x2E, 0x7D, 0x32);
const QColor kBlue(0x15, 0x65, 0xC0);

// The path an endpoint of the table reaches on the fake.
QString pathOf(const QString &endpoint)
{
    return QUrl(endpoint).path();
}

QStringList queryKeys(const CapdeckFake::Request &request)
{
    QStringList keys;
    for (const auto &item : request.query().queryItems())
        keys << item.first;
    return keys;
}

// A cookie the jar sends to the fake.
QNetworkCookie serviceCookie(const QByteArray &name, const QByteArray &value)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(QStringLiteral("127.0.0.1"));
    cookie.setPath(QStringLiteral("/"));
    return cookie;
}

// The credential store's item of a single-item option.
QString savedSecret(const QString &option)
{
    return CapdeckTest::secretToolLookup(
        CredentialStore::defaultServiceName(),
        QFileInfo(SettingStore::Obj()->_getSettingsFilename()).fileName() + QLatin1Char('/') + option);
}

QJsonObject entry(const QString &account, const QString &secret, const QJsonValue &tolvo = QJsonValue())
{
    QJsonObject object{{"account", account}, {"password", secret}, {"tutor", false}, {"time", 1000}};
    if (!tolvo.isUndefined() && !tolvo.isNull())
        object.insert("tolvo", tolvo);
    return object;
}

// A login reply naming `avatar` as the user's picture.
QJsonObject withAvatar(const QString &avatar)
{
    return signedIn("42", {{"userHeadInfo", QJsonObject{{"normal", avatar}}}});
}

// headPic's answer as an image, the same way for every picture compared.
QImage shown(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QStringList accountNames()
{
    QStringList names;
    for (const QJsonValue &value : SettingStore::Obj()->getOption("account_list").toArray())
        names << value.toObject().value("account").toString();
    return names;
}

} // namespace

class TestKORUserLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tokenLogin_data();
    void tokenLogin();
    void avatarFromReply_data();
    void avatarFromReply();
    void avatarKeptOnBadAddress_data();
    void avatarKeptOnBadAddress();
    void headPicKeepsAspect();
    void setters_data();
    void setters();
    void rememberedAccounts();
    void secretsInCredentialStore();
    void autoLogin_data();
    void autoLogin();
    void logoutKeepsAccounts();
    void cookieLogin_data();
    void cookieLogin();
    void thirdLogin_data();
    void thirdLogin();
    void relogin();
    void profileRefresh_data();
    void profileRefresh();
    void wechatQrCode_data();
    void wechatQrCode();
    void wechatTokenLogin_data();
    void wechatTokenLogin();
    void signupCode_data();
    void signupCode();
    void signupServiceKey_data();
    void signupServiceKey();
    void industries();
    void signedElsewhere();
    void deviceCount_data();
    void deviceCount();
    void bindPhoneTip_data();
    void bindPhoneTip();

private:
    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
};

void TestKORUserLogin::initTestCase()
{
    // The default avatar is read relative to the bundle's Contents.
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::PINDO_VERSION = QStringLiteral("2.3.0");
    NetworkHelper::Obj()->setTimeOut(1000);
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestKORUserLogin::init()
{
    KORUser::Obj()->logout();
    m_server.clearReplies();
    m_server.clearRequests();
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list", QJsonArray());
    store->setOption("remember_pwd", 1);
    store->setOption("loginToken", QString());
    KORGlobalVariant::Obj()->autoLoggingIn = false;
    m_log->clear();
}

void TestKORUserLogin::tokenLogin_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("fromRelogin");
    QTest::addColumn<bool>("applied");
    // Expected token and phone after a login that was applied.
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("loginNum");
    QTest::addColumn<bool>("cover");

    QTest::newRow("applied, second phone field")
        << Reply::json(signedIn("42", {{"loginToken", "NEW-1"}, {"mobile", ""},
                                       {"userMobileInfo", QJsonObject{{"mobile", "138"}}}}))
        << false << true << "NEW-1" << "138" << 2 << true;
    QTest::newRow("no token in the reply: the saved one")
        << Reply::json(signedIn("42", {{"mobile", "139"}})) << false << true << "SAVED-1" << "139" << 2 << true;
    QTest::newRow("empty token stays empty") << Reply::json(signedIn("42", {{"loginToken", ""}})) << false << true
                                             << "" << "" << 2 << true;
    QTest::newRow("relogin: no login signal") << Reply::json(signedIn("42")) << true << true << "SAVED-1" << ""
                                              << 2 << true;
    QJsonObject noUser = signedIn("42");
    noUser.remove("user");
    QTest::newRow("no user: one computer") << Reply::json(noUser) << false << true << "SAVED-1" << "" << 1 << true;
    QTest::newRow("no password of its own")
        << Reply::json(signedIn("42", {{"thirdInfo", QJsonObject{{"cover", false}}}})) << false << true
        << "SAVED-1" << "" << 2 << false;
    QTest::newRow("thirdInfo without cover")
        << Reply::json(signedIn("42", {{"thirdInfo", QJsonObject{}}})) << false << true << "SAVED-1" << "" << 2
        << true;
    QTest::newRow("refused") << Reply::envelope(1, "expired") << false << false << "" << "" << 0 << true;
    QTest::newRow("no code") << Reply::json({{"msg", "?"}, {"data", QJsonObject{}}}) << false << false << ""
                             << "" << 0 << true;
    QTest::newRow("not JSON") << Reply::text("<html>") << false << false << "" << "" << 0 << true;
    QTest::newRow("never answers") << Reply::never() << false << false << "" << "" << 0 << true;
}

void TestKORUserLogin::tokenLogin()
{
    QFETCH(Reply, reply);
    QFETCH(bool, fromRelogin);
    QFETCH(bool, applied);
    QFETCH(QString, token);
    QFETCH(QString, phone);
    QFETCH(int, loginNum);
    QFETCH(bool, cover);

    m_server.setReply(tokenPath(), reply);
    SettingStore::Obj()->setOption("loginToken", QStringLiteral("SAVED-1"));
    KORUser *user = KORUser::Obj();
    QSignalSpy logins(user, &KORUser::loginSuccesed);
    QSignalSpy changes(GlobalSignal::g, &GlobalSignal::userDataChanged);

    const QJsonObject answer = user->tokenLogin("42", kToken, fromRelogin);

    const QList<CapdeckFake::Request> requests = m_server.requests(tokenPath());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QStringList keys;
    for (const auto &item : requests.first().query().queryItems())
        keys << item.first;
    QCOMPARE(keys, (QStringList{"appName", "appver", "bid", "device", "loginToken", "os"}));
    QCOMPARE(requests.first().queryValue("loginToken"), kToken);
    QCOMPARE(requests.first().queryValue("bid"), QStringLiteral("42"));
    QCOMPARE(requests.first().queryValue("os"), QStringLiteral("3"));
    QCOMPARE(requests.first().queryValue("appver"), QStringLiteral("2.3.0"));

    QCOMPARE(user->isLogin, applied);
    QCOMPARE(logins.count(), applied && !fromRelogin ? 1 : 0);
    QCOMPARE(changes.count(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(user->bid, QStringLiteral("42"));
        QCOMPARE(user->nickName, QStringLiteral("Ann"));
        QCOMPARE(user->token, token);
        QCOMPARE(user->phone, phone);
    } else {
        QVERIFY(user->bid.isEmpty());
        QCOMPARE(user->loginNum(), 0);
        if (QTest::currentDataTag() == QLatin1String("refused"))
            QCOMPARE(answer.value("msg").toString(), QStringLiteral("expired"));
    }
    QCOMPARE(user->loginNum(), loginNum);
    QCOMPARE(user->cover, cover);
    QVERIFY2(m_log->linesWith(kToken).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::avatarFromReply_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    // Its transparent half stays transparent: the previous avatar does not
    // show through.
    const QByteArray png = AvatarPictures::encoded(AvatarPictures::leftHalf(100, 80, kGreen), "PNG");
    QTest::newRow("PNG, left half") << png << QPoint(16, 32) << kGreen << 2;
    QTest::newRow("PNG, transparent half") << png << QPoint(46, 32) << QColor(Qt::transparent) << 0;
    QTest::newRow("JPEG, taller") << AvatarPictures::encoded(AvatarPictures::filled(200, 300, kBlue), "JPEG")
                                  << QPoint(32, 32) << kBlue << 8;
}

void TestKORUserLogin::avatarFromReply()
{
    QFETCH(QByteArray, picture);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);

    m_server.setReply("/avatar/ann", Reply::text(picture, 200, "image/png"));
    m_server.setReply(tokenPath(), Reply::json(withAvatar(m_server.url("/avatar/ann?size=big").toString())));
    KORUser *user = KORUser::Obj();
    QSignalSpy changes(user, &KORUser::dataChanged);
    // The avatar is in place before anyone hears of the login.
    QImage seenAtLogin;
    const QMetaObject::Connection probeAtLogin = connect(user, &KORUser::loginSuccesed, this,
                                                         [&]() { seenAtLogin = *user->headImage; });
    user->tokenLogin("42", kToken);
    disconnect(probeAtLogin);

    QCOMPARE(m_server.requestCount("/avatar/ann"), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(user->headImage->format(), QImage::Format_ARGB32);
    const QString faults = AvatarPictures::circleFaults(*user->headImage, probe, expected, tolerance);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(seenAtLogin, *user->headImage);
}

void TestKORUserLogin::avatarKeptOnBadAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("requested");

    const QString local = QDir(CapdeckTest::testDir()).filePath("local-avatar.png");
    QTest::newRow("text body") << "/avatar/bad" << Reply::text("not a picture") << true;
    QTest::newRow("404") << "/avatar/bad" << Reply::text("<html>Not Found</html>", 404, "text/html") << true;
    QTest::newRow("no answer") << "/avatar/bad" << Reply::never() << true;
    QTest::newRow("file: address") << QUrl::fromLocalFile(local).toString() + "?sig=QUERY-SECRET" << Reply()
                                   << false;
    QTest::newRow("empty address") << "" << Reply() << false;
}

void TestKORUserLogin::avatarKeptOnBadAddress()
{
    QFETCH(QString, address);
    QFETCH(Reply, reply);
    QFETCH(bool, requested);

    KORUser *user = KORUser::Obj();
    // A picture of the service first, so that "kept" is not the default.
    m_server.setReply("/avatar/good", Reply::text(AvatarPictures::encoded(AvatarPictures::filled(64, 64, kGreen),
                                                                          "PNG"), 200, "image/png"));
    user->updateHeadPic(m_server.url("/avatar/good").toString());
    const QImage before = *user->headImage;
    QVERIFY(AvatarPictures::circleFaults(before, QPoint(32, 32), kGreen, 2).isEmpty());

    // A readable picture lies at the local address: reading it would change the avatar.
    const QString local = QDir(CapdeckTest::testDir()).filePath("local-avatar.png");
    QVERIFY(AvatarPictures::filled(64, 64, kBlue).save(local, "PNG"));
    m_server.setReply("/avatar/bad", reply);
    const QString url = address.startsWith('/') ? m_server.url(address).toString() : address;
    m_server.setReply(tokenPath(), Reply::json(withAvatar(url)));
    user->tokenLogin("42", kToken);

    QVERIFY(user->isLogin);
    QCOMPARE(user->headPicUrl, url);
    QCOMPARE(m_server.requestCount("/avatar/bad"), requested ? 1 : 0);
    QCOMPARE(*user->headImage, before);
    if (!requested) {
        const QStringList skipped = m_log->linesWith("KORUser::updateHeadPic skip: not an http(s) address");
        QCOMPARE(skipped.size(), 1);
        QVERIFY2(!skipped.first().contains("QUERY-SECRET"), qPrintable(skipped.first()));
    }
}

void TestKORUserLogin::headPicKeepsAspect()
{
    KORUser *user = KORUser::Obj();
    QCOMPARE(user->headPic(100, 50).size(), QSize(50, 50));
    QCOMPARE(user->headPic(16, 40).size(), QSize(16, 16));

    // After a logout the default avatar is back, whatever was painted before.
    m_server.setReply("/avatar/good", Reply::text(AvatarPictures::encoded(AvatarPictures::filled(64, 64, kGreen),
                                                                          "PNG"), 200, "image/png"));
    user->updateHeadPic(m_server.url("/avatar/good").toString());
    const QImage defaultAvatar = QImage(FilePathHelper::defaultUserIconFilename())
                                     .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                     .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!defaultAvatar.isNull());
    QVERIFY(shown(user->headPic(32, 32)) != shown(QPixmap::fromImage(defaultAvatar.scaled(
                                                 32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    user->logout();
    QCOMPARE(*user->headImage, defaultAvatar);
    QCOMPARE(shown(user->headPic(32, 32)),
             shown(QPixmap::fromImage(defaultAvatar.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
}

void TestKORUserLogin::setters_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("emits");

    for (const QString member : {"nickName", "phone", "email"}) {
        const QByteArray name = member.toUtf8();
        QTest::newRow((name + ": the same text").constData()) << member << "Current" << false;
        QTest::newRow((name + ": another case").constData()) << member << "current" << true;
        QTest::newRow((name + ": another text").constData()) << member << "其他" << true;
        QTest::newRow((name + ": emptied").constData()) << member << "" << true;
    }
}

void TestKORUserLogin::setters()
{
    QFETCH(QString, member);
    QFETCH(QString, next);
    QFETCH(bool, emits);

    KORUser *user = KORUser::Obj();
    QString *field = member == "nickName" ? &user->nickName : member == "phone" ? &user->phone : &user->email;
    using Setter = void (KORUser::*)(const QString &);
    const Setter setter = member == "nickName" ? &KORUser::setNickName
                          : member == "phone"  ? &KORUser::setPhone
                                               : &KORUser::setEmail;
    const Setter signal = member == "nickName" ? &KORUser::nickNameChanged
                          : member == "phone"  ? &KORUser::phoneChanged
                                               : &KORUser::emailChanged;
    *field = QStringLiteral("Current");
    QSignalSpy changed(user, signal);
    QSignalSpy others(user, &KORUser::dataChanged);
    (user->*setter)(next);
    QCOMPARE(*field, next);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(changed.first().first().toString(), next);
    QCOMPARE(others.count(), 0);
}

void TestKORUserLogin::rememberedAccounts()
{
    KORUser *user = KORUser::Obj();
    SettingStore *store = SettingStore::Obj();
    // Six accounts: the five newest stay, newest first.
    for (int i = 1; i <= 6; ++i) {
        user->bid = QString::number(i);
        user->token = QStringLiteral("T%1").arg(i);
        user->saveAccount(false);
    }
    QCOMPARE(accountNames(), (QStringList{"6", "5", "4", "3", "2"}));

    // The third moves to the head with a new time and secret; its own marks stay.
    QJsonArray list = store->getOption("account_list").toArray();
    QJsonObject third = list.at(2).toObject();
    third.insert("tutor", false);
    third.insert("time", 5);
    list.replace(2, third);
    store->setOption("account_list", list);
    user->bid = QStringLiteral("4");
    user->token = QStringLiteral("T4-new");
    user->saveAccount(false);
    QCOMPARE(accountNames(), (QStringList{"4", "6", "5", "3", "2"}));
    const QJsonObject head = store->getOption("account_list").toArray().first().toObject();
    QCOMPARE(head.value("password").toString(), QStringLiteral("T4-new"));
    QCOMPARE(head.value("tolvo").toBool(true), false);
    QCOMPARE(head.value("tutor").toBool(true), false);
    QVERIFY(head.value("time").toInteger() > 5);

    // An own account after a password login; without remember_pwd no secret.
    store->setOption("username", QStringLiteral("ann@example.invalid"));
    store->setOption("password", kSecret);
    store->setOption("remember_pwd", 0);
    user->saveAccount(true);
    const QJsonObject own = store->getOption("account_list").toArray().first().toObject();
    QCOMPARE(own.value("account").toString(), QStringLiteral("ann@example.invalid"));
    QCOMPARE(own.value("tolvo").toBool(), true);
    QCOMPARE(own.value("tutor").toBool(), true);
    QCOMPARE(own.value("password").toString(), QString());
    QCOMPARE(accountNames().size(), 5);

    // Nobody to remember: nothing changes.
    user->bid.clear();
    user->saveAccount(false);
    QCOMPARE(accountNames().first(), QStringLiteral("ann@example.invalid"));
    store->setOption("password", QString());
    store->setOption("username", QString());
}

void TestKORUserLogin::secretsInCredentialStore()
{
    KORUser *user = KORUser::Obj();
    user->bid = QStringLiteral("77");
    user->token = kSecret;
    user->saveAccount(false);
    const QString service = CredentialStore::defaultServiceName();
    const QString key = QFileInfo(SettingStore::Obj()->_getSettingsFilename()).fileName()
                        + QStringLiteral("/account_list/77");
    QCOMPARE(CapdeckTest::secretToolLookup(service, key), kSecret);
    // The settings file keeps no secret.
    QFile file(SettingStore::Obj()->_getSettingsFilename());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(kSecret.toUtf8()));
    QVERIFY2(m_log->linesWith(kSecret).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::autoLogin_data()
{
    QTest::addColumn<QJsonArray>("accounts");
    QTest::addColumn<Reply>("reply");
    // "token", "password" or "none": the request the login sends.
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("signedIn");

    const Reply ok = Reply::json(signedIn("42"));
    QTest::newRow("no account") << QJsonArray() << ok << "none" << false;
    QTest::newRow("empty first entry") << QJsonArray{QJsonObject()} << ok << "none" << false;
    QTest::newRow("token entry, no tolvo mark") << QJsonArray{entry("42", kToken)} << ok << "token" << true;
    QTest::newRow("own account, old entry") << QJsonArray{entry("ann", kSecret, true)} << ok << "password" << true;
    QTest::newRow("token refused") << QJsonArray{entry("42", kToken, false)} << Reply::envelope(3, "no")
                                   << "token" << false;
    QTest::newRow("service never answers") << QJsonArray{entry("42", kToken)} << Reply::never() << "token"
                                           << false;
}

void TestKORUserLogin::autoLogin()
{
    QFETCH(QJsonArray, accounts);
    QFETCH(Reply, reply);
    QFETCH(QString, request);
    QFETCH(bool, signedIn);

    m_server.setReply(tokenPath(), reply);
    m_server.setReply(loginPath(), reply);
    SettingStore::Obj()->setOption("account_list", accounts);
    int failures = 0;
    KORUser::Obj()->autoLoginWhileLaunchApp([&failures]() { ++failures; });

    QVERIFY(KORGlobalVariant::Obj()->autoLoggingIn);
    QCOMPARE(KORUser::Obj()->isLogin, signedIn);
    QCOMPARE(failures, signedIn ? 0 : 1);
    QCOMPARE(m_server.requestCount(tokenPath()), request == "token" ? 1 : 0);
    QCOMPARE(m_server.requestCount(loginPath()), request == "password" ? 1 : 0);
    if (request == "token") {
        QCOMPARE(m_server.lastRequest().queryValue("bid"), QStringLiteral("42"));
        QCOMPARE(m_server.lastRequest().queryValue("loginToken"), kToken);
    }
    if (request == "password") {
        const CapdeckFake::Request sent = m_server.lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.formValue("login"), QStringLiteral("ann"));
        QCOMPARE(sent.formValue("passwd"), TextUitility::toMd5(kSecret));
    }
    // The launch form without a callback only logs in.
    KORUser::Obj()->logout();
    KORUser::Obj()->autoLoginWhileLaunchApp(nullptr);
    for (const QString &secret : {kToken, kSecret})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::logoutKeepsAccounts()
{
    KORUser *user = KORUser::Obj();
    m_server.setReply("/avatar/ann", Reply::text("no picture"));
    const QString avatar = m_server.url("/avatar/ann").toString();
    user->analyseData(signedIn("42", {{"loginToken", "T"}, {"mobile", "138"},
                                      {"thirdInfo", QJsonObject{{"cover", false}}},
                                      {"userHeadInfo", QJsonObject{{"normal", avatar}}}}),
                      false);
    user->email = QStringLiteral("ann@example.invalid");
    user->isWxBin = true;
    user->isQqBin = true;
    user->sceneId = QStringLiteral("scene-1");
    SettingStore::Obj()->setOption("account_list", QJsonArray{entry("42", kToken)});
    NetworkHelper::Obj()->setCookies({QNetworkCookie("sid", kCookieValue)});
    QSignalSpy changes(user, &KORUser::dataChanged);
    QSignalSpy logins(user, &KORUser::loginSuccesed);
    QSignalSpy nickNames(user, &KORUser::nickNameChanged);
    user->logout();
    QVERIFY(!user->isLogin);
    QVERIFY(user->bid.isEmpty() && user->token.isEmpty() && user->phone.isEmpty() && user->nickName.isEmpty());
    QVERIFY(user->email.isEmpty());
    QVERIFY(!user->isWxBin && !user->isQqBin);
    QVERIFY(user->cover);
    QCOMPARE(user->headPicUrl, avatar);
    QCOMPARE(user->sceneId, QStringLiteral("scene-1"));
    QCOMPARE(user->loginNum(), 0);
    QVERIFY(NetworkHelper::Obj()->getCookies().isEmpty());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(logins.count(), 0);
    QCOMPARE(nickNames.count(), 0);
    QCOMPARE(accountNames(), QStringList{"42"});
    QVERIFY2(m_log->linesWith(QString::fromLatin1(kCookieValue)).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::cookieLogin_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("applied");

    QTest::newRow("signed in") << Reply::json(signedIn("42")) << true;
    QTest::newRow("cookies no longer valid") << Reply::envelope(401, "请重新登录") << false;
    QTest::newRow("no code") << Reply::json(QJsonObject{{"data", signedIn("42").value("data")}}) << false;
    QTest::newRow("no answer") << Reply::never() << false;
}

void TestKORUserLogin::cookieLogin()
{
    QFETCH(Reply, reply);
    QFETCH(bool, applied);

    const QString path = pathOf(API::URL_GET_USER_INFO_COOKIES);
    m_server.setReply(path, reply);
    // A cookie of an earlier session is replaced, not sent along.
    NetworkHelper::Obj()->setCookies({serviceCookie("old", "stale")});
    KORUser *user = KORUser::Obj();
    QSignalSpy logins(user, &KORUser::loginSuccesed);
    QSignalSpy changes(user, &KORUser::dataChanged);
    const QList<QNetworkCookie> cookies{serviceCookie("sid", kCookieValue), serviceCookie("uid", "42")};
    user->cookiesAutoLogin(cookies);

    QCOMPARE(m_server.requestCount(path), 1);
    const CapdeckFake::Request sent = m_server.requests(path).first();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(queryKeys(sent), (QStringList{"appName", "appver", "device", "os"}));
    QCOMPARE(sent.queryValue("os"), QStringLiteral("3"));
    const auto sentCookies = sent.cookies();
    QCOMPARE(sentCookies.value("sid"), kCookieValue);
    QCOMPARE(sentCookies.value("uid"), QByteArray("42"));
    QVERIFY(!sentCookies.contains("old"));

    QCOMPARE(user->isLogin, applied);
    QCOMPARE(user->bid, applied ? QStringLiteral("42") : QString());
    QCOMPARE(logins.count(), applied ? 1 : 0);
    QCOMPARE(changes.count(), applied ? 1 : 0);
    // The cookies stay whatever the answer.
    QCOMPARE(NetworkHelper::Obj()->getCookies().size(), 2);
    QVERIFY2(m_log->linesWith(QString::fromLatin1(kCookieValue)).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::thirdLogin_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<bool>("applied");

    const QJsonObject ok = signedIn("42", {{"loginToken", kToken}});
    QJsonObject noCode = ok;
    noCode.remove("code");
    QJsonObject refused = ok;
    refused.insert("code", 1);
    QTest::newRow("code 0") << ok << true;
    QTest::newRow("no code") << noCode << false;
    QTest::newRow("refused") << refused << false;
}

void TestKORUserLogin::thirdLogin()
{
    QFETCH(QJsonObject, reply);
    QFETCH(bool, applied);

    KORUser *user = KORUser::Obj();
    QSignalSpy logins(user, &KORUser::loginSuccesed);
    user->thirdLogin(reply);

    QCOMPARE(user->isLogin, applied);
    QCOMPARE(logins.count(), applied ? 1 : 0);
    const QJsonArray accounts = SettingStore::Obj()->getOption("account_list").toArray();
    QCOMPARE(accounts.size(), applied ? 1 : 0);
    if (applied) {
        const QJsonObject saved = accounts.first().toObject();
        QCOMPARE(saved.value("account").toString(), QStringLiteral("42"));
        QCOMPARE(saved.value("tolvo").toBool(true), false);
        QCOMPARE(saved.value("password").toString(), kToken);
    }
    QVERIFY2(m_log->linesWith(kToken).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::relogin()
{
    KORUser *user = KORUser::Obj();
    SettingStore *store = SettingStore::Obj();
    store->setOption("loginToken", QStringLiteral("SAVED-OLD"));

    // Signed out: nothing is sent and the saved token stays.
    user->relogin();
    QCOMPARE(m_server.requestCount(tokenPath()), 0);
    QCOMPARE(store->getOption("loginToken").toString(), QStringLiteral("SAVED-OLD"));

    user->analyseData(signedIn("42", {{"loginToken", kToken}}), false);
    m_server.setReply(tokenPath(), Reply::json(signedIn("42", {{"loginToken", kToken}, {"mobile", "139"}})));
    QSignalSpy logins(user, &KORUser::loginSuccesed);
    QSignalSpy changes(GlobalSignal::g, &GlobalSignal::userDataChanged);
    user->relogin();

    QCOMPARE(store->getOption("loginToken").toString(), kToken);
    QCOMPARE(m_server.requestCount(tokenPath()), 1);
    QCOMPARE(m_server.lastRequest().queryValue("bid"), QStringLiteral("42"));
    QCOMPARE(m_server.lastRequest().queryValue("loginToken"), kToken);
    QCOMPARE(user->phone, QStringLiteral("139"));
    QCOMPARE(logins.count(), 0);
    QCOMPARE(changes.count(), 1);
    QVERIFY2(m_log->linesWith(kToken).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::profileRefresh_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("refreshed");
    QTest::addColumn<QString>("nickName");

    const QJsonObject profile{{"mobile", "137"}, {"email", "ann@example.invalid"}, {"nickname", "Annie"},
                              {"isWxBin", 1}, {"isQqBin", true}};
    QJsonObject unnamed = profile;
    unnamed.insert("nickname", "");
    QTest::newRow("profile") << Reply::envelope(0, "ok", profile) << true << "Annie";
    QTest::newRow("no nickname: the account id") << Reply::envelope(0, "ok", unnamed) << true << "42";
    QTest::newRow("code 0, empty data") << Reply::envelope(0, "ok", QJsonObject()) << false << "Ann";
    QTest::newRow("code 0, no data") << Reply::envelope(0, "ok") << false << "Ann";
    QTest::newRow("refused") << Reply::envelope(1, "no", profile) << false << "Ann";
    QTest::newRow("no code") << Reply::json(QJsonObject{{"data", profile}}) << false << "Ann";
    QTest::newRow("not JSON") << Reply::text("<html>") << false << "Ann";
    QTest::newRow("no answer") << Reply::never() << false << "Ann";
}

void TestKORUserLogin::profileRefresh()
{
    QFETCH(Reply, reply);
    QFETCH(bool, refreshed);
    QFETCH(QString, nickName);

    KORUser *user = KORUser::Obj();
    user->analyseData(signedIn("42", {{"mobile", "138"}}), false);
    const QString path = pathOf(API::URL_GET_USER_INFO);
    m_server.setReply(path, reply);
    NetworkHelper::Obj()->setCookies({serviceCookie("sid", kCookieValue)});
    QSignalSpy changes(user, &KORUser::dataChanged);
    QSignalSpy nickNames(user, &KORUser::nickNameChanged);

    QCOMPARE(user->updateUserInfo(), refreshed);

    QCOMPARE(m_server.requestCount(path), 1);
    const CapdeckFake::Request sent = m_server.lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.rawQuery, QStringLiteral("action=info"));
    QCOMPARE(sent.cookies().value("sid"), kCookieValue);
    QCOMPARE(user->nickName, nickName);
    QCOMPARE(user->phone, refreshed ? QStringLiteral("137") : QStringLiteral("138"));
    QCOMPARE(user->email, refreshed ? QStringLiteral("ann@example.invalid") : QString());
    QCOMPARE(user->isWxBin, refreshed);
    QCOMPARE(user->isQqBin, refreshed);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(nickNames.count(), 0);
    QVERIFY2(m_log->linesWith(QString::fromLatin1(kCookieValue)).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::wechatQrCode_data()
{
    QTest::addColumn<Reply>("reply");
    // Where the picture is: a path on the fake, or a whole address.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Reply>("pictureReply");
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<bool>("shown");

    const QString local = QUrl::fromLocalFile(QDir(CapdeckTest::testDir()).filePath("qr.png")).toString();
    const Reply png = Reply::text(AvatarPictures::encoded(AvatarPictures::filled(120, 120, kBlue), "PNG"), 200,
                                  "image/png");
    const auto codeReply = [this](int code, const QString &picture) {
        const QString url = picture.startsWith('/') ? m_server.url(picture).toString() : picture;
        return Reply::envelope(code, "ok", QJsonObject{{"url", url}, {"scene_id", "scene-9"}});
    };
    QTest::newRow("picture") << codeReply(0, "/qr/code") << "/qr/code" << png << "scene-9" << true;
    QTest::newRow("code 1") << codeReply(1, "/qr/code") << "/qr/code" << png << "scene-old" << false;
    QTest::newRow("not JSON") << Reply::text("<html>") << "/qr/code" << png << "scene-old" << false;
    QTest::newRow("undecodable picture") << codeReply(0, "/qr/code") << "/qr/code" << Reply::text("<svg")
                                         << "scene-9" << false;
    QTest::newRow("file: picture") << codeReply(0, local) << local << png << "scene-9" << false;
}

void TestKORUserLogin::wechatQrCode()
{
    QFETCH(Reply, reply);
    QFETCH(QString, picture);
    QFETCH(Reply, pictureReply);
    QFETCH(QString, sceneId);
    QFETCH(bool, shown);

    const QString path = pathOf(API::URL_WECHAT_QR_CODE);
    m_server.setReply(path, reply);
    m_server.setReply("/qr/code", pictureReply);
    // A readable picture at the local address: reading it would show it.
    QVERIFY(AvatarPictures::filled(120, 120, kBlue).save(QDir(CapdeckTest::testDir()).filePath("qr.png"), "PNG"));
    KORUser *user = KORUser::Obj();
    user->sceneId = QStringLiteral("scene-old");
    QSignalSpy pictures(GlobalSignal::g, &GlobalSignal::wechatQRCode);

    user->loadWechatQrCode();

    QCOMPARE(m_server.requestCount(path), 1);
    QCOMPARE(m_server.requests(path).first().method, QByteArray("GET"));
    const bool fetched = sceneId == QLatin1String("scene-9") && picture.startsWith('/');
    QCOMPARE(m_server.requestCount("/qr/code"), fetched ? 1 : 0);
    QCOMPARE(user->sceneId, sceneId);
    QCOMPARE(pictures.count(), shown ? 1 : 0);
    if (shown) {
        const QImage image = pictures.first().first().value<QPixmap>().toImage();
        QCOMPARE(image.size(), QSize(120, 120));
        QVERIFY(AvatarPictures::near(image.pixelColor(60, 60), kBlue, 0));
    }
}

void TestKORUserLogin::wechatTokenLogin_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("saved");

    Reply ok = Reply::json(signedIn("42", {{"loginToken", "FROM-REPLY"}}));
    ok.withCookie(serviceCookie("sid", kCookieValue));
    QTest::newRow("no answer") << Reply::never() << -4 << false;
    QTest::newRow("signed in") << ok << 0 << true;
    QTest::newRow("refused") << Reply::envelope(1, "二维码已过期") << 1 << false;
}

void TestKORUserLogin::wechatTokenLogin()
{
    QFETCH(Reply, reply);
    QFETCH(int, code);
    QFETCH(bool, saved);

    m_server.setReply(tokenPath(), reply);
    SettingStore *store = SettingStore::Obj();
    store->setOption("auto_login", 0);
    store->setOption("loginToken", QStringLiteral("SAVED-OLD"));
    store->setOption("cookies", QString());
    store->saveOption();
    QSignalSpy results(GlobalSignal::g, &GlobalSignal::wechatLoginResult);
    QSignalSpy logins(KORUser::Obj(), &KORUser::loginSuccesed);

    // As the login window's poll hands the token over.
    emit GlobalSignal::g->wechatLoginToken(QStringLiteral("42"), kToken);

    QCOMPARE(m_server.requestCount(tokenPath()), 1);
    QCOMPARE(m_server.lastRequest().queryValue("loginToken"), kToken);
    QCOMPARE(results.count(), 1);
    const QJsonObject result = results.first().first().toJsonObject();
    QCOMPARE(result.value("code").toInt(), code);
    if (code == -4)
        QCOMPARE(result.value("msg").toString(), QStringLiteral("登录失败，请重试"));
    if (code == 1)
        QCOMPARE(result.value("msg").toString(), QStringLiteral("二维码已过期"));
    KORUser *user = KORUser::Obj();
    QCOMPARE(user->isLogin, saved);
    QCOMPARE(logins.count(), saved ? 1 : 0);
    QCOMPARE(user->token, saved ? kToken : QString());
    QCOMPARE(store->getOption("auto_login").toVariant().toBool(), saved);
    QCOMPARE(store->getOption("loginToken").toString(), saved ? kToken : QStringLiteral("SAVED-OLD"));
    QCOMPARE(store->getOption("cookies").toString().contains(QString::fromLatin1(kCookieValue)), saved);
    // Saved where saved secrets go, and not into the file.
    QCOMPARE(savedSecret("loginToken"), saved ? kToken : QStringLiteral("SAVED-OLD"));
    QFile file(store->_getSettingsFilename());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains(kToken.toUtf8()) && !text.contains(kCookieValue));
    for (const QString &secret : {kToken, QString::fromLatin1(kCookieValue)})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::signupCode_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("code");

    QTest::newRow("sent") << Reply::envelope(0, "发送成功") << 0;
    QTest::newRow("number bound") << Reply::envelope(1002, "该手机号已注册") << 1002;
    QTest::newRow("not JSON") << Reply::text("<html>") << -1;
    QTest::newRow("no answer") << Reply::never() << -1;
}

void TestKORUserLogin::signupCode()
{
    QFETCH(Reply, reply);
    QFETCH(int, code);

    const QString path = pathOf(API::URL_SEND_SMS_VERIFY);
    m_server.setReply(path, reply);
    const QString mobile = QStringLiteral("13800138000");
    const QJsonObject answer = KORUser::Obj()->sendSignupVerifyCode(mobile);

    QCOMPARE(answer.isEmpty(), code == -1);
    if (code != -1)
        QCOMPARE(answer.value("code").toInt(), code);
    QCOMPARE(m_server.requestCount(path), 1);
    const CapdeckFake::Request sent = m_server.lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(queryKeys(sent), (QStringList{"authKey", "checkToken", "mobile", "serviceId", "signStr", "type"}));
    QCOMPARE(sent.queryValue("mobile"), mobile);
    QCOMPARE(sent.queryValue("serviceId"), QStringLiteral("120003"));
    QCOMPARE(sent.queryValue("type"), QStringLiteral("signup"));
    const QString authKey = sent.queryValue("authKey");
    const QString checkToken = sent.queryValue("checkToken");
    QVERIFY2(CapdeckFake::isDrawnKey(authKey), qPrintable(authKey));
    QVERIFY2(CapdeckFake::isDrawnKey(checkToken), qPrintable(checkToken));
    // The gateway's check, made from the configured key.
    const QString key = CapdeckFake::signupServiceKey();
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash((authKey + checkToken + mobile + "120003" + "signup" + key).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex());
    QCOMPARE(sent.queryValue("signStr"), expected);
    QVERIFY(!sent.rawQuery.contains(key));
    for (const QString &secret : {key, expected, authKey, checkToken, sent.rawQuery})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestKORUserLogin::signupServiceKey_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("overrides");

    QTest::newRow("the build's") << QByteArray() << false;
    QTest::newRow("another key") << QByteArray("Zz9Yy8Xx7Ww6Vv5Uu4Tt3Ss2Rr1Qq0Pp") << true;
    QTest::newRow("not 32 letters and digits") << QByteArray("short-key") << false;
}

void TestKORUserLogin::signupServiceKey()
{
    QFETCH(QByteArray, environment);
    QFETCH(bool, overrides);

    const QByteArray variable("CAPDECK_SIGNUP_SERVICE_KEY");
    const QString build = CapdeckFake::signupServiceKey();
    if (environment.isEmpty())
        qunsetenv(variable);
    else
        qputenv(variable, environment);
    const QString key = KORUser::getRegisterServiceKey();
    const QString shared = CapdeckFake::signupServiceKey();
    qunsetenv(variable);

    QCOMPARE(key, overrides ? QString::fromLatin1(environment) : build);
    // The program and the gateway's fake agree either way.
    QCOMPARE(key, shared);
    if (!environment.isEmpty())
        QVERIFY2(m_log->linesWith(QString::fromLatin1(environment)).isEmpty(), qPrintable(m_log->lines().join('\n')));
    if (!overrides) {
        // The program holds the key only scrambled.
        QFile program(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"));
        QVERIFY(program.open(QIODevice::ReadOnly));
        QVERIFY(!program.readAll().contains(build.toLatin1()));
    }
}

void TestKORUserLogin::industries()
{
    const QMap<int, QString> industries = KORUser::Obj()->getIndustryDict();
    QCOMPARE(industries.keys(), (QList<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}));
    QCOMPARE(industries.first(), QStringLiteral("请选择行业（可选）"));
    QCOMPARE(industries.value(11), QStringLiteral("学生"));
    QCOMPARE(industries.last(), QStringLiteral("其他"));
    QCOMPARE(KORUser::Obj()->getIndustryDict(), industries);
}

void TestKORUserLogin::signedElsewhere()
{
    KORUser *user = KORUser::Obj();
    user->analyseData(signedIn("42", {{"mobile", "138"}}, 3), false);
    QSignalSpy logouts(GlobalSignal::g, &GlobalSignal::userLogout);
    KORPopupDialogManager *popups = KORPopupDialogManager::Obj();

    // Without its flag the scheduler shows no notice.
    popups->popUpAcouuntSqueezedDialog();
    QVERIFY(!qApp->findChild<ForceLogoutDialog *>());
    QVERIFY(user->isLogin);

    // Flagged: the notice shows without waiting and the user is out at once.
    popups->setAccountSqueeze(true);
    popups->popUpAcouuntSqueezedDialog();
    QVERIFY(!user->isLogin);
    QCOMPARE(logouts.count(), 1);
    QList<ForceLogoutDialog *> notices;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *n = qobject_cast<ForceLogoutDialog *>(w))
            notices << n;
    QCOMPARE(notices.size(), 1);
    QPointer<ForceLogoutDialog> notice = notices.first();
    QTRY_VERIFY(notice->isVisible());
    QVERIFY(!notice->isModal());
    QVERIFY(notice->findChild<QLabel *>("label_device_count")->text().contains("3"));
    // The flag was used up.
    popups->popUpAcouuntSqueezedDialog();
    QCOMPARE(logouts.count(), 1);
    notice->close();
    QTRY_VERIFY(notice.isNull());
}

void TestKORUserLogin::deviceCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0 << "该账号最多支持 1 台电脑同时登录";
    QTest::newRow("negative") << -3 << "该账号最多支持 1 台电脑同时登录";
    QTest::newRow("five") << 5 << "该账号最多支持 5 台电脑同时登录";
}

void TestKORUserLogin::deviceCount()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    ForceLogoutDialog notice(count, nullptr);
    QCOMPARE(notice.findChild<QLabel *>("label_device_count")->text(), shown);
}

void TestKORUserLogin::bindPhoneTip_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("shownBefore");
    QTest::addColumn<bool>("shownToday");
    QTest::addColumn<bool>("tip");

    QTest::newRow("no phone") << true << "" << 0 << false << true;
    QTest::newRow("phone bound") << true << "138" << 0 << false << false;
    QTest::newRow("signed out") << false << "" << 0 << false << false;
    QTest::newRow("already today") << true << "" << 1 << true << false;
    QTest::newRow("limit reached") << true << "" << KORUserHandler::kBindTipLimit << false << false;
}

void TestKORUserLogin::bindPhoneTip()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, phone);
    QFETCH(int, shownBefore);
    QFETCH(bool, shownToday);
    QFETCH(bool, tip);

    if (signedIn)
        KORUser::Obj()->analyseData(::signedIn("42", {{"mobile", phone}}), false);
    SettingStore *store = SettingStore::Obj();
    store->setOption("mobileBindTipCount", shownBefore);
    store->setOption("mobileBindTipDate",
                     shownToday ? QDate::currentDate().toString("yyyy-MM-dd") : QStringLiteral("2020-01-01"));
    ModalDriver driver;
    // Through the scheduler, as the launch-time popups reach it.
    KORPopupDialogManager::Obj()->popupPhoneNumberBindedDialog();
    QCOMPARE(driver.seen.size(), tip ? 1 : 0);
    if (!tip)
        return;
    QVERIFY2(driver.sawText("未绑定手机号"), qPrintable(driver.seen.join('|')));
    QCOMPARE(store->getOption("mobileBindTipCount").toInt(), shownBefore + 1);
    // Once a day.
    KORPopupDialogManager::Obj()->popupMaterialLostDialog();
    QCOMPARE(driver.seen.size(), 1);
}

CAPDECK_TEST_MAIN(TestKORUserLogin)

#include "tst_koruserlogin.moc"
