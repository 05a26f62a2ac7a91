#include "instancerecorder.h"

#include "services/localsockethelper.h"

#include <QLocalSocket>

namespace CapdeckTest {

InstanceRecorder::InstanceRecorder(const QString &name, QObject *parent)
    : QObject(parent)
{
    LocalSocketHelper::listen(&m_server, name);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceRecorder::onNewConnection);
}

void InstanceRecorder::onNewConnection()
{
    while (QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(&m_server)) {
        const int index = int(m_connections.size());
        m_connections.append({socket, socket->readAll(), false});
        connect(socket, &QLocalSocket::readyRead, this,
                [this, index] { m_connections[index].bytes += m_connections[index].socket->readAll(); });
        auto ended = [this, index] {
            Connection &c = m_connections[index];
            if (c.closed)
                return;
            c.bytes += c.socket->readAll();
            c.closed = true;
        };
        connect(socket, &QLocalSocket::disconnected, this, ended);
        if (socket->state() != QLocalSocket::ConnectedState)
            ended();
    }
}

QList<QByteArray> InstanceRecorder::closedConnections() const
{
    QList<QByteArray> list;
    for (const Connection &c : m_connections)
        if (c.closed)
            list.append(c.bytes);
    return list;
}

QList<QByteArray> InstanceRecorder::allConnections() const
{
    QList<QByteArray> list;
    for (const Connection &c : m_connections)
        list.append(c.bytes);
    return list;
}

int InstanceRecorder::openConnections() const
{
    int open = 0;
    for (const Connection &c : m_connections)
        open += c.closed ? 0 : 1;
    return open;
}

void InstanceRecorder::closeOpenConnections()
{
    for (Connection &c : m_connections)
        if (!c.closed)
            c.socket->disconnectFromServer();
}

void InstanceRecorder::stop()
{
    closeOpenConnections();
    m_server.close();
}

} // namespace CapdeckTest
