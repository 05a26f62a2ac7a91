#include "services/sameuserlocalserver.h"

#include "services/localsockethelper.h"

#include <QDebug>

#include <unistd.h>

SameUserLocalServer::SameUserLocalServer(QObject *parent)
    : QLocalServer(parent)
{
}

void SameUserLocalServer::incomingConnection(quintptr socketDescriptor)
{
    if (!LocalSocketHelper::isSameUserPeer(qintptr(socketDescriptor))) {
        qWarning() << "SameUserLocalServer::incomingConnection refused: a peer of another user on"
                   << fullServerName();
        ::close(int(socketDescriptor));
        return;
    }
    QLocalServer::incomingConnection(socketDescriptor);
}
