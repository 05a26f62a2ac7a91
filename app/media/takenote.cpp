#include "media/takenote.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "media/datacenter.h"
#include "services/privatefile.h"
#include "services/usernotice.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

const QString kVideo = QStringLiteral("video");

// What names one take whatever the list calls it: its folder and base name
// (an audio-only take is listed as the MP3 made of its file).
QString takeKey(const QString &path)
{
    const QFileInfo info(path);
    return QDir::cleanPath(info.absolutePath()) + QLatin1Char('/') + info.completeBaseName();
}

bool writeTakes(const QStringList &takes)
{
    const QString file = TakeNote::noteFile();
    if (takes.isEmpty()) {
        if (PrivateFile::inspect(file) != PrivateFile::State::Usable)
            return true;
        if (QFile::remove(file))
            return true;
        qWarning().noquote() << "TakeNote::remove cannot remove" << file;
        return false;
    }
    PrivateFile::makeFolder(QFileInfo(file).absolutePath());
    QString why;
    // A JSON array: a path may hold any character, a line break too.
    if (PrivateFile::write(file, QJsonDocument(QJsonArray::fromStringList(takes)).toJson(QJsonDocument::Compact), &why))
        return true;
    qWarning().noquote() << "TakeNote::writeTakes cannot write" << file << why;
    return false;
}

// Only what a take can be: a regular file (not a link to one) of a media
// kind, right in the video folder the takes are written to. The note is a
// file of ours, but whatever it names is listed and probed, and a path to
// anything else (a key, a document) must not become a library item.
bool isTakeFile(const QString &path)
{
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile() || !DataCenter::isOpenableMediaFile(kVideo, path))
        return false;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString videoFolder = QFileInfo(KORInfo::USER_VIDEO_PATH).canonicalFilePath();
    return !folder.isEmpty() && folder == videoFolder;
}

bool isListed(DataCenter *library, const QString &path)
{
    const QString wanted = QDir::cleanPath(path);
    for (const MediaItemPtr &item : std::as_const(*library->videoList())) {
        const QString listed = DataCenter::resolvedPath(kVideo, item->value(QStringLiteral("path")).toString());
        if (QDir::cleanPath(listed) == wanted)
            return true;
    }
    return false;
}

} // namespace

QString TakeNote::noteFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/take.note");
}

QStringList TakeNote::takes()
{
    QByteArray bytes;
    if (PrivateFile::read(noteFile(), &bytes) != PrivateFile::State::Usable)
        return {};
    QStringList paths;
    for (const QJsonValue &value : QJsonDocument::fromJson(bytes).array()) {
        // Only absolute paths were ever noted; anything else is no take.
        const QString path = value.toString();
        if (QDir::isAbsolutePath(path) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

bool TakeNote::add(const QString &takePath)
{
    QStringList paths = takes();
    if (!paths.contains(takePath))
        paths << takePath;
    return writeTakes(paths);
}

void TakeNote::remove(const QString &listedPath)
{
    const QStringList paths = takes();
    if (paths.isEmpty())
        return;
    const QString key = takeKey(listedPath);
    QStringList kept;
    for (const QString &path : paths)
        if (takeKey(path) != key)
            kept << path;
    if (kept.size() != paths.size())
        writeTakes(kept);
}

QStringList TakeNote::recover(DataCenter *library)
{
    const QStringList paths = takes();
    if (paths.isEmpty())
        return {};
    QStringList recovered;
    QStringList done;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (!isTakeFile(path)) {
            qWarning().noquote() << "TakeNote::recover skip: no media file of the video folder:" << path;
            done << path;
            continue;
        }
        if (file.size() == 0) {
            qInfo().noquote() << "TakeNote::recover skip: no recorded data in" << path;
            done << path;
            continue;
        }
        if (isListed(library, path)) {
            qInfo().noquote() << "TakeNote::recover skip: already listed" << path;
            done << path;
            continue;
        }
        qInfo().noquote() << "TakeNote::recover listing the take of an earlier run" << path;
        library->onAddVideoToMaterial(path, false, false);
        if (isListed(library, path))
            recovered << path;
    }
    // A take listed with its list file written has left the note already; one
    // listed in memory only stays noted until a list file holds it.
    QStringList kept = takes();
    for (const QString &path : std::as_const(done))
        kept.removeAll(path);
    writeTakes(kept);
    if (recovered.isEmpty())
        return recovered;
    emit GlobalSignal::g->UpdateRecordVideoListSignal(kVideo);
    QStringList names;
    for (const QString &path : std::as_const(recovered))
        names << QDir::toNativeSeparators(path);
    UserNotice::tell(QCoreApplication::translate("TakeNote", "上次录制未正常结束，录制的文件已加入列表：\n%1")
                         .arg(names.join(QLatin1Char('\n'))));
    return recovered;
}
