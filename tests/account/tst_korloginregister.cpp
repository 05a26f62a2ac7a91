// The login window against the fake account service: the page it ends on,
// its sizes and the page switch, the show counter, the login button's checks,
// the password login (one request for a double click, success, refusals, no
// answer), the token login, the saved accounts (expiry, list rules, fill,
// select, delete), the check boxes, the links, the ways it closes, and the
// saved-account drop-down list on its own. Secrets are read back from the
// credential store and looked for in the settings file and the log.

#include "accountservice.h"
#include "logcapture.h"
#include "secrettool.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "account/dropdownmenu.h"
#include "account/dropdownmenuitem.h"
#include "account/korloginregister.h"
#include "account/koruser.h"
#include "account/textchangedlabel.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/localsockethelper.h"
#include "services/networkhelper.h"
#include "services/securityhelper.h"
#include "services/textuitility.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using AccountTest::loginPath;
using AccountTest::tokenPath;
using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

const QString kPassword = QStringLiteral("Pw-4471-secret");
const QString kSavedPassword = QStringLiteral("Saved-8812-pw");
const QString kToken = QStringLiteral("TOKEN-5c0d9e");
constexpr qint64 kSecretLifetimeSecs = 2592000;

QString qrPath()
{
    return QUrl(API::URL_WECHAT_QR_CODE).path();
}

// A successful login reply that hands out a login token.
QJsonObject signedIn(const QString &bid)
{
    return AccountTest::signedIn(bid, {{"loginToken", kToken}});
}

QJsonObject ownEntry(const QString &account, const QString &secret, qint64 time)
{
    return QJsonObject{{"account", account}, {"tolvo", true}, {"tutor", true}, {"password", secret}, {"time", time}};
}

QString itemKey(const QString &what)
{
    return QFileInfo(SettingStore::Obj()->_getSettingsFilename()).fileName() + QLatin1Char('/') + what;
}

// The credential store's item of an account of the list, or of an option.
QString accountSecret(const QString &account)
{
    return CapdeckTest::secretToolLookup(CredentialStore::defaultServiceName(),
                                         itemKey(QStringLiteral("account_list/") + account));
}

QString optionSecret(const QString &option)
{
    return CapdeckTest::secretToolLookup(CredentialStore::defaultServiceName(), itemKey(option));
}

QJsonArray accountList()
{
    return SettingStore::Obj()->getOption(QStringLiteral("account_list")).toArray();
}

QStringList accountNames()
{
    QStringList names;
    for (const QJsonValue &value : accountList())
        names << value.toObject().value("account").toString();
    return names;
}

QStringList formKeys(const CapdeckFake::Request &request)
{
    QStringList keys;
    for (const auto &item : request.form().queryItems())
        keys << item.first;
    return keys;
}

// Waits until the clock has just passed a full second, so that a check made
// right now and the window's own reading of the clock see the same second.
void atStartOfSecond()
{
    const qint64 into = QDateTime::currentMSecsSinceEpoch() % 1000;
    if (into > 300)
        QTest::qWait(int(1000 - into) + 20);
}

} // namespace

class TestKORLoginRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageOnOpen_data();
    void pageOnOpen();
    void pageSwitch();
    void bindMode();
    void showCounter();
    void loginChecks_data();
    void loginChecks();
    void returnInPasswordBox();
    void doubleClickSendsOneRequest();
    void successfulLogin();
    void refusedLogin_data();
    void refusedLogin();
    void noAnswer();
    void tokenLogin_data();
    void tokenLogin();
    void expiryBoundary_data();
    void expiryBoundary();
    void externalEntryFill_data();
    void externalEntryFill();
    void listRules();
    void rememberingOff();
    void deleteAccount_data();
    void deleteAccount();
    void accountMenuButton();
    void checkBoxesWrittenAtOnce();
    void links();
    void closing();
    void tipLabelSignalsChangesOnly();
    void dropDownMenuSizesAndNames();
    void dropDownMenuRows();
    void noSecretLogged();

private:
    // Builds the window, shows it and lets its first tab load (and, for the
    // sign-up page, the switch end).
    bool open(KORLoginRegister::PageType page = KORLoginRegister::Login, bool bind = false);
    // The same, then the account tab as the user picks it.
    bool openAccountTab();
    template<class T>
    T *child(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QLabel *tip() const { return child<QLabel>(QStringLiteral("tipLabel")); }
    QLineEdit *accountBox() const { return child<QLineEdit>(QStringLiteral("accountTxt")); }
    QLineEdit *passwordBox() const { return child<QLineEdit>(QStringLiteral("passwordTxt")); }
    QPushButton *loginButton() const { return child<QPushButton>(QStringLiteral("loginBtn blueb16")); }
    DropDownMenu *menu() const { return m_window ? m_window->findChild<DropDownMenu *>() : nullptr; }
    // Types into a box as the user does, key by key.
    static void type(QLineEdit *box, const QString &text);
    // A full login through the window: fills the boxes, clicks, and waits
    // for the window to close.
    bool loginThroughWindow(const QString &account, const QString &password, const QString &bid);

    ServiceServer m_server;
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
    std::unique_ptr<KORLoginRegister> m_window;
    std::unique_ptr<QLocalServer> m_host;
};

