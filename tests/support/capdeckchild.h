#pragma once
// The built capdeck executable run as a child of a test, for the process
// modes, and what the child shows on the X display (found through xdotool by
// its process id). Chromium inside QtWebEngine renders in software in the
// child, and without its sandbox only when the test runs as root.
// Uses the application's local-socket helpers: only for tests that link
// capdeck_app.

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include "testwaits.h"

class QLocalSocket;

namespace CapdeckTest {

// Starts Contents/MacOS/capdeck with args in workDir, both output channels
// merged; the process is a child of parent.
QProcess *startCapdeck(QObject *parent, const QStringList &args, const QString &workDir,
                       QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
// The same for the executable of a bundle the test made (the program reads
// its files from its own bundle, never from the working folder).
QProcess *startCapdeckAt(QObject *parent, const QString &program, const QStringList &args, const QString &workDir,
                         QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
// Waits for the child's end while the caller's event loop keeps running;
// the exit code, -99 after a crash, -100 when it was still running (then it
// is killed).
int waitForExit(QProcess *process, QString *output, int timeoutMs = 60000);

// Runs xdotool with an argument list; its standard output, trimmed.
QString xdotool(const QStringList &args, bool *ok = nullptr);
// The geometry of an X window, by its id as xdotool prints it; empty when
// there is no such window.
QRect windowGeometry(const QString &windowId);
// The geometry of the child's visible top-level window; empty when it shows
// none.
QRect visibleWindowOf(qint64 pid);
// A real pointer click (XTest) at a point of the screen.
void clickAt(const QPoint &at);

// A test's stand-in for the running instance: a server on a per-user socket
// name that keeps every connection's bytes, in the order of the connections.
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
