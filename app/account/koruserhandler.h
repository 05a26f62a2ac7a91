#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QTimer;

// The account controller: every window asks it for the login window, the
// personal centre or a logout. The callback of a login request runs once
// after the next successful login; a request while a user is signed in is
// dropped, and so is the callback when the login window is closed. In
// embedded mode the host application owns the account: requests without a
// callback, the personal centre and the logout go to the host.
//
// While a user is signed in, a 20000 ms timer asks the account service
// whether the login token is still valid; the service's answer that the
// account was signed in elsewhere logs the user out with a notice.
//
// GUI thread only. The login window, the personal centre and the validity
// check block (modal windows, the HTTP client's nested wait), so requests,
// ticks and logins can arrive while one of them waits.
class KORUserHandler : public QObject
{
    Q_OBJECT
public:
    using BackCall = std::function<void()>;

    // Created on first use, kept until the process ends.
    static KORUserHandler *Obj();

    // The personal centre on a page (embedded mode: the host's).
    void popupPersonalCentre(int page);
    // type: the login window's first page (1 sign-up, otherwise QR login).
    void popupLoginView(BackCall callback, int type);
    void logout();
    // The notice that the account was signed in elsewhere, shown without
    // waiting (ForceLogoutDialog), and the logout at once.
    void popupAccountSqueeze();
    // The tip to bind a mobile number: a signed-in user of the normal mode
    // without one sees it at most once a day and kBindTipLimit times in all
    // (options mobileBindTipDate and mobileBindTipCount).
    void checkBindMobile();
    static constexpr int kBindTipLimit = 3;

    // The period of the login validity check while a user is signed in.
    static constexpr int kLoginCheckIntervalMs = 20000;

public slots:
    // Starts the login validity check unless it runs.
    void pollingLogin();

    // Linking WeChat and QQ to the signed-in account (the personal centre's
    // buttons). A linked service: the user is asked, then the link removed.
    // Otherwise the service's sign-in opens in link mode (the login window on
    // its QR page, or the QQ web frame), the validity check paused meanwhile.
    void popupLinkWeahctDialog();
    void popupLinkQQDialog();
    // Removes the link to WeChat (1) or QQ (2); a refusal or no answer is
    // shown, a success announced as accountLinkEnd.
    void unlinkThirdAccount(int type);
    // Shows the QQ frame's link result (its "code" and "msg").
    void analysisLinkData(const QVariantMap &data);
    // Profile changes of the signed-in user (koruserhandler_profile.cpp).
    // Each blocks in the HTTP client's nested wait and then emits exactly one
    // of its two outcome signals below; a failure carries the text to show
    // and changes nothing in KORUser. The passwords go out as typed: only the
    // transport protects them, and no log line holds one, a code or a token.
    void changePassword(const QString &oldPwd, const QString &newPwd);
    void sendPhoneCode(const QString &phone);
    void changePhone(const QString &newPhone, const QString &code);
    void sendEmailCode(const QString &email);
    void changeEmail(const QString &email, const QString &code);
    void changeNickName(const QString &newName);
    // The change dialogs, run modally over the active modal window.
    void popupChangePhoneDialog();
    void popupChangeEmailDialog();
    void popupChangeNickNameDialog();

signals:
    void popupPersonalCentreSignal(int page);
    void popupLoginViewSignal(KORUserHandler::BackCall callback, int type);
    void logoutSignal();
    // Outcomes of the profile changes (each failure carries the text to show).
    void nicknameChangedFailed(QString error);
    void nicknameChangedSucceed(QString nickname);
    void sendEmailCodeFailed(QString error);
    void sendEmailCodeSucceed();
    void emailChangedFailed(QString error);
    void emailChangedSucceed(QString email);
    void sendPhoneCodeFailed(QString error);
    void sendPhoneCodeSucceed();
    void changePhoneSucceed(QString phone);
    void changePhoneFailed(QString error);
    // A link window closed, a QQ link succeeded or a link was removed.
    void accountLinkEnd();
    void passwordChangedFailed(QString error);
    void passwordChangedSucceed();

private:
    KORUserHandler();
    void connectSlots();
    void onPopupPersonalCentre(int page);
    void onPopLoginView(BackCall callback, int type);
    void onLoginSuccess();
    void onLogout();
    // One tick of the validity check; a tick while a check still waits for
    // its answer is skipped.
    void onLoginValidQuery();
    // The request token of a profile change: MD5 of the cookies "b", "at"
    // and "t" of the current login and the shared salt, with "@V2"
    // appended. Computed per request, never stored or logged.
    QString _getAToken() const;

    BackCall loginBackCall;
    QTimer *loginValidTimer = nullptr;
    bool checkWaiting = false;
};
