#include "tools/overlaypictures.h"

#include "core/korinfo.h"
#include "services/privatefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Copies not made again for this long belong to overlays that are gone (every
// start copies the stored ones anew).
constexpr qint64 kStaleCopySeconds = 30LL * 24 * 3600;

// The whole content of a regular file, opened without waiting (a FIFO or a
// device answers at once and is refused); false otherwise.
bool readRegularFile(const QString &path, bool followLink, QByteArray *bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0
              && st.st_size <= OverlayPictures::MaxPictureBytes;
    if (ok) {
        bytes->resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        // A file that shrank while it was read is taken as it was read.
        bytes->resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

void removeStaleCopies(const QString &folder)
{
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-kStaleCopySeconds);
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.lastModified() < limit)
            QFile::remove(file.absoluteFilePath());
    }
}
} // namespace

OverlayPictures *OverlayPictures::Obj()
{
    static OverlayPictures instance;
    return &instance;
}

OverlayPictures::OverlayPictures()
{
    m_timer.setInterval(WatchMs);
    connect(&m_timer, &QTimer::timeout, this, &OverlayPictures::onWatch);
}

QString OverlayPictures::folder()
{
    // One folder per edition: the embedded and the standalone recorder may
    // run at the same time.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + (KORInfo::IS_TOLVO ? QStringLiteral("/overlay-pictures-tidy") : QStringLiteral("/overlay-pictures"));
}

QString OverlayPictures::stampOf(const QString &original)
{
    struct stat st {};
    if (::stat(QFile::encodeName(original).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3:%4.%5:%6")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_mode)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec)
        .arg(st.st_size);
}

bool OverlayPictures::copy(const QString &original, bool followLink, const QString &copyPath)
{
    QByteArray bytes;
    if (!readRegularFile(original, followLink, &bytes)) {
        qWarning().noquote() << "OverlayPictures skip: no readable picture file at" << original;
        return false;
    }
    QString why;
    if (!PrivateFile::write(copyPath, bytes, &why)) {
        qWarning().noquote() << "OverlayPictures skip: cannot copy" << original << "to" << copyPath << why;
        return false;
    }
    return true;
}

QString OverlayPictures::copyFor(const QString &original)
{
    const QString dir = folder();
    if (!PrivateFile::makeFolder(dir)) {
        qWarning().noquote() << "OverlayPictures::copyFor skip: no folder" << dir;
        return QString();
    }
    // A cache folder that already existed may have been made by others' rules.
    const QString risk = PrivateFile::folderRisk(dir);
    if (!risk.isEmpty() && !QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning().noquote() << "OverlayPictures::copyFor skip:" << dir << risk;
        return QString();
    }
    static bool pruned = false;
    if (!pruned) {
        pruned = true;
        removeStaleCopies(dir);
    }
    const QString suffix = QFileInfo(original).suffix().toLower();
    const QByteArray key = QCryptographicHash::hash(QFileInfo(original).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(32);
    const QString copyPath = dir + QLatin1Char('/') + QString::fromLatin1(key)
                             + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString stamp = stampOf(original);
    // The picture the user chose may be a link of theirs; one that becomes a
    // link later is somebody else's doing.
    const bool link = QFileInfo(original).isSymLink();
    if (!copy(original, link, copyPath))
        return QString();
    m_watched.insert(original, {copyPath, stamp, link});
    if (!m_timer.isActive())
        m_timer.start();
    return copyPath;
}

QSize OverlayPictures::pictureSize(const QString &original) const
{
    const auto found = m_watched.constFind(original);
    if (found == m_watched.constEnd())
        return QSize();
    return QImageReader(found->copy).size();
}

void OverlayPictures::onWatch()
{
    for (auto it = m_watched.begin(); it != m_watched.end(); ++it) {
        const QString stamp = stampOf(it.key());
        if (stamp.isEmpty() || stamp == it->stamp)
            continue;
        // Looked at once per change: a FIFO or a half-written file waits for
        // its next change, and the copy stays as it was meanwhile.
        it->stamp = stamp;
        if (copy(it.key(), it->followLink, it->copy))
            qInfo().noquote() << "OverlayPictures the picture changed, copied again:" << it.key();
    }
}
