#include "services/filepathhelper.h"

#include "services/privatefile.h"

#include "core/korinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// How many numbered names buildFilenameInc tries before it gives up looking
// for a free one.
constexpr qint64 kFilenameSearchLimit = 100000;

QString numberedName(const QString &stem, qint64 number, const QString &suffix)
{
    // The multi-argument arg() substitutes all at once, so a "%1" inside a
    // file name is not taken for a placeholder.
    return QStringLiteral("%1(%2).%3").arg(stem, QString::number(number), suffix);
}
} // namespace

FilePathHelper *FilePathHelper::Obj()
{
    // Never deleted: callers may ask for names until the very end of the process.
    static FilePathHelper *const instance = new FilePathHelper();
    return instance;
}

FilePathHelper::FilePathHelper()
    : m_imageMaterialsFile(KORInfo::RESOURCE_PATH + QStringLiteral("/image_materials") + QStringLiteral("/image_data.json"))
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // It holds the settings: the user's alone when made here.
    if (!appData.isEmpty() && !QDir(appData).exists() && !PrivateFile::makeFolder(appData))
        qWarning() << "FilePathHelper::FilePathHelper skip: cannot create" << appData;
}

QString FilePathHelper::join(QList<QString> parts)
{
    return parts.join(QLatin1Char('/')).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString FilePathHelper::getAbsFilePath(QString name)
{
    return join({QCoreApplication::applicationDirPath(), name});
}

void FilePathHelper::mkpathIfNeedByFilename(QString filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qWarning() << "FilePathHelper::mkpathIfNeedByFilename skip: cannot create" << folder;
}

QString FilePathHelper::getFilenameCount(QString filePath, int *count)
{
    const QString base = QFileInfo(filePath).baseName();
    const qsizetype open = base.lastIndexOf(QLatin1Char('('));
    const qsizetype close = base.lastIndexOf(QLatin1Char(')'));

    QString result = base;
    int number = 0;
    if (open > 0 && close > open + 1 && close == base.size() - 1) {
        result = base.left(open);
        bool ok = false;
        const int parsed = base.mid(open + 1, close - open - 1).toInt(&ok, 10);
        number = ok ? parsed : 0;
    }
    if (count)
        *count = number;
    return result;
}

QString FilePathHelper::buildFilenameInc(QString filePath)
{
    if (filePath.isEmpty())
        return QString();

    const QFileInfo info(filePath);
    const QString folder = info.absolutePath();
    const QString baseName = info.baseName();
    const QString suffix = info.suffix();
    int count = 0;
    const QString stem = getFilenameCount(filePath, &count);
    qint64 highest = count;

    const QDir dir(folder);
    if (dir.exists()) {
        const QStringList entries = dir.entryList(QDir::Files | QDir::NoSymLinks);
        qDebug() << "FilePathHelper::buildFilenameInc all files" << entries;
        const QString lowerStem = stem.toLower();
        for (const QString &entry : entries) {
            const QString entryPath = join({folder, entry});
            if (!QFileInfo(entryPath).baseName().toLower().startsWith(lowerStem))
                continue;
            int entryCount = 0;
            getFilenameCount(entryPath, &entryCount);
            highest = qMax<qint64>(highest, entryCount);
        }
    }
    if (highest < 0)
        highest = 0;

    for (qint64 i = 1; i <= kFilenameSearchLimit; ++i) {
        const QString candidate = join({folder, numberedName(stem, highest + i, suffix)});
        if (!QFile::exists(candidate))
            return candidate;
    }
    return join({folder, numberedName(baseName, highest + 1, suffix)});
}

const QFileInfo &FilePathHelper::localImageMaterialsFile() const
{
    return m_imageMaterialsFile;
}

QString FilePathHelper::prologueListFilePath()
{
    return _joinAndMakePath(QStringLiteral("user_data"), QStringLiteral("prologue_data.vz"), QString());
}

QString FilePathHelper::titleListFilePath()
{
    return _joinAndMakePath(QStringLiteral("user_data"), QStringLiteral("text_data.vz"), QString());
}

QString FilePathHelper::_joinAndMakePath(const QString &folder, const QString &file, const QString &root)
{
    QString result = root.isEmpty() ? KORInfo::PATH : root;
    if (!folder.isEmpty()) {
        result = join({result, folder});
        if (!QDir(result).exists() && !QDir().mkpath(result))
            qWarning() << "FilePathHelper::_joinAndMakePath skip: cannot create" << result;
    }
    if (!file.isEmpty())
        result = join({result, file});
    return result;
}

QString FilePathHelper::listItemDefaultBackground()
{
    return QStringLiteral("%1/component/tolvo_bg.png").arg(KORInfo::RESOURCE_PATH_BLUE);
}

QString FilePathHelper::defaultMusicBackground()
{
    return QStringLiteral("%1/component/music_thumb.png").arg(KORInfo::RESOURCE_PATH_BLUE);
}

QString FilePathHelper::defaultSoundBackground()
{
    return QStringLiteral("%1/component/sound_thumb.png").arg(KORInfo::RESOURCE_PATH_BLUE);
}

QString FilePathHelper::onlineMaterialListFilename()
{
    return KORInfo::USER_MATERIAL_PATH + QStringLiteral("/online_material.vz");
}

QString FilePathHelper::onlineVideoListFilename()
{
    return KORInfo::USER_VIDEO_PATH + QStringLiteral("/net_video_list.vz");
}

QString FilePathHelper::onlinePhotoListFilename()
{
    return KORInfo::USER_PHOTO_PATH + QStringLiteral("/net_photo_data.vz");
}

QString FilePathHelper::onlineMusicListFilename()
{
    return KORInfo::USER_MUSIC_PATH + QStringLiteral("/net_music_list.vz");
}

QString FilePathHelper::localSoundListFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/sounds.xml");
}

