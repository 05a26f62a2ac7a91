// The personal centre against the fake account service: the page it opens
// on, the account page from the profile refresh and the single-field
// updates, the change dialogs its buttons open, the password page's checks
// (where each refusal shows, which fields it clears, what is sent), the
// service's results and the old-password row of an account without a
// password of its own, one change request at a time, the fields' length
// limit, the new-password hint, the red dots, the about page's texts, links
// and copies, the password fields' input hints, and the controller's request
// running it modally.

#include "../mainwindow/modaldriver.h"
#include "profileservice.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "account/korpersonalcentre.h"
#include "account/koruser.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "serviceserver/fakeserviceserver.h"
#include "widgets/korelidedlabel.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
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

const QString kRule = QStringLiteral("请输入至少8位字符，需包含大小写字母、数字和符号中任意三种");
const QString kOld = QStringLiteral("OldPass-3141");
const QString kNew = QStringLiteral("NewPass-2718");

// The profile refresh's reply.
Reply profile(const QString &mobile, const QString &email, bool wx = false, bool qq = false,
              const QString &nickname = QStringLiteral("Ann"))
{
    return Reply::envelope(0, "ok",
                           QJsonObject{{"mobile", mobile},
                                       {"email", email},
                                       {"nickname", nickname},
                                       {"isWxBin", wx},
                                       {"isQqBin", qq}});
}

template <class T>
T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the personal centre", name);
    return found;
}

QLineEdit *edit(QWidget *d, const char *name) { return child<QLineEdit>(d, name); }
QLabel *label(QWidget *d, const char *name) { return child<QLabel>(d, name); }
QPushButton *button(QWidget *d, const char *name) { return child<QPushButton>(d, name); }

} // namespace

class TestKORPersonalCentre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnAccountPage_data();
    void opensOnAccountPage();
    void popupPersonalCentre();
    void accountPage_data();
    void accountPage();
    void singleFieldUpdates();
    void accountButtons_data();
    void accountButtons();
    void passwordChecks_data();
    void passwordChecks();
    void serviceResults_data();
    void serviceResults();
    void ownPasswordRow();
    void commitWhileWaiting();
    void lengthLimit_data();
    void lengthLimit();
    void newPasswordHint();
    void returnCommits();
    void redDots();
    void aboutPage();
    void passwordInputHints();

private:
    // Signs account 42 in; `cover` false: without a password of its own.
    void signIn(bool cover = true);
    // A personal centre shown and active (the focus moves within it).
    std::unique_ptr<KORPersonalCentre> openShown(int page = 0);
    static void showPasswordPage(KORPersonalCentre *centre);

    ServiceServer m_server;
    ProfileService m_profile{m_server};
    std::unique_ptr<ModalDriver> m_modals;
};

void TestKORPersonalCentre::initTestCase()
{
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.exportServiceBase();
    API::loadDefaults();
    KORInfo::DISPLAY_APPNAME = QStringLiteral("Capdeck");
}

void TestKORPersonalCentre::init()
{
    signIn();
    KORGlobalVariant::Obj()->showRedDotFlag = false;
    m_modals = std::make_unique<ModalDriver>();
}

void TestKORPersonalCentre::cleanup()
{
    m_modals.reset();
}

void TestKORPersonalCentre::signIn(bool cover)
{
    const QJsonObject extra = cover ? QJsonObject() : QJsonObject{{"thirdInfo", QJsonObject{{"cover", false}}}};
    QVERIFY(m_profile.signIn(extra));
    QCOMPARE(KORUser::Obj()->cover, cover);
    m_profile.answer(Call::Info, profile("13800000000", "old@example.com"));
    m_server.clearRequests();
}