void TestKORLoginRegister::initTestCase()
{
    QVERIFY(VovizodiApp::current());
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::IS_TOLVO = false;
    NetworkHelper::Obj()->setTimeOut(1000);
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestKORLoginRegister::init()
{
    KORUser::Obj()->logout();
    m_server.clearReplies();
    m_server.clearRequests();
    // The QR tab keeps its loading text: the service has no code to give.
    m_server.setReply(qrPath(), Reply::envelope(1, QStringLiteral("busy")));
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list", QJsonArray());
    store->setOption("remember_pwd", 1);
    store->setOption("auto_login", 1);
    store->setOption("username", QString());
    store->setOption("password", QString());
    store->saveOption();
}

void TestKORLoginRegister::cleanup()
{
    m_window.reset();
}

bool TestKORLoginRegister::open(KORLoginRegister::PageType page, bool bind)
{
    const int loads = m_server.requestCount(qrPath());
    m_window = std::make_unique<KORLoginRegister>(bind, page);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    auto *close = child<QToolButton>(QStringLiteral("closeBtn"));
    if (!QTest::qWaitFor([&] { return m_server.requestCount(qrPath()) > loads && close->isEnabled(); }, 5000))
        return false;
    if (page == KORLoginRegister::Register) {
        auto *pages = child<QStackedWidget>(QStringLiteral("holderStacked"));
        return QTest::qWaitFor([&] { return pages->currentIndex() == 1 && m_window->height() == 646; }, 5000);
    }
    return true;
}

bool TestKORLoginRegister::openAccountTab()
{
    if (!open())
        return false;
    child<QPushButton>(QStringLiteral("pushButton_account_login"))->click();
    return child<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex() == 0;
}

void TestKORLoginRegister::type(QLineEdit *box, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(box, c.toLatin1());
}

bool TestKORLoginRegister::loginThroughWindow(const QString &account, const QString &password, const QString &bid)
{
    m_server.queueReply(loginPath(), Reply::json(signedIn(bid)));
    if (!openAccountTab())
        return false;
    accountBox()->setText(account);
    passwordBox()->setText(password);
    loginButton()->click();
    const bool closed = !m_window->isVisible();
    m_window.reset();
    KORUser::Obj()->logout();
    return closed;
}

void TestKORLoginRegister::pageOnOpen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("outerPage");
    QTest::addColumn<QSize>("size");
    QTest::newRow("login") << int(KORLoginRegister::Login) << 0 << QSize(354, 512);
    QTest::newRow("sign-up") << int(KORLoginRegister::Register) << 1 << QSize(354, 646);
    QTest::newRow("any other value") << 7 << 0 << QSize(354, 512);
}

void TestKORLoginRegister::pageOnOpen()
{
    QFETCH(int, page);
    QFETCH(int, outerPage);
    QFETCH(QSize, size);
    QVERIFY(open(KORLoginRegister::PageType(page)));
    QTest::qWait(200);
    QCOMPARE(child<QStackedWidget>("holderStacked")->currentIndex(), outerPage);
    QCOMPARE(m_window->size(), size);
    // The login page always has been on its WeChat tab, which asked for a
    // code once and, without one, keeps its loading text.
    QCOMPARE(m_server.requestCount(qrPath()), 1);
    QVERIFY(child<QPushButton>("pushButton_wechat_login")->isChecked());
    QVERIFY(!child<QPushButton>("pushButton_account_login")->isChecked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QLabel>("label_qr_code")->text(), QStringLiteral("微信二维码加载中……"));
    QVERIFY(child<QToolButton>("closeBtn")->isEnabled());
}

