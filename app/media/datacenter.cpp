#include "media/datacenter.h"

#include "core/korinfo.h"
#include "core/settingstore.h"
#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"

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

namespace {

QList<QVariantMap> records(const QList<MediaItemPtr> &list)
{
    QList<QVariantMap> result;
    result.reserve(list.size());
    for (const MediaItemPtr &item : list)
        result << *item;
    return result;
}

} // namespace

void DataCenter::save(const QString &type)
{
    const bool video = type == QStringLiteral("video");
    if (!video && type != QStringLiteral("screenshot"))
        return;
    const QList<MediaItemPtr> &list = video ? m_videoList : m_screenshotList;
    // A list file is written only while its list holds an item, as earlier
    // versions did: an empty list never replaces a file that could not be
    // read at start.
    if (list.isEmpty()) {
        qInfo() << "DataCenter::save skip: no" << type << "items";
        return;
    }
    const QString file = video ? m_videoListFile : m_screenshotListFile;
    const bool written = video ? XmlHelper().writeEncryptFile(records(list), file)
                               : ScreenshotListFile::write(file, records(list), m_screenshotNumber);
    if (!written)
        qWarning() << "DataCenter::save cannot write" << file << ", the list stays in memory";
}

void DataCenter::saveAll()
{
    save(QStringLiteral("video"));
    save(QStringLiteral("screenshot"));
}