std::unique_ptr<KORPersonalCentre> TestKORPersonalCentre::openShown(int page)
{
    auto centre = std::make_unique<KORPersonalCentre>(page);
    // It is modal itself: the driver is to answer only what it opens.
    m_modals->queue([](QWidget *) {});
    centre->show();
    centre->activateWindow();
    if (!QTest::qWaitForWindowActive(centre.get()))
        qWarning("the personal centre did not become active");
    if (!QTest::qWaitFor([this] { return m_modals->sawWindowOf("KORPersonalCentre"); }))
        qWarning("the modal driver did not see the personal centre");
    return centre;
}

void TestKORPersonalCentre::showPasswordPage(KORPersonalCentre *centre)
{
    QTest::mouseClick(button(centre, "change_psw_btn"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(centre, "stackedWidget")->currentIndex(), 1);
}

void TestKORPersonalCentre::opensOnAccountPage_data()
{
    QTest::addColumn<int>("page");
    for (int page : {-1, 0, 1, 2, 9})
        QTest::addRow("page %d", page) << page;
}

void TestKORPersonalCentre::opensOnAccountPage()
{
    QFETCH(int, page);
    KORPersonalCentre centre(page);
    QCOMPARE(child<QStackedWidget>(&centre, "stackedWidget")->currentIndex(), 0);
    QVERIFY(button(&centre, "account_btn")->isChecked());
    QCOMPARE(centre.windowTitle(), QStringLiteral("个人中心"));
    // The form's own error texts never show, and there is no update row.
    for (const char *name : {"old_psw_label", "new_psw_label", "psw_repeat_label"})
        QVERIFY2(label(&centre, name)->text().isEmpty(), name);
    QVERIFY(button(&centre, "check_update_btn")->isHidden());
    // The navigation switches pages by id.
    QTest::mouseClick(button(&centre, "about_tolvo_btn"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(&centre, "stackedWidget")->currentIndex(), 2);
    QTest::mouseClick(button(&centre, "change_psw_btn"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(&centre, "stackedWidget")->currentIndex(), 1);
    QVERIFY(!button(&centre, "account_btn")->isChecked());
}

void TestKORPersonalCentre::popupPersonalCentre()
{
    QPointer<QWidget> centre;
    bool modal = false;
    QString kind;
    QString phone;
    m_modals->queue([&](QWidget *window) {
        centre = window;
        kind = QString::fromLatin1(window->metaObject()->className());
        modal = window->isModal();
        phone = edit(window, "phone_lineEdit")->text();
        window->close();
    });
    KORUserHandler::Obj()->popupPersonalCentre(0);
    QCOMPARE(m_modals->classes, QStringList{QStringLiteral("KORPersonalCentre")});
    QVERIFY(modal);
    QCOMPARE(phone, QStringLiteral("13800000000"));
    // Destroyed once the request has returned.
    QVERIFY(centre.isNull());
    // It refreshed the profile once, as the signed-in user.
    const QList<CapdeckFake::Request> requests = m_server.requests(endpointPath(API::URL_GET_USER_INFO));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QCOMPARE(requests.first().queryValue("action"), QStringLiteral("info"));
    QCOMPARE(requests.first().cookies().value("b"), AccountTest::kCookieB);
}

void TestKORPersonalCentre::accountPage_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("phoneButton");
    QTest::addColumn<bool>("phoneDots");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("emailButton");
    QTest::addColumn<QString>("wechat");  // button text / placeholder
    QTest::addColumn<QString>("qq");
    QTest::addColumn<QString>("nickname");

    QTest::newRow("all bound and linked")
        << profile("13912345678", "ann@example.com", true, true, "Annie") << "13912345678" << "换绑" << false
        << "ann@example.com" << "换绑" << "解绑/已绑定" << "解绑/已绑定" << "Annie";
    QTest::newRow("nothing bound")
        << profile("", "") << "" << "绑定" << true << "" << "绑定" << "绑定/未绑定" << "绑定/未绑定" << "Ann";
    QTest::newRow("WeChat only, no nickname: the account id")
        << profile("13912345678", "", true, false, "") << "13912345678" << "换绑" << false << "" << "绑定"
        << "解绑/已绑定" << "绑定/未绑定" << "42";
    // A failed refresh shows what the model held.
    QTest::newRow("refused: the model's values")
        << Reply::envelope(5, "busy") << "13800000000" << "换绑" << false << "old@example.com" << "换绑"
        << "绑定/未绑定" << "绑定/未绑定" << "Ann";
    QTest::newRow("no answer: the model's values")
        << Reply::text("<html>") << "13800000000" << "换绑" << false << "old@example.com" << "换绑"
        << "绑定/未绑定" << "绑定/未绑定" << "Ann";
}

void TestKORPersonalCentre::accountPage()
{
    QFETCH(Reply, reply);
    QFETCH(QString, phone);
    QFETCH(QString, phoneButton);
    QFETCH(bool, phoneDots);
    QFETCH(QString, email);
    QFETCH(QString, emailButton);
    QFETCH(QString, wechat);
    QFETCH(QString, qq);
    QFETCH(QString, nickname);

    KORUser *user = KORUser::Obj();
    user->setPhone(QStringLiteral("13800000000"));
    user->setEmail(QStringLiteral("old@example.com"));
    user->setNickName(QStringLiteral("Ann"));
    m_profile.answer(Call::Info, reply);
    KORPersonalCentre centre(0);

    QCOMPARE(edit(&centre, "nickname_lineEdit")->text(), nickname);
    QCOMPARE(edit(&centre, "bid_lineEdit")->text(), QStringLiteral("42"));
    QCOMPARE(edit(&centre, "phone_lineEdit")->text(), phone);
    QCOMPARE(button(&centre, "phone_bundle_btn")->text(), phoneButton);
    QCOMPARE(!label(&centre, "phone_red_dot_lb")->isHidden(), phoneDots);
    QCOMPARE(!label(&centre, "label_red_dot_3")->isHidden(), phoneDots);
    QCOMPARE(edit(&centre, "email_lineEdit")->text(), email);
    QCOMPARE(button(&centre, "email_bundle_btn")->text(), emailButton);
    QCOMPARE(button(&centre, "wechat_bundle_btn")->text() + '/' + edit(&centre, "wechat_lineEdit")->placeholderText(),
             wechat);
    QCOMPARE(button(&centre, "qq_bundle_btn")->text() + '/' + edit(&centre, "qq_lineEdit")->placeholderText(), qq);
    QVERIFY(edit(&centre, "wechat_lineEdit")->text().isEmpty());
    for (const char *name :
         {"nickname_lineEdit", "bid_lineEdit", "phone_lineEdit", "email_lineEdit", "wechat_lineEdit", "qq_lineEdit"})
        QVERIFY2(edit(&centre, name)->isReadOnly(), name);
}

void TestKORPersonalCentre::singleFieldUpdates()
{
    m_profile.answer(Call::Info, profile("", ""));
    KORPersonalCentre centre(0);
    QLineEdit *phone = edit(&centre, "phone_lineEdit");
    QPushButton *phoneButton = button(&centre, "phone_bundle_btn");
    QCOMPARE(phoneButton->text(), QStringLiteral("绑定"));
    QVERIFY(!label(&centre, "phone_red_dot_lb")->isHidden());

    // A phone set through the change dialog: field and dots at once, the
    // button only at the next full refresh.
    KORUser::Obj()->setPhone(QStringLiteral("13912345678"));
    QCOMPARE(phone->text(), QStringLiteral("13912345678"));
    QVERIFY(label(&centre, "phone_red_dot_lb")->isHidden());
    QVERIFY(label(&centre, "label_red_dot_3")->isHidden());
    QCOMPARE(phoneButton->text(), QStringLiteral("绑定"));
    m_profile.answer(Call::Info, profile("13912345678", "", true));
    emit KORUserHandler::Obj()->accountLinkEnd();
    QCOMPARE(phoneButton->text(), QStringLiteral("换绑"));
    QCOMPARE(button(&centre, "wechat_bundle_btn")->text(), QStringLiteral("解绑"));
    // A phone gone in a later refresh leaves "换绑".
    m_profile.answer(Call::Info, profile("", ""));
    emit KORUserHandler::Obj()->accountLinkEnd();
    QVERIFY(phone->text().isEmpty());
    QVERIFY(!label(&centre, "phone_red_dot_lb")->isHidden());
    QCOMPARE(phoneButton->text(), QStringLiteral("换绑"));

    // The e-mail's button follows at once; so does the nickname.
    KORUser::Obj()->setEmail(QStringLiteral("new@example.com"));
    QCOMPARE(edit(&centre, "email_lineEdit")->text(), QStringLiteral("new@example.com"));
    QCOMPARE(button(&centre, "email_bundle_btn")->text(), QStringLiteral("换绑"));
    KORUser::Obj()->setNickName(QStringLiteral("Bea"));
    QCOMPARE(edit(&centre, "nickname_lineEdit")->text(), QStringLiteral("Bea"));
    // A logout elsewhere empties the page through the model's data change.
    KORUser::Obj()->logout();
    QVERIFY(edit(&centre, "bid_lineEdit")->text().isEmpty());
    QCOMPARE(button(&centre, "email_bundle_btn")->text(), QStringLiteral("绑定"));
}

void TestKORPersonalCentre::accountButtons_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("nickname") << "nickname_btn" << "NickNameChangeDialog";
    QTest::newRow("phone") << "phone_bundle_btn" << "ChangePhoneDialog";
    QTest::newRow("e-mail") << "email_bundle_btn" << "EmailChangeDialog";
    // Linked accounts: the unlink question first (closed here: kept).
    QTest::newRow("WeChat linked") << "wechat_bundle_btn" << "KORConfirmDialog";
    QTest::newRow("QQ linked") << "qq_bundle_btn" << "KORConfirmDialog";
}

void TestKORPersonalCentre::accountButtons()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, dialog);
    m_profile.answer(Call::Info, profile("13800000000", "", true, true));
    auto centre = openShown();
    button(centre.get(), qPrintable(buttonName))->click();
    QCOMPARE(m_modals->classes, (QStringList{QStringLiteral("KORPersonalCentre"), dialog}));
    // A closed question unlinks nothing.
    QCOMPARE(m_server.requestCount(endpointPath(API::URL_UNLINK_ACCOUNT)), 0);
    QCOMPARE(button(centre.get(), "wechat_bundle_btn")->text(), QStringLiteral("解绑"));
}

