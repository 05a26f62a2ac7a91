#pragma once
// A local server that checks each peer's user when the connection is
// accepted, while the descriptor is certain to be open.
//
// A client that writes its text and leaves at once (a second start handing
// over "open" or a URL) may already be gone when its connection is taken from
// the queue; its credentials can then no longer be read, but the text it sent
// is still buffered in the socket. Checking at accept time lets
// LocalSocketHelper::nextSameUserConnection hand such connections out instead
// of dropping their data. Connections of other users never enter the queue.

#include <QLocalServer>

class SameUserLocalServer : public QLocalServer
{
    Q_OBJECT
public:
    explicit SameUserLocalServer(QObject *parent = nullptr);

protected:
    void incomingConnection(quintptr socketDescriptor) override;
};
