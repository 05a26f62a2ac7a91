#include "services/localsocketclient.h"
#include "services/localsockethelper.h"
#include "services/localsocketserver.h"

#include "testmain.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QList<QString> allMessages(const QSignalSpy &spy)
{
    QList<QString> all;
    for (const QList<QVariant> &args : spy)
        all += args.at(0).value<QList<QString>>();
    return all;
}

// Reads what a raw socket receives until it holds `size` bytes.
QByteArray readBytes(QLocalSocket &socket, qsizetype size)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (got.size() < size && timer.elapsed() < 20000) {
        if (socket.bytesAvailable() == 0)
            socket.waitForReadyRead(200);
        got += socket.readAll();
        QCoreApplication::processEvents();
    }
    return got;
}

sockaddr_un unixAddress(const QByteArray &path)
{
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(qMin(path.size(), qsizetype(sizeof(addr.sun_path) - 1))));
    return addr;
}

// Binds a Unix socket at path; the caller listens or closes it.
int bindRaw(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un addr = unixAddress(path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A socket file that nobody listens on, as a crashed process leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = bindRaw(path.toLocal8Bit());
    if (fd < 0)
        return false;
    ::close(fd);
    return QFileInfo(path).exists();
}

int connectRaw(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un addr = unixAddress(path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Child exit codes of the other-user peers.
enum ChildResult { ChildCannotSwitch = 77, ChildSawEof = 0, ChildGotData = 3, ChildFailed = 4 };

int waitChild(pid_t pid);

// Runs body in a forked child that runs as user "nobody" but keeps
// CAP_DAC_OVERRIDE, so it reaches this entry's private runtime folder the way
// any process of that user would reach an unprotected one. body gets a pipe to
// write one byte on once it is ready, and its result is the child's exit code.
// Returns the child's pid once it is ready, 0 when this process cannot start a
// child as another user (not root), -1 on failure. Only system calls are made
// in the child.
pid_t startAsOtherUser(const std::function<int(int ready)> &body)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t nobody = 65534;
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2] = {};
        caps[0].effective = caps[0].permitted = 1u << CAP_DAC_OVERRIDE;
        if (::prctl(PR_SET_KEEPCAPS, 1) != 0 || ::setgroups(0, nullptr) != 0
            || ::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0
            || ::syscall(SYS_capset, &header, caps) != 0 || ::geteuid() != nobody) {
            (void)!::write(ready[1], "S", 1);
            ::_exit(ChildCannotSwitch);
        }
        ::_exit(body(ready[1]));
    }
    char c = 0;
    pollfd p = {ready[0], POLLIN, 0};
    const bool answered = pid > 0 && ::poll(&p, 1, 20000) == 1 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    if (pid > 0 && (!answered || c == 'S')) {
        waitChild(pid);
        return answered ? 0 : -1;
    }
    return pid;
}

int waitChild(pid_t pid)
{
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -2;
}

} // namespace

class TstLocalSocket : public QObject
{
    Q_OBJECT

private:
    QString m_runtime;

