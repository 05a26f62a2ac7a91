#pragma once
// The media library: the one process-wide store of the user's recordings
// ("video" items) and screenshots ("screenshot" items), each list kept in its
// own list file in the user's folders. Items are shared records: the list
// model and the row widgets read and edit the same maps, and the next save of
// that list writes what they changed. Records are held by shared pointers, so
// one taken out of a list stays valid for whoever still shows it.
//
// GUI thread only; no locks.

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

using MediaItem = QVariantMap;
using MediaItemPtr = QSharedPointer<MediaItem>;
using MediaItemList = QList<MediaItemPtr>;

class DataCenter : public QObject
{
    Q_OBJECT

public:
    // Created on first use, kept until process exit.
    static DataCenter *Obj();

    // A store of its own over the current user folders, loaded at once and
    // listening on the bus like the shared one: for tests and tools (a second
    // start over the same files). The application uses Obj().
    explicit DataCenter(QObject *parent = nullptr);
    ~DataCenter() override;

    // Recomputes the user folders (SettingStore::refreshPath), creates them
    // (0700) and points both list files there. When a list file moves to a
    // folder that already holds one, that list's items join the one in
    // memory (by path, never twice the same file; an entry whose id is taken
    // gets a new one) and its file is kept aside as
    // ".old" before the next save replaces it; nothing else is reloaded. A
    // following saveAll writes the lists into the new files.
    void refreshPath();
    // Writes the list of that type ("video" or "screenshot", exactly) to its
    // list file; another text does nothing. A list that has become empty is
    // written empty, so removed items stay removed; a list that never held
    // an item leaves its file alone (it may be one that could not be read).
    // True when the file now holds the list.
    bool save(const QString &type);
    // save("video"), then save("screenshot").
    void saveAll();

    // KORInfo::USER_VIDEO_PATH + "/video_list.vz" ("/record_list.vz" in
    // embedded mode).
    QString videoListFile() const { return m_videoListFile; }
    // KORInfo::USER_PATH + "/screenshot.json".
    QString screenshotListFile() const { return m_screenshotListFile; }

    // The lists themselves, newest first, shared in place with the list
    // models; they live as long as the store. Null for another type text.
    MediaItemList *videoList() { return &m_videoList; }
    MediaItemList *screenshotList() { return &m_screenshotList; }
    MediaItemList *list(const QString &type);
    int screenshotNumber() const { return m_screenshotNumber; }
    // The first item of that type's list with that id; null when none is
    // listed (any more).
    MediaItemPtr itemById(const QString &type, const QString &id);

    // Where a path stored for an item of that type names its file, with "/"
    // separators: a bare file name lies in the folder that type of file is
    // saved in (KORInfo::USER_VIDEO_PATH for videos, the screenshot folder
    // for screenshots). Every reader of a stored path uses this one rule.
    static QString resolvedPath(const QString &type, const QString &path);

    // Adds a screenshot item unless one with exactly that path is listed.
    void add_screenshot(const QString &path, bool save, bool notify, bool marked, const QString &format);
    // SettingStore::getScreenshotPath() + "/screenshot_<local time>.<format>"
    // (".jpg" without a format), or the first free numbered form of it
    // (PrivateFile::createNew), created empty so that nothing planted at the
    // name is ever written through: fill it with PrivateFile::fillNew (or
    // the engine's image output, which replaces it). Empty when no file could
    // be created.
    QString getNewScreenshotFilename(const QString &format) const;

    // Removes the first item with that id. With deleteFile its file goes too,
    // but only a regular file of the kind that list holds (isOpenableMediaFile)
    // that lies, links resolved, right in the video or the screenshot folder,
    // neither of which may be the home or the root folder then, and is none of
    // the application's own files; any other file stays where it is, and the
    // user is told so.
    void del_item(const QString &type, const QString &id, bool deleteFile, bool notify, bool save);
    // Removes several items, then saves, announces and tells once.
    void deleteItems(const QString &type, const QStringList &ids, bool deleteFile);

    // Whether the file list may hand that path of an item of that type to
    // the desktop's opener: a regular file (links resolved) whose name and
    // target both carry a video or audio suffix ("video") or a picture suffix
    // ("screenshot").
    static bool isOpenableMediaFile(const QString &type, const QString &path);

    // Sets the display name of the item at row of that list and saves the
    // list; the file keeps its name. False when there is no such row.
    bool setItemName(const QString &type, int row, const QString &name);

    // Resets the screenshot number, imports the legacy folder's screenshots
    // and saves the screenshot list.
    void init_screenshot_data();
    void scan_old_screenshot_files();

    // How long a finished recording waits before it is listed. The recording
    // is announced as soon as the engine stopped; its file's size and dates
    // are read this much later.
    static constexpr int RecordAddDelayMs = 500;

public slots:
    // {"path": file name or path, "time": whole seconds}: listed RecordAddDelayMs later.
    void onAddRecordVideo(const QVariantMap &data);
    // Builds, stores and announces one video item; an empty map does nothing.
    void _addRecordVideo(const QVariantMap &data, bool notify);
    void onAddVideosToMaterial(const QStringList &filenames, bool hasSubtitle);
    void onAddVideoToMaterial(const QString &filename, bool hasSubtitle, bool notify);

private:
    void load();
    void loadVideoList();
    void loadScreenshotList();
    // KORInfo::USER_VIDEO_PATH with "/" separators and no trailing "/".
    static QString videoFolder();
    // The screenshot folder as the options name it; nothing is created.
    static QString screenshotFolder();
    // Canonical paths of the folders whose files a delete may remove: the
    // video and screenshot folders, never the home or the root folder.
    QStringList mediaFolders() const;
    bool isApplicationFile(const QString &path) const;
    // True when a file at that path was left in place as no media file.
    bool removeFile(const QString &type, const QString &path) const;
    void takeItem(const QString &type, const QString &id, bool deleteFile, bool notify, QStringList *leftInPlace);
    static void tellLeftInPlace(const QStringList &paths);
    // Copies a list file beside itself (path + suffix, 0600) before it is
    // first replaced; false when it could be neither copied nor moved aside.
    static bool keepAside(const QString &path, const QString &suffix);
    // Items of the new folder's list files join the lists in memory.
    void mergeVideoList();
    void mergeScreenshotList();
    static int mergeInto(const QString &type, MediaItemList &list, const QList<QVariantMap> &found);
    // Warns before a user root (or screenshot folder) others can write or own
    // is used.
    void warnAboutRoot() const;
    // A list file that is a link or not the user's own: told once per path.
    void tellLeftAlone(const QString &path, const QString &why);
    // The host application hears of new files in embedded mode.
    static void sendToHost(const QString &name, const QString &data);

    MediaItemList m_videoList;      // newest first
    MediaItemList m_screenshotList; // newest first
    // Running number of screenshot names; never lowered by removals.
    int m_screenshotNumber = 0;
    QString m_videoListFile;
    QString m_screenshotListFile;
    // Whether the list held an item at some point (loaded or added): only
    // then may an empty list replace its file.
    bool m_videoListUsed = false;
    bool m_screenshotListUsed = false;
    // The suffix of the copy kept before the next save replaces the file:
    // ".corrupt" for one that could not be read, ".old" for one whose items
    // were merged in; empty when none is due.
    QString m_videoKeepAside;
    QString m_screenshotKeepAside;
    QSet<QString> m_toldLeftAlone;
};
