#pragma once
// Client end of a local-socket message channel (framing: RemoteDevice).
//
// The constructor connects once, waiting up to 1000 ms. Without a connection,
// or when the server runs as another user, the object stays inert for its
// whole life: write does nothing and no signal is ever emitted.

#include "services/remotedevice.h"

class QLocalSocket;

class LocalSocketClient : public RemoteDevice
{
    Q_OBJECT
public:
    LocalSocketClient(const QString &serverName, QObject *parent = nullptr);
    ~LocalSocketClient() override;

    // Blocks up to 30000 ms while the bytes are written.
    void write(const QString &msg) override;

public slots:
    void onSocketReadyRead();
    void onSocketDisconnected();

private:
    QLocalSocket *m_socket = nullptr; // set only while connected
    QString m_serverName;
    QByteArray m_readBuffer; // received text that does not yet end in a separator
};
