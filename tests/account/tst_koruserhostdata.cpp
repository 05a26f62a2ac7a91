// The user's data from the embedded-mode host's shared memory: read only from
// this user's own segment under the runtime folder, never from one that
// another user planted, and never waiting long on the host's lock. The host
// is played with raw System V calls; another user by a forked child that
// switches to "nobody" (root only; skipped otherwise). The avatar the host
// names comes from the fake service.

#include "avatarpictures.h"
#include "testmain.h"
#include "testpaths.h"

#include "account/koruser.h"
#include "core/korinfo.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/hostsharedmemory.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QtTest>

#include <grp.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString kHostName = QStringLiteral("capdeck-test-hostdata");
constexpr uid_t kNobody = 65534;
constexpr int kCannotSwitch = 77;

QMutex g_logLock;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&g_logLock);
        g_log.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

QStringList takeLog()
{
    QMutexLocker locker(&g_logLock);
    const QStringList lines = g_log;
    g_log.clear();
    return lines;
}

union SemArgument {
    int val;
    semid_ds *buf;
    unsigned short *array;
};

QByteArray mapBytes(const QString &bid, const QString &headPicUrl = QString())
{
    QVariantMap map{{QStringLiteral("isLogin"), true},
                    {QStringLiteral("bid"), bid},
                    {QStringLiteral("nickName"), QStringLiteral("名字")}};
    if (!headPicUrl.isEmpty())
        map.insert(QStringLiteral("headPicUrl"), headPicUrl);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << map;
    return bytes;
}

// Runs body in a forked child as user "nobody"; only system calls happen
// there. Returns the child's exit code, kCannotSwitch when it cannot become
// that user.
int runAsNobody(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
            || ::setresuid(kNobody, kNobody, kNobody) != 0 || ::geteuid() != kNobody)
            ::_exit(kCannotSwitch);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int createSegment(key_t key, const QByteArray &bytes, int mode)
{
    const int id = ::shmget(key, size_t(bytes.size()) + 64, IPC_CREAT | IPC_EXCL | mode);
    if (id < 0)
        return -1;
    void *address = ::shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1))
        return -1;
    std::memset(address, 0, size_t(bytes.size()) + 64);
    std::memcpy(address, bytes.constData(), size_t(bytes.size()));
    ::shmdt(address);
    return id;
}

int createLock(key_t key, int value, int mode)
{
    const int id = ::semget(key, 1, IPC_CREAT | IPC_EXCL | mode);
    if (id < 0)
        return -1;
    SemArgument argument;
    argument.val = value;
    return ::semctl(id, 0, SETVAL, argument) == 0 ? id : -1;
}

} // namespace

class TestKORUserHostData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownSegmentIsApplied_data();
    void ownSegmentIsApplied();
    void nothingSharedOrElsewhere_data();
    void nothingSharedOrElsewhere();
    void heldLockIsGivenUp();
    void otherUsersObjectsAreRefused_data();
    void otherUsersObjectsAreRefused();

private:
    bool writeKeyFile();
    key_t key(int project) const;
    void resetUser();
    // The model kept its values, emitted nothing, and the log says why.
    void verifyUnchanged(QSignalSpy &changed, const QString &logged);

    CapdeckFake::ServiceServer m_server;
    QString m_keyFile;
    QList<int> m_segments;
    QList<int> m_locks;
};

void TestKORUserHostData::initTestCase()
{
    g_previous = qInstallMessageHandler(captureMessage);
    // The default avatar is read relative to the bundle's Contents.
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    const QColor orange(0xEF, 0x6C, 0x00);
    m_server.setReply(QStringLiteral("/avatar/host"),
                      CapdeckFake::Reply::text(AvatarPictures::encoded(AvatarPictures::filled(90, 120, orange), "PNG"),
                                               200, "image/png"));
    KORInfo::SingleAppSeverName = kHostName;
    m_keyFile = HostSharedMemory(kHostName).keyFile();
    QVERIFY2(!m_keyFile.isEmpty(), "no runtime folder");
    QVERIFY2(!m_keyFile.startsWith(QDir::tempPath()), qPrintable(m_keyFile));
}

