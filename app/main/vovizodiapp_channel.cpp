#include "main/vovizodiapp.h"

// The instance channel and the parent link.

#include "core/korinfo.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/sameuserlocalserver.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>

bool VovizodiApp::listen()
{
    if (!KORInfo::IS_TOLVO) {
        instanceServer = new SameUserLocalServer(this);
        if (!LocalSocketHelper::listen(instanceServer, KORInfo::SingleAppSeverName))
            qWarning() << "VovizodiApp::listen skip: no instance channel:" << instanceServer->errorString();
        else
            connect(instanceServer, &QLocalServer::newConnection, this, &VovizodiApp::onNewConnection);
        return true;
    }

    auto *socket = new QLocalSocket(this);
    if (!LocalSocketHelper::connectToServer(socket, KORInfo::SingleAppSeverName, 1000)) {
        qWarning() << "VovizodiApp::listen skip: host application not reachable";
        return false;
    }
    hostSocket = socket;
    // The greeting is the one text of the link that is sent bare.
    hostSocket->write("tolvo_new_vovizodi");
    hostSocket->flush();
    hostSocket->waitForBytesWritten(30000);
    connect(hostSocket, &QLocalSocket::readyRead, this, &VovizodiApp::onKORSocketReadyRead);
    connect(hostSocket, &QLocalSocket::disconnected, this, &VovizodiApp::onKORSocketDisconnected);
    sendMessageToKOR(QStringLiteral("message_get_unsupport_project_1_text"));
    sendMessageToKOR(QStringLiteral("message_get_unsupport_project_2_text_tip"));
    return true;
}

void VovizodiApp::sendMessageToKOR(const QString &msg, const QString &data)
{
    if (!hostSocket)
        return;
    const QString text = data.isEmpty() ? msg : msg + QLatin1Char(' ') + data;
    hostSocket->write(RemoteDevice::encodeMessage(text));
    hostSocket->flush();
}
