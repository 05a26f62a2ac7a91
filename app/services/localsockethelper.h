#pragma once
// Where local sockets live and who may talk through them.
//
// Every local-socket name of the application (instance channel, host link,
// key display, web-page process, message channels) is a bare name that
// resolves to a socket file in the user's runtime folder, a folder only the
// user can enter. Servers listen with QLocalServer::UserAccessOption, and both
// ends refuse a peer whose process runs as another user (SO_PEERCRED), so a
// socket file planted or reached by someone else carries no messages.

#include <QString>

class QLocalServer;
class QLocalSocket;

class LocalSocketHelper
{
public:
    // $XDG_RUNTIME_DIR, else Qt's runtime location; empty when neither is usable.
    static QString runtimeDir();

    // The socket file for a name: runtimeDir() + "/" + name. A name that is
    // already such a path is returned as it is. Empty for an empty name, a name
    // holding "/" elsewhere, "." or "..", or when there is no runtime folder.
    static QString socketPath(const QString &name);

    // Listens under the name with user-only access. A socket file left behind
    // by a process that died is replaced. False when the server is not listening.
    static bool listen(QLocalServer *server, const QString &name);

    // Connects the socket read-write to the named server, waits up to msecs and
    // checks the server's user. On any failure the socket is aborted and false
    // is returned, so the caller never exchanges data with a refused peer.
    static bool connectToServer(QLocalSocket *socket, const QString &name, int msecs);

    // The next pending connection of the server whose peer runs as this user;
    // connections of other users are logged, closed and deleted. Null when none
    // is left. The socket is a child of the server, as nextPendingConnection gives it.
    // A SameUserLocalServer checked its peers on accept: its connections are
    // all handed out, also those whose peer has closed after writing.
    static QLocalSocket *nextSameUserConnection(QLocalServer *server);

    // Whether the process at the other end of a connected socket runs as this
    // process's effective user. False when the credentials cannot be read.
    static bool isSameUserPeer(const QLocalSocket *socket);
    static bool isSameUserPeer(qintptr fd);

    // The effective user id of the peer of a connected Unix socket.
    static bool peerUid(qintptr fd, uint *uid);
};
