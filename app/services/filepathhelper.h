#pragma once

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>

// How the application's paths are put together: joining with "/", names
// relative to the executable, numbered free file names, and the names of the
// resource images, list files and cache folders.
//
// Every name is computed at the moment of the call from the current KORInfo
// folder statics, so a moved save folder is followed at once. Names create
// nothing unless their comment says so.
class FilePathHelper : public QObject
{
    Q_OBJECT
public:
    // Created on the first call (which makes sure the application data folder
    // exists) and kept until the process ends.
    static FilePathHelper *Obj();

    // Parts joined with "/", then every backslash made "/"; nothing else is
    // normalised (doubled slashes stay).
    static QString join(QList<QString> parts);
    // The name joined to the folder of the running executable.
    static QString getAbsFilePath(QString name);
    // Creates the folder that holds the file, with its parents, when missing.
    static void mkpathIfNeedByFilename(QString filePath);

    // The base name (up to its first dot) without a trailing "(n)", and n
    // through count (0 when there is none or it does not parse).
    static QString getFilenameCount(QString filePath, int *count = nullptr);
    // A free numbered path stem(n).suffix in the same folder, n above every
    // number the folder already uses for that stem (compared case-insensitively).
    static QString buildFilenameInc(QString filePath);

    const QFileInfo &localImageMaterialsFile() const;
    // These two create the "user_data" folder under KORInfo::PATH when missing.
    QString prologueListFilePath();
    QString titleListFilePath();

    static QString listItemDefaultBackground();
    static QString defaultMusicBackground();
    static QString defaultSoundBackground();
    static QString onlineMaterialListFilename();
    static QString onlineVideoListFilename();
    static QString onlinePhotoListFilename();
    static QString onlineMusicListFilename();
    static QString localSoundListFilename();
    static QString localTransitionListFilename();
    static QString localFilterListFilename();
    static QString localTextListFilename();
    static QString localTextPresetFilename();
    static QString local3DTextListFilename();
    static QString local3DTextPresetFilename();
    static QString localVideoListFilename();
    static QString localMusicListFilename();
    static QString localPhotoListFilename();
    static QString localProjectListFilename();
    static QString exportedProjectListFilename();
    static QString uploadedProjectListFilename();
    static QString exportCacheParamsFilename();
    // Relative to the working folder (the bundle's Contents).
    static QString localAudioFilterFilename();
    static QString localFontFilename();
    static QString voiceToTextCachePath();
    static QString defaultUserIconFilename();

private:
    FilePathHelper();

    // root (KORInfo::PATH when empty), then folder (created when missing),
    // then file.
    QString _joinAndMakePath(const QString &folder, const QString &file, const QString &root);

    QFileInfo m_imageMaterialsFile;
};