void TestKORPersonalCentre::passwordChecks_data()
{
    QTest::addColumn<bool>("cover");
    QTest::addColumn<QString>("oldPwd");
    QTest::addColumn<QString>("newPwd");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("where");  // the label with the text, "" when sent
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldsAfter");  // old|new|repeat
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("sentOld");
    QTest::addColumn<QString>("sentNew");

    QTest::newRow("old empty") << true << "" << kNew << kNew << "old_psw_label" << "密码不正确" << ("|" + kNew + '|' + kNew)
                               << "" << "" << "";
    QTest::newRow("old only blanks") << true << "   " << kNew << kNew << "old_psw_label" << "密码不正确"
                                     << ("   |" + kNew + '|' + kNew) << "" << "" << "";
    QTest::newRow("7 characters") << true << kOld << "Ab-1234" << "Ab-1234" << "new_psw_label" << kRule
                                  << (kOld + "|Ab-1234|Ab-1234") << "" << "" << "";
    QTest::newRow("two classes") << true << kOld << "abcdefgh12" << "abcdefgh12" << "new_psw_label" << kRule
                                 << (kOld + "|abcdefgh12|abcdefgh12") << "" << "" << "";
    // Blanks around do not count towards the eight.
    QTest::newRow("7 and blanks") << true << kOld << " Ab-1234 " << " Ab-1234 " << "new_psw_label" << kRule
                                  << (kOld + "| Ab-1234 | Ab-1234 ") << "" << "" << "";
    QTest::newRow("new equals old") << true << kOld << kOld << kOld << "old_psw_label" << "新旧密码输入一致,请重新输入"
                                    << (kOld + "||" + kOld) << "psw_repeat_lineEdit" << "" << "";
    QTest::newRow("equal once trimmed") << true << kOld << (" " + kOld) << kOld << "old_psw_label"
                                        << "新旧密码输入一致,请重新输入" << (kOld + "||" + kOld) << "psw_repeat_lineEdit"
                                        << "" << "";
    QTest::newRow("mismatch") << true << kOld << kNew << "NewPass-2719" << "psw_repeat_label"
                              << "两次密码输入不一致,请重新输入" << (kOld + "||") << "" << "" << "";
    QTest::newRow("case differs") << true << kOld << kNew << kNew.toLower() << "psw_repeat_label"
                                  << "两次密码输入不一致,请重新输入" << (kOld + "||") << "" << "" << "";
    QTest::newRow("8 characters, three classes") << true << kOld << "abcdef-1" << "abcdef-1" << "" << "" << "||"
                                                 << "old_psw_lineEdit" << kOld << "abcdef-1";
    QTest::newRow("sent trimmed") << true << (" " + kOld + " ") << (" " + kNew + " ") << kNew << "" << "" << "||"
                                  << "old_psw_lineEdit" << kOld << kNew;
    // Without a password of its own: no old password asked for or sent.
    QTest::newRow("no own password") << false << "" << kNew << kNew << "" << "" << "||" << "old_psw_lineEdit" << ""
                                     << kNew;
}

