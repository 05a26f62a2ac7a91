// The account change dialogs against the fake account service through the
// real controller: the phone and e-mail dialogs' set-up by bound state, their
// checks and trimming, the code-length rules (the Vendle edition's e-mail
// rule), the error line and its clearing, the resend countdown with an error
// during it, a success closing only the running dialog; the nickname dialog's
// length rules and its button; and InputDialog::getInput's two results.

#include "dialogdriver.h"
#include "logcapture.h"
#include "profileservice.h"
#include "testmain.h"
#include "testpaths.h"

#include "account/changephonedialog.h"
#include "account/emailchangedialog.h"
#include "account/inputdialog.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "account/nicknamechangedialog.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "serviceserver/fakeserviceserver.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using AccountTest::endpointPath;
using AccountTest::ProfileService;
using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;
using Call = AccountTest::ProfileService::Call;

namespace {

const QString kBoundPhone = QStringLiteral("13800000000");
const QString kBoundEmail = QStringLiteral("old@example.com");
const QString kNewPhone = QStringLiteral("13912345678");

template <typename T>
T *part(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the dialog", name);
    return widget;
}

QString errorLine(QWidget *dialog)
{
    return part<QLabel>(dialog, "error_lb")->text();
}

QPushButton *closeButtonOf(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->property("state").toString() == QLatin1String("dialog_close"))
            return button;
    qFatal("no close button");
    return nullptr;
}

std::unique_ptr<ChangeDialog> changeDialog(const QString &kind)
{
    if (kind == QLatin1String("phone"))
        return std::make_unique<ChangePhoneDialog>(nullptr);
    return std::make_unique<EmailChangeDialog>(nullptr);
}

} // namespace

class TestChangeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setup_data();
    void setup();
    void checks_data();
    void checks();
    void errorLineClears();
    void countdown_data();
    void countdown();
    void successClosesOnlyTheRunningDialog();
    void nickname_data();
    void nickname();
    void nicknameButtonUntilFailure();
    void getInput_data();
    void getInput();

private:
    ServiceServer m_server;
    ProfileService m_profile{m_server};
    std::unique_ptr<CapdeckTest::LogCapture> m_log;
};

void TestChangeDialogs::initTestCase()
{
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    m_log = std::make_unique<CapdeckTest::LogCapture>();
}

void TestChangeDialogs::init()
{
    QVERIFY(m_profile.signIn());
    KORUser *user = KORUser::Obj();
    user->setPhone(kBoundPhone);
    user->setEmail(kBoundEmail);
    user->setNickName(QStringLiteral("Ann"));
    m_server.clearRequests();
    m_log->clear();
}