void TestKORLoginRegister::pageSwitch()
{
    QVERIFY(open());
    auto *pages = child<QStackedWidget>("holderStacked");
    QWidget *tab = child<QPushButton>("pushButton_account_login");
    QLabel *marker = child<QLabel>("tag blue");
    QVERIFY(marker);
    const QPoint centre = m_window->geometry().center();

    // The account tab: the marker sits centred right under it.
    static_cast<QPushButton *>(tab)->click();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    const QPoint at = tab->mapTo(pages->widget(0), QPoint(0, 0));
    QCOMPARE(marker->x(), at.x() + (tab->width() - marker->width()) / 2);
    QCOMPARE(marker->y(), at.y() + tab->height());

    // To the sign-up page and back: the window grows and shrinks about its
    // centre.
    child<QPushButton>("pushButton_register")->click();
    QCOMPARE(pages->currentIndex(), 1);
    QTRY_COMPARE(m_window->size(), QSize(354, 646));
    QVERIFY((m_window->geometry().center() - centre).manhattanLength() <= 2);
    // Another value changes nothing but the page (here: none).
    m_window->switchPage(KORLoginRegister::PageType(2));
    QCOMPARE(pages->currentIndex(), 1);
    QTest::qWait(150);
    QCOMPARE(m_window->size(), QSize(354, 646));
    // The WeChat button of the sign-up page goes to the login page's QR tab.
    child<QPushButton>("WeChatloginBtn_reg")->click();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(child<QPushButton>("pushButton_wechat_login")->isChecked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QTRY_COMPARE(m_window->size(), QSize(354, 512));
    QVERIFY((m_window->geometry().center() - centre).manhattanLength() <= 2);
    QCOMPARE(m_server.requestCount(qrPath()), 2);
    // "Use an existing account" opens the account tab.
    m_window->switchPage(KORLoginRegister::Register);
    child<QPushButton>("loginButton_reg")->click();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(child<QPushButton>("pushButton_account_login")->isChecked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QTRY_COMPARE(m_window->size(), QSize(354, 512));
}

void TestKORLoginRegister::bindMode()
{
    QVERIFY(open(KORLoginRegister::Login, true));
    QVERIFY(child<QPushButton>("pushButton_wechat_login")->isHidden());
    QVERIFY(child<QPushButton>("pushButton_account_login")->isHidden());
    QVERIFY(child<QLabel>("tag blue")->isHidden());
    QCOMPARE(child<QLabel>("label_5")->text(), QStringLiteral("微信扫一扫，关注公众号绑定"));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
}

void TestKORLoginRegister::showCounter()
{
    // The count's report goes to the host in the embedded edition, where a
    // test can read it.
    // The host stays until the run ends: the application closes itself
    // when its host goes.
    m_host = std::make_unique<QLocalServer>();
    QVERIFY(LocalSocketHelper::listen(m_host.get(), QStringLiteral("pindo-login")));
    KORInfo::IS_TOLVO = true;
    KORInfo::SingleAppSeverName = QStringLiteral("pindo-login");
    QVERIFY(VovizodiApp::current()->listen());
    QVERIFY(m_host->waitForNewConnection(10000));
    QLocalSocket *link = m_host->nextPendingConnection();
    QVERIFY(link);

    SettingStore *store = SettingStore::Obj();
    store->setOption("login_dlg_show_count", 4);
    {
        KORLoginRegister first(false, KORLoginRegister::Login);
        QCOMPARE(store->getOption("login_dlg_show_count").toInt(), 5);
    }
    KORUser::Obj()->isLogin = true;
    {
        KORLoginRegister binding(true, KORLoginRegister::Login);
        QCOMPARE(store->getOption("login_dlg_show_count").toInt(), 6);
    }
    KORUser::Obj()->isLogin = false;
    KORInfo::IS_TOLVO = false;

    // Frames are percent-encoded texts ended by "\n\t"; the greeting comes bare.
    QByteArray received;
    QStringList reports;
    const auto readReports = [&] {
        received += link->readAll();
        reports.clear();
        for (const QByteArray &frame : received.split('\t')) {
            const QString text = QUrl::fromPercentEncoding(frame.trimmed());
            if (!text.startsWith(QLatin1String("message_report_click_events ")))
                continue;
            const QJsonObject record = QJsonDocument::fromJson(
                                           QByteArray::fromBase64(text.section(QLatin1Char(' '), 1).toLatin1()))
                                           .object();
            reports << record.value("event").toString() + QLatin1Char(' ') + record.value("page_no").toString();
        }
        return reports.size() >= 2;
    };
    QVERIFY(QTest::qWaitFor(readReports, 10000));
    // The value before each window raised it, and whether a user is signed in.
    QCOMPARE(reports, (QStringList{QStringLiteral("登录-4/0 9.3"), QStringLiteral("登录-5/1 9.3")}));
    // Written to the file at once.
    { KORLoginRegister third(false, KORLoginRegister::Register); }
    SettingStore reread;
    QCOMPARE(reread.getOption("login_dlg_show_count").toInt(), 7);
}

void TestKORLoginRegister::loginChecks_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("no account") << "" << kPassword << "请输入账号";
    QTest::newRow("four digits") << "1234" << kPassword << "账号长度不对";
    QTest::newRow("four letters") << "abcd" << kPassword << "账号长度不对";
    QTest::newRow("letters and digits") << "12ab5" << kPassword << "账号格式不对";
    QTest::newRow("not trimmed") << " 12345" << kPassword << "账号格式不对";
    QTest::newRow("five digits, no password") << "12345" << "" << "请输入密码";
    QTest::newRow("e-mail, no password") << "ann@example.com" << "" << "请输入密码";
}

void TestKORLoginRegister::loginChecks()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QVERIFY(openAccountTab());
    QVERIFY(tip()->isHidden());
    accountBox()->setText(account);
    passwordBox()->setText(password);
    loginButton()->click();
    QCOMPARE(tip()->text(), message);
    QVERIFY(tip()->isVisible());
    QCOMPARE(m_server.requestCount(loginPath()), 0);
    // What the user typed stays; any change in either box takes the message away.
    QCOMPARE(accountBox()->text(), account);
    QCOMPARE(passwordBox()->text(), password);
    QTest::keyClick(passwordBox(), 'x');
    QVERIFY(tip()->isHidden());
    loginButton()->click();
    QTest::keyClick(accountBox(), Qt::Key_End);
    QTest::keyClick(accountBox(), '9');
    QVERIFY(tip()->text().isEmpty());
}

void TestKORLoginRegister::returnInPasswordBox()
{
    QVERIFY(openAccountTab());
    // Blanks only: Return does nothing.
    passwordBox()->setText(QStringLiteral("   "));
    QTest::keyClick(passwordBox(), Qt::Key_Return);
    QVERIFY(tip()->text().isEmpty());
    // A password: Return clicks the login button (which asks for an account).
    passwordBox()->setText(kPassword);
    QTest::keyPress(passwordBox(), Qt::Key_Enter);
    QVERIFY(tip()->text().isEmpty());
    QTest::keyRelease(passwordBox(), Qt::Key_Enter);
    QCOMPARE(tip()->text(), QStringLiteral("请输入账号"));
}