void TestKORPersonalCentre::passwordChecks()
{
    QFETCH(bool, cover);
    QFETCH(QString, oldPwd);
    QFETCH(QString, newPwd);
    QFETCH(QString, repeat);
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, fieldsAfter);
    QFETCH(QString, focus);
    QFETCH(QString, sentOld);
    QFETCH(QString, sentNew);

    if (!cover)
        signIn(false);
    auto centre = openShown();
    showPasswordPage(centre.get());
    QCOMPARE(edit(centre.get(), "old_psw_lineEdit")->isVisible(), cover);
    QCOMPARE(label(centre.get(), "label_7")->isVisible(), cover);
    edit(centre.get(), "old_psw_lineEdit")->setText(oldPwd);
    edit(centre.get(), "new_psw_lineEdit")->setText(newPwd);
    edit(centre.get(), "psw_repeat_lineEdit")->setText(repeat);
    m_server.clearRequests();
    QSignalSpy succeeded(KORUserHandler::Obj(), &KORUserHandler::passwordChangedSucceed);

    QTest::mouseClick(button(centre.get(), "commit_btn"), Qt::LeftButton);

    for (const char *name : {"old_psw_label", "new_psw_label", "psw_repeat_label"})
        QCOMPARE(label(centre.get(), name)->text(), QLatin1String(name) == where ? text : QString());
    if (!where.isEmpty())
        QVERIFY(label(centre.get(), qPrintable(where))->isVisible());
    QCOMPARE(edit(centre.get(), "old_psw_lineEdit")->text() + '|' + edit(centre.get(), "new_psw_lineEdit")->text() + '|'
                 + edit(centre.get(), "psw_repeat_lineEdit")->text(),
             fieldsAfter);
    if (!focus.isEmpty() && cover)
        QCOMPARE(centre->focusWidget(), edit(centre.get(), qPrintable(focus)));

    const QList<CapdeckFake::Request> sent = m_server.requests(endpointPath(API::URL_USER_CHANGE_PASSWORD));
    QList<CapdeckFake::Request> changes;
    for (const CapdeckFake::Request &request : sent)
        if (request.queryValue("action") == QLatin1String("updatePassword"))
            changes << request;
    QCOMPARE(changes.size(), sentNew.isEmpty() ? 0 : 1);
    QCOMPARE(succeeded.count(), sentNew.isEmpty() ? 0 : 1);
    if (sentNew.isEmpty())
        return;
    QCOMPARE(changes.first().formValue("xmima"), sentNew);
    QCOMPARE(changes.first().formValue("xmima3"), sentOld);
    QCOMPARE(changes.first().formValue("fromQQ"), sentOld.isEmpty() ? QStringLiteral("1") : QString());
    QVERIFY(m_modals->sawText(QStringLiteral("密码修改成功！")));
}

