// The login window's sign-up page: the code request with its countdown, the
// field check, the sign-up request and its result. They follow with the
// phone sign-up; until then each action only says so in the log.
#include "account/korloginregister.h"

#include <QDebug>

void KORLoginRegister::onGetVerifyCode()
{
    qInfo().noquote() << "KORLoginRegister::onGetVerifyCode skip: the sign-up code request is not built yet";
}

void KORLoginRegister::onGetVerifyCodeTimeout()
{
    qInfo().noquote() << "KORLoginRegister::onGetVerifyCodeTimeout skip: the code countdown is not built yet";
}

void KORLoginRegister::onRegisterTipTimeout()
{
    qInfo().noquote() << "KORLoginRegister::onRegisterTipTimeout skip: the sign-up tip is not built yet";
}

void KORLoginRegister::onRegisgerTolvo()
{
    qInfo().noquote() << "KORLoginRegister::onRegisgerTolvo skip: the sign-up is not built yet";
}

void KORLoginRegister::onRegisterApiResult(const QJsonObject &data)
{
    Q_UNUSED(data)
    qInfo().noquote() << "KORLoginRegister::onRegisterApiResult skip: the sign-up result is not built yet";
}