void TestKORLoginRegister::doubleClickSendsOneRequest()
{
    m_server.queueReply(loginPath(), Reply::envelope(2, QStringLiteral("账号或密码错误")).withDelay(600));
    QVERIFY(openAccountTab());
    accountBox()->setText(QStringLiteral("13800000000"));
    type(passwordBox(), kPassword);
    QString during;
    QTimer::singleShot(200, this, [&] {
        loginButton()->click();
        during = tip()->text();
    });
    loginButton()->click();
    QCOMPARE(during, QStringLiteral("正在登录，请不要重复点击"));
    QCOMPARE(m_server.requestCount(loginPath()), 1);
    // The first attempt's answer replaces the message, and the button works again.
    QCOMPARE(tip()->text(), QStringLiteral("账号或密码错误"));
    m_server.queueReply(loginPath(), Reply::envelope(2, QStringLiteral("再次错误")));
    loginButton()->click();
    QCOMPARE(m_server.requestCount(loginPath()), 2);
    QCOMPARE(tip()->text(), QStringLiteral("再次错误"));
}

void TestKORLoginRegister::successfulLogin()
{
    m_server.queueReply(loginPath(), Reply::json(signedIn("4711")));
    QVERIFY(openAccountTab());
    QSignalSpy logined(m_window.get(), &KORLoginRegister::logined);
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    QSignalSpy announced(GlobalSignal::g, &GlobalSignal::loginSuccessSignal);
    QSignalSpy modelLogin(KORUser::Obj(), &KORUser::loginSuccesed);
    const QString account = QStringLiteral("ann@example.com");
    type(accountBox(), account);
    type(passwordBox(), kPassword);
    loginButton()->click();

    // The request: the form's fields in key order, the password's digest.
    const CapdeckFake::Request request = m_server.requests(loginPath()).value(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(formKeys(request), (QStringList{"appName", "appver", "device", "login", "os", "passwd"}));
    QCOMPARE(request.formValue("login"), account);
    QCOMPARE(request.formValue("passwd"), TextUitility::toMd5(kPassword));
    QCOMPARE(request.formValue("os"), QStringLiteral("3"));

    QVERIFY(KORUser::Obj()->isLogin);
    QCOMPARE(modelLogin.count(), 1);
    QCOMPARE(logined.count(), 1);
    QCOMPARE(logined.at(0).at(0).toJsonObject().value("code").toInt(-1), 0);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(closing.count(), 1);
    QVERIFY(!m_window->isVisible());

    // The account heads the list, its password in the credential store.
    SettingStore *store = SettingStore::Obj();
    QCOMPARE(store->getOption("username").toString(), account);
    const QJsonObject head = accountList().at(0).toObject();
    QCOMPARE(head.value("account").toString(), account);
    QCOMPARE(head.value("tolvo").toBool(), true);
    QCOMPARE(head.value("tutor").toBool(), true);
    QVERIFY(qAbs(head.value("time").toInteger() - QDateTime::currentSecsSinceEpoch()) <= 5);
    QCOMPARE(accountSecret(account), kPassword);
    QCOMPARE(optionSecret("password"), kPassword);
    // The check boxes were written on the way out.
    SettingStore reread;
    QCOMPARE(reread.getOption("auto_login").toVariant().toBool(), true);
    QCOMPARE(reread.getOption("remember_pwd").toVariant().toBool(), true);
    // The settings file itself holds no secret.
    const QByteArray file = SecurityHelper::decryptFile(store->_getSettingsFilename());
    QVERIFY(file.contains(account.toUtf8()));
    QVERIFY(!file.contains(kPassword.toUtf8()));
    QVERIFY(!file.contains(TextUitility::toMd5(kPassword).toUtf8()));
    QVERIFY(!file.contains(kToken.toUtf8()));
}

void TestKORLoginRegister::refusedLogin_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("saved password, unedited") << false << Reply::envelope(2, "密码错误") << "密码已过期，请重新输入"
                                              << true;
    QTest::newRow("typed password") << true << Reply::envelope(2, "密码错误") << "密码错误" << false;
    QTest::newRow("typed password, no text") << true << Reply::json({{"code", 7}}) << "登录失败，请重试" << false;
}

void TestKORLoginRegister::refusedLogin()
{
    QFETCH(bool, typed);
    QFETCH(Reply, reply);
    QFETCH(QString, message);
    QFETCH(bool, forgotten);
    const QString account = QStringLiteral("13900000001");
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list",
                     QJsonArray{ownEntry(account, kSavedPassword, QDateTime::currentSecsSinceEpoch())});
    store->saveOption();
    QCOMPARE(accountSecret(account), kSavedPassword);
    m_server.queueReply(loginPath(), reply);
    QVERIFY(openAccountTab());
    QCOMPARE(accountBox()->text(), account);
    QCOMPARE(passwordBox()->text(), kSavedPassword);
    if (typed) {
        passwordBox()->clear();
        type(passwordBox(), kPassword);
    }
    loginButton()->click();
    QCOMPARE(m_server.requestCount(loginPath()), 1);
    QCOMPARE(tip()->text(), message);
    QVERIFY(tip()->isVisible());
    QVERIFY(m_window->isVisible());
    QCOMPARE(accountBox()->text(), account);
    QCOMPARE(passwordBox()->text(), forgotten ? QString() : kPassword);
    QCOMPARE(accountSecret(account), forgotten ? QString() : kSavedPassword);
    QCOMPARE(accountList().at(0).toObject().value("password").toString(), forgotten ? QString() : kSavedPassword);
    if (!forgotten)
        return;
    // What the user types next counts as typed: a second refusal shows the
    // service's own text.
    type(passwordBox(), kPassword);
    QVERIFY(tip()->text().isEmpty());
    m_server.queueReply(loginPath(), Reply::envelope(2, "密码错误"));
    loginButton()->click();
    QCOMPARE(tip()->text(), QStringLiteral("密码错误"));
}

