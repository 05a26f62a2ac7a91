#include "services/privatefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Copies aside never go past this many numbered names.
constexpr int kMaxAsideNumber = 1000;
constexpr int kPrivateFileMode = 0600;
constexpr int kPrivateFolderMode = 0700;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Usable or Refused, for what an lstat or fstat gave.
PrivateFile::State judge(const struct stat &st, QString *why)
{
    QString reason;
    if (S_ISLNK(st.st_mode))
        reason = QCoreApplication::translate("PrivateFile", "它是一个链接");
    else if (!S_ISREG(st.st_mode))
        reason = QCoreApplication::translate("PrivateFile", "它不是普通文件");
    else if (st.st_uid != ::geteuid())
        reason = QCoreApplication::translate("PrivateFile", "它属于另一个用户");
    if (reason.isEmpty())
        return PrivateFile::State::Usable;
    if (why)
        *why = reason;
    return PrivateFile::State::Refused;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// "<base>-n.<ext>", the extension being what follows the name's last dot.
QString numberedName(const QString &path, int n)
{
    if (n == 0)
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > slash + 1;
    return (hasExtension ? path.left(dot) : path) + QStringLiteral("-%1").arg(n)
           + (hasExtension ? path.mid(dot) : QString());
}

// A regular, empty file of ours, by lstat.
bool isUnfilled(const QString &path, struct stat *st)
{
    return ::lstat(native(path).constData(), st) == 0 && S_ISREG(st->st_mode) && st->st_size == 0
           && st->st_uid == ::geteuid();
}

bool readAll(int fd, QByteArray *bytes)
{
    bytes->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes->append(buffer, n);
    }
}

// Opens a file of ours for reading; -1 with the state in *state otherwise.
int openOwn(const QString &path, PrivateFile::State *state, QString *why)
{
    // O_NONBLOCK: a FIFO planted at the path must not hang the open.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            *state = PrivateFile::State::Missing;
        } else if (errno == ELOOP) {
            *state = PrivateFile::State::Refused;
            if (why)
                *why = QCoreApplication::translate("PrivateFile", "它是一个链接");
        } else {
            *state = PrivateFile::State::Failed;
            if (why)
                *why = QString::fromLocal8Bit(std::strerror(errno));
        }
        return -1;
    }
    struct stat st {};
    *state = ::fstat(fd, &st) == 0 ? judge(st, why) : PrivateFile::State::Failed;
    if (*state != PrivateFile::State::Usable) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

PrivateFile::State PrivateFile::inspect(const QString &path, QString *why)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return State::Missing;
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return State::Failed;
    }
    return judge(st, why);
}

PrivateFile::State PrivateFile::read(const QString &path, QByteArray *bytes, QString *why)
{
    bytes->clear();
    State state = State::Failed;
    const int fd = openOwn(path, &state, why);
    if (fd < 0)
        return state;
    const bool ok = readAll(fd, bytes);
    ::close(fd);
    if (!ok) {
        bytes->clear();
        qWarning() << "PrivateFile::read cannot read" << path << std::strerror(errno);
        return State::Failed;
    }
    return State::Usable;
}

bool PrivateFile::write(const QString &path, const QByteArray &bytes, QString *why)
{
    const State state = inspect(path, why);
    if (state == State::Refused || state == State::Failed) {
        qWarning() << "PrivateFile::write skip: left alone" << path << (why ? *why : QString());
        return false;
    }
    // mkostemp creates the file 0600 with O_EXCL: nothing planted under the
    // temporary name is ever opened.
    QByteArray temporary = native(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        qWarning() << "PrivateFile::write cannot create a file beside" << path << std::strerror(errno);
        return false;
    }
    ::fchmod(fd, kPrivateFileMode);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), native(path).constData()) == 0;
    if (!ok) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        qWarning() << "PrivateFile::write failed, the previous file is kept:" << path << std::strerror(errno);
        ::unlink(temporary.constData());
    }
    return ok;
}

