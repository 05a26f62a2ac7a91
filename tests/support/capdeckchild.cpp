#include "capdeckchild.h"

#include "testpaths.h"

#include "services/localsockethelper.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QMap>
#include <QTest>

#include <unistd.h>

namespace CapdeckTest {

QProcess *startCapdeck(QObject *parent, const QStringList &args, const QString &workDir, QProcessEnvironment env)
{
    return startCapdeckAt(parent, bundleDir() + QStringLiteral("/MacOS/capdeck"), args, workDir, env);
}

QProcess *startCapdeckAt(QObject *parent, const QString &program, const QStringList &args, const QString &workDir,
                         QProcessEnvironment env)
{
    auto *process = new QProcess(parent);
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    if (::geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --disable-gpu-compositing"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(workDir);
    process->start(program, args);
    return process;
}

int waitForExit(QProcess *process, QString *output, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (process->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(30000);
        output->append(QString::fromUtf8(process->readAll()));
        return -100;
    }
    output->append(QString::fromUtf8(process->readAll()));
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -99;
}

QString xdotool(const QStringList &args, bool *ok)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QRect windowGeometry(const QString &windowId)
{
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
    QMap<QString, int> values;
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QStringList kv = line.split(QLatin1Char('='));
        if (kv.size() == 2)
            values.insert(kv.at(0), kv.at(1).toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

QRect visibleWindowOf(qint64 pid)
{
    bool ok = false;
    const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(pid)},
                                &ok);
    if (!ok || ids.isEmpty())
        return QRect();
    // The last match is the newest window (Qt's hidden helper windows are
    // never visible).
    return windowGeometry(ids.split(QLatin1Char('\n')).last());
}

void clickAt(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    // The hover state first, as a user's pointer gives it.
    QTest::qWait(200);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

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
