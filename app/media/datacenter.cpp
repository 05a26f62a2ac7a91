#include "media/datacenter.h"

#include "core/korinfo.h"
#include "core/settingstore.h"

#include <QDebug>
#include <QDir>

DataCenter *DataCenter::Obj()
{
    static DataCenter instance;
    return &instance;
}

DataCenter::DataCenter() : QObject(nullptr)
{
    m_screenshotNumber = 0;
    refreshPath();
}

DataCenter::~DataCenter() = default;

void DataCenter::refreshPath()
{
    SettingStore::Obj()->refreshPath();
    for (const QString &folder : {KORInfo::USER_VIDEO_PATH, KORInfo::USER_PATH}) {
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            qWarning() << "DataCenter::refreshPath cannot create" << folder;
    }
    m_videoListFile = KORInfo::USER_VIDEO_PATH
                      + (KORInfo::IS_TOLVO ? QStringLiteral("/record_list.vz") : QStringLiteral("/video_list.vz"));
    m_screenshotListFile = KORInfo::USER_PATH + QStringLiteral("/screenshot.json");
}

void DataCenter::save(const QString &type)
{
    const QList<MediaItemPtr> *list = nullptr;
    if (type == QStringLiteral("video"))
        list = &m_videoList;
    else if (type == QStringLiteral("screenshot"))
        list = &m_screenshotList;
    else
        return;
    // A list file is written only while its list holds an item, as earlier
    // versions did: an empty list never replaces a file that could not be
    // read at start.
    if (list->isEmpty()) {
        qInfo() << "DataCenter::save skip: no" << type << "items";
        return;
    }
}

void DataCenter::saveAll()
{
    save(QStringLiteral("video"));
    save(QStringLiteral("screenshot"));
}
