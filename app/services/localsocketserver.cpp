#include "services/localsocketserver.h"

#include "services/localsockethelper.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTime>

LocalSocketServer::LocalSocketServer(QObject *parent)
    : RemoteDevice(parent)
    , m_server(new QLocalServer(this))
    , m_serverName(QStringLiteral("LocalSocketServer")
                   + QTime::currentTime().toString(QStringLiteral("mmsszzz")))
{
    connect(m_server, &QLocalServer::newConnection, this, &LocalSocketServer::onNewConnection);
    LocalSocketHelper::listen(m_server, m_serverName);
}

LocalSocketServer::~LocalSocketServer()
{
    if (m_client) {
        disconnect(m_client, nullptr, this, nullptr);
        m_client->disconnectFromServer();
    }
    m_server->close();
}

bool LocalSocketServer::waitForReadyRead(int msecs)
{
    return m_client && m_client->waitForReadyRead(msecs);
}

void LocalSocketServer::write(const QString &msg)
{
    if (!m_client) {
        m_pendingMessages.append(msg);
        return;
    }
    sendMessage(m_client, msg);
}

void LocalSocketServer::onNewConnection()
{
    // One client at a time: later connections wait in the server's queue and
    // are taken at a new-connection notice after this client has gone.
    if (m_client)
        return;
    QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(m_server);
    if (!socket)
        return;
    m_client = socket;
    connect(m_client, &QLocalSocket::readyRead, this, &LocalSocketServer::onSocketReadyRead);
    connect(m_client, &QLocalSocket::disconnected, this, &LocalSocketServer::onSocketDisconnected);

    const QList<QString> pending = m_pendingMessages;
    m_pendingMessages.clear();
    for (const QString &msg : pending)
        write(msg);
    // A connection that waited behind another client may have sent its
    // messages already; they sit in the socket and no readyRead will follow.
    if (m_client && m_client->bytesAvailable() > 0)
        onSocketReadyRead();
}

void LocalSocketServer::onSocketReadyRead()
{
    if (m_client)
        receive(m_client, m_readBuffer, "LocalSocketServer::onSocketReadyRead:");
}

void LocalSocketServer::onSocketDisconnected()
{
    if (!m_client)
        return;
    disconnect(m_client, nullptr, this, nullptr);
    m_client->deleteLater();
    m_client = nullptr;
    // An unfinished message of this client must not run into the first
    // message of the next one.
    m_readBuffer.clear();
    emit finished();
}