void TestKORPersonalCentre::serviceResults_data()
{
    QTest::addColumn<bool>("cover");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");

    QTest::newRow("refused, own password") << true << Reply::envelope(3, "旧密码错误") << "old_psw_label" << "旧密码错误";
    QTest::newRow("no answer, own password") << true << Reply::never() << "old_psw_label" << "网络错误";
    QTest::newRow("refused, no own password") << false << Reply::envelope(3, "账号异常") << "new_psw_label" << "账号异常";
    QTest::newRow("not JSON, no own password") << false << Reply::text("<html>") << "new_psw_label" << "网络错误";
}

void TestKORPersonalCentre::serviceResults()
{
    QFETCH(bool, cover);
    QFETCH(Reply, reply);
    QFETCH(QString, where);
    QFETCH(QString, text);

    if (!cover)
        signIn(false);
    m_profile.answer(Call::Password, reply);
    auto centre = openShown();
    showPasswordPage(centre.get());
    edit(centre.get(), "old_psw_lineEdit")->setText(kOld);
    edit(centre.get(), "new_psw_lineEdit")->setText(kNew);
    edit(centre.get(), "psw_repeat_lineEdit")->setText(kNew);
    QTest::mouseClick(button(centre.get(), "commit_btn"), Qt::LeftButton);

    QCOMPARE(label(centre.get(), qPrintable(where))->text(), text);
    QVERIFY(label(centre.get(), qPrintable(where))->isVisible());
    for (const char *name : {"old_psw_lineEdit", "new_psw_lineEdit", "psw_repeat_lineEdit"})
        QVERIFY2(edit(centre.get(), name)->text().isEmpty(), name);
    // A refusal leaves the row as it was.
    QCOMPARE(edit(centre.get(), "old_psw_lineEdit")->isVisible(), cover);
    QVERIFY(!m_modals->sawWindowOf("KORWarningDialog"));
}