void TestChangeDialogs::cleanup()
{
    KORInfo::IS_VENDLE = false;
    // The codes typed in the dialogs never reach the log.
    for (const QString &code : {QStringLiteral("5820"), QStringLiteral("582011")})
        QVERIFY2(m_log->linesWith(code).isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestChangeDialogs::setup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<int>("codeLength");
    QTest::addColumn<QString>("newPlaceholder");

    QTest::newRow("phone, none bound") << "phone" << "" << "手机绑定" << 11 << 4 << "新手机号";
    QTest::newRow("phone, bound") << "phone" << kBoundPhone << "手机换绑" << 11 << 4 << "新手机号";
    QTest::newRow("e-mail, none bound") << "email" << "" << "邮箱绑定" << 999 << 6 << "新邮箱";
    QTest::newRow("e-mail, bound") << "email" << kBoundEmail << "邮箱换绑" << 999 << 6 << "新邮箱";
}

void TestChangeDialogs::setup()
{
    QFETCH(QString, kind);
    QFETCH(QString, bound);
    QFETCH(QString, title);
    QFETCH(int, newLength);
    QFETCH(int, codeLength);
    QFETCH(QString, newPlaceholder);

    KORUser *user = KORUser::Obj();
    if (kind == QLatin1String("phone"))
        user->setPhone(bound);
    else
        user->setEmail(bound);
    auto dialog = changeDialog(kind);
    dialog->show();

    QCOMPARE(dialog->windowTitle(), title);
    auto *old = part<QLineEdit>(dialog.get(), "oldEdit_le");
    QCOMPARE(old->isVisible(), !bound.isEmpty());
    QVERIFY(old->isReadOnly());
    QCOMPARE(old->text(), bound);
    auto *fresh = part<QLineEdit>(dialog.get(), "newEdit_le");
    QCOMPARE(fresh->maxLength(), newLength);
    QCOMPARE(fresh->placeholderText(), newPlaceholder);
    auto *code = part<QLineEdit>(dialog.get(), "identify_le");
    QCOMPARE(code->maxLength(), codeLength);
    QCOMPARE(code->placeholderText(), QStringLiteral("验证码"));
    QCOMPARE(part<QPushButton>(dialog.get(), "identify_btn")->text(), QStringLiteral("发送验证码"));
    QCOMPARE(part<QPushButton>(dialog.get(), "ok_btn")->text(), QStringLiteral("确认"));
    QVERIFY(part<QPushButton>(dialog.get(), "ok_btn")->property("NORMAL_BUTTON_12").toBool());
    QVERIFY(errorLine(dialog.get()).isEmpty());
}

void TestChangeDialogs::checks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("confirm"); // the confirm button, else the send-code button
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("vendle");
    QTest::addColumn<Reply>("reply");  // the service's answer to the request, if one goes
    QTest::addColumn<QString>("error"); // empty: the request goes and succeeds
    QTest::addColumn<QString>("sent");  // the value sent; empty: no request goes
    QTest::addColumn<QString>("sentCode");

    const Reply ok = Reply::envelope(0, "ok");
    const QString badPhone = QStringLiteral("请输入正确的手机号码");
    const QString badCode = QStringLiteral("请输入正确的验证码");
    const QString none;
    // kind, confirm, new value, code, Vendle, reply, error, value sent, code sent
    QTest::newRow("phone code: bad number")
        << "phone" << false << "1391234" << "" << false << ok << badPhone << none << none;
    QTest::newRow("phone code: sent") << "phone" << false << kNewPhone << "" << false << ok << "" << kNewPhone << none;
    QTest::newRow("phone code: refused by the service") << "phone" << false << kNewPhone << "" << false
                                                        << Reply::envelope(1, "x") << "该手机号已被绑定" << kNewPhone
                                                        << none;
    QTest::newRow("phone: bad number")
        << "phone" << true << "23912345678" << "5820" << false << ok << badPhone << none << none;
    QTest::newRow("phone: no code") << "phone" << true << kNewPhone << "" << false << ok << badCode << none << none;
    QTest::newRow("phone: 3 digits") << "phone" << true << kNewPhone << "582" << false << ok << badCode << none
                                     << none;
    QTest::newRow("phone: 3 digits after trimming")
        << "phone" << true << kNewPhone << " 582" << false << ok << badCode << none << none;
    QTest::newRow("phone: changed") << "phone" << true << kNewPhone << "5820" << false << ok << "" << kNewPhone
                                    << "5820";
    QTest::newRow("phone: refused by the service") << "phone" << true << kNewPhone << "5820" << false
                                                   << Reply::envelope(2, "验证码已过期") << "验证码已过期"
                                                   << kNewPhone << "5820";

    QTest::newRow("e-mail code: bad address")
        << "email" << false << "ann@" << "" << false << ok << "请输入正确的邮箱地址" << none << none;
    QTest::newRow("e-mail code: sent, trimmed")
        << "email" << false << "  ann@example.com\t" << "" << false << ok << "" << "ann@example.com" << none;
    QTest::newRow("e-mail: bad address")
        << "email" << true << "ann@" << "582011" << false << ok << "请输入正确的邮箱" << none << none;
    QTest::newRow("e-mail: 5 characters")
        << "email" << true << "ann@example.com" << "58201" << false << ok << badCode << none << none;
    QTest::newRow("e-mail: 5 characters, Vendle") << "email" << true << "ann@example.com" << "58201" << true
                                                  << ok << "" << "ann@example.com" << "58201";
    QTest::newRow("e-mail: empty code, Vendle")
        << "email" << true << "ann@example.com" << "  " << true << ok << badCode << none << none;
    QTest::newRow("e-mail: 6 characters, trimmed") << "email" << true << " ann@example.com " << "582011" << false
                                                   << ok << "" << "ann@example.com" << "582011";
    QTest::newRow("e-mail: 6 characters, Vendle") << "email" << true << "ann@example.com" << "582011" << true
                                                  << ok << "" << "ann@example.com" << "582011";
    QTest::newRow("e-mail: wrong code") << "email" << true << "ann@example.com" << "582011" << false
                                        << Reply::envelope(4000, "") << "验证码错误，请重新输入。"
                                        << "ann@example.com" << "582011";
}

