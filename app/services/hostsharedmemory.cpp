#include "services/hostsharedmemory.h"

#include "services/localsockethelper.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSegmentProject = 'Q';
constexpr int kLockProject = 'L';

// The fourth argument of semctl, which the caller declares.
union SemArgument {
    int val;
    semid_ds *buf;
    unsigned short *array;
};

// Owner and creator are this user, and neither group nor others may write.
bool isOurs(const ipc_perm &perm)
{
    const uid_t me = ::geteuid();
    return perm.uid == me && perm.cuid == me && (perm.mode & 0022) == 0;
}

QString permText(const ipc_perm &perm)
{
    return QStringLiteral("owner %1, creator %2, mode %3")
        .arg(perm.uid)
        .arg(perm.cuid)
        .arg(QString::number(perm.mode & 0777, 8));
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The lock, taken for at most LockWaitMs; released by its destructor.
class LockHolder
{
public:
    explicit LockHolder(int id)
        : m_id(id)
    {
    }
    ~LockHolder()
    {
        if (m_taken) {
            sembuf give = {0, 1, SEM_UNDO};
            ::semop(m_id, &give, 1);
        }
    }
    // 0 when taken, EAGAIN after the wait, another errno on failure.
    int take(int waitMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qint64 left = waitMs - clock.elapsed();
            if (left <= 0)
                return EAGAIN;
            timespec wait = {time_t(left / 1000), long((left % 1000) * 1000000)};
            sembuf take = {0, -1, SEM_UNDO};
            if (::semtimedop(m_id, &take, 1, &wait) == 0) {
                m_taken = true;
                return 0;
            }
            if (errno != EINTR)
                return errno;
        }
    }

private:
    int m_id;
    bool m_taken = false;
};

} // namespace

HostSharedMemory::HostSharedMemory(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

QString HostSharedMemory::keyFile() const
{
    if (m_name.isEmpty() || m_name.startsWith(QLatin1Char('/')))
        return QString();
    const QString socket = LocalSocketHelper::socketPath(m_name);
    return socket.isEmpty() ? QString() : socket + QStringLiteral(".shm");
}

HostSharedMemory::Result HostSharedMemory::read(QByteArray *content, QString *reason) const
{
    content->clear();
    reason->clear();
    const QString path = keyFile();
    if (path.isEmpty()) {
        *reason = QStringLiteral("no key file for the name (no runtime folder, or not a plain name)");
        return Result::Failed;
    }
    const QByteArray nativePath = QFile::encodeName(path);

    // The key file itself: a link or another user's file would let someone
    // else choose the key.
    struct stat info = {};
    if (::lstat(nativePath.constData(), &info) != 0) {
        *reason = QStringLiteral("no key file");
        return Result::Missing;
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        *reason = QStringLiteral("the key file is not a file of this user");
        return Result::Refused;
    }

    const key_t segmentKey = ::ftok(nativePath.constData(), kSegmentProject);
    const key_t lockKey = ::ftok(nativePath.constData(), kLockProject);
    if (segmentKey == key_t(-1) || lockKey == key_t(-1)) {
        *reason = QStringLiteral("no key: ") + errnoText(errno);
        return Result::Failed;
    }

    const int segment = ::shmget(segmentKey, 0, 0);
    if (segment < 0) {
        if (errno == ENOENT) {
            *reason = QStringLiteral("no segment");
            return Result::Missing;
        }
        *reason = QStringLiteral("segment not reachable: ") + errnoText(errno);
        return errno == EACCES ? Result::Refused : Result::Failed;
    }
    // Checked on the id, which names this one segment for as long as it
    // exists: whoever made it cannot swap it for another behind our back.
    shmid_ds segmentInfo = {};
    if (::shmctl(segment, IPC_STAT, &segmentInfo) != 0) {
        *reason = QStringLiteral("segment not readable: ") + errnoText(errno);
        return Result::Failed;
    }
    if (!isOurs(segmentInfo.shm_perm)) {
        *reason =
            QStringLiteral("the segment is not this user's (") + permText(segmentInfo.shm_perm) + QLatin1Char(')');
        return Result::Refused;
    }

    // A host without a lock is read as it stands; someone else's lock is
    // refused, and ours is waited for a bounded time only.
    const int lock = ::semget(lockKey, 0, 0);
    if (lock < 0 && errno != ENOENT) {
        *reason = QStringLiteral("lock not reachable: ") + errnoText(errno);
        return errno == EACCES ? Result::Refused : Result::Failed;
    }
    LockHolder holder(lock);
    if (lock >= 0) {
        semid_ds lockInfo = {};
        SemArgument argument;
        argument.buf = &lockInfo;
        if (::semctl(lock, 0, IPC_STAT, argument) != 0) {
            *reason = QStringLiteral("lock not readable: ") + errnoText(errno);
            return Result::Failed;
        }
        if (!isOurs(lockInfo.sem_perm)) {
            *reason = QStringLiteral("the lock is not this user's (") + permText(lockInfo.sem_perm) + QLatin1Char(')');
            return Result::Refused;
        }
        const int taken = holder.take(LockWaitMs);
        if (taken == EAGAIN) {
            *reason = QStringLiteral("the host held its lock for more than %1 ms").arg(LockWaitMs);
            return Result::Busy;
        }
        if (taken != 0) {
            *reason = QStringLiteral("lock failed: ") + errnoText(taken);
            return Result::Failed;
        }
    }

    void *address = ::shmat(segment, nullptr, SHM_RDONLY);
    if (address == reinterpret_cast<void *>(-1)) {
        *reason = QStringLiteral("attach failed: ") + errnoText(errno);
        return Result::Failed;
    }
    *content = QByteArray(static_cast<const char *>(address), qsizetype(segmentInfo.shm_segsz));
    ::shmdt(address);
    return Result::Read;
}