void TestKORLoginRegister::noAnswer()
{
    const QString account = QStringLiteral("13900000002");
    SettingStore *store = SettingStore::Obj();
    const QJsonArray saved{ownEntry(account, kSavedPassword, QDateTime::currentSecsSinceEpoch())};
    store->setOption("account_list", saved);
    m_server.queueReply(loginPath(), Reply::never());
    QVERIFY(openAccountTab());
    loginButton()->click();
    QCOMPARE(tip()->text(), QStringLiteral("登录失败，请检查网络状态"));
    QCOMPARE(accountList(), saved);
    QCOMPARE(accountSecret(account), kSavedPassword);
    QCOMPARE(passwordBox()->text(), kSavedPassword);
    QVERIFY(!KORUser::Obj()->isLogin);
}

void TestKORLoginRegister::tokenLogin_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("accepted") << Reply::json(signedIn("8800")) << true;
    QTest::newRow("refused") << Reply::envelope(3, "expired") << false;
    QTest::newRow("no answer") << Reply::never() << false;
}

void TestKORLoginRegister::tokenLogin()
{
    QFETCH(Reply, reply);
    QFETCH(bool, signedIn);
    m_server.queueReply(tokenPath(), reply);
    QVERIFY(openAccountTab());
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    passwordBox()->setText(QStringLiteral("something"));
    m_window->tokenLogin(QStringLiteral("8800"), kToken);

    const CapdeckFake::Request request = m_server.requests(tokenPath()).value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.queryValue("bid"), QStringLiteral("8800"));
    QCOMPARE(request.queryValue("loginToken"), kToken);
    QCOMPARE(KORUser::Obj()->isLogin, signedIn);
    QCOMPARE(closing.count(), signedIn ? 1 : 0);
    QCOMPARE(m_window->isVisible(), !signedIn);
    if (signedIn) {
        const QJsonObject head = accountList().at(0).toObject();
        QCOMPARE(head.value("account").toString(), QStringLiteral("8800"));
        QCOMPARE(head.value("tolvo").toBool(true), false);
        QCOMPARE(accountSecret(QStringLiteral("8800")), kToken);
        QCOMPARE(KORUser::Obj()->token, kToken);
    } else {
        QCOMPARE(tip()->text(), QStringLiteral("密码已过期，请重新输入"));
        QVERIFY(tip()->isVisible());
        QVERIFY(passwordBox()->text().isEmpty());
        QVERIFY(accountList().isEmpty());
    }
}

void TestKORLoginRegister::expiryBoundary_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("filled");
    QTest::newRow("30 days") << kSecretLifetimeSecs << true;
    QTest::newRow("30 days and a second") << kSecretLifetimeSecs + 1 << false;
}

void TestKORLoginRegister::expiryBoundary()
{
    QFETCH(qint64, age);
    QFETCH(bool, filled);
    const QString account = QStringLiteral("13900000003");
    atStartOfSecond();
    SettingStore::Obj()->setOption("account_list",
                                   QJsonArray{ownEntry(account, kSavedPassword, QDateTime::currentSecsSinceEpoch() - age)});
    QVERIFY(openAccountTab());
    QCOMPARE(accountBox()->text(), account);
    QCOMPARE(passwordBox()->text(), filled ? kSavedPassword : QString());
    QCOMPARE(tip()->text(), filled ? QString() : QStringLiteral("密码已过期，请重新输入"));
    QCOMPARE(tip()->isVisible(), !filled);
    // Expired is only not filled in: the secret stays saved.
    QCOMPARE(accountSecret(account), kSavedPassword);
}

void TestKORLoginRegister::externalEntryFill_data()
{
    QTest::addColumn<bool>("tutor");
    QTest::newRow("tutor") << true;
    QTest::newRow("tutor off") << false;
}

void TestKORLoginRegister::externalEntryFill()
{
    QFETCH(bool, tutor);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SettingStore::Obj()->setOption(
        "account_list",
        QJsonArray{QJsonObject{{"account", "9001"}, {"tolvo", false}, {"tutor", tutor}, {"password", kToken}, {"time", now}},
                   ownEntry(QStringLiteral("13900000004"), kSavedPassword, now)});
    QVERIFY(openAccountTab());
    // Only own accounts are listed; the newest of them is filled in.
    QCOMPARE(menu()->count(), 1);
    QCOMPARE(accountBox()->text(), QStringLiteral("13900000004"));
    passwordBox()->setText(QStringLiteral("typed"));
    m_window->onSelectAccount(QStringLiteral("9001"));
    QCOMPARE(accountBox()->text(), QStringLiteral("9001"));
    QCOMPARE(passwordBox()->text(), tutor ? kToken : QString());
    // An account the list does not hold leaves the password box alone.
    passwordBox()->setText(QStringLiteral("typed"));
    m_window->onSelectAccount(QStringLiteral("nobody"));
    QCOMPARE(passwordBox()->text(), QStringLiteral("typed"));
}

