#include "services/remoteserver.h"

RemoteServer *RemoteServer::OBJ()
{
    static RemoteServer instance;
    return &instance;
}

void RemoteServer::showSplashScreen(RemoteServer::ShowType type)
{
    Q_UNUSED(type)
}

void RemoteServer::hideSplashScreen()
{
}

void RemoteServer::quitSplashScreen()
{
}

void RemoteServer::sendSplashScreenMessge(const QJsonObject &json)
{
    Q_UNUSED(json)
}

void RemoteServer::connectSlots()
{
}

void RemoteServer::onSplashScreenRead(const QString &msg)
{
    Q_UNUSED(msg)
}