QString FilePathHelper::localTransitionListFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/transition_data.xml");
}

QString FilePathHelper::localFilterListFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/filter_data.xml");
}

QString FilePathHelper::localTextListFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/text_data.xml");
}

QString FilePathHelper::localTextPresetFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/dynamic_text_config.xml");
}

QString FilePathHelper::local3DTextListFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/text_3d_data.xml");
}

QString FilePathHelper::local3DTextPresetFilename()
{
    return KORInfo::RESOURCE_PATH + QStringLiteral("/dynamic_text_3d_config.xml");
}

QString FilePathHelper::localVideoListFilename()
{
    return KORInfo::USER_VIDEO_PATH + QStringLiteral("/video_list.vz");
}

QString FilePathHelper::localMusicListFilename()
{
    return KORInfo::USER_MUSIC_PATH + QStringLiteral("/music_list.vz");
}

QString FilePathHelper::localPhotoListFilename()
{
    return KORInfo::USER_PHOTO_PATH + QStringLiteral("/photo_list.vz");
}

QString FilePathHelper::localProjectListFilename()
{
    qDebug() << "FilePathHelper::localProjectListFilename" << KORInfo::USER_PROJECT_PATH;
    return KORInfo::USER_PROJECT_PATH + QStringLiteral("/local/localproject_list.vz");
}

QString FilePathHelper::exportedProjectListFilename()
{
    return KORInfo::USER_PROJECT_PATH + QStringLiteral("/local/exported_project_list.vz");
}

QString FilePathHelper::uploadedProjectListFilename()
{
    return KORInfo::USER_PROJECT_PATH + QStringLiteral("/upload/uploadproject_list.vz");
}

QString FilePathHelper::exportCacheParamsFilename()
{
    return KORInfo::USER_PROJECT_PATH + QStringLiteral("/upload/cache_list.vz");
}

QString FilePathHelper::localAudioFilterFilename()
{
    return QStringLiteral("resources/filter_data.json");
}

QString FilePathHelper::localFontFilename()
{
    return QStringLiteral("resources/text_size.xml");
}

QString FilePathHelper::voiceToTextCachePath()
{
    return KORInfo::UESR_TEMP_PATH + QStringLiteral("/voice_to_text");
}

QString FilePathHelper::defaultUserIconFilename()
{
    return QStringLiteral("resources/user/default_user_icon.png");
}
