#pragma once

#include <QObject>

#include <functional>

// The account controller: every window asks it for the login window, the
// personal centre or a logout. The callback of a login request runs once
// after the next successful login; a request while a user is signed in is
// dropped. In embedded mode the host application owns the account: requests
// without a callback, the personal centre and the logout go to the host.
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

signals:
    void popupPersonalCentreSignal(int page);
    void popupLoginViewSignal(KORUserHandler::BackCall callback, int type);
    void logoutSignal();

private:
    KORUserHandler();
    void connectSlots();
    void onPopupPersonalCentre(int page);
    void onPopLoginView(BackCall callback, int type);
    void onLoginSuccess();
    void onLogout();

    BackCall loginBackCall;
};
