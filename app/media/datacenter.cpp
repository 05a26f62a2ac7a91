#include "media/datacenter.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/ffmpeghelper.h"
#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"
#include "services/screenhelper.h"
#include "services/securityhelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>
#include <QXmlStreamReader>

#include <cmath>
#include <exception>

namespace {
const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");

QList<QVariantMap> records(const MediaItemList &list)
{
    QList<QVariantMap> result;
    result.reserve(list.size());
    for (const MediaItemPtr &item : list)
        result << *item;
    return result;
}

// Size and date of a file as the lists keep them: the birth time in seconds
// since 1970, or the modification time where the file system gives no real
// birth time; 0 and 0 for a missing file.
void readFileFacts(const QString &path, qint64 *size, qint32 *date)
{
    const QFileInfo info(path);
    *size = 0;
    *date = 0;
    if (!info.exists())
        return;
    *size = info.size();
    const QDateTime born = info.birthTime();
    qint32 seconds = born.isValid() ? qint32(born.toSecsSinceEpoch()) : 0;
    if (seconds <= 999)
        seconds = qint32(info.lastModified().toSecsSinceEpoch());
    *date = seconds;
}

// The recording naming rule; *suffix receives the second dot-separated piece
// of the file name (empty when the name holds no ".").
QString recordingName(const QString &path, QString *suffix)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList pieces = fileName.split(QLatin1Char('.'));
    QString base = pieces.value(0);
    *suffix = pieces.value(1);
    if (base.isEmpty() || pieces.size() < 2)
        return fileName;
    if (base.size() > 3 && base.contains(QLatin1Char('_'))) {
        base = base.left(base.indexOf(QLatin1Char('_')));
        if (base.isEmpty())
            return fileName;
    }
    return base + QLatin1Char('.') + *suffix;
}

// Whether decrypted list bytes are a whole XML document.
bool isWholeXml(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement())
        return false;
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool isInside(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}
} // namespace

DataCenter *DataCenter::Obj()
{
    static DataCenter instance;
    return &instance;
}

DataCenter::DataCenter(QObject *parent) : QObject(parent)
{
    m_screenshotNumber = 0;
    refreshPath();
    load();
    connect(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal, this, &DataCenter::onAddRecordVideo);
    connect(GlobalSignal::g, &GlobalSignal::addVideosToMaterial, this, &DataCenter::onAddVideosToMaterial);
}

DataCenter::~DataCenter() = default;

MediaItemList *DataCenter::list(const QString &type)
{
    if (type == kVideo)
        return &m_videoList;
    if (type == kScreenshot)
        return &m_screenshotList;
    return nullptr;
}

