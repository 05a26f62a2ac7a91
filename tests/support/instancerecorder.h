#pragma once
// A test's stand-in for the running instance of the program: a server on a
// per-user socket name that keeps every connection's bytes, in the order of
// the connections. Uses the application's local-socket helpers: only for
// tests that link capdeck_app.

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace CapdeckTest {

class InstanceRecorder : public QObject
{
    Q_OBJECT
public:
    explicit InstanceRecorder(const QString &name, QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }
    // The bytes of the connections whose client has closed, oldest first.
    QList<QByteArray> closedConnections() const;
    // The bytes received so far on every connection, closed or not.
    QList<QByteArray> allConnections() const;
    int openConnections() const;
    // Ends the connections that are still open, from this side.
    void closeOpenConnections();
    void stop();

private:
    void onNewConnection();

    struct Connection
    {
        QLocalSocket *socket = nullptr;
        QByteArray bytes;
        bool closed = false;
    };
    QLocalServer m_server;
    QList<Connection> m_connections;
};

} // namespace CapdeckTest