void TestChangeDialogs::checks()
{
    QFETCH(QString, kind);
    QFETCH(bool, confirm);
    QFETCH(QString, value);
    QFETCH(QString, code);
    QFETCH(bool, vendle);
    QFETCH(Reply, reply);
    QFETCH(QString, error);

    const bool phone = kind == QLatin1String("phone");
    KORInfo::IS_VENDLE = vendle;
    m_profile.answer(phone ? (confirm ? Call::Phone : Call::PhoneCode) : (confirm ? Call::Email : Call::EmailCode),
                     reply);
    auto dialog = changeDialog(kind);
    dialog->show();
    part<QLineEdit>(dialog.get(), "newEdit_le")->setText(value);
    part<QLineEdit>(dialog.get(), "identify_le")->setText(code);

    part<QPushButton>(dialog.get(), confirm ? "ok_btn" : "identify_btn")->click();

    QCOMPARE(errorLine(dialog.get()), error);
    QFETCH(QString, sent);
    if (sent.isEmpty()) {
        // A refused field sends nothing.
        QCOMPARE(m_server.requestCount(), 0);
    } else {
        QFETCH(QString, sentCode);
        const QString path =
            endpointPath(phone ? (confirm ? API::URL_USER_CHANGE_PHONE : API::URL_USER_SEND_PHONE_CODE)
                               : (confirm ? API::URL_CHANG_EMAIL : API::URL_SEND_EMAIL_CODE));
        const QList<CapdeckFake::Request> requests = m_server.requests(path);
        QCOMPARE(requests.size(), 1);
        const CapdeckFake::Request &request = requests.first();
        if (phone) {
            QCOMPARE(confirm ? request.formValue("mobile") : request.queryValue("mobile"), sent);
            if (confirm)
                QCOMPARE(request.formValue("auth_code"), sentCode);
        } else {
            QCOMPARE(request.queryValue("email"), sent);
            if (confirm)
                QCOMPARE(request.queryValue("VerifyCode"), sentCode);
        }
    }
    // Only a successful change ends the dialog.
    QCOMPARE(dialog->isVisible(), !(confirm && error.isEmpty()));
}

void TestChangeDialogs::errorLineClears()
{
    ChangePhoneDialog dialog(nullptr);
    dialog.show();
    dialog.setError(QStringLiteral("first"));
    QCOMPARE(errorLine(&dialog), QStringLiteral("first"));
    // The error interval is shortened for this test; the line empties itself.
    QTRY_VERIFY_WITH_TIMEOUT(errorLine(&dialog).isEmpty(), 5000);
    dialog.setError(QStringLiteral("second"));
    QCOMPARE(errorLine(&dialog), QStringLiteral("second"));
    QTRY_VERIFY_WITH_TIMEOUT(errorLine(&dialog).isEmpty(), 5000);
}

void TestChangeDialogs::countdown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::newRow("phone") << "phone" << kNewPhone;
    QTest::newRow("e-mail") << "email" << "ann@example.com";
}

void TestChangeDialogs::countdown()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);

    auto dialog = changeDialog(kind);
    dialog->show();
    auto *send = part<QPushButton>(dialog.get(), "identify_btn");
    auto *fresh = part<QLineEdit>(dialog.get(), "newEdit_le");
    fresh->setText(value);
    // The button's text after every tick.
    QStringList ticks;
    connect(part<QTimer>(dialog.get(), "countdownTimer"), &QTimer::timeout, this,
            [&] { ticks << send->text(); });

    send->click();
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral("重新发送(59s)"));
    QVERIFY(send->styleSheet().contains("#7B818E"));
    // An error during the countdown leaves the button counting.
    fresh->setText(QStringLiteral("bad"));
    part<QPushButton>(dialog.get(), "ok_btn")->click();
    QVERIFY(!errorLine(dialog.get()).isEmpty());
    QVERIFY(!send->isEnabled());
    QVERIFY(send->styleSheet().contains("#7B818E"));

    // The tick is shortened for this test: the whole countdown runs.
    QTRY_VERIFY_WITH_TIMEOUT(send->isEnabled(), 20000);
    QCOMPARE(send->text(), QStringLiteral("重新发送"));
    QVERIFY(send->styleSheet().contains("#0DA5EF"));
    // 58 down to 1 after 59 shown first, then ready: 59 seconds disabled.
    QStringList expected;
    for (int seconds = 58; seconds >= 1; --seconds)
        expected << QStringLiteral("重新发送(%1s)").arg(seconds);
    expected << QStringLiteral("重新发送");
    QCOMPARE(ticks, expected);

    // Outside a countdown an error leaves the button ready.
    dialog->setError(QStringLiteral("again"));
    QVERIFY(send->isEnabled());
    // A second send counts from 59 again.
    fresh->setText(value);
    send->click();
    QCOMPARE(send->text(), QStringLiteral("重新发送(59s)"));
}