QString DataCenter::videoFolder()
{
    QString folder = KORInfo::USER_VIDEO_PATH;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void DataCenter::refreshPath()
{
    SettingStore::Obj()->refreshPath();
    for (const QString &folder : {KORInfo::USER_VIDEO_PATH, KORInfo::USER_PATH}) {
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            qWarning() << "DataCenter::refreshPath cannot create" << folder;
    }
    const QString videoFile = KORInfo::USER_VIDEO_PATH
                              + (KORInfo::IS_TOLVO ? QStringLiteral("/record_list.vz") : QStringLiteral("/video_list.vz"));
    const QString screenshotFile = KORInfo::USER_PATH + QStringLiteral("/screenshot.json");
    // An unreadable file is kept aside only where it was found.
    if (videoFile != m_videoListFile)
        m_videoFileUnreadable = false;
    if (screenshotFile != m_screenshotListFile)
        m_screenshotFileUnreadable = false;
    m_videoListFile = videoFile;
    m_screenshotListFile = screenshotFile;
}

void DataCenter::load()
{
    loadVideoList();
    loadScreenshotList();
}

void DataCenter::loadVideoList()
{
    if (!QDir(KORInfo::USER_VIDEO_PATH).exists())
        QDir().mkpath(KORInfo::USER_VIDEO_PATH);
    if (!QFileInfo::exists(m_videoListFile)) {
        QFile file(m_videoListFile);
        if (!file.open(QIODevice::WriteOnly))
            qWarning() << "DataCenter::loadVideoList cannot create" << m_videoListFile;
        return;
    }
    XmlHelper reader;
    reader.readDecryptFile(m_videoListFile, QStringLiteral("item"));
    if (QFileInfo(m_videoListFile).size() > 0 && !isWholeXml(SecurityHelper::decryptFile(m_videoListFile))) {
        qWarning() << "DataCenter::loadVideoList unreadable list file, kept until the first save:" << m_videoListFile
                   << "items read:" << reader.itemDatas().size();
        m_videoFileUnreadable = true;
    }
    const QString folder = videoFolder();
    for (QVariantMap item : reader.itemDatas()) {
        QString path = item.value(QStringLiteral("path")).toString();
        if (!path.contains(QLatin1Char('/'))) {
            path = folder + QLatin1Char('/') + path;
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            item.insert(QStringLiteral("path"), path);
        }
        m_videoList.append(MediaItemPtr::create(item));
    }
    m_videoListUsed = !m_videoList.isEmpty();
}

void DataCenter::loadScreenshotList()
{
    if (!QDir(KORInfo::USER_PATH).exists())
        QDir().mkpath(KORInfo::USER_PATH);
    if (QFileInfo::exists(m_screenshotListFile)) {
        QFile file(m_screenshotListFile);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QJsonParseError error{};
        if (!text.trimmed().isEmpty()) {
            QJsonDocument::fromJson(text, &error);
            if (error.error != QJsonParseError::NoError) {
                qWarning() << "DataCenter::loadScreenshotList unreadable list file, kept until the first save:"
                           << m_screenshotListFile << error.errorString();
                m_screenshotFileUnreadable = true;
            }
        }
        for (const QVariantMap &item : ScreenshotListFile::read(m_screenshotListFile, KORInfo::IS_TOLVO,
                                                                &m_screenshotNumber))
            m_screenshotList.append(MediaItemPtr::create(item));
    }
    if (m_screenshotList.isEmpty())
        m_screenshotNumber = 0;
    m_screenshotListUsed = !m_screenshotList.isEmpty();
}

void DataCenter::keepAside(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    // Never replace an earlier copy: each unreadable file is kept.
    QString aside = path + QStringLiteral(".corrupt");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt.%1").arg(n);
    if (QFile::copy(path, aside))
        qWarning() << "DataCenter::save unreadable list file kept as" << aside;
    else
        qWarning() << "DataCenter::save cannot keep the unreadable list file aside:" << path;
}

void DataCenter::save(const QString &type)
{
    const bool video = type == kVideo;
    if (!video && type != kScreenshot)
        return;
    const MediaItemList &items = video ? m_videoList : m_screenshotList;
    bool &used = video ? m_videoListUsed : m_screenshotListUsed;
    used = used || !items.isEmpty();
    // A list that never held an item has nothing to say: its file may be one
    // that could not be read, and stays as it is.
    if (!used) {
        qInfo() << "DataCenter::save skip: no" << type << "items";
        return;
    }
    const QString file = video ? m_videoListFile : m_screenshotListFile;
    bool &unreadable = video ? m_videoFileUnreadable : m_screenshotFileUnreadable;
    if (unreadable) {
        keepAside(file);
        unreadable = false;
    }
    const bool written = video ? XmlHelper().writeEncryptFile(records(items), file)
                               : ScreenshotListFile::write(file, records(items), m_screenshotNumber);
    if (!written) {
        qWarning() << "DataCenter::save cannot write" << file << ", the list stays in memory";
        return;
    }
    ScreenHelper::set_path_hidden(file, true);
}

void DataCenter::saveAll()
{
    save(kVideo);
    save(kScreenshot);
}

void DataCenter::sendToHost(const QString &name, const QString &data)
{
    // Outside embedded mode the application object has no host link and
    // sends nothing; tests and tools may run without that object at all.
    if (auto *app = qobject_cast<VovizodiApp *>(QCoreApplication::instance()))
        app->sendMessageToKOR(name, data);
}

void DataCenter::onAddRecordVideo(const QVariantMap &data)
{
    // Bound to the store, which outlives every timer of the shared instance;
    // a test's own store takes its pending additions with it.
    QTimer::singleShot(RecordAddDelayMs, this, [this, data] { _addRecordVideo(data, true); });
}

void DataCenter::_addRecordVideo(const QVariantMap &data, bool notify)
{
    if (data.isEmpty())
        return;
    QString path = data.value(QStringLiteral("path")).toString();
    if (!path.contains(QLatin1Char('/')))
        path = videoFolder() + QLatin1Char('/') + path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QString suffix;
    const QString name = recordingName(path, &suffix);
    qint64 size = 0;
    qint32 date = 0;
    readFileFacts(path, &size, &date);

    auto item = MediaItemPtr::create();
    item->insert(QStringLiteral("id"), QUuid::createUuid().toString());
    item->insert(QStringLiteral("path"), path);
    item->insert(QStringLiteral("name"), name);
    item->insert(QStringLiteral("size"), size);
    item->insert(QStringLiteral("length"), data.value(QStringLiteral("time")));
    item->insert(QStringLiteral("date"), date);
    item->insert(QStringLiteral("media_type"), kVideo);
    item->insert(QStringLiteral("thumb"), QString());
    item->insert(QStringLiteral("has_subtitle"), data.value(QStringLiteral("has_subtitle")));
    qInfo() << "DataCenter::_addRecordVideo" << *item;

    m_videoList.prepend(item);
    save(kVideo);
    if (notify) {
        emit GlobalSignal::g->UpdateRecordVideoListSignal(kVideo);
        emit GlobalSignal::g->VideoItemAddSignal(*item);
    }
    // Audio-only recordings are the recorder's own; the host lists videos.
    if (suffix != QStringLiteral("mp3"))
        sendToHost(QStringLiteral("addVovizodiFile"), path);
}

void DataCenter::onAddVideosToMaterial(const QStringList &filenames, bool hasSubtitle)
{
    qInfo() << "DataCenter::onAddVideosToMaterial" << filenames.size();
    if (filenames.isEmpty())
        return;
    if (filenames.size() == 1) {
        onAddVideoToMaterial(filenames.first(), hasSubtitle, true);
        return;
    }
    for (const QString &name : filenames)
        onAddVideoToMaterial(name, hasSubtitle, false);
    emit GlobalSignal::g->UpdateRecordVideoListSignal(kVideo);
}

void DataCenter::onAddVideoToMaterial(const QString &filename, bool hasSubtitle, bool notify)
{
    qInfo() << "DataCenter::onAddVideoToMaterial filename, has subtitle:" << filename
            << (hasSubtitle ? "true" : "false");
    if (filename.isEmpty()) {
        qInfo() << "DataCenter::onAddVideoToMaterial filename, skip: 文件路径为空";
        return;
    }
    if (!QFileInfo::exists(filename)) {
        qInfo() << "DataCenter::onAddVideoToMaterial filename, skip: 文件不存在";
        return;
    }
    const QString lower = filename.toLower();
    for (const MediaItemPtr &item : std::as_const(m_videoList)) {
        const QString path = item->value(QStringLiteral("path")).toString();
        if (!path.isEmpty() && path.toLower() == lower) {
            qInfo() << "DataCenter::onAddVideoToMaterial filename, skip: 文件已存在于素材库" << filename;
            return;
        }
    }
    const qint64 length = std::lround(double(FFmpegHelper().getVideoLength(filename)));
    _addRecordVideo({{QStringLiteral("path"), filename},
                     {QStringLiteral("time"), length},
                     {QStringLiteral("has_subtitle"), hasSubtitle}},
                    notify);
}

void DataCenter::add_screenshot(const QString &path, bool save, bool notify, bool marked, const QString &format)
{
    for (const MediaItemPtr &item : std::as_const(m_screenshotList)) {
        if (item->value(QStringLiteral("path")).toString() == path) {
            qInfo() << "DataCenter::add_screenshot 不能添加相同路径的文件";
            return;
        }
    }
    ++m_screenshotNumber;
    qint64 size = 0;
    qint32 date = 0;
    readFileFacts(path, &size, &date);

    QString name = tr("截屏");
    if (KORInfo::IS_VENDLE)
        name.prepend(QStringLiteral("Vendle-"));
    if (marked)
        name += tr("(标记)");
    name += QString::number(m_screenshotNumber);
    name += format.isEmpty() ? QStringLiteral(".jpg") : QLatin1Char('.') + format.toLower();

    auto item = MediaItemPtr::create();
    item->insert(QStringLiteral("id"), QUuid::createUuid().toString());
    item->insert(QStringLiteral("path"), path);
    item->insert(QStringLiteral("name"), name);
    item->insert(QStringLiteral("size"), qint32(size));
    item->insert(QStringLiteral("length"), 0);
    item->insert(QStringLiteral("date"), date);
    item->insert(QStringLiteral("media_type"), kScreenshot);
    m_screenshotList.prepend(item);

    if (save)
        this->save(kScreenshot);
    if (notify)
        emit GlobalSignal::g->UpdateRecordVideoListSignal(kScreenshot);
    sendToHost(QStringLiteral("addScreenshotFile"), path);
}

QString DataCenter::getNewScreenshotFilename(const QString &format) const
{
    const QString suffix = format.isEmpty() ? QStringLiteral("jpg") : format;
    return SettingStore::Obj()->getScreenshotPath()
           + QStringLiteral("/screenshot_%1.%2")
                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")), suffix);
}

QString DataCenter::resolvedPath(const QString &type, const QString &stored)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.contains(QLatin1Char('/')))
        return path;
    // A bare file name lies in the folder that type of file is saved in.
    QString folder = type == kVideo ? videoFolder() : SettingStore::Obj()->getScreenshotPath();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/') + path;
}