void TestKORPersonalCentre::ownPasswordRow()
{
    signIn(false);
    {
        auto centre = openShown();
        showPasswordPage(centre.get());
        QVERIFY(!edit(centre.get(), "old_psw_lineEdit")->isVisible());
        edit(centre.get(), "new_psw_lineEdit")->setText(kNew);
        edit(centre.get(), "psw_repeat_lineEdit")->setText(kNew);
        QTest::mouseClick(button(centre.get(), "commit_btn"), Qt::LeftButton);
        QVERIFY(m_modals->sawText(QStringLiteral("密码修改成功！")));
        // Now the account has a password: the row asks for it, and says so
        // where it is missing.
        QVERIFY(edit(centre.get(), "old_psw_lineEdit")->isVisible());
        QVERIFY(label(centre.get(), "label_7")->isVisible());
        QCOMPARE(centre->focusWidget(), edit(centre.get(), "old_psw_lineEdit"));
        edit(centre.get(), "new_psw_lineEdit")->setText(QStringLiteral("Another-1"));
        edit(centre.get(), "psw_repeat_lineEdit")->setText(QStringLiteral("Another-1"));
        QTest::mouseClick(button(centre.get(), "commit_btn"), Qt::LeftButton);
        QCOMPARE(label(centre.get(), "old_psw_label")->text(), QStringLiteral("密码不正确"));
        QVERIFY(label(centre.get(), "old_psw_label")->isVisible());
    }
    // The model's flag is unchanged: a new dialog hides the row again.
    QVERIFY(!KORUser::Obj()->cover);
    auto again = openShown();
    showPasswordPage(again.get());
    QVERIFY(!edit(again.get(), "old_psw_lineEdit")->isVisible());
    QVERIFY(!label(again.get(), "label_7")->isVisible());
}

