#include "media/datacenter.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/ffmpeghelper.h"
#include "media/screenshotlistfile.h"
#include "media/takenote.h"
#include "media/xmlhelper.h"
#include "services/privatefile.h"
#include "services/screenhelper.h"
#include "services/securityhelper.h"
#include "services/usernotice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <algorithm>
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

bool isInside(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

// The leftovers named in one message at most; the log has them all.
constexpr int kMaxNamedLeftovers = 5;

// What the file list may hand to the desktop's opener, by suffix: the videos
// and audio recordings of the video list, the pictures of the screenshot list.
const QStringList kAudioSuffixes{QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"),
                                 QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg"),
                                 QStringLiteral("opus")};
const QStringList kImageSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                 QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp"),
                                 QStringLiteral("tif"), QStringLiteral("tiff")};

QStringList openableSuffixes(const QString &type)
{
    if (type == kScreenshot)
        return kImageSuffixes;
    if (type != kVideo)
        return {};
    QStringList suffixes = kAudioSuffixes;
    for (QString pattern : Info::EXT_VIDEO.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        suffixes << pattern.remove(QStringLiteral("*.")).toLower();
    return suffixes;
}

// The items of a scrambled video list with bare file names resolved against
// folder. *whole is false when the bytes are no whole XML document.
QList<QVariantMap> videoItems(const QByteArray &scrambled, const QString &folder, bool *whole)
{
    const QByteArray plain = SecurityHelper::decrypt(scrambled, SecurityHelper::builtInKey());
    XmlHelper reader;
    reader.readXml(plain, QStringLiteral("item"));
    *whole = plain.isEmpty() || reader.wasWhole();
    QList<QVariantMap> items = reader.itemDatas();
    for (QVariantMap &item : items) {
        QString path = item.value(QStringLiteral("path")).toString();
        if (!path.contains(QLatin1Char('/'))) {
            path = folder + QLatin1Char('/') + path;
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            item.insert(QStringLiteral("path"), path);
        }
    }
    return items;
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
    warnAboutRoot();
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

QString DataCenter::screenshotFolder()
{
    QString folder = SettingStore::Obj()->getOption(QStringLiteral("screenshot_path")).toString();
    if (folder.isEmpty())
        folder = KORInfo::USER_PATH + QStringLiteral("/screenshot");
    return folder;
}

void DataCenter::warnAboutRoot() const
{
    for (const QString &folder : {KORInfo::USER_PATH, KORInfo::USER_VIDEO_PATH, screenshotFolder()}) {
        const QString risk = PrivateFile::folderRisk(folder);
        if (risk.isEmpty())
            continue;
        qWarning() << "DataCenter::warnAboutRoot" << folder << risk;
        UserNotice::tell(SettingStore::userRootWarning(folder, risk) + QLatin1Char('\n')
                         + tr("请在设置中另选一个文件夹。"));
        return;
    }
}

void DataCenter::tellLeftAlone(const QString &path, const QString &why)
{
    qWarning() << "DataCenter: list file left alone:" << path << why;
    if (m_toldLeftAlone.contains(path))
        return;
    m_toldLeftAlone.insert(path);
    UserNotice::tell(tr("列表文件 %1 已保持原样（%2），本次的列表更改不会保存。")
                         .arg(QDir::toNativeSeparators(path), why));
}

void DataCenter::refreshPath()
{
    SettingStore::Obj()->refreshPath();
    for (const QString &folder : {KORInfo::USER_VIDEO_PATH, KORInfo::USER_PATH}) {
        if (!PrivateFile::makeFolder(folder))
            qWarning() << "DataCenter::refreshPath cannot create" << folder;
    }
    const QString videoFile = KORInfo::USER_VIDEO_PATH
                              + (KORInfo::IS_TOLVO ? QStringLiteral("/record_list.vz") : QStringLiteral("/video_list.vz"));
    const QString screenshotFile = KORInfo::USER_PATH + QStringLiteral("/screenshot.json");
    // A copy is kept aside only where its file was found.
    const bool videoMoved = videoFile != m_videoListFile;
    const bool screenshotsMoved = screenshotFile != m_screenshotListFile;
    const bool first = m_videoListFile.isEmpty();
    if (videoMoved)
        m_videoKeepAside.clear();
    if (screenshotsMoved)
        m_screenshotKeepAside.clear();
    m_videoListFile = videoFile;
    m_screenshotListFile = screenshotFile;
    // The lists held in memory go to the new folder at the next save; what
    // its own lists hold joins them rather than being overwritten.
    if (!first && videoMoved)
        mergeVideoList();
    if (!first && screenshotsMoved)
        mergeScreenshotList();
}

int DataCenter::mergeInto(const QString &type, MediaItemList &list, const QList<QVariantMap> &found)
{
    QSet<QString> ids;
    QSet<QString> paths;
    for (const MediaItemPtr &item : std::as_const(list)) {
        ids.insert(item->value(QStringLiteral("id")).toString());
        paths.insert(resolvedPath(type, item->value(QStringLiteral("path")).toString()));
    }
    int added = 0;
    for (QVariantMap item : found) {
        const QString path = resolvedPath(type, item.value(QStringLiteral("path")).toString());
        if (!path.isEmpty() && paths.contains(path))
            continue;
        // One file is listed once; a file of its own whose id is taken (two
        // roots' lists numbered alike) is listed under an id of its own.
        QString id = item.value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && ids.contains(id)) {
            id = QUuid::createUuid().toString();
            item.insert(QStringLiteral("id"), id);
        }
        ids.insert(id);
        paths.insert(path);
        list.append(MediaItemPtr::create(item));
        ++added;
    }
    return added;
}

void DataCenter::mergeVideoList()
{
    QByteArray scrambled;
    QString why;
    switch (PrivateFile::read(m_videoListFile, &scrambled, &why)) {
    case PrivateFile::State::Missing:
        return;
    case PrivateFile::State::Refused:
        tellLeftAlone(m_videoListFile, why);
        return;
    case PrivateFile::State::Failed:
        qWarning() << "DataCenter::mergeVideoList cannot read" << m_videoListFile << why;
        m_videoKeepAside = QStringLiteral(".corrupt");
        return;
    case PrivateFile::State::Usable:
        break;
    }
    bool whole = true;
    const int added = mergeInto(kVideo, m_videoList, videoItems(scrambled, videoFolder(), &whole));
    if (!scrambled.isEmpty())
        m_videoKeepAside = whole ? QStringLiteral(".old") : QStringLiteral(".corrupt");
    m_videoListUsed = m_videoListUsed || !m_videoList.isEmpty();
    qInfo() << "DataCenter::mergeVideoList" << added << "items of" << m_videoListFile << "joined the list";
}

void DataCenter::mergeScreenshotList()
{
    QByteArray text;
    QString why;
    switch (PrivateFile::read(m_screenshotListFile, &text, &why)) {
    case PrivateFile::State::Missing:
        return;
    case PrivateFile::State::Refused:
        tellLeftAlone(m_screenshotListFile, why);
        return;
    case PrivateFile::State::Failed:
        qWarning() << "DataCenter::mergeScreenshotList cannot read" << m_screenshotListFile << why;
        m_screenshotKeepAside = QStringLiteral(".corrupt");
        return;
    case PrivateFile::State::Usable:
        break;
    }
    QString error;
    int number = 0;
    const int added =
        mergeInto(kScreenshot, m_screenshotList, ScreenshotListFile::parse(text, KORInfo::IS_TOLVO, &number, &error));
    const bool broken = !error.isEmpty();
    // Names count on past both lists, so none repeats.
    m_screenshotNumber = qMax(m_screenshotNumber, number);
    if (!text.trimmed().isEmpty())
        m_screenshotKeepAside = broken ? QStringLiteral(".corrupt") : QStringLiteral(".old");
    m_screenshotListUsed = m_screenshotListUsed || !m_screenshotList.isEmpty();
    qInfo() << "DataCenter::mergeScreenshotList" << added << "items of" << m_screenshotListFile << "joined the list";
}

void DataCenter::load()
{
    loadVideoList();
    loadScreenshotList();
}

void DataCenter::loadVideoList()
{
    PrivateFile::makeFolder(KORInfo::USER_VIDEO_PATH);
    QByteArray scrambled;
    QString why;
    switch (PrivateFile::read(m_videoListFile, &scrambled, &why)) {
    case PrivateFile::State::Missing:
        if (!PrivateFile::write(m_videoListFile, QByteArray()))
            qWarning() << "DataCenter::loadVideoList cannot create" << m_videoListFile;
        return;
    case PrivateFile::State::Refused:
        tellLeftAlone(m_videoListFile, why);
        return;
    case PrivateFile::State::Failed:
        qWarning() << "DataCenter::loadVideoList unreadable list file, kept until the first save:" << m_videoListFile
                   << why;
        m_videoKeepAside = QStringLiteral(".corrupt");
        return;
    case PrivateFile::State::Usable:
        break;
    }
    bool whole = true;
    for (const QVariantMap &item : videoItems(scrambled, videoFolder(), &whole))
        m_videoList.append(MediaItemPtr::create(item));
    if (!whole) {
        qWarning() << "DataCenter::loadVideoList unreadable list file, kept until the first save:" << m_videoListFile
                   << "items read:" << m_videoList.size();
        m_videoKeepAside = QStringLiteral(".corrupt");
    }
    m_videoListUsed = !m_videoList.isEmpty();
}

void DataCenter::loadScreenshotList()
{
    PrivateFile::makeFolder(KORInfo::USER_PATH);
    QByteArray text;
    QString why;
    const PrivateFile::State state = PrivateFile::read(m_screenshotListFile, &text, &why);
    if (state == PrivateFile::State::Refused) {
        tellLeftAlone(m_screenshotListFile, why);
    } else if (state == PrivateFile::State::Failed) {
        qWarning() << "DataCenter::loadScreenshotList unreadable list file, kept until the first save:"
                   << m_screenshotListFile << why;
        m_screenshotKeepAside = QStringLiteral(".corrupt");
    } else if (state == PrivateFile::State::Usable) {
        QString error;
        const QList<QVariantMap> items = ScreenshotListFile::parse(text, KORInfo::IS_TOLVO, &m_screenshotNumber, &error);
        if (!error.isEmpty()) {
            qWarning() << "DataCenter::loadScreenshotList unreadable list file, kept until the first save:"
                       << m_screenshotListFile << error;
            m_screenshotKeepAside = QStringLiteral(".corrupt");
        }
        for (const QVariantMap &item : items)
            m_screenshotList.append(MediaItemPtr::create(item));
    }
    if (m_screenshotList.isEmpty())
        m_screenshotNumber = 0;
    m_screenshotListUsed = !m_screenshotList.isEmpty();
}

bool DataCenter::keepAside(const QString &path, const QString &suffix)
{
    if (PrivateFile::inspect(path) == PrivateFile::State::Missing)
        return true;
    // Never replaces an earlier copy: each file is kept; one that cannot even
    // be read is moved aside whole.
    const QString aside = PrivateFile::setAside(path, suffix);
    if (!aside.isEmpty()) {
        qWarning() << "DataCenter::save list file kept as" << aside;
        return true;
    }
    qWarning() << "DataCenter::save cannot keep the list file aside:" << path;
    return false;
}

bool DataCenter::save(const QString &type)
{
    const bool video = type == kVideo;
    if (!video && type != kScreenshot)
        return false;
    const MediaItemList &items = video ? m_videoList : m_screenshotList;
    bool &used = video ? m_videoListUsed : m_screenshotListUsed;
    used = used || !items.isEmpty();
    // A list that never held an item has nothing to say: its file may be one
    // that could not be read, and stays as it is.
    if (!used) {
        qInfo() << "DataCenter::save skip: no" << type << "items";
        return false;
    }
    const QString file = video ? m_videoListFile : m_screenshotListFile;
    QString &asideSuffix = video ? m_videoKeepAside : m_screenshotKeepAside;
    if (!asideSuffix.isEmpty()) {
        // A file that could not be kept is not written over either.
        if (!keepAside(file, asideSuffix)) {
            qWarning() << "DataCenter::save skip: the list stays in memory, its file as it was:" << file;
            return false;
        }
        asideSuffix.clear();
    }
    const bool written = video ? XmlHelper().writeEncryptFile(records(items), file)
                               : ScreenshotListFile::write(file, records(items), m_screenshotNumber);
    if (!written) {
        qWarning() << "DataCenter::save cannot write" << file << ", the list stays in memory";
        QString why;
        if (PrivateFile::inspect(file, &why) == PrivateFile::State::Refused)
            tellLeftAlone(file, why);
        return false;
    }
    ScreenHelper::set_path_hidden(file, true);
    return true;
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
    if (auto *app = VovizodiApp::current())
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
    // A take stays noted until a list file holds it.
    if (save(kVideo))
        TakeNote::remove(path);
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
    // The names are predictable from the clock: in a folder others can write,
    // links may wait at the coming ones. The name is taken by an empty file of
    // our own before anything writes to it.
    return PrivateFile::createNew(
        SettingStore::Obj()->getScreenshotPath()
        + QStringLiteral("/screenshot_%1.%2")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")), suffix));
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

QStringList DataCenter::mediaFolders() const
{
    QStringList result;
    const QString legacy = SettingsModel::Obj()->settings()->value(QStringLiteral("screenshot_path")).toString();
    // A screenshot folder may be any folder the user picked; in the home or
    // the root folder, every file of the user would count as a screenshot.
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    for (const QString &folder : {videoFolder(), screenshotFolder(), legacy}) {
        const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || canonical == home || QDir(canonical).isRoot())
            continue;
        if (!result.contains(canonical))
            result << canonical;
    }
    return result;
}

bool DataCenter::removeFile(const QString &type, const QString &stored) const
{
    const QString path = resolvedPath(type, stored);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    // A list entry names one recording or screenshot, which lies in the
    // video or the screenshot folder. Whatever else its path may name (a
    // document, a key, a folder, the lists, the program), also through a
    // link, is never removed through it: a list file can be crafted.
    const QString target = info.canonicalFilePath();
    const QStringList folders = mediaFolders();
    // Right in one of them, as the program saves its files: a folder below
    // is anybody's.
    const auto inMediaFolder = [&folders](const QString &file) {
        return folders.contains(QFileInfo(file).absolutePath());
    };
    if (!info.isAbsolute() || target.isEmpty() || !inMediaFolder(target) || !isOpenableMediaFile(type, path)
        || isApplicationFile(target)) {
        qWarning() << "DataCenter::del_item skip: not a media file of the video or screenshot folder, left in place:"
                   << path;
        return true;
    }
    if (!QFile::remove(target))
        qWarning() << "DataCenter::del_item cannot remove" << target;
    else if (info.isSymLink()
             && inMediaFolder(QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName()))
        QFile::remove(path); // the entry's own link, now dangling
    return false;
}

void DataCenter::takeItem(const QString &type, const QString &id, bool deleteFile, bool notify,
                          QStringList *leftInPlace)
{
    MediaItemList *items = list(type);
    if (!items)
        return;
    for (qsizetype i = 0; i < items->size(); ++i) {
        const MediaItemPtr item = items->at(i);
        if (item->value(QStringLiteral("id")) != QVariant(id))
            continue;
        const QString path = item->value(QStringLiteral("path")).toString();
        if (deleteFile && removeFile(type, path))
            *leftInPlace << QDir::toNativeSeparators(resolvedPath(type, path));
        items->removeAt(i);
        if (notify)
            emit GlobalSignal::g->UpdateRecordVideoListSignal(type);
        break;
    }
}

void DataCenter::tellLeftInPlace(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList named = paths.mid(0, kMaxNamedLeftovers);
    if (paths.size() > kMaxNamedLeftovers)
        named << tr("以及另外 %1 个文件").arg(paths.size() - kMaxNamedLeftovers);
    UserNotice::tell(tr("这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：\n%1")
                         .arg(named.join(QLatin1Char('\n'))));
}

void DataCenter::del_item(const QString &type, const QString &id, bool deleteFile, bool notify, bool save)
{
    QStringList leftInPlace;
    takeItem(type, id, deleteFile, notify, &leftInPlace);
    if (save)
        this->save(type);
    tellLeftInPlace(leftInPlace);
}

void DataCenter::deleteItems(const QString &type, const QStringList &ids, bool deleteFile)
{
    if (ids.isEmpty())
        return;
    QStringList leftInPlace;
    for (const QString &id : ids)
        takeItem(type, id, deleteFile, false, &leftInPlace);
    save(type);
    emit GlobalSignal::g->UpdateRecordVideoListSignal(type);
    tellLeftInPlace(leftInPlace);
}

bool DataCenter::isOpenableMediaFile(const QString &type, const QString &path)
{
    // The desktop's opener picks a program by name and content; a list entry
    // may name anything (a script, a desktop file, a link to one).
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    if (target.isEmpty() || !QFileInfo(target).isFile())
        return false;
    const QStringList suffixes = openableSuffixes(type);
    return suffixes.contains(info.suffix().toLower()) && suffixes.contains(QFileInfo(target).suffix().toLower());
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
