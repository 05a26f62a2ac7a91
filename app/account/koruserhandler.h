#pragma once

#include <QObject>

#include <functional>

// The account controller: every window asks it for the login window. This
// first form keeps the request and its follow-up: the callback of a login
// request runs once after the next successful login; a request while a user
// is signed in is dropped. In embedded mode a request without a callback goes
// to the host application, which owns the login.
class KORUserHandler : public QObject
{
    Q_OBJECT
public:
    using BackCall = std::function<void()>;

    // Created on first use, kept until the process ends.
    static KORUserHandler *Obj();

    // type: the login window's first page (1 sign-up, otherwise QR login).
    void popupLoginView(BackCall callback, int type);

signals:
    void popupLoginViewSignal(KORUserHandler::BackCall callback, int type);

private:
    KORUserHandler();
    void connectSlots();
    void onPopLoginView(BackCall callback, int type);
    void onLoginSuccess();

    BackCall loginBackCall;
};