void TestKORPersonalCentre::commitWhileWaiting()
{
    m_profile.answer(Call::Password, Reply::envelope(3, "旧密码错误").withDelay(400));
    auto centre = openShown();
    showPasswordPage(centre.get());
    edit(centre.get(), "old_psw_lineEdit")->setText(kOld);
    edit(centre.get(), "new_psw_lineEdit")->setText(kNew);
    edit(centre.get(), "psw_repeat_lineEdit")->setText(kNew);
    m_server.clearRequests();
    // A second click and a Return while the first change waits for its answer.
    QPushButton *commit = button(centre.get(), "commit_btn");
    QTimer::singleShot(100, commit, [commit] { commit->click(); });
    QTimer::singleShot(150, commit, [&] { QTest::keyClick(edit(centre.get(), "psw_repeat_lineEdit"), Qt::Key_Return); });
    QTest::mouseClick(commit, Qt::LeftButton);
    QCOMPARE(m_server.requestCount(endpointPath(API::URL_USER_CHANGE_PASSWORD)), 1);
    QCOMPARE(label(centre.get(), "old_psw_label")->text(), QStringLiteral("旧密码错误"));
}

void TestKORPersonalCentre::lengthLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    for (const char *field : {"old_psw_lineEdit", "new_psw_lineEdit", "psw_repeat_lineEdit"}) {
        QTest::addRow("%s typed", field) << field << false;
        QTest::addRow("%s pasted", field) << field << true;
    }
}

void TestKORPersonalCentre::lengthLimit()
{
    QFETCH(QString, field);
    QFETCH(bool, paste);
    const QString longText = QStringLiteral("Abcdefgh-1234567890-abcdefgh-XYZ-overflow");
    auto centre = openShown();
    showPasswordPage(centre.get());
    QLineEdit *line = edit(centre.get(), qPrintable(field));
    line->setFocus();
    if (paste) {
        QGuiApplication::clipboard()->setText(longText);
        line->paste();
    } else {
        QTest::keyClicks(line, longText);
    }
    QCOMPARE(line->text(), longText.left(32));
    QCOMPARE(line->echoMode(), QLineEdit::Password);
}

void TestKORPersonalCentre::newPasswordHint()
{
    auto centre = openShown();
    showPasswordPage(centre.get());
    QLineEdit *field = edit(centre.get(), "new_psw_lineEdit");
    QLabel *hint = label(centre.get(), "new_psw_label");
    QVERIFY(hint->text().isEmpty());
    field->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(hint->text(), kRule);
    QTest::keyClick(field, Qt::Key_A);
    QVERIFY(hint->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(hint->text(), kRule);
    edit(centre.get(), "psw_repeat_lineEdit")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(hint->text().isEmpty());
    // A refusal's text stays until the next hint event.
    QTest::mouseClick(button(centre.get(), "commit_btn"), Qt::LeftButton);
    QCOMPARE(label(centre.get(), "old_psw_label")->text(), QStringLiteral("密码不正确"));
}

void TestKORPersonalCentre::returnCommits()
{
    auto centre = openShown();
    showPasswordPage(centre.get());
    QLineEdit *field = edit(centre.get(), "psw_repeat_lineEdit");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Return);
    // Committed with an empty old password.
    QCOMPARE(label(centre.get(), "old_psw_label")->text(), QStringLiteral("密码不正确"));
    QVERIFY(centre->isVisible());
}

void TestKORPersonalCentre::redDots()
{
    KORGlobalVariant::Obj()->showRedDotFlag = true;
    KORPersonalCentre centre(0);
    QVERIFY(!label(&centre, "label_red_dot_1")->isHidden());
    QVERIFY(!label(&centre, "label_red_dot_2")->isHidden());
    KORGlobalVariant::Obj()->showRedDotFlag = false;
    QVERIFY(!label(&centre, "label_red_dot_1")->isHidden());
    emit GlobalSignal::g->updateRedDot();
    QVERIFY(label(&centre, "label_red_dot_1")->isHidden());
    QVERIFY(label(&centre, "label_red_dot_2")->isHidden());
    for (const char *name : {"phone_red_dot_lb", "label_red_dot_1", "label_red_dot_2", "label_red_dot_3"})
        QCOMPARE(label(&centre, name)->size(), QSize(8, 8));
}

