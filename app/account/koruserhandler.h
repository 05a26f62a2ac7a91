#pragma once

#include <QObject>
#include <QString>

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
    // A window that links another account to this one has closed.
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

    BackCall loginBackCall;
    QTimer *loginValidTimer = nullptr;
    bool checkWaiting = false;
};