void TestKORLoginRegister::listRules()
{
    // Six accounts signed in one after the other: the oldest falls off with
    // its secret.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(loginThroughWindow(QStringLiteral("1380000000%1").arg(i), kPassword + QString::number(i),
                                   QString::number(100 + i)));
    QCOMPARE(accountNames(), (QStringList{"13800000006", "13800000005", "13800000004", "13800000003",
                                          "13800000002"}));
    QVERIFY(accountSecret(QStringLiteral("13800000001")).isEmpty());
    QCOMPARE(accountSecret(QStringLiteral("13800000002")), kPassword + QStringLiteral("2"));

    // Saving one already listed moves it to the front; its marks stay.
    QJsonArray list = accountList();
    QJsonObject third = list.at(2).toObject();
    third.insert("tutor", false);
    list.replace(2, third);
    SettingStore::Obj()->setOption("account_list", list);
    QVERIFY(loginThroughWindow(QStringLiteral("13800000004"), QStringLiteral("Changed-1"), QStringLiteral("104")));
    QCOMPARE(accountNames(), (QStringList{"13800000004", "13800000006", "13800000005", "13800000003",
                                          "13800000002"}));
    const QJsonObject head = accountList().at(0).toObject();
    QCOMPARE(head.value("tutor").toBool(true), false);
    QCOMPARE(head.value("tolvo").toBool(), true);
    QCOMPARE(accountSecret(QStringLiteral("13800000004")), QStringLiteral("Changed-1"));

    // With two or more own accounts the arrow shows, and the list holds them.
    QVERIFY(openAccountTab());
    QVERIFY(child<QPushButton>("button_dropdown")->isVisible());
    QCOMPARE(menu()->count(), 5);
    QCOMPARE(menu()->height(), 150);
    QCOMPARE(menu()->getName(0), QStringLiteral("13800000004"));
    QCOMPARE(passwordBox()->text(), QStringLiteral("Changed-1"));
}

void TestKORLoginRegister::rememberingOff()
{
    QVERIFY(openAccountTab());
    child<QCheckBox>("rememberCbx")->setChecked(false);
    m_window.reset();
    QVERIFY(loginThroughWindow(QStringLiteral("13800000011"), kPassword, QStringLiteral("211")));
    QCOMPARE(accountNames(), QStringList{"13800000011"});
    QVERIFY(accountSecret(QStringLiteral("13800000011")).isEmpty());
    // Not remembered means not kept at all.
    QVERIFY(optionSecret("password").isEmpty());
    // The next window fills in the account alone, with one account and no arrow.
    QVERIFY(openAccountTab());
    QCOMPARE(accountBox()->text(), QStringLiteral("13800000011"));
    QVERIFY(passwordBox()->text().isEmpty());
    QVERIFY(!child<QPushButton>("button_dropdown")->isVisible());
    QVERIFY(!child<QCheckBox>("rememberCbx")->isChecked());
    QVERIFY(!child<QCheckBox>("autoLoginCbx")->isChecked());
}

void TestKORLoginRegister::deleteAccount_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the account shown") << "13800000021" << true;
    QTest::newRow("another account") << "13800000022" << false;
}

void TestKORLoginRegister::deleteAccount()
{
    QFETCH(QString, deleted);
    QFETCH(bool, shown);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SettingStore *store = SettingStore::Obj();
    store->setOption("account_list", QJsonArray{ownEntry("13800000021", "pw-21", now), ownEntry("13800000022", "pw-22", now)});
    store->saveOption();
    QVERIFY(openAccountTab());
    QSignalSpy removed(menu(), &DropDownMenu::itemDeleteSignal);
    child<QPushButton>("button_dropdown")->click();
    QVERIFY(menu()->isVisible());
    DropDownMenuItem *row = nullptr;
    for (DropDownMenuItem *item : menu()->findChildren<DropDownMenuItem *>())
        if (item->name == deleted)
            row = item;
    QVERIFY(row);
    QPushButton *remove = row->findChild<QPushButton *>();
    QVERIFY(remove && remove->property("dropDownMenuItemBtn").toBool());
    remove->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(menu()->count(), 1);
    QCOMPARE(menu()->height(), 30);
    QCOMPARE(accountBox()->text(), shown ? QString() : QStringLiteral("13800000021"));
    QCOMPARE(passwordBox()->text(), shown ? QString() : QStringLiteral("pw-21"));
    QCOMPARE(menu()->isVisible(), !shown);
    QCOMPARE(child<QPushButton>("button_dropdown")->isChecked(), !shown);
    QCOMPARE(accountNames(), QStringList{shown ? "13800000022" : "13800000021"});
    QVERIFY(accountSecret(deleted).isEmpty());
    QCOMPARE(accountSecret(shown ? "13800000022" : "13800000021"), shown ? "pw-22" : "pw-21");
    SettingStore reread;
    QCOMPARE(reread.getOption("account_list").toArray().size(), 1);
}