void TestKORPersonalCentre::aboutPage()
{
    CapdeckTest::UrlCatcher catcher;
    auto centre = openShown();
    QTest::mouseClick(button(centre.get(), "about_tolvo_btn"), Qt::LeftButton);
    KORPersonalCentre *c = centre.get();
    QCOMPARE(label(c, "label_version")->text(), "V" + KORInfo::PINDO_VERSION);
    QCOMPARE(label(c, "label_10")->text(), QStringLiteral("Capdeck"));
    QCOMPARE(label(c, "label_15")->text(),
             QStringLiteral("感谢您使用Capdeck，如果您有任何问题及建议，欢迎向客服咨询与交流"));
    QCOMPARE(label(c, "label_14")->text(), QStringLiteral("Capdeck官方网站："));
    QCOMPARE(button(c, "tolvo_web_btn")->text(), API::URL_HOME_PAGE);
    QCOMPARE(label(c, "label_17")->text(), "QQ用户交流群：" + KORInfo::QQ_CHAT_VOVIZODI);
    QCOMPARE(label(c, "label_18")->text(), "客服QQ：" + QString::fromLatin1(KORInfo::QQ_SERVICE_NUMBER));
    QVERIFY(label(c, "label_17")->isVisible());

    // The links.
    for (const char *name : {"tolvo_web_btn", "user_agreement_btn", "privacy_agreement_btn"})
        QTest::mouseClick(button(c, name), Qt::LeftButton);
    showPasswordPage(c);
    QTest::mouseClick(button(c, "forgetpwd_btn"), Qt::LeftButton);
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(API::URL_HOME_PAGE), QUrl(API::URL_USER_AGREEMENT),
                                        QUrl(API::URL_PRIVACY_AGREEMENT), QUrl(API::URL_FORGET_PWD_URL)}));

    // The contacts copy their bare numbers.
    QTest::mouseClick(button(c, "about_tolvo_btn"), Qt::LeftButton);
    for (const char *name : {"label_17", "label_18"}) {
        auto *contact = child<KORElidedLabel>(c, name);
        QCOMPARE(contact->toolTip(), QStringLiteral("单击复制文本"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(contact, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), contact->copyText);
    }
    QCOMPARE(child<KORElidedLabel>(c, "label_17")->copyText, KORInfo::QQ_CHAT_VOVIZODI);
    QCOMPARE(child<KORElidedLabel>(c, "label_18")->copyText, QString::fromLatin1(KORInfo::QQ_SERVICE_NUMBER));
    // The feedback link names the same customer-service number.
    QVERIFY(API::URL_FEEDBACK.contains("uin=" + QString::fromLatin1(KORInfo::QQ_SERVICE_NUMBER)));
}

void TestKORPersonalCentre::passwordInputHints()
{
    KORPersonalCentre centre(0);
    for (const char *name : {"old_psw_lineEdit", "new_psw_lineEdit", "psw_repeat_lineEdit"}) {
        QLineEdit *field = edit(&centre, name);
        QVERIFY2(field->testAttribute(Qt::WA_InputMethodEnabled), name);
        const Qt::InputMethodHints hints = field->inputMethodHints();
        QVERIFY2(hints.testFlag(Qt::ImhHiddenText), name);
        QVERIFY2(hints.testFlag(Qt::ImhSensitiveData), name);
        QVERIFY2(hints.testFlag(Qt::ImhNoPredictiveText), name);
        QCOMPARE(field->maxLength(), 32);
    }
}

CAPDECK_TEST_MAIN(TestKORPersonalCentre)
#include "tst_korpersonalcentre.moc"
