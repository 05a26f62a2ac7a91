#pragma once
// Server end of a local-socket message channel (framing: RemoteDevice).
//
// Serves one client at a time under a name of its own, which the owner hands
// to the peer process. Messages written while no client is connected are kept,
// without limit, and sent in order as soon as the next client connects.

#include "services/remotedevice.h"

class QLocalServer;
class QLocalSocket;

class LocalSocketServer : public RemoteDevice
{
    Q_OBJECT
public:
    explicit LocalSocketServer(QObject *parent = nullptr);
    ~LocalSocketServer() override;

    // "LocalSocketServer" + the local time "mmsszzz" at construction.
    QString serverName() const { return m_serverName; }

    // Waits on the connected client for incoming data and reads it; false when
    // no client is connected or nothing arrived in time.
    bool waitForReadyRead(int msecs);

public slots:
    // Blocks up to 30000 ms while the bytes are written to a connected client.
    void write(const QString &msg) override;

    void onNewConnection();
    void onSocketReadyRead();
    void onSocketDisconnected();

private:
    QLocalServer *m_server = nullptr;
    QLocalSocket *m_client = nullptr;
    QString m_serverName;
    QByteArray m_readBuffer;
    QList<QString> m_pendingMessages; // unencoded, oldest first
};
