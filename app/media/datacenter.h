#pragma once
// The media library: the one process-wide store of the user's recordings
// ("video" items) and screenshots ("screenshot" items), each list kept in its
// own list file in the user's folders. Items are shared records: the list
// model and the row widgets read and edit the same maps, and the next save of
// that list writes what they changed.
//
// GUI thread only; no locks.

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

using MediaItem = QVariantMap;
using MediaItemPtr = QSharedPointer<MediaItem>;

class DataCenter : public QObject
{
    Q_OBJECT

public:
    // Created on first use, kept until process exit.
    static DataCenter *Obj();
    ~DataCenter() override;

    // Recomputes the user folders (SettingStore::refreshPath), creates them
    // and points both list files there. Nothing is moved or reloaded: a
    // following saveAll writes the lists held in memory into the new files.
    void refreshPath();
    // Writes the list of that type ("video" or "screenshot", exactly) to its
    // list file; another text does nothing.
    void save(const QString &type);
    // save("video"), then save("screenshot").
    void saveAll();

    // KORInfo::USER_VIDEO_PATH + "/video_list.vz" ("/record_list.vz" in
    // embedded mode).
    QString videoListFile() const { return m_videoListFile; }
    // KORInfo::USER_PATH + "/screenshot.json".
    QString screenshotListFile() const { return m_screenshotListFile; }

private:
    DataCenter();

    QList<MediaItemPtr> m_videoList;      // newest first
    QList<MediaItemPtr> m_screenshotList; // newest first
    // Running number of screenshot names; never lowered by removals.
    int m_screenshotNumber = 0;
    QString m_videoListFile;
    QString m_screenshotListFile;
};
