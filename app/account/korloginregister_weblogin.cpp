// The login window's QQ and Douyin buttons, which open the services' web
// login pages; they follow with the web logins. Until then each click only
// says so in the log.
#include "account/korloginregister.h"

#include <QDebug>

void KORLoginRegister::onQQLogin()
{
    qInfo().noquote() << "KORLoginRegister::onQQLogin skip: the QQ web login is not built yet";
}

void KORLoginRegister::onTiktokLogin()
{
    qInfo().noquote() << "KORLoginRegister::onTiktokLogin skip: the Douyin web login is not built yet";
}