void TestChangeDialogs::successClosesOnlyTheRunningDialog()
{
    KORUserHandler *handler = KORUserHandler::Obj();
    CapdeckTest::DialogDriver driver;
    // The first run ends by its close button.
    driver.when<ChangePhoneDialog>([](ChangePhoneDialog *dialog) { closeButtonOf(dialog)->click(); });
    handler->popupChangePhoneDialog();
    QVERIFY(driver.done());
    QCOMPARE(m_server.requestCount(), 0);

    // An e-mail dialog that stays open beside the second run.
    EmailChangeDialog other(nullptr);
    other.setWindowModality(Qt::NonModal);
    other.show();
    CapdeckTest::DialogDriver second;
    second.when<ChangePhoneDialog>([](ChangePhoneDialog *dialog) {
        part<QLineEdit>(dialog, "newEdit_le")->setText(kNewPhone);
        part<QLineEdit>(dialog, "identify_le")->setText(QStringLiteral("5820"));
        part<QPushButton>(dialog, "ok_btn")->click();
    });
    // Returns once the change succeeded.
    handler->popupChangePhoneDialog();
    QVERIFY(second.done());
    QCOMPARE(KORUser::Obj()->phone, kNewPhone);
    QVERIFY(other.isVisible());
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ChangePhoneDialog *>(widget));
}

void TestChangeDialogs::nickname_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error"); // empty: the name is sent
    QTest::addColumn<QString>("sent");

    const QString tooLong = QStringLiteral("昵称长度超过了8位限制");
    QTest::newRow("empty") << "" << "请输入昵称" << "";
    QTest::newRow("blanks only") << "   " << "请输入昵称" << "";
    QTest::newRow("8 characters") << "Annabell" << "" << "Annabell";
    QTest::newRow("8 wide characters") << "八个字的新昵称啊" << "" << "八个字的新昵称啊";
    QTest::newRow("9 characters") << "Annabelle" << tooLong << "";
    QTest::newRow("blanks around, trimmed") << "  Bea  " << "" << "Bea";
    // The field stops at 16: the over-long name is told, not cut to size.
    QTest::newRow("20 characters") << "ABCDEFGHIJKLMNOPQRST" << tooLong << "";
}

void TestChangeDialogs::nickname()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);

    NickNameChangeDialog dialog(nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("修改昵称"));
    auto *field = part<QLineEdit>(&dialog, "edit_le");
    QCOMPARE(field->placeholderText(), QStringLiteral("输入新的昵称"));
    field->setText(typed);
    QVERIFY(field->text().size() <= 16);
    auto *ok = part<QPushButton>(&dialog, "ok_btn");

    ok->click();

    QCOMPARE(errorLine(&dialog), error);
    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_USER_UPDATE_INFO));
    if (!error.isEmpty()) {
        QCOMPARE(requests.size(), 0);
        QVERIFY(ok->isEnabled());
        QVERIFY(dialog.isVisible());
        return;
    }
    QFETCH(QString, sent);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().formValue("nickname"), sent);
    QCOMPARE(KORUser::Obj()->nickName, sent);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!ok->isEnabled());
}

void TestChangeDialogs::nicknameButtonUntilFailure()
{
    m_profile.answer(Call::Nickname, Reply::envelope(1, "昵称已被占用").withDelay(200));
    NickNameChangeDialog dialog(nullptr);
    dialog.show();
    part<QLineEdit>(&dialog, "edit_le")->setText(QStringLiteral("Bea"));
    auto *ok = part<QPushButton>(&dialog, "ok_btn");
    // The button's state while the request waits.
    QList<bool> enabledWhileWaiting;
    connect(&m_server, &ServiceServer::requestReceived, this,
            [&](const CapdeckFake::Request &) { enabledWhileWaiting << ok->isEnabled(); });

    ok->click();

    QCOMPARE(enabledWhileWaiting, QList<bool>{false});
    QVERIFY(ok->isEnabled());
    QCOMPARE(errorLine(&dialog), QStringLiteral("昵称已被占用"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(KORUser::Obj()->nickName, QStringLiteral("Ann"));
    QTRY_VERIFY_WITH_TIMEOUT(errorLine(&dialog).isEmpty(), 5000);
    disconnect(&m_server, &ServiceServer::requestReceived, this, nullptr);
}

void TestChangeDialogs::getInput_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("result");
    QTest::newRow("confirmed: the edited text") << true << "edited";
    QTest::newRow("closed: the initial text") << false << "initial";
}

void TestChangeDialogs::getInput()
{
    QFETCH(bool, confirm);
    QFETCH(QString, result);

    CapdeckTest::DialogDriver driver;
    QString title;
    QString shownText;
    driver.when<InputDialog>([&](InputDialog *dialog) {
        title = dialog->windowTitle();
        shownText = dialog->getInputText();
        part<QLineEdit>(dialog, "edit_le")->setText(QStringLiteral("edited"));
        if (confirm)
            part<QPushButton>(dialog, "ok_btn")->click();
        else
            closeButtonOf(dialog)->click();
    });

    QCOMPARE(InputDialog::getInput(QStringLiteral("名称"), QStringLiteral("initial")), result);
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("名称"));
    QCOMPARE(shownText, QStringLiteral("initial"));
}

CAPDECK_TEST_MAIN(TestChangeDialogs)
#include "tst_changedialogs.moc"