QString PrivateFile::keepAside(const QString &path, const QString &suffix)
{
    State state = State::Failed;
    QString why;
    const int source = openOwn(path, &state, &why);
    if (source < 0) {
        if (state != State::Missing)
            qWarning() << "PrivateFile::keepAside skip: left alone" << path << why;
        return QString();
    }
    QByteArray bytes;
    const bool read = readAll(source, &bytes);
    ::close(source);
    if (!read) {
        qWarning() << "PrivateFile::keepAside cannot read" << path;
        return QString();
    }
    for (int n = 1; n <= kMaxAsideNumber; ++n) {
        const QString aside = path + suffix + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        const int fd = ::open(native(aside).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kPrivateFileMode);
        if (fd < 0 && errno == EEXIST)
            continue; // an earlier copy (or anything planted there) stays
        if (fd < 0)
            break;
        const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
        if (::close(fd) == 0 && ok)
            return aside;
        ::unlink(native(aside).constData());
        break;
    }
    qWarning() << "PrivateFile::keepAside cannot copy" << path << std::strerror(errno);
    return QString();
}

QString PrivateFile::setAside(const QString &path, const QString &suffix)
{
    if (inspect(path) != State::Usable)
        return QString();
    const QString copy = keepAside(path, suffix);
    if (!copy.isEmpty())
        return copy;
    QString free = path + suffix;
    for (int n = 2; inspect(free) != State::Missing && n <= kMaxAsideNumber; ++n)
        free = path + suffix + QStringLiteral(".%1").arg(n);
    if (inspect(free) == State::Missing && ::rename(native(path).constData(), native(free).constData()) == 0)
        return free;
    return QString();
}

bool PrivateFile::makeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (const QString &part : parts) {
        prefix += QLatin1Char('/') + part;
        const QByteArray name = native(prefix);
        if (::mkdir(name.constData(), kPrivateFolderMode) == 0)
            ::chmod(name.constData(), kPrivateFolderMode); // whatever the umask left
    }
    struct stat st {};
    const bool made = ::stat(native(clean).constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!made)
        qWarning() << "PrivateFile::makeFolder cannot create" << clean << std::strerror(errno);
    return made;
}

PrivateFile::State PrivateFile::prepare(const QString &path, QString *why)
{
    int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    kPrivateFileMode);
    if (fd >= 0) {
        ::close(fd);
        return State::Usable;
    }
    State state = State::Failed;
    fd = openOwn(path, &state, why);
    if (fd < 0)
        return state;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && ::fchmod(fd, st.st_mode & 0700) == 0;
    ::close(fd);
    return ok ? State::Usable : State::Failed;
}

QString PrivateFile::createNew(const QString &path)
{
    constexpr int kUserFileMode = 0666; // less the umask: a file the user keeps
    for (int n = 0; n <= kMaxAsideNumber; ++n) {
        const QString candidate = numberedName(path, n);
        const int fd = ::open(native(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kUserFileMode);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            break;
    }
    qWarning() << "PrivateFile::createNew cannot create a file at or beside" << path << std::strerror(errno);
    return QString();
}

bool PrivateFile::fillNew(const QString &path, const QByteArray &bytes)
{
    struct stat st {};
    if (!isUnfilled(path, &st)) {
        qWarning() << "PrivateFile::fillNew skip: no longer the empty file made for it, left alone:" << path;
        return false;
    }
    QByteArray temporary = native(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        qWarning() << "PrivateFile::fillNew cannot create a file beside" << path << std::strerror(errno);
        return false;
    }
    ::fchmod(fd, st.st_mode & 07777);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), native(path).constData()) == 0;
    if (!ok) {
        qWarning() << "PrivateFile::fillNew cannot write" << path << std::strerror(errno);
        ::unlink(temporary.constData());
    }
    return ok;
}

void PrivateFile::dropUnfilled(const QString &path)
{
    struct stat st {};
    if (isUnfilled(path, &st))
        ::unlink(native(path).constData());
}

bool PrivateFile::isFilled(const QString &path)
{
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0
           && st.st_uid == ::geteuid();
}

QString PrivateFile::folderRisk(const QString &folder)
{
    struct stat st {};
    if (folder.isEmpty() || ::stat(native(folder).constData(), &st) != 0)
        return QString();
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("PrivateFile", "属于另一个用户");
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("PrivateFile", "可被其他用户写入");
    return QString();
}
