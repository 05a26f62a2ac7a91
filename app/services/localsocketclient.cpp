#include "services/localsocketclient.h"

#include "services/localsockethelper.h"

#include <QDebug>
#include <QLocalSocket>

namespace {
constexpr int kConnectTimeoutMs = 1000;
} // namespace

LocalSocketClient::LocalSocketClient(const QString &serverName, QObject *parent)
    : RemoteDevice(parent)
    , m_serverName(serverName)
{
    auto *socket = new QLocalSocket(this);
    if (!LocalSocketHelper::connectToServer(socket, serverName, kConnectTimeoutMs)) {
        delete socket;
        return;
    }
    m_socket = socket;
    connect(m_socket, &QLocalSocket::readyRead, this, &LocalSocketClient::onSocketReadyRead);
    connect(m_socket, &QLocalSocket::disconnected, this, &LocalSocketClient::onSocketDisconnected);
}

LocalSocketClient::~LocalSocketClient()
{
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->disconnectFromServer();
    }
}

void LocalSocketClient::write(const QString &msg)
{
    if (!m_socket)
        return;
    sendMessage(m_socket, msg);
}

void LocalSocketClient::onSocketReadyRead()
{
    if (m_socket)
        receive(m_socket, m_readBuffer, "LocalSocketClient::onSocketReadyRead:");
}

void LocalSocketClient::onSocketDisconnected()
{
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->deleteLater();
    m_socket = nullptr;
    emit finished();
}