void TestKORUserHostData::init()
{
    resetUser();
    takeLog();
}

void TestKORUserHostData::cleanup()
{
    for (int id : std::as_const(m_segments))
        ::shmctl(id, IPC_RMID, nullptr);
    for (int id : std::as_const(m_locks))
        ::semctl(id, 0, IPC_RMID);
    m_segments.clear();
    m_locks.clear();
    QFile::remove(m_keyFile);
}

bool TestKORUserHostData::writeKeyFile()
{
    QFile file(m_keyFile);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

key_t TestKORUserHostData::key(int project) const
{
    return ::ftok(QFile::encodeName(m_keyFile).constData(), project);
}

void TestKORUserHostData::resetUser()
{
    KORUser *user = KORUser::Obj();
    user->isLogin = false;
    user->setBid(QStringLiteral("before"));
    user->nickName = QStringLiteral("before");
}

void TestKORUserHostData::verifyUnchanged(QSignalSpy &changed, const QString &logged)
{
    QCOMPARE(changed.count(), 0);
    QCOMPARE(KORUser::Obj()->isLogin, false);
    QCOMPARE(KORUser::Obj()->bid, QStringLiteral("before"));
    QCOMPARE(KORUser::Obj()->nickName, QStringLiteral("before"));
    const QStringList log = takeLog();
    bool found = false;
    for (const QString &line : log)
        found = found || line.contains(logged);
    QVERIFY2(found, qPrintable(log.join(QLatin1Char('\n'))));
}

void TestKORUserHostData::ownSegmentIsApplied_data()
{
    QTest::addColumn<bool>("withLock");
    QTest::addColumn<bool>("withAvatar");
    QTest::newRow("no lock") << false << false;
    QTest::newRow("free lock") << true << false;
    QTest::newRow("free lock, an avatar") << true << true;
}

void TestKORUserHostData::ownSegmentIsApplied()
{
    QFETCH(bool, withLock);
    QFETCH(bool, withAvatar);
    QVERIFY(writeKeyFile());
    const QString avatar = withAvatar ? m_server.url(QStringLiteral("/avatar/host")).toString() : QString();
    const QImage before = *KORUser::Obj()->headImage;
    const int segment = createSegment(key('Q'), mapBytes(QStringLiteral("42"), avatar), 0600);
    QVERIFY2(segment >= 0, strerror(errno));
    m_segments << segment;
    int lock = -1;
    if (withLock) {
        lock = createLock(key('L'), 1, 0600);
        QVERIFY2(lock >= 0, strerror(errno));
        m_locks << lock;
    }
    QSignalSpy changed(KORUser::Obj(), &KORUser::dataChanged);
    KORUser::Obj()->updateUserDate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(KORUser::Obj()->isLogin, true);
    QCOMPARE(KORUser::Obj()->bid, QStringLiteral("42"));
    QCOMPARE(KORUser::Obj()->nickName, QStringLiteral("名字"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/avatar/host")), withAvatar ? 1 : 0);
    if (withAvatar) {
        QCOMPARE(KORUser::Obj()->headPicUrl, avatar);
        const QString faults =
            AvatarPictures::circleFaults(*KORUser::Obj()->headImage, QPoint(32, 32), QColor(0xEF, 0x6C, 0x00), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    } else {
        QCOMPARE(*KORUser::Obj()->headImage, before);
    }
    m_server.clearRequests();
    // The lock is given back for the host.
    if (withLock)
        QCOMPARE(::semctl(lock, 0, GETVAL), 1);
}

void TestKORUserHostData::nothingSharedOrElsewhere_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("no key file") << "none";
    QTest::newRow("key file without segment") << "keyfile";
    // Qt's own key lives in the shared temporary folder, where any user can
    // plant it: it is not where the host's data is looked for.
    QTest::newRow("Qt's key in the temporary folder") << "qtkey";
}

void TestKORUserHostData::nothingSharedOrElsewhere()
{
    QFETCH(QString, setup);
    QSharedMemory qtSegment(kHostName);
    if (setup == QLatin1String("keyfile"))
        QVERIFY(writeKeyFile());
    if (setup == QLatin1String("qtkey")) {
        const QByteArray bytes = mapBytes(QStringLiteral("planted"));
        QVERIFY2(qtSegment.create(int(bytes.size())), qPrintable(qtSegment.errorString()));
        qtSegment.lock();
        std::memcpy(qtSegment.data(), bytes.constData(), size_t(bytes.size()));
        qtSegment.unlock();
    }
    QSignalSpy changed(KORUser::Obj(), &KORUser::dataChanged);
    KORUser::Obj()->updateUserDate();
    verifyUnchanged(changed, QStringLiteral("共享内存绑定失败!"));
}

void TestKORUserHostData::heldLockIsGivenUp()
{
    QVERIFY(writeKeyFile());
    const int segment = createSegment(key('Q'), mapBytes(QStringLiteral("42")), 0600);
    QVERIFY2(segment >= 0, strerror(errno));
    m_segments << segment;
    const int lock = createLock(key('L'), 0, 0600);
    QVERIFY2(lock >= 0, strerror(errno));
    m_locks << lock;

    QSignalSpy changed(KORUser::Obj(), &KORUser::dataChanged);
    QElapsedTimer clock;
    clock.start();
    KORUser::Obj()->updateUserDate();
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= HostSharedMemory::LockWaitMs * 9 / 10, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
    verifyUnchanged(changed, QStringLiteral("KORUser::updateUserDate skip: the host's data was not read: "
                                            "the host held its lock for more than"));
    QCOMPARE(::semctl(lock, 0, GETVAL), 0);
}

void TestKORUserHostData::otherUsersObjectsAreRefused_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("logged");
    QTest::newRow("segment of another user") << "segment" << "the segment is not this user's (owner 65534";
    QTest::newRow("lock of another user held at 0") << "lock" << "the lock is not this user's (owner 65534";
    QTest::newRow("own segment others may write") << "writable" << "the segment is not this user's";
}

void TestKORUserHostData::otherUsersObjectsAreRefused()
{
    QFETCH(QString, planted);
    QFETCH(QString, logged);
    QVERIFY(writeKeyFile());
    const key_t segmentKey = key('Q');
    const key_t lockKey = key('L');
    const QByteArray bytes = mapBytes(QStringLiteral("planted"));

    if (planted == QLatin1String("writable")) {
        const int segment = createSegment(segmentKey, bytes, 0666);
        QVERIFY2(segment >= 0, strerror(errno));
        m_segments << segment;
    } else {
        if (::geteuid() != 0)
            QSKIP("needs root to play another user (setresuid to nobody)");
        // Keys are numbers anyone can pick; a colliding key is all another
        // user needs, no access to our runtime folder.
        const int result = runAsNobody([&]() {
            if (planted == QLatin1String("segment"))
                return createSegment(segmentKey, bytes, 0666) >= 0 ? 0 : 1;
            return createLock(lockKey, 0, 0666) >= 0 ? 0 : 1;
        });
        if (result == kCannotSwitch)
            QSKIP("cannot switch to user nobody here");
        QCOMPARE(result, 0);
        const int plantedSegment = ::shmget(segmentKey, 0, 0);
        if (plantedSegment >= 0)
            m_segments << plantedSegment;
        const int plantedLock = ::semget(lockKey, 0, 0);
        if (plantedLock >= 0)
            m_locks << plantedLock;
        if (plantedLock >= 0) {
            // Our own segment behind the other user's lock.
            const int segment = createSegment(segmentKey, mapBytes(QStringLiteral("42")), 0600);
            QVERIFY2(segment >= 0, strerror(errno));
            m_segments << segment;
        }
    }

    // Refused as it is found: a lock that is not ours is never waited on.
    QSignalSpy changed(KORUser::Obj(), &KORUser::dataChanged);
    KORUser::Obj()->updateUserDate();
    verifyUnchanged(changed, logged);
}

CAPDECK_TEST_MAIN_CORE(TestKORUserHostData)
#include "tst_koruserhostdata.moc"