    // A raw peer connected to the server and already served by it.
    static bool connectServedRaw(LocalSocketServer &server, QSignalSpy &spy, QLocalSocket &raw)
    {
        if (!LocalSocketHelper::connectToServer(&raw, server.serverName(), 10000))
            return false;
        raw.write("hello\n\t");
        raw.waitForBytesWritten(10000);
        QElapsedTimer timer;
        timer.start();
        while (spy.count() == 0 && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return allMessages(spy) == QList<QString>{QStringLiteral("hello")};
    }

private slots:
    void initTestCase()
    {
        m_runtime = LocalSocketHelper::runtimeDir();
        QVERIFY(!m_runtime.isEmpty());
        // testenv gives every entry a runtime folder of its own.
        QCOMPARE(m_runtime, QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    }

    void encodeMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("plain") << QStringLiteral("hello") << QByteArray("hello\n\t");
        QTest::newRow("unreserved kept") << QStringLiteral("aZ09-._~") << QByteArray("aZ09-._~\n\t");
        QTest::newRow("space") << QStringLiteral("a b") << QByteArray("a%20b\n\t");
        QTest::newRow("separator inside") << QStringLiteral("x\n\ty") << QByteArray("x%0A%09y\n\t");
        QTest::newRow("percent") << QStringLiteral("100%") << QByteArray("100%25\n\t");
        QTest::newRow("line breaks") << QStringLiteral("a\r\nb") << QByteArray("a%0D%0Ab\n\t");
        QTest::newRow("chinese") << QStringLiteral("录屏") << QByteArray("%E5%BD%95%E5%B1%8F\n\t");
        QTest::newRow("json") << QStringLiteral("{\"task\":1}") << QByteArray("%7B%22task%22%3A1%7D\n\t");
    }
    void encodeMessage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, wire);
        QCOMPARE(RemoteDevice::encodeMessage(text), wire);
        QByteArray buffer = wire;
        QCOMPARE(RemoteDevice::takeMessages(buffer), QList<QString>{text});
        QVERIFY(buffer.isEmpty());
    }

    void takeMessages_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<QString>>("messages");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("two in one") << QByteArray("a\n\tb\n\t") << QList<QString>{"a", "b"} << QByteArray();
        QTest::newRow("incomplete tail") << QByteArray("a\n\tbc") << QList<QString>{"a"} << QByteArray("bc");
        QTest::newRow("nothing complete") << QByteArray("abc") << QList<QString>{} << QByteArray("abc");
        QTest::newRow("half separator") << QByteArray("abc\n") << QList<QString>{} << QByteArray("abc\n");
        QTest::newRow("empty at start") << QByteArray("\n\ta\n\t") << QList<QString>{"a"} << QByteArray();
        QTest::newRow("empty between") << QByteArray("a\n\t\n\t\n\tb\n\tc")
                                       << QList<QString>{"a", "b"} << QByteArray("c");
        QTest::newRow("only separators") << QByteArray("\n\t\n\t") << QList<QString>{} << QByteArray();
        QTest::newRow("raw line feed before separator") << QByteArray("a\n\n\t") << QList<QString>{"a\n"}
                                                        << QByteArray();
        QTest::newRow("empty buffer") << QByteArray() << QList<QString>{} << QByteArray();
    }
    void takeMessages()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<QString>, messages);
        QFETCH(QByteArray, rest);
        QCOMPARE(RemoteDevice::takeMessages(buffer), messages);
        QCOMPARE(buffer, rest);
    }

    // A channel that stays open past an overflow: the rest of the dropped
    // message is no message of its own, whatever reads it comes in.
    void overflowSkipsToSeparator_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QString>>("messages");
        const QByteArray over(RemoteDevice::MaxPendingBytes + 1, 'x');
        QTest::newRow("rest in the next read") << QList<QByteArray>{over, "changeUserPath%20%2Fevil\n\tok\n\t"}
                                               << QList<QString>{"ok"};
        QTest::newRow("rest over several reads")
            << QList<QByteArray>{over, "yyy", QByteArray(1000, 'y'), "y\n\t", "ok\n\t"} << QList<QString>{"ok"};
        QTest::newRow("separator split by the drop")
            << QList<QByteArray>{QByteArray(RemoteDevice::MaxPendingBytes, 'x') + "\n", "\tok\n\t"}
            << QList<QString>{"ok"};
        QTest::newRow("messages before the overflow stay")
            << QList<QByteArray>{"a\n\t" + over, "rest\n\tb\n\t"} << QList<QString>{"a", "b"};
        QTest::newRow("two overflows") << QList<QByteArray>{over, "r\n\t" + over, "r2\n\tok\n\t"}
                                       << QList<QString>{"ok"};
    }
    void overflowSkipsToSeparator()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QString>, messages);
        QByteArray buffer;
        bool skipping = false;
        QList<QString> taken;
        qsizetype droppedTotal = 0;
        for (const QByteArray &read : reads) {
            buffer.append(read);
            qsizetype dropped = 0;
            taken += RemoteDevice::takeMessages(buffer, skipping, &dropped);
            droppedTotal += dropped;
            QVERIFY(buffer.size() <= RemoteDevice::MaxPendingBytes);
        }
        QCOMPARE(taken, messages);
        QVERIFY(!skipping);
        QVERIFY(buffer.isEmpty());
        QVERIFY(droppedTotal > RemoteDevice::MaxPendingBytes);
    }

    void socketPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // "@" stands for the runtime folder
        QTest::newRow("plain name") << QStringLiteral("dozedozuvud") << QStringLiteral("@/dozedozuvud");
        QTest::newRow("already resolved") << QStringLiteral("@/pindo") << QStringLiteral("@/pindo");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("sub folder") << QStringLiteral("a/b") << QString();
        QTest::newRow("parent") << QStringLiteral("..") << QString();
        QTest::newRow("escaping path") << QStringLiteral("@/../x") << QString();
        QTest::newRow("other folder") << QStringLiteral("/tmp/x") << QString();
    }
    void socketPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        name.replace(QLatin1Char('@'), m_runtime);
        expected.replace(QLatin1Char('@'), m_runtime);
        QCOMPARE(LocalSocketHelper::socketPath(name), expected);
    }

    void serverListensPrivatelyInRuntimeFolder()
    {
        LocalSocketServer server;
        QVERIFY(QRegularExpression(QStringLiteral("^LocalSocketServer\\d{7}$")).match(server.serverName()).hasMatch());
        const QFileInfo info(m_runtime + QLatin1Char('/') + server.serverName());
        QVERIFY(info.exists());
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void staleSocketFileIsReplaced()
    {
        const QString name = QStringLiteral("stale-test");
        const QString path = LocalSocketHelper::socketPath(name);
        QVERIFY(makeStaleSocket(path));

        // A client of the dead server fails at once and stays inert.
        QElapsedTimer timer;
        timer.start();
        LocalSocketClient early(name);
        QSignalSpy earlyFinished(&early, &RemoteDevice::finished);
        QVERIFY(timer.elapsed() < 3000);

        QLocalServer server;
        QVERIFY(LocalSocketHelper::listen(&server, name));
        LocalSocketClient client(name);
        QSignalSpy received(&client, &RemoteDevice::readFinished);
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 20000);
        QLocalSocket *peer = LocalSocketHelper::nextSameUserConnection(&server);
        QVERIFY(peer);
        peer->write(RemoteDevice::encodeMessage(QStringLiteral("alive")));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(received), QList<QString>{QStringLiteral("alive")}, 20000);
        QCOMPARE(earlyFinished.count(), 0);
    }

    void missingServerLeavesClientInert()
    {
        QElapsedTimer timer;
        timer.start();
        LocalSocketClient client(QStringLiteral("nobody-listens-here"));
        QVERIFY2(timer.elapsed() < 3000, "the client must give up within about a second");
        QSignalSpy received(&client, &RemoteDevice::readFinished);
        QSignalSpy finished(&client, &RemoteDevice::finished);
        client.write(QStringLiteral("lost"));
        QCoreApplication::processEvents();
        QCOMPARE(received.count(), 0);
        QCOMPARE(finished.count(), 0);
    }

    void wireBytesBothWays()
    {
        // Client to server, seen as bytes by a raw server.
        QLocalServer rawServer;
        QVERIFY(LocalSocketHelper::listen(&rawServer, QStringLiteral("raw-peer")));
        LocalSocketClient client(QStringLiteral("raw-peer"));
        QTRY_VERIFY_WITH_TIMEOUT(rawServer.hasPendingConnections(), 20000);
        QLocalSocket *rawPeer = LocalSocketHelper::nextSameUserConnection(&rawServer);
        QVERIFY(rawPeer);
        client.write(QStringLiteral("a b\n\t%录"));
        const QByteArray toServer("a%20b%0A%09%25%E5%BD%95\n\t");
        QCOMPARE(readBytes(*rawPeer, toServer.size()), toServer);

        // Server to client, seen by a raw client.
        LocalSocketServer server;
        QSignalSpy served(&server, &RemoteDevice::readFinished);
        QLocalSocket rawClient;
        QVERIFY(connectServedRaw(server, served, rawClient));
        server.write(QStringLiteral("{\"k\":\"中\"}"));
        const QByteArray toClient("%7B%22k%22%3A%22%E4%B8%AD%22%7D\n\t");
        QCOMPARE(readBytes(rawClient, toClient.size()), toClient);
    }

    void textsArriveUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("separator") << QStringLiteral("a\n\tb");
        QTest::newRow("percent signs") << QStringLiteral("%%41%2");
        QTest::newRow("line breaks and tabs") << QStringLiteral("line1\nline2\r\n\tend\n");
        QTest::newRow("chinese") << QStringLiteral("开始录制 —— 完成");
        QTest::newRow("emoji") << QStringLiteral("😀 ok");
        QTest::newRow("indented json") << QStringLiteral("{\n    \"task\": \"load\",\n    \"url\": \"a?b=1&c=%20\"\n}\n");
    }
    void textsArriveUnchanged()
    {
        QFETCH(QString, text);
        LocalSocketServer server;
        QSignalSpy serverGot(&server, &RemoteDevice::readFinished);
        LocalSocketClient client(server.serverName());
        QSignalSpy clientGot(&client, &RemoteDevice::readFinished);

        client.write(text);
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(serverGot), QList<QString>{text}, 20000);
        server.write(text);
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(clientGot), QList<QString>{text}, 20000);
    }

    void severalMessagesInOneRead()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QLocalSocket raw;
        QVERIFY(connectServedRaw(server, got, raw));

        raw.write("one\n\ttwo%20\n\t\n\tthree\n\t");
        QVERIFY(raw.waitForBytesWritten(10000));
        QVERIFY(server.waitForReadyRead(20000));
        QCOMPARE(got.count(), 2);
        QCOMPARE(got.at(1).at(0).value<QList<QString>>(),
                 (QList<QString>{QStringLiteral("one"), QStringLiteral("two "), QStringLiteral("three")}));
    }

    void messageSplitAcrossReads_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("inside the text") << QByteArray("ab") << QByteArray("c\n\t");
        QTest::newRow("inside an escape") << QByteArray("ab%E5%B") << QByteArray("D%95c\n\t");
        QTest::newRow("inside the separator") << QByteArray("abc\n") << QByteArray("\t");
    }
    void messageSplitAcrossReads()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QLocalSocket raw;
        QVERIFY(connectServedRaw(server, got, raw));

        raw.write(first);
        QVERIFY(raw.waitForBytesWritten(10000));
        QVERIFY(server.waitForReadyRead(20000));
        QCOMPARE(got.count(), 1); // a read that completes nothing emits nothing

        raw.write(second);
        QVERIFY(raw.waitForBytesWritten(10000));
        QVERIFY(server.waitForReadyRead(20000));
        QCOMPARE(got.count(), 2);
        const QString expected = QString::fromUtf8(QByteArray::fromPercentEncoding((first + second).chopped(2)));
        QCOMPARE(got.at(1).at(0).value<QList<QString>>(), QList<QString>{expected});
    }

    void writesQueuedUntilClientConnects()
    {
        LocalSocketServer server;
        server.write(QStringLiteral("first"));
        server.write(QStringLiteral("second\n\tline"));
        server.write(QStringLiteral("第三"));

        LocalSocketClient client(server.serverName());
        QSignalSpy got(&client, &RemoteDevice::readFinished);
        const QList<QString> expected{QStringLiteral("first"), QStringLiteral("second\n\tline"),
                                      QStringLiteral("第三")};
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got), expected, 20000);

        // With a client connected nothing is queued any more.
        server.write(QStringLiteral("live"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got).size(), 4, 20000);
        QCOMPARE(allMessages(got).last(), QStringLiteral("live"));
    }

    void secondClientWaitsForTheFirst()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QSignalSpy serverFinished(&server, &RemoteDevice::finished);

        auto *first = new LocalSocketClient(server.serverName());
        first->write(QStringLiteral("from first"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got), QList<QString>{QStringLiteral("from first")}, 20000);

        LocalSocketClient second(server.serverName());
        QSignalSpy secondGot(&second, &RemoteDevice::readFinished);
        second.write(QStringLiteral("from second"));
        first->write(QStringLiteral("first again"));
        server.write(QStringLiteral("to the served client"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got).size(), 2, 20000);
        QCOMPARE(allMessages(got).last(), QStringLiteral("first again"));
        QCOMPARE(secondGot.count(), 0);

        // The first leaves; the waiting connection is served at the next
        // connection notice, and gets the messages written in between.
        delete first;
        QTRY_COMPARE_WITH_TIMEOUT(serverFinished.count(), 1, 20000);
        server.write(QStringLiteral("queued"));
        LocalSocketClient third(server.serverName());
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got).size(), 3, 20000);
        QCOMPARE(allMessages(got).last(), QStringLiteral("from second"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(secondGot), QList<QString>{QStringLiteral("queued")}, 20000);
    }

    void waitingClientThatLeftIsSkipped()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QSignalSpy finished(&server, &RemoteDevice::finished);
        auto *first = new LocalSocketClient(server.serverName());
        first->write(QStringLiteral("first"));
        QTRY_COMPARE_WITH_TIMEOUT(got.count(), 1, 20000);
        {
            LocalSocketClient leaver(server.serverName());
            QCoreApplication::processEvents();
        }
        delete first;
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

        LocalSocketClient next(server.serverName());
        next.write(QStringLiteral("next"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got), (QList<QString>{QStringLiteral("first"), QStringLiteral("next")}),
                                  20000);
    }

    void unfinishedMessageDoesNotReachNextClient()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QSignalSpy finished(&server, &RemoteDevice::finished);
        {
            QLocalSocket raw;
            QVERIFY(connectServedRaw(server, got, raw));
            raw.write("half a mess");
            QVERIFY(raw.waitForBytesWritten(10000));
            QVERIFY(server.waitForReadyRead(20000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        LocalSocketClient next(server.serverName());
        next.write(QStringLiteral("whole"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got).size(), 2, 20000);
        QCOMPARE(allMessages(got).last(), QStringLiteral("whole"));
    }

    void finishedWhenPeerGoes()
    {
        auto *server = new LocalSocketServer;
        LocalSocketClient client(server->serverName());
        QSignalSpy clientFinished(&client, &RemoteDevice::finished);
        QSignalSpy serverGot(server, &RemoteDevice::readFinished);
        client.write(QStringLiteral("hi"));
        QTRY_COMPARE_WITH_TIMEOUT(serverGot.count(), 1, 20000);
        delete server;
        QTRY_COMPARE_WITH_TIMEOUT(clientFinished.count(), 1, 20000);
        client.write(QStringLiteral("nobody hears this")); // inert now, must not crash
        QCoreApplication::processEvents();
        QCOMPARE(clientFinished.count(), 1);
    }

    void peerWithoutSeparatorIsDropped()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QSignalSpy finished(&server, &RemoteDevice::finished);
        QLocalSocket raw;
        QVERIFY(connectServedRaw(server, got, raw));
        QSignalSpy rawGone(&raw, &QLocalSocket::disconnected);

        const QByteArray chunk(1024 * 1024, 'x');
        raw.write("last words\n\t");
        for (qsizetype sent = 0; sent <= RemoteDevice::MaxPendingBytes; sent += chunk.size())
            raw.write(chunk);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(rawGone.count(), 1, 60000);
        QCOMPARE(allMessages(got), (QList<QString>{QStringLiteral("hello"), QStringLiteral("last words")}));

        // The server serves the next client as usual.
        LocalSocketClient next(server.serverName());
        next.write(QStringLiteral("next"));
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(got).last(), QStringLiteral("next"), 20000);
    }

    void peerUidOfConnectedSockets()
    {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        uint uid = 12345;
        QVERIFY(LocalSocketHelper::peerUid(pair[0], &uid));
        QCOMPARE(uid, uint(::geteuid()));
        QVERIFY(LocalSocketHelper::isSameUserPeer(pair[1]));
        ::close(pair[0]);
        ::close(pair[1]);

        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        QVERIFY(!LocalSocketHelper::isSameUserPeer(pipeFds[0])); // not a socket: no credentials
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        QVERIFY(!LocalSocketHelper::isSameUserPeer(qintptr(-1)));
        QVERIFY(!LocalSocketHelper::isSameUserPeer(static_cast<const QLocalSocket *>(nullptr)));
    }

    void serverRefusesPeerOfOtherUser()
    {
        LocalSocketServer server;
        QSignalSpy got(&server, &RemoteDevice::readFinished);
        QSignalSpy finished(&server, &RemoteDevice::finished);
        server.write(QStringLiteral("for my own user only"));
        const QByteArray path = LocalSocketHelper::socketPath(server.serverName()).toLocal8Bit();

        const pid_t pid = startAsOtherUser([&](int ready) {
            const int fd = connectRaw(path);
            if (fd < 0)
                return int(ChildFailed);
            (void)!::send(fd, "intruder\n\t", 10, MSG_NOSIGNAL);
            (void)!::write(ready, "R", 1);
            char buf[256];
            const ssize_t n = ::read(fd, buf, sizeof(buf)); // 0 once the server hangs up
            return n <= 0 ? int(ChildSawEof) : int(ChildGotData);
        });
        if (pid == 0)
            QSKIP("this process cannot run a child as another user (needs root)");
        QVERIFY(pid > 0);
        QCOMPARE(waitChild(pid), int(ChildSawEof));
        QCOMPARE(got.count(), 0);
        QCOMPARE(finished.count(), 0);

        // The queued message still waits for a client of our own user.
        LocalSocketClient own(server.serverName());
        QSignalSpy ownGot(&own, &RemoteDevice::readFinished);
        QTRY_COMPARE_WITH_TIMEOUT(allMessages(ownGot), QList<QString>{QStringLiteral("for my own user only")},
                                  20000);
    }

    void clientRefusesServerOfOtherUser()
    {
        const QString name = QStringLiteral("foreign-server");
        const QByteArray path = LocalSocketHelper::socketPath(name).toLocal8Bit();
        const pid_t pid = startAsOtherUser([&](int ready) {
            const int fd = bindRaw(path);
            if (fd < 0 || ::listen(fd, 4) != 0)
                return int(ChildFailed);
            (void)!::write(ready, "R", 1);
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0)
                return int(ChildFailed);
            (void)!::send(peer, "bait\n\t", 6, MSG_NOSIGNAL);
            char buf[256];
            const ssize_t n = ::read(peer, buf, sizeof(buf));
            ::unlink(path.constData());
            return n <= 0 ? int(ChildSawEof) : int(ChildGotData);
        });
        if (pid == 0)
            QSKIP("this process cannot run a child as another user (needs root)");
        QVERIFY(pid > 0);

        LocalSocketClient client(name);
        QSignalSpy got(&client, &RemoteDevice::readFinished);
        QSignalSpy finished(&client, &RemoteDevice::finished);
        client.write(QStringLiteral("secret for my own user"));
        QCOMPARE(waitChild(pid), int(ChildSawEof));
        QCoreApplication::processEvents();
        QCOMPARE(got.count(), 0);
        QCOMPARE(finished.count(), 0);
    }
};

CAPDECK_TEST_MAIN_CORE(TstLocalSocket)
#include "tst_localsocket.moc"
