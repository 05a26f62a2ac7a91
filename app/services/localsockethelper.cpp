#include "services/localsockethelper.h"

#include "services/sameuserlocalserver.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

QString LocalSocketHelper::runtimeDir()
{
    const QString env = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!env.isEmpty()) {
        const QFileInfo info(env);
        // A runtime folder of another user would let that user see and replace
        // our sockets; Qt's own runtime location checks and repairs this case.
        if (info.isDir() && info.ownerId() == uint(::geteuid()))
            return QDir::cleanPath(info.absoluteFilePath());
        qWarning() << "LocalSocketHelper::runtimeDir skip: XDG_RUNTIME_DIR" << env
                   << "is not a folder of this user";
    }
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        qWarning() << "LocalSocketHelper::runtimeDir: no runtime folder";
    return dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

QString LocalSocketHelper::socketPath(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString dir = runtimeDir();
    if (dir.isEmpty())
        return QString();
    if (name.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(name);
        if (QDir::cleanPath(info.absolutePath()) == dir && !info.fileName().isEmpty()
            && info.fileName() != QLatin1String(".."))
            return QDir::cleanPath(name);
        qWarning() << "LocalSocketHelper::socketPath refused: outside the runtime folder:" << name;
        return QString();
    }
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) {
        qWarning() << "LocalSocketHelper::socketPath refused: not a plain name:" << name;
        return QString();
    }
    return dir + QLatin1Char('/') + name;
}

bool LocalSocketHelper::listen(QLocalServer *server, const QString &name)
{
    const QString path = socketPath(name);
    if (path.isEmpty())
        return false;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(path))
        return true;
    // With access options Qt binds in a private folder and renames over the
    // final name, so a stale file rarely gets here; a plain bind still can.
    if (server->serverError() == QAbstractSocket::AddressInUseError) {
        qInfo() << "LocalSocketHelper::listen remove stale socket" << path;
        QLocalServer::removeServer(path);
        if (server->listen(path))
            return true;
    }
    qWarning() << "LocalSocketHelper::listen failed:" << path << server->errorString();
    return false;
}

bool LocalSocketHelper::connectToServer(QLocalSocket *socket, const QString &name, int msecs)
{
    const QString path = socketPath(name);
    if (path.isEmpty())
        return false;
    socket->connectToServer(path, QIODevice::ReadWrite);
    if (!socket->waitForConnected(msecs)) {
        socket->abort();
        return false;
    }
    if (!isSameUserPeer(socket)) {
        qWarning() << "LocalSocketHelper::connectToServer refused: server" << path
                   << "runs as another user";
        socket->abort();
        return false;
    }
    return true;
}

QLocalSocket *LocalSocketHelper::nextSameUserConnection(QLocalServer *server)
{
    // A server that checked its peers on accept holds nothing else: a peer
    // that has closed meanwhile still left its text in the socket.
    const bool checkedOnAccept = qobject_cast<SameUserLocalServer *>(server) != nullptr;
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        if (checkedOnAccept || isSameUserPeer(socket))
            return socket;
        // A connection that waited in the queue may have been closed by its
        // peer meanwhile; it can never be served.
        if (socket->state() != QLocalSocket::ConnectedState)
            qInfo() << "LocalSocketHelper::nextSameUserConnection skip: the peer has gone on"
                    << server->fullServerName();
        else
            qWarning() << "LocalSocketHelper::nextSameUserConnection refused: a peer of another user on"
                       << server->fullServerName();
        socket->abort();
        socket->deleteLater();
    }
    return nullptr;
}

bool LocalSocketHelper::isSameUserPeer(const QLocalSocket *socket)
{
    return socket && socket->state() == QLocalSocket::ConnectedState
           && isSameUserPeer(socket->socketDescriptor());
}

bool LocalSocketHelper::isSameUserPeer(qintptr fd)
{
    uint uid = 0;
    return peerUid(fd, &uid) && uid == uint(::geteuid());
}

bool LocalSocketHelper::peerUid(qintptr fd, uint *uid)
{
    if (fd < 0)
        return false;
    struct ucred cred = {};
    socklen_t len = sizeof(cred);
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    *uid = uint(cred.uid);
    return true;
}