void TestKORLoginRegister::accountMenuButton()
{
    // No saved account: empty boxes, no arrow, and a click on it changes nothing.
    QVERIFY(openAccountTab());
    auto *arrow = child<QPushButton>("button_dropdown");
    QVERIFY(accountBox()->text().isEmpty());
    QVERIFY(arrow->isHidden());
    arrow->click();
    QVERIFY(!arrow->isChecked());
    QVERIFY(menu()->isHidden());
    m_window.reset();

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SettingStore::Obj()->setOption("account_list", QJsonArray{ownEntry("13800000031", "pw-31", now),
                                                              ownEntry("13800000032", "pw-32", now)});
    QVERIFY(openAccountTab());
    arrow = child<QPushButton>("button_dropdown");
    QVERIFY(arrow->isVisible());
    // The arrow opens and closes the list.
    arrow->click();
    QVERIFY(arrow->isChecked());
    QVERIFY(menu()->isVisible());
    QCOMPARE(menu()->geometry(), QRect(55, 192, 244, 60));
    // It lies right under the account box.
    QCOMPARE(accountBox()->mapTo(m_window.get(), QPoint(0, accountBox()->height())), QPoint(55, 192));
    arrow->click();
    QVERIFY(!arrow->isChecked());
    QVERIFY(menu()->isHidden());
    // A press anywhere on the window, or a left press in the account box, closes it.
    arrow->click();
    QTest::mousePress(m_window.get(), Qt::RightButton, {}, QPoint(200, 40));
    QVERIFY(menu()->isHidden());
    QVERIFY(!arrow->isChecked());
    arrow->click();
    QTest::mousePress(accountBox(), Qt::RightButton);
    QVERIFY(menu()->isVisible());
    QTest::mousePress(accountBox(), Qt::LeftButton);
    QVERIFY(menu()->isHidden());
    // Picking a name fills both boxes and closes the list, without a message
    // and without counting as typing.
    arrow->click();
    QSignalSpy picked(menu(), &DropDownMenu::itemSelectSignal);
    DropDownMenuItem *second = menu()->findChildren<DropDownMenuItem *>().value(1);
    QVERIFY(second);
    QLabel *name = second->findChild<QLabel *>();
    QTest::mousePress(name, Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("13800000032"));
    QCOMPARE(accountBox()->text(), QStringLiteral("13800000032"));
    QCOMPARE(passwordBox()->text(), QStringLiteral("pw-32"));
    QVERIFY(menu()->isHidden());
    QCOMPARE(menu()->count(), 2);
    // The unedited saved password of the picked account is the one forgotten.
    m_server.queueReply(loginPath(), Reply::envelope(2, "密码错误"));
    loginButton()->click();
    QCOMPARE(tip()->text(), QStringLiteral("密码已过期，请重新输入"));
    QVERIFY(accountSecret(QStringLiteral("13800000032")).isEmpty());
    QCOMPARE(accountSecret(QStringLiteral("13800000031")), QStringLiteral("pw-31"));
}

void TestKORLoginRegister::checkBoxesWrittenAtOnce()
{
    QVERIFY(openAccountTab());
    auto *remember = child<QCheckBox>("rememberCbx");
    auto *automatic = child<QCheckBox>("autoLoginCbx");
    QVERIFY(remember->isChecked());
    QVERIFY(automatic->isChecked());
    // Without remembering there is no automatic login.
    remember->click();
    QVERIFY(!automatic->isChecked());
    {
        SettingStore reread;
        QCOMPARE(reread.getOption("remember_pwd"), QJsonValue(false));
        QCOMPARE(reread.getOption("auto_login"), QJsonValue(false));
    }
    // The automatic login needs remembering.
    automatic->click();
    QVERIFY(remember->isChecked());
    {
        SettingStore reread;
        QCOMPARE(reread.getOption("remember_pwd"), QJsonValue(true));
        QCOMPARE(reread.getOption("auto_login"), QJsonValue(true));
    }
    automatic->click();
    QVERIFY(remember->isChecked());
    SettingStore reread;
    QCOMPARE(reread.getOption("auto_login"), QJsonValue(false));
    QCOMPARE(reread.getOption("remember_pwd"), QJsonValue(true));
}

void TestKORLoginRegister::links()
{
    CapdeckTest::UrlCatcher catcher;
    QVERIFY(open(KORLoginRegister::Register));
    const QList<QPushButton *> agreements = m_window->findChildren<QPushButton *>("suerAgreementBtn blue10");
    QCOMPARE(agreements.size(), 2);
    for (QPushButton *b : agreements)
        b->click();
    m_window->switchPage(KORLoginRegister::Login);
    child<QPushButton>("pushButton_forgetpwd")->click();
    QCOMPARE(catcher.urls.size(), 3);
    const QList<QUrl> opened = catcher.urls;
    QVERIFY(opened.contains(QUrl(API::URL_USER_AGREEMENT)));
    QVERIFY(opened.contains(QUrl(API::URL_PRIVACY_AGREEMENT)));
    QCOMPARE(opened.last(), QUrl(API::URL_FORGET_PWD_URL));
    // The sign-up page's password eye.
    auto *eye = child<QPushButton>("pushButton_viewPassword_reg");
    auto *password = child<QLineEdit>("passwordTxt_reg");
    eye->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(eye->toolTip(), QStringLiteral("隐藏密码"));
    eye->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(eye->toolTip(), QStringLiteral("显示密码"));
}

