#include "account/koruserhandler.h"

#include "account/koruser.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"

#include <QDebug>

KORUserHandler::KORUserHandler()
{
    connectSlots();
}

KORUserHandler *KORUserHandler::Obj()
{
    static KORUserHandler handler;
    return &handler;
}

void KORUserHandler::connectSlots()
{
    connect(KORUser::Obj(), &KORUser::loginSuccesed, this, &KORUserHandler::onLoginSuccess);
    connect(this, &KORUserHandler::popupLoginViewSignal, this, &KORUserHandler::onPopLoginView);
}

void KORUserHandler::popupLoginView(BackCall callback, int type)
{
    emit popupLoginViewSignal(callback, type);
}

void KORUserHandler::onPopLoginView(BackCall callback, int type)
{
    if (KORInfo::IS_TOLVO && !callback) {
        if (auto *app = VovizodiApp::current())
            app->sendMessageToKOR(QStringLiteral("popupLoginView"), QString());
        return;
    }
    if (KORUser::Obj()->isLogin)
        return;
    loginBackCall = std::move(callback);
    qInfo() << "KORUserHandler::onPopLoginView login requested, page" << type;
}

void KORUserHandler::onLoginSuccess()
{
    if (!loginBackCall)
        return;
    auto callback = std::move(loginBackCall);
    loginBackCall = nullptr;
    callback();
}