MediaItemPtr DataCenter::itemById(const QString &type, const QString &id)
{
    const MediaItemList *items = list(type);
    if (!items || id.isEmpty())
        return {};
    for (const MediaItemPtr &item : *items) {
        if (item->value(QStringLiteral("id")) == QVariant(id))
            return item;
    }
    return {};
}

bool DataCenter::isApplicationFile(const QString &path) const
{
    // Each place in both spellings, so that neither a link nor a detour
    // through ".." reaches one of them.
    const auto spellings = [](const QStringList &paths) {
        QStringList result;
        for (const QString &path : paths) {
            const QFileInfo info(path);
            result << info.absoluteFilePath();
            if (!info.canonicalFilePath().isEmpty())
                result << info.canonicalFilePath();
        }
        return result;
    };
    const QStringList names = spellings({path});
    const QStringList files = spellings({m_videoListFile, KORInfo::USER_VIDEO_PATH + QStringLiteral("/video_list.vz"),
                                         KORInfo::USER_VIDEO_PATH + QStringLiteral("/record_list.vz"),
                                         m_screenshotListFile, SettingStore::Obj()->_getSettingsFilename(),
                                         SettingsModel::fileName()});
    // The executable's folder, and the bundle around it.
    QStringList bundle{QCoreApplication::applicationDirPath()};
    QDir contents(QCoreApplication::applicationDirPath());
    if (contents.cdUp() && contents.dirName() == QStringLiteral("Contents"))
        bundle << contents.absolutePath();
    const QStringList folders = spellings(bundle);
    for (const QString &name : names) {
        if (files.contains(name))
            return true;
        for (const QString &folder : folders) {
            if (isInside(name, folder))
                return true;
        }
    }
    return false;
}