void TestKORLoginRegister::closing()
{
    // The close button: closed, and the opener hears of it.
    QVERIFY(open());
    {
        QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
        child<QToolButton>("closeBtn")->click();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(closing.count(), 1);
    }
    m_window.reset();
    // The sign-up page's close button the same way; the check boxes are not
    // written again.
    QVERIFY(open(KORLoginRegister::Register));
    SettingStore::Obj()->setOption("auto_login", 5);
    {
        QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
        child<QToolButton>("closeBtn_reg")->click();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(closing.count(), 1);
        QCOMPARE(SettingStore::Obj()->getOption("auto_login"), QJsonValue(5));
    }
    m_window.reset();
    // The application quitting: closed without the signal.
    QVERIFY(open());
    QSignalSpy closing(m_window.get(), &KORLoginRegister::closeSignal);
    emit GlobalSignal::g->exitingApp();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(closing.count(), 0);
    // closeMe ends the window through the signal.
    m_window->show();
    m_window->closeMe(false);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(closing.count(), 1);
}

void TestKORLoginRegister::tipLabelSignalsChangesOnly()
{
    QVERIFY(openAccountTab());
    auto *label = m_window->findChild<TextChangedLabel *>("tipLabel");
    QVERIFY(label);
    QSignalSpy changed(label, &TextChangedLabel::textChanged);
    label->setText(QStringLiteral("A"));
    label->setText(QStringLiteral("A"));
    label->setText(QStringLiteral("a"));
    label->setText(QString());
    QCOMPARE(changed.count(), 3);
    QVERIFY(label->isHidden());
}

void TestKORLoginRegister::dropDownMenuSizesAndNames()
{
    QWidget host;
    DropDownMenu list(&host);
    QCOMPARE(list.size(), QSize(100, 30));
    QVERIFY(list.getName(0).isNull());
    list.setGeometry(0, 0, 244, 30);
    for (const char *name : {"one", "two", "three"})
        list.add(QString::fromLatin1(name));
    QCOMPARE(list.height(), 90);
    QCOMPARE(list.width(), 244);
    QCOMPARE(list.getName(0), QStringLiteral("one"));
    QCOMPARE(list.getName(2), QStringLiteral("three"));
    QVERIFY(list.getName(-1).isNull());
    QVERIFY(list.getName(3).isNull());
    QSignalSpy removed(&list, &DropDownMenu::itemDeleteSignal);
    list.onDeleteItem(QStringLiteral("Two"));
    QCOMPARE(list.count(), 3);
    QCOMPARE(removed.count(), 0);
    list.onDeleteItem(QStringLiteral("two"));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.height(), 60);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("two"));
    QCOMPARE(list.getName(1), QStringLiteral("three"));
    // The removed row's widget goes too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(list.findChildren<DropDownMenuItem *>().size(), 2);
}

void TestKORLoginRegister::dropDownMenuRows()
{
    QWidget host;
    host.resize(300, 200);
    DropDownMenu list(&host);
    list.setGeometry(10, 10, 244, 30);
    list.add(QStringLiteral("ann"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *row = list.findChild<DropDownMenuItem *>();
    QVERIFY(row);
    QCOMPARE(row->size(), QSize(244, 30));
    auto *name = row->findChild<QLabel *>();
    auto *remove = row->findChild<QPushButton *>();
    QCOMPARE(remove->geometry(), QRect(214, 5, 30, 20));
    QVERIFY(remove->isHidden());

    // The delete button shows while the pointer is over the row.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 10), QPointF(20, 10), QPointF(-1, -1));
    QApplication::sendEvent(row, &enter);
    QVERIFY(remove->isVisible());
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(20, 10));
    QApplication::sendEvent(row, &leave);
    QVERIFY(remove->isHidden());

    // Only a left press on the name picks it; the row stays.
    QSignalSpy picked(&list, &DropDownMenu::itemSelectSignal);
    QSignalSpy removed(&list, &DropDownMenu::itemDeleteSignal);
    QTest::mousePress(name, Qt::RightButton);
    QCOMPARE(picked.count(), 0);
    QTest::mousePress(name, Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("ann"));
    QCOMPARE(list.count(), 1);
    // The delete button removes the row it sits on.
    remove->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("ann"));
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.height(), 0);

    // A name longer than the row shows cut short, whole in its tool tip and
    // in the signals.
    const QString longName = QStringLiteral("someone.with.a.very.long.address@example.com");
    list.add(longName);
    auto *longRow = list.findChildren<DropDownMenuItem *>().constLast();
    QTRY_VERIFY(longRow->isVisible());
    auto *longLabel = longRow->findChild<QLabel *>();
    QVERIFY(longLabel->text() != longName);
    QVERIFY(longLabel->text().endsWith(QChar(0x2026)));
    QVERIFY(longLabel->fontMetrics().horizontalAdvance(longLabel->text()) <= longLabel->contentsRect().width());
    QCOMPARE(longLabel->toolTip(), longName);
    QTest::mousePress(longLabel, Qt::LeftButton);
    QCOMPARE(picked.constLast().at(0).toString(), longName);
    QCOMPARE(list.getName(0), longName);
}

void TestKORLoginRegister::noSecretLogged()
{
    const QStringList lines = m_log->lines();
    QVERIFY(!lines.isEmpty());
    for (const QString &secret : {kPassword, kSavedPassword, TextUitility::toMd5(kPassword),
                                  TextUitility::toMd5(kSavedPassword), kToken})
        QVERIFY2(m_log->linesWith(secret).isEmpty(), qPrintable(m_log->linesWith(secret).join('\n')));
}

CAPDECK_TEST_MAIN_APP(TestKORLoginRegister, VovizodiApp)

#include "tst_korloginregister.moc"
