#pragma once
// The login and sign-up window: a modal frame with the login page (WeChat QR
// tab and account tab with the saved accounts, QQ, WeChat and Douyin
// buttons) and the sign-up page. Only KORUserHandler opens it; it lives for
// one exec() of its opener.
//
// Account requests block in the HTTP client's nested event loop, so clicks
// and timers reach the window while one waits: loginIdle turns a second
// login click into a message, the login page's close button is off while a
// QR code loads, and `closed` stops the QR poll once the window has closed.
//
// Files: korloginregister.cpp (construction, pages, tabs, check boxes,
// events, ending), korloginregister_account.cpp (password and token login,
// saved accounts), korloginregister_wechat.cpp (WeChat QR tab),
// korloginregister_signup.cpp (sign-up page, the window's clock), korloginregister_weblogin.cpp
// (QQ and Douyin buttons).

#include "widgets/korframe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QVariantMap>

#include <functional>

class DropDownMenu;
class QTimer;

namespace Ui {
class LoginRegister;
}

class KORLoginRegister : public KORFrame
{
    Q_OBJECT
public:
    // The pages of the outer stack.
    enum PageType { Login = 0, Register = 1 };
    Q_ENUM(PageType)

    // bindMode: only the QR code is offered, to bind WeChat to the signed-in
    // account. The window opens on the WeChat tab 50 ms after construction,
    // and moves on to the sign-up page when `page` is Register.
    KORLoginRegister(bool bindMode, PageType page);
    ~KORLoginRegister() override;

    // Shows the page and animates the window to its size, keeping its centre.
    // Another value only changes the page.
    void switchPage(PageType page);
    // Every later show switches to the sign-up page.
    void setIsSIgup(bool signUp);
    void showAccountMenu(bool show);
    void initAccountMenu();
    // Ends the window after a login: the QR poll stops, the check boxes are
    // written when `save` is set, then closeSignal (which closes it).
    void closeMe(bool save);

    // Account tab (korloginregister_account.cpp).
    // auto_login and remember_pwd from the check boxes; writes the settings.
    void saveOption();
    // One password login (the digest of `password` is sent) and its reply.
    void login(const QString &account, const QString &password);
    // A login with a saved login token.
    void tokenLogin(const QString &userId, const QString &loginToken);
    // Reads account_list and lists its own accounts, the newest filled in.
    void loadAccountMenu();
    // The position in accountList of the first entry of that account (exact
    // match), or accountList.size() when there is none.
    int hasAccountInList(const QString &account) const;
    // Replaces the account's saved secret (an empty one removes it) and
    // writes the list; nothing for an account the list does not hold.
    void changeAccountPassword(const QString &account, const QString &password);

    // One poll of the WeChat login (korloginregister_wechat.cpp).
    void checkWechatLogin();

    // Sign-up page (korloginregister_signup.cpp).
    // Checks the number and asks for a code to be texted to it; true when
    // the code request reached the gateway, whatever it answered.
    bool getVerifyCode(const QString &phone);
    // True when the service accepts the code; otherwise the failure has gone
    // out as GlobalSignal::registerResult.
    bool registerVerifyCheck(const QString &mobile, const QString &code);
    // Reads and checks the fields into the request's fields and the raw
    // input; on false the first failure has gone out as registerResult.
    bool registerParamsCheck(QVariantMap &fields, QVariantMap &rawInput);
    // The whole sign-up: field check, code check, request, result.
    void registerTolvo();
    // Shows `text` in the page's tip for 5 s; an empty text hides the tip.
    void setRegisterTip(const QString &text);
    void startGetVerifyCodeTimer();
    void stopGetVerifyCodeTimer();

    // The millisecond clock (since the epoch) of the code countdown and the
    // QR code's expiry, for every window; tests replace it, an empty one
    // restores the wall clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

signals:
    // The service's reply after a successful password or WeChat login.
    void logined(const QJsonObject &reply);
    // The window is to close; its own connection closes it.
    void closeSignal();

public slots:
    void onRegister();
    void onAccountLogin();
    void onWechatLogin();
    void onDropButton();
    void onWorkIndexChanged(int index);
    void onViewHidePWD();
    void onChangeRememberPwd(bool checked);
    void onChangeAutoLogin(bool checked);
    void onForgetPassword();
    void onTipLabelTextChanged(const QString &text);

    void onLoginTolvo();
    void onSelectAccount(const QString &account);
    void onDeleteAccount(const QString &account);
    void onSetPassword();

    void onWechatQrCode(const QPixmap &pixmap);
    void onWechatLoginResult(const QJsonObject &data);

    void onGetVerifyCode();
    void onGetVerifyCodeTimeout();
    void onRegisterTipTimeout();
    void onRegisgerTolvo();
    void onRegisterApiResult(const QJsonObject &data);

    void onQQLogin();
    void onTiktokLogin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupStyleSheet();
    void connectSlots();
    void installReportEvents();
    void countShow();
    // Moves the tab marker centred under `tab`, once the tab row is laid out.
    void moveTabMarker(QWidget *tab);
    // The buttons that sit inside the right end of a box, sized to their
    // (translated) text, and the box's text kept clear of them.
    void placeInlineButtons();
    void showTip(const QString &text);
    // The login page on one of its tabs, the marker under it; the WeChat tab
    // shows the QR sub-page, the account tab the account sub-page.
    void showLoginTab(bool wechat);
    static qint64 now();
    // One chain of the QR poll's requests; true when it handed out a login
    // token, which ends the polling.
    bool pollWechatLogin();
    // Account tab (korloginregister_account.cpp): one key of the account's
    // entry changed and the list written; nothing for an account not listed.
    void setEntryValue(const QString &account, const QString &key, const QJsonValue &value);
    void writeAccountList();

    Ui::LoginRegister *ui = nullptr;
    bool bindMode = false;
    bool passwordTyped = false;
    bool loginIdle = true;
    QTimer *registerTipTimer = nullptr;
    QTimer *verifyCodeTimer = nullptr;
    DropDownMenu *accountMenu = nullptr;
    qint64 verifyCodeStartTime = 0;
    qint64 qrCodeTime = 0;
    int wechatPollTimerId = 0;
    QJsonArray accountList;
    bool closed = false;
    bool signUpOnShow = false;
    // A QR poll is waiting for the service.
    bool wechatPollBusy = false;
};