void DataCenter::removeFile(const QString &type, const QString &stored) const
{
    const QString path = resolvedPath(type, stored);
    const QFileInfo info(path);
    if (!info.exists())
        return;
    // A list entry names one recording or screenshot; whatever else its path
    // may have come to name (a folder, the lists, the settings, the program)
    // is never removed through it.
    if (!info.isAbsolute() || !info.isFile() || isApplicationFile(path)) {
        qWarning() << "DataCenter::del_item skip: not a media file:" << path;
        return;
    }
    if (!QFile::remove(path))
        qWarning() << "DataCenter::del_item cannot remove" << path;
}

void DataCenter::del_item(const QString &type, const QString &id, bool deleteFile, bool notify, bool save)
{
    MediaItemList *items = list(type);
    if (!items)
        return;
    for (qsizetype i = 0; i < items->size(); ++i) {
        const MediaItemPtr item = items->at(i);
        if (item->value(QStringLiteral("id")) != QVariant(id))
            continue;
        if (deleteFile)
            removeFile(type, item->value(QStringLiteral("path")).toString());
        items->removeAt(i);
        if (notify)
            emit GlobalSignal::g->UpdateRecordVideoListSignal(type);
        break;
    }
    if (save)
        this->save(type);
}

void DataCenter::deleteItems(const QString &type, const QStringList &ids, bool deleteFile)
{
    if (ids.isEmpty())
        return;
    for (const QString &id : ids)
        del_item(type, id, deleteFile, false, false);
    save(type);
    emit GlobalSignal::g->UpdateRecordVideoListSignal(type);
}

bool DataCenter::setItemName(const QString &type, int row, const QString &name)
{
    MediaItemList *items = list(type);
    if (!items || row < 0 || row >= items->size())
        return false;
    items->at(row)->insert(QStringLiteral("name"), name);
    save(type);
    return true;
}

void DataCenter::scan_old_screenshot_files()
{
    const QString folder = SettingsModel::Obj()->settings()->value(QStringLiteral("screenshot_path")).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files)
        add_screenshot(file.absoluteFilePath(), false, false, false, QString());
}

void DataCenter::init_screenshot_data()
{
    try {
        m_screenshotNumber = 0;
        scan_old_screenshot_files();
        save(kScreenshot);
    } catch (const std::exception &error) {
        qWarning() << "DataCenter::init_screenshot_data error" << error.what();
    }
}
