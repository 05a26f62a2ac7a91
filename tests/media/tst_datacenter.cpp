#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "media/datacenter.h"
#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"
#include "services/localsockethelper.h"
#include "services/privatefile.h"
#include "services/securityhelper.h"
#include "services/usernotice.h"

#include "embeddedhost.h"
#include "otheruser.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <thread>

#include <sys/stat.h>

using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;

namespace {
constexpr int kWaitMs = 15000;

const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");

// Every value in its text form, as the video list file gives it back.
QVariantMap asText(const QVariantMap &record)
{
    QVariantMap text;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        text.insert(it.key(), it.value().toString());
    return text;
}

QList<QVariantMap> asTexts(const MediaItemList &list)
{
    QList<QVariantMap> result;
    for (const MediaItemPtr &item : list)
        result << asText(*item);
    return result;
}

QStringList ids(const MediaItemList &list)
{
    QStringList result;
    for (const MediaItemPtr &item : list)
        result << item->value("id").toString();
    return result;
}

QList<QVariantMap> storedVideos(const QString &file)
{
    XmlHelper reader;
    reader.readDecryptFile(file, "item");
    return reader.itemDatas();
}

int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool anyContains(const QStringList &texts, const QString &part)
{
    for (const QString &text : texts)
        if (text.contains(part))
            return true;
    return false;
}
} // namespace

class TstDataCenter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{CapdeckTest::testDir() + "/datacenter-XXXXXX"};
    QString m_clip;     // 2 s of video and sound
    QString m_clip2;    // 3 s
    QString m_shot;     // a JPEG
    QString m_root;     // this test function's user root
    int m_rootNumber = 0;
    QStringList m_notices; // what the user was told or asked
    bool m_answer = false; // the user's answer to a question

    QString root(const QString &name) const { return m_root + "/" + name; }
    QString shotFolder() const { return m_root + "/shots"; }
    // A copy of a fixture in the test's video folder (a recording just made).
    QString recorded(const QString &fixture, const QString &name) const
    {
        const QString path = KORInfo::USER_VIDEO_PATH + "/" + name;
        QFile::copy(fixture, path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qunsetenv("CAPDECK_SCRAMBLER_KEY");
        ::umask(022);
        UserNotice::setHandler([this](const QString &text, bool question) {
            m_notices << text;
            return question && m_answer;
        });
        // The application runs in the bundle's Contents folder, where the
        // media tools are found.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        m_clip = m_dir.filePath("clip.mp4");
        m_clip2 = m_dir.filePath("clip2.mp4");
        m_shot = m_dir.filePath("shot.jpg");
        const auto clip = [](int seconds, const QString &out) {
            return QStringList{"-f", "lavfi", "-i", QString("testsrc=size=160x120:rate=25:duration=%1").arg(seconds),
                               "-f", "lavfi", "-i", QString("sine=frequency=440:duration=%1").arg(seconds),
                               "-shortest", out};
        };
        QVERIFY(CapdeckTest::runFFmpeg(clip(2, m_clip)));
        QVERIFY(CapdeckTest::runFFmpeg(clip(3, m_clip2)));
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120", "-frames:v", "1", m_shot}));
    }

    // Each test function works in a user root of its own.
    void init()
    {
        m_root = m_dir.filePath(QString("root%1").arg(++m_rootNumber));
        m_notices.clear();
        m_answer = false;
        QVERIFY(QDir().mkpath(shotFolder()));
        SettingStore::Obj()->setOption("saveRootPath", m_root);
        SettingStore::Obj()->setOption("screenshot_path", QFileInfo(shotFolder()).canonicalFilePath());
        SettingStore::Obj()->refreshPath();
        KORInfo::IS_TOLVO = false;
    }

    void finishedRecordingIsListedLater_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fromWorker"); // the stop job announces from a pool thread
        QTest::newRow("video") << "take-1.mp4" << false;
        QTest::newRow("audio only") << "take-2.mp3" << false;
        QTest::newRow("from a worker thread") << "take-3.mp4" << true;
    }

    void finishedRecordingIsListedLater()
    {
        QFETCH(QString, file);
        QFETCH(bool, fromWorker);
        DataCenter store;
        QVERIFY(store.videoList()->isEmpty());
        // Created empty at the first start.
        QVERIFY(QFileInfo::exists(store.videoListFile()));
        const QString path = recorded(m_clip, file);

        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        const QVariantMap announced{{"path", file}, {"time", 65}};
        if (fromWorker) {
            std::thread worker([&] { emit GlobalSignal::g->RecordVideoStopSignal(announced); });
            worker.join();
        } else {
            emit GlobalSignal::g->RecordVideoStopSignal(announced);
        }
        // Not at once: the file is read after the delay.
        QVERIFY(store.videoList()->isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(store.videoList()->size(), 1, kWaitMs);

        const MediaItem item = *store.videoList()->first();
        QCOMPARE(item.value("path").toString(), KORInfo::USER_VIDEO_PATH + "/" + file);
        QCOMPARE(item.value("path").toString(), path);
        QCOMPARE(item.value("name").toString(), file);
        QCOMPARE(item.value("length"), QVariant(65));
        QCOMPARE(item.value("media_type").toString(), kVideo);
        QCOMPARE(item.value("thumb"), QVariant(QString("")));
        QVERIFY(!item.value("has_subtitle").isValid());
        QCOMPARE(item.value("size").toLongLong(), QFileInfo(path).size());
        QVERIFY(item.value("date").toLongLong() > 999);
        QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                    .match(item.value("id").toString())
                    .hasMatch());

        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().first().toString(), kVideo);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toMap(), item);
        QCOMPARE(storedVideos(store.videoListFile()), QList<QVariantMap>{asText(item)});
    }

    void recordingNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "take-1.mp4" << "take-1.mp4";
        QTest::newRow("underscore") << "clip_final.mp4" << "clip.mp4";
        QTest::newRow("short base") << "a_b.mp4" << "a_b.mp4";
        QTest::newRow("leading underscore") << "_abcd.mp4" << "_abcd.mp4";
        QTest::newRow("two dots") << "my.video.mp4" << "my.video";
        QTest::newRow("no suffix") << "noext" << "noext";
        QTest::newRow("hidden file") << ".mp4" << ".mp4";
        QTest::newRow("absolute") << "/elsewhere/2026 take_3.mkv" << "2026 take.mkv";
    }

    void recordingNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        DataCenter store;
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        store._addRecordVideo({{"path", path}, {"time", 1}}, false);
        QCOMPARE(store.videoList()->size(), 1);
        QCOMPARE(store.videoList()->first()->value("name").toString(), name);
        const QString expected = path.startsWith('/') ? path : KORInfo::USER_VIDEO_PATH + "/" + path;
        QCOMPARE(store.videoList()->first()->value("path").toString(), expected);
        // A missing file is listed with size and date 0; without notify nothing is announced.
        QCOMPARE(store.videoList()->first()->value("size").toLongLong(), 0);
        QCOMPARE(store.videoList()->first()->value("date").toLongLong(), 0);
        QCOMPARE(updated.count(), 0);
        store._addRecordVideo({}, true);
        QCOMPARE(store.videoList()->size(), 1);
    }

    void importsOutsideVideos()
    {
        DataCenter store;
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);

        // Several at once: one announcement for all, no single-item signal;
        // empty and missing names are skipped.
        emit GlobalSignal::g->addVideosToMaterial({m_clip, "", m_dir.filePath("missing.mp4"), m_clip2}, true);
        QCOMPARE(ids(*store.videoList()).size(), 2);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(added.count(), 0);
        const MediaItem second = *store.videoList()->at(0);
        const MediaItem first = *store.videoList()->at(1);
        QCOMPARE(first.value("path").toString(), m_clip);
        QCOMPARE(second.value("path").toString(), m_clip2);
        QCOMPARE(first.value("length"), QVariant(qint64(2)));
        QCOMPARE(second.value("length"), QVariant(qint64(3)));
        QCOMPARE(first.value("has_subtitle"), QVariant(true));
        QCOMPARE(first.value("size").toLongLong(), QFileInfo(m_clip).size());

        // A listed file is not imported twice.
        store.onAddVideosToMaterial({m_clip}, false);
        QCOMPARE(store.videoList()->size(), 2);

        const QString third = m_dir.filePath("third.mp4");
        QVERIFY(QFile::copy(m_clip, third));
        updated.clear();
        store.onAddVideosToMaterial({third}, false);
        QCOMPARE(store.videoList()->size(), 3);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toMap().value("path").toString(), third);
        QCOMPARE(added.first().first().toMap().value("has_subtitle"), QVariant(false));
        QCOMPARE(storedVideos(store.videoListFile()).size(), 3);
    }

    void importSkipsCaseVariantsOfListedFiles()
    {
        DataCenter store;
        store.onAddVideosToMaterial({m_clip}, false);
        QCOMPARE(store.videoList()->size(), 1);
        // A file whose path differs only in letter case counts as listed.
        const QString variant = m_dir.filePath("Clip.MP4");
        QVERIFY(QFile::copy(m_clip, variant));
        const auto removeVariant = qScopeGuard([&] { QFile::remove(variant); });
        QVERIFY(variant.toLower() == m_clip.toLower());
        store.onAddVideosToMaterial({variant}, false);
        QCOMPARE(store.videoList()->size(), 1);
    }

    void screenshotsAreNamedAndNumbered()
    {
        DataCenter store;
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        const QString first = store.getNewScreenshotFilename(QString());
        QVERIFY2(QRegularExpression("/screenshot_\\d{17}\\.jpg$").match(first).hasMatch(), qPrintable(first));
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(shotFolder()).canonicalFilePath());
        QVERIFY(store.getNewScreenshotFilename("PNG").endsWith(".PNG"));

        // Made empty, to be filled.
        QCOMPARE(QFileInfo(first).size(), 0);
        QVERIFY(PrivateFile::fillNew(first, fileBytes(m_shot)));
        store.add_screenshot(first, true, true, false, QString());
        const QString marked = shotFolder() + "/marked.png";
        store.add_screenshot(marked, true, false, true, "PNG");
        QCOMPARE(store.screenshotList()->size(), 2);
        const MediaItem newest = *store.screenshotList()->at(0);
        const MediaItem oldest = *store.screenshotList()->at(1);
        QCOMPARE(oldest.value("name").toString(), QString("截屏1.jpg"));
        QCOMPARE(newest.value("name").toString(), QString("截屏(标记)2.png"));
        QCOMPARE(oldest.value("path").toString(), first);
        QCOMPARE(oldest.value("size"), QVariant(qint32(QFileInfo(first).size())));
        QCOMPARE(oldest.value("length"), QVariant(0));
        QCOMPARE(oldest.value("media_type").toString(), kScreenshot);
        QVERIFY(!oldest.contains("thumb") && !oldest.contains("has_subtitle"));
        QCOMPARE(newest.value("size"), QVariant(qint32(0)));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(store.screenshotNumber(), 2);

        // The same path again changes nothing, not even the number.
        store.add_screenshot(first, true, true, false, QString());
        QCOMPARE(store.screenshotList()->size(), 2);
        QCOMPARE(store.screenshotNumber(), 2);
        QCOMPARE(updated.count(), 1);

        // Vendle edition.
        KORInfo::IS_VENDLE = true;
        const auto restore = qScopeGuard([] { KORInfo::IS_VENDLE = false; });
        store.add_screenshot(shotFolder() + "/v.jpg", false, false, false, "jpg");
        QCOMPARE(store.screenshotList()->first()->value("name").toString(), QString("Vendle-截屏3.jpg"));
    }

    // A second store over the same folder shows exactly what was saved.
    void restartShowsWhatWasSaved()
    {
        QList<QVariantMap> videos;
        QList<QVariantMap> shots;
        QString keptShot;
        {
            DataCenter store;
            store._addRecordVideo({{"path", recorded(m_clip, "a.mp4")}, {"time", 2}}, false);
            store._addRecordVideo({{"path", "b.mp4"}, {"time", 7}, {"has_subtitle", true}}, false);
            QVERIFY(store.setItemName(kVideo, 1, "renamed & <quoted>"));
            QVERIFY(!store.setItemName(kVideo, 2, "no such row"));
            for (int i = 1; i <= 3; ++i)
                store.add_screenshot(shotFolder() + QString("/s%1.jpg").arg(i), true, false, false, QString());
            // Removed, and never lowers the number.
            store.del_item(kScreenshot, store.screenshotList()->first()->value("id").toString(), false, true, true);
            // An unsaved change of the screenshot list stays in memory only.
            store.add_screenshot(shotFolder() + "/unsaved.jpg", false, false, false, QString());
            store.screenshotList()->removeFirst();
            keptShot = store.screenshotList()->first()->value("path").toString();
            videos = asTexts(*store.videoList());
            for (const MediaItemPtr &item : *store.screenshotList())
                shots << *item;
        }
        QVERIFY(QFileInfo(root("video/a.mp4")).exists());
        QCOMPARE(videos.at(1).value("name").toString(), QString("renamed & <quoted>"));

        DataCenter again;
        QCOMPARE(asTexts(*again.videoList()), videos);
        QList<QVariantMap> loadedShots;
        for (const MediaItemPtr &item : *again.screenshotList())
            loadedShots << *item;
        QCOMPARE(loadedShots.size(), 2);
        QCOMPARE(loadedShots.first().value("path").toString(), keptShot);
        QCOMPARE(asTexts(*again.screenshotList()), [&] {
            QList<QVariantMap> texts;
            for (const QVariantMap &item : shots)
                texts << asText(item);
            return texts;
        }());
        // The stored number is 3 (the unsaved fourth never reached the file).
        QCOMPARE(again.screenshotNumber(), 3);
        again.add_screenshot(shotFolder() + "/next.jpg", false, false, false, QString());
        QCOMPARE(again.screenshotList()->first()->value("name").toString(), QString("截屏4.jpg"));
    }

    void bareStoredNamesResolveInTheVideoFolder()
    {
        QVERIFY(XmlHelper().writeEncryptFile(
            {{{"id", "{1}"}, {"path", "old.mp4"}}, {{"id", "{2}"}, {"path", "C:/x/y.mp4"}}, {{"id", "{3}"}, {"path", "a\\b.mp4"}}},
            root("video/video_list.vz")));
        DataCenter store;
        QCOMPARE(store.videoList()->size(), 3);
        QCOMPARE(store.videoList()->at(0)->value("path").toString(), KORInfo::USER_VIDEO_PATH + "/old.mp4");
        QCOMPARE(store.videoList()->at(1)->value("path").toString(), QString("C:/x/y.mp4"));
        QCOMPARE(store.videoList()->at(2)->value("path").toString(), KORInfo::USER_VIDEO_PATH + "/a/b.mp4");
    }

    // Deleting the last items writes the lists empty, so they stay deleted.
    void emptiedListsStayEmpty()
    {
        {
            DataCenter store;
            store._addRecordVideo({{"path", "gone.mp4"}, {"time", 1}}, false);
            store.add_screenshot(shotFolder() + "/gone.jpg", true, false, false, QString());
            store.deleteItems(kVideo, ids(*store.videoList()), false);
            store.del_item(kScreenshot, store.screenshotList()->first()->value("id").toString(), false, false, true);
            QVERIFY(store.videoList()->isEmpty());
        }
        QCOMPARE(SecurityHelper::decryptFile(root("video/video_list.vz")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>\n"));
        QCOMPARE(fileBytes(root("screenshot.json")), QByteArray("{\n    \"data\": [\n    ],\n    \"index\": 1\n}\n"));
        DataCenter again;
        QVERIFY(again.videoList()->isEmpty());
        QVERIFY(again.screenshotList()->isEmpty());
        QCOMPARE(again.screenshotNumber(), 0);
    }

    // A list file that cannot be read is left alone while its list is empty,
    // and kept aside when the first new item replaces it.
    void unreadableListFilesAreKept()
    {
        const QByteArray garbage = SecurityHelper::encrypt("<root><item id=\"{1}\" path=\"/a.mp4\"/><it", SecurityHelper::builtInKey());
        QVERIFY(writeBytes(root("video/video_list.vz"), garbage));
        QVERIFY(writeBytes(root("screenshot.json"), "{\"data\": [ {\"id\": 1"));
        DataCenter store;
        // What came before the break is listed.
        QCOMPARE(store.videoList()->size(), 1);
        QVERIFY(store.screenshotList()->isEmpty());
        store.saveAll();
        QCOMPARE(fileBytes(root("screenshot.json")), QByteArray("{\"data\": [ {\"id\": 1"));

        store.add_screenshot(shotFolder() + "/new.jpg", true, false, false, QString());
        store._addRecordVideo({{"path", "new.mp4"}, {"time", 1}}, false);
        QCOMPARE(fileBytes(root("screenshot.json.corrupt")), QByteArray("{\"data\": [ {\"id\": 1"));
        QCOMPARE(fileBytes(root("video/video_list.vz.corrupt")), garbage);
        QCOMPARE(modeOf(root("screenshot.json.corrupt")), 0600);
        QCOMPARE(modeOf(root("video/video_list.vz.corrupt")), 0600);
        QCOMPARE(storedVideos(store.videoListFile()).size(), 2);
        QCOMPARE(ScreenshotListFile::read(store.screenshotListFile(), false, nullptr).size(), 1);
        // Kept once: later saves write only the list.
        store.saveAll();
        QVERIFY(!QFileInfo::exists(root("screenshot.json.corrupt.2")));
    }

    void deleteRemovesOnlyMediaFiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored"); // the item's path; %ROOT% and %SHOTS% are replaced
        QTest::addColumn<QString>("target"); // what exists on disk
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<bool>("deleteFile");
        QTest::addColumn<bool>("removed");
        QTest::newRow("video file") << kVideo << "%ROOT%/video/a.mp4" << "%ROOT%/video/a.mp4" << false << true << true;
        QTest::newRow("kept when asked") << kVideo << "%ROOT%/video/a.mp4" << "%ROOT%/video/a.mp4" << false << false << false;
        QTest::newRow("bare video name") << kVideo << "b.mp4" << "%ROOT%/video/b.mp4" << false << true << true;
        QTest::newRow("bare screenshot name") << kScreenshot << "s.jpg" << "%SHOTS%/s.jpg" << false << true << true;
        QTest::newRow("absolute screenshot") << kScreenshot << "%SHOTS%/t.jpg" << "%SHOTS%/t.jpg" << false << true << true;
        QTest::newRow("a folder") << kVideo << "%ROOT%/video/sub" << "%ROOT%/video/sub" << true << true << false;
        QTest::newRow("relative path") << kScreenshot << "shots/r.jpg" << "%ROOT%/shots/r.jpg" << false << true << false;
        QTest::newRow("the video list") << kScreenshot << "%ROOT%/video/video_list.vz" << "%ROOT%/video/video_list.vz" << false << true << false;
        QTest::newRow("the screenshot list") << kVideo << "%ROOT%/screenshot.json" << "%ROOT%/screenshot.json" << false << true << false;
        QTest::newRow("a detour to a list") << kVideo << "%ROOT%/video/../screenshot.json" << "%ROOT%/screenshot.json" << false << true << false;
        QTest::newRow("the settings file") << kVideo << "%SETTINGS%" << "%SETTINGS%" << false << true << false;
    }

    void deleteRemovesOnlyMediaFiles()
    {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, target);
        QFETCH(bool, isFolder);
        QFETCH(bool, deleteFile);
        QFETCH(bool, removed);
        const auto expand = [this](QString text) {
            return text.replace("%ROOT%", m_root)
                .replace("%SHOTS%", QFileInfo(shotFolder()).canonicalFilePath())
                .replace("%SETTINGS%", SettingStore::Obj()->_getSettingsFilename());
        };
        stored = expand(stored);
        target = expand(target);
        DataCenter store;
        // Both list files exist and hold an item.
        store._addRecordVideo({{"path", "other.mp4"}, {"time", 1}}, false);
        store.add_screenshot("/nowhere/other.jpg", true, false, false, QString());
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        if (isFolder)
            QVERIFY(QDir().mkpath(target + "/inner"));
        else if (!QFileInfo::exists(target))
            QVERIFY(writeBytes(target, "media"));
        QVERIFY(QFileInfo::exists(target));

        MediaItemList *list = store.list(type);
        const QString id = QUuid::createUuid().toString();
        list->prepend(MediaItemPtr::create(MediaItem{{"id", id}, {"path", stored}, {"media_type", type}}));
        const MediaItemPtr other = list->at(1);
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);
        store.del_item(type, id, deleteFile, true, true);
        QCOMPARE(list->size(), 1);
        QCOMPARE(list->first(), other);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().first().toString(), type);
        QCOMPARE(!QFileInfo::exists(target), removed);
        // The user hears of every file the delete left in place.
        const QString resolved = DataCenter::resolvedPath(type, stored);
        QCOMPARE(anyContains(m_notices, QDir::toNativeSeparators(resolved)),
                 deleteFile && !removed && QFileInfo::exists(resolved));
        if (isFolder)
            QVERIFY(QFileInfo::exists(target + "/inner"));
        // The list without the item was saved.
        if (type == kVideo)
            QCOMPARE(storedVideos(store.videoListFile()).size(), 1);
        else
            QCOMPARE(ScreenshotListFile::read(store.screenshotListFile(), false, nullptr).size(), 1);
    }

    // A crafted list names files anywhere: only those in the video or the
    // screenshot folder go, links resolved; for the others only the entry
    // goes, and the user is told.
    void deleteLeavesFilesOutsideTheMediaFolders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored"); // %ROOT%, %SHOTS% and %DIR% (beside the roots) are replaced
        QTest::addColumn<QString>("linkTo"); // when not empty, stored is a link to it
        QTest::addColumn<bool>("removed");
        QTest::newRow("a document") << kVideo << "%DIR%/docs/thesis.odt" << "" << false;
        QTest::newRow("a key") << kScreenshot << "%DIR%/.ssh/id_ed25519" << "" << false;
        QTest::newRow("a detour out") << kVideo << "%ROOT%/video/../../docs/detour.odt" << "" << false;
        QTest::newRow("a link out of the videos") << kVideo << "%ROOT%/video/take.mp4" << "%DIR%/docs/linked.odt" << false;
        QTest::newRow("a link out of the screenshots") << kScreenshot << "%SHOTS%/s.jpg" << "%DIR%/docs/photo.jpg" << false;
        QTest::newRow("a link within the videos") << kVideo << "%ROOT%/video/alias.mp4" << "%ROOT%/video/real.mp4" << true;
        // Right in a media folder, as the program saves, and of the list's kind.
        QTest::newRow("below the videos") << kVideo << "%ROOT%/video/sub/deep.mp4" << "" << false;
        QTest::newRow("no media of the list's kind") << kScreenshot << "%SHOTS%/notes.txt" << "" << false;
        QTest::newRow("a video in the screenshot list") << kScreenshot << "%SHOTS%/take.mp4" << "" << false;
    }

    void deleteLeavesFilesOutsideTheMediaFolders()
    {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, linkTo);
        QFETCH(bool, removed);
        const auto expand = [this](QString text) {
            return text.replace("%ROOT%", m_root)
                .replace("%SHOTS%", QFileInfo(shotFolder()).canonicalFilePath())
                .replace("%DIR%", m_dir.path());
        };
        stored = expand(stored);
        linkTo = expand(linkTo);
        DataCenter store;
        const QString file = linkTo.isEmpty() ? stored : linkTo;
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(writeBytes(file, "the user's own"));
        if (!linkTo.isEmpty())
            QVERIFY(QFile::link(linkTo, stored));

        const QString id = QUuid::createUuid().toString();
        store.list(type)->prepend(MediaItemPtr::create(MediaItem{{"id", id}, {"path", stored}, {"media_type", type}}));
        store.save(type);
        store.deleteItems(type, {id}, true);
        QVERIFY(!store.itemById(type, id));
        QCOMPARE(!QFileInfo::exists(file), removed);
        // A link the delete went through goes with its file.
        QCOMPARE(QFileInfo(stored).isSymLink(), !removed && !linkTo.isEmpty());
        QCOMPARE(anyContains(m_notices, QDir::toNativeSeparators(stored)), !removed);
        if (type == kVideo)
            QCOMPARE(storedVideos(store.videoListFile()).size(), 0);
        else
            QCOMPARE(ScreenshotListFile::read(store.screenshotListFile(), false, nullptr).size(), 0);
    }

    // The screenshot folder may be any folder, the home too: there, a list
    // entry's picture stays in place and only the entry goes.
    void deleteNeverInTheHomeFolder()
    {
        const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
        QVERIFY(!home.isEmpty());
        SettingStore::Obj()->setOption("screenshot_path", home);
        const QString picture = home + "/holiday.jpg";
        QVERIFY(writeBytes(picture, "the user's own"));
        const auto cleanUp = qScopeGuard([picture] { QFile::remove(picture); });
        DataCenter store;
        const QString id = QUuid::createUuid().toString();
        store.screenshotList()->prepend(
            MediaItemPtr::create(MediaItem{{"id", id}, {"path", picture}, {"media_type", kScreenshot}}));
        store.deleteItems(kScreenshot, {id}, true);
        QVERIFY(!store.itemById(kScreenshot, id));
        QVERIFY(QFileInfo::exists(picture));
        QVERIFY(anyContains(m_notices, QDir::toNativeSeparators(picture)));
    }

    // A screenshot folder others can write gets the user root's warning at
    // the start.
    void openScreenshotFolderIsWarnedAbout()
    {
        QCOMPARE(::chmod(QFile::encodeName(shotFolder()).constData(), 0777), 0);
        const auto restore = qScopeGuard([this] { ::chmod(QFile::encodeName(shotFolder()).constData(), 0755); });
        DataCenter store;
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().contains(QDir::toNativeSeparators(QFileInfo(shotFolder()).canonicalFilePath())),
                 qPrintable(m_notices.first()));
    }

    // Screenshot names follow the clock, so links can wait at the coming
    // ones in a folder others write into: the name is taken by a new empty
    // file beside them, and no link is followed.
    void screenshotNamesPassPlantedLinks()
    {
        const QString victim = m_dir.filePath("victim.txt");
        QVERIFY(writeBytes(victim, "the victim's own"));
        QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
        const QString folder = QFileInfo(shotFolder()).canonicalFilePath();
        // The names of the coming ten seconds, and their first numbered ones.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList planted;
        for (int ms = 0; ms < 10000; ++ms) {
            const QString stamp = now.addMSecs(ms).toString("yyyyMMddhhmmsszzz");
            for (const QString &name : {"screenshot_" + stamp + ".jpg", "screenshot_" + stamp + "-1.jpg"}) {
                planted << folder + "/" + name;
                QVERIFY(QFile::link(victim, planted.last()));
            }
        }
        DataCenter store;
        const QString path = store.getNewScreenshotFilename(QString());
        QVERIFY2(QRegularExpression("/screenshot_\\d{17}-2\\.jpg$").match(path).hasMatch(), qPrintable(path));
        const QFileInfo made(path);
        QVERIFY(!made.isSymLink() && made.isFile());
        QCOMPARE(made.size(), 0);
        QVERIFY(PrivateFile::fillNew(path, "a picture"));
        QCOMPARE(fileBytes(path), QByteArray("a picture"));
        // A link swapped in for the empty file is not written through.
        const QString other = store.getNewScreenshotFilename(QString());
        QVERIFY(QFile::remove(other));
        QVERIFY(QFile::link(victim, other));
        QVERIFY(!PrivateFile::fillNew(other, "a picture"));
        QCOMPARE(fileBytes(victim), QByteArray("the victim's own"));
        for (const QString &link : std::as_const(planted))
            QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
    }

    void deleteItemsSavesAndAnnouncesOnce()
    {
        DataCenter store;
        for (const QString &name : {"a.mp4", "b.mp4", "c.mp4"})
            store._addRecordVideo({{"path", recorded(m_clip, name)}, {"time", 1}}, false);
        const QByteArray before = fileBytes(store.videoListFile());
        QSignalSpy updated(GlobalSignal::g, &GlobalSignal::UpdateRecordVideoListSignal);

        store.deleteItems(kVideo, {}, true);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(fileBytes(store.videoListFile()), before);

        const QStringList all = ids(*store.videoList());
        store.deleteItems(kVideo, {all.at(0), "{no-such-id}", all.at(2)}, true);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(ids(*store.videoList()), QStringList{all.at(1)});
        QCOMPARE(storedVideos(store.videoListFile()).size(), 1);
        QVERIFY(!QFileInfo::exists(root("video/c.mp4")));
        QVERIFY(QFileInfo::exists(root("video/b.mp4")));
        QVERIFY(!QFileInfo::exists(root("video/a.mp4")));

        // Another type text selects no list.
        store.deleteItems("Video", {all.at(1)}, false);
        store.del_item("Video", all.at(1), false, true, true);
        QCOMPARE(store.videoList()->size(), 1);
        QCOMPARE(storedVideos(store.videoListFile()).size(), 1);
    }

    // A folder change writes the lists held in memory into the new folder.
    void folderChangeWritesTheListsThere()
    {
        DataCenter store;
        store._addRecordVideo({{"path", "a.mp4"}, {"time", 1}}, false);
        store.add_screenshot(shotFolder() + "/a.jpg", true, false, false, QString());
        const QString oldVideoFile = store.videoListFile();
        const QString moved = m_root + "-moved";
        SettingStore::Obj()->setOption("saveRootPath", moved);
        store.refreshPath();
        QCOMPARE(store.videoListFile(), moved + "/video/video_list.vz");
        store.saveAll();
        QCOMPARE(storedVideos(moved + "/video/video_list.vz"), asTexts(*store.videoList()));
        QCOMPARE(ScreenshotListFile::read(moved + "/screenshot.json", false, nullptr).size(), 1);
        QCOMPARE(storedVideos(oldVideoFile).size(), 1);
    }

    // Moving the user root to a folder that holds lists of its own merges
    // them (one item per path; a file of its own whose id is taken gets a new
    // one) and keeps the replaced files aside; moving back merges again
    // without doubling anything.
    void rootChangeMergesTheListsThere()
    {
        DataCenter store;
        store._addRecordVideo({{"path", "a.mp4"}, {"time", 1}}, false);
        store._addRecordVideo({{"path", "b.mp4"}, {"time", 2}}, false);
        store.add_screenshot(shotFolder() + "/a.jpg", true, false, false, QString());
        const QStringList ours = ids(*store.videoList());
        const QVariant ourFirstPath = store.videoList()->at(0)->value("path");
        const QString firstRoot = m_root;
        const QString oldVideoFile = store.videoListFile();

        const QString other = m_root + "-other";
        QVERIFY(QDir().mkpath(other + "/video"));
        const QString theirsId = QUuid::createUuid().toString();
        const QList<QVariantMap> theirs{
            {{"id", theirsId}, {"path", "c.mp4"}, {"name", "c.mp4"}, {"media_type", "video"}},
            // A file of its own under an id we use, and another entry for a
            // file we list already.
            {{"id", ours.at(0)}, {"path", other + "/video/changed.mp4"}, {"media_type", "video"}},
            {{"id", QUuid::createUuid().toString()}, {"path", store.videoList()->at(1)->value("path")},
             {"media_type", "video"}}};
        QVERIFY(XmlHelper().writeEncryptFile(theirs, other + "/video/video_list.vz"));
        const QByteArray theirVideoBytes = fileBytes(other + "/video/video_list.vz");
        const QString theirShot = other + "/screenshot/theirs.jpg";
        QVERIFY(ScreenshotListFile::write(other + "/screenshot.json",
                                          {{{"id", "{s1}"}, {"path", theirShot}, {"media_type", "screenshot"}}}, 7));
        const QByteArray theirShotBytes = fileBytes(other + "/screenshot.json");

        SettingStore::Obj()->setOption("saveRootPath", other);
        store.refreshPath();
        store.saveAll();
        QCOMPARE(store.videoList()->size(), 4);
        const QString renumbered = store.videoList()->at(3)->value("id").toString();
        QVERIFY(!renumbered.isEmpty() && !ours.contains(renumbered) && renumbered != theirsId);
        QCOMPARE(store.videoList()->at(3)->value("path").toString(), other + "/video/changed.mp4");
        const QStringList merged = QStringList(ours) << theirsId << renumbered;
        QCOMPARE(ids(*store.videoList()), merged);
        QCOMPARE(store.itemById(kVideo, ours.at(0))->value("path"), ourFirstPath);
        QCOMPARE(store.itemById(kVideo, theirsId)->value("path").toString(), other + "/video/c.mp4");
        QCOMPARE(storedVideos(other + "/video/video_list.vz").size(), 4);
        QCOMPARE(fileBytes(other + "/video/video_list.vz.old"), theirVideoBytes);
        QCOMPARE(modeOf(other + "/video/video_list.vz.old"), 0600);
        QCOMPARE(store.screenshotList()->size(), 2);
        QCOMPARE(store.screenshotNumber(), 7);
        QCOMPARE(fileBytes(other + "/screenshot.json.old"), theirShotBytes);
        QCOMPARE(ScreenshotListFile::read(other + "/screenshot.json", false, nullptr).size(), 2);

        // Back to the first root, whose files still hold our two items.
        QCOMPARE(storedVideos(oldVideoFile).size(), 2);
        SettingStore::Obj()->setOption("saveRootPath", firstRoot);
        store.refreshPath();
        store.saveAll();
        QCOMPARE(ids(*store.videoList()), merged);
        QCOMPARE(storedVideos(oldVideoFile).size(), 4);
        QCOMPARE(ScreenshotListFile::read(root("screenshot.json"), false, nullptr).size(), 2);
        QVERIFY(QFileInfo::exists(oldVideoFile + ".old"));
        QCOMPARE(store.screenshotNumber(), 7);
    }

    // Lists and folders made by the store are the user's alone.
    void listFilesArePrivate()
    {
        DataCenter store;
        QCOMPARE(modeOf(root("video")), 0700);
        QCOMPARE(modeOf(store.videoListFile()), 0600);
        store._addRecordVideo({{"path", "a.mp4"}, {"time", 1}}, false);
        store.add_screenshot(shotFolder() + "/a.jpg", true, false, false, QString());
        QCOMPARE(modeOf(store.videoListFile()), 0600);
        QCOMPARE(modeOf(store.screenshotListFile()), 0600);
        QVERIFY(m_notices.isEmpty());
    }

    // Another user who can write the user root plants links to the user's
    // private files and a crafted list of their own: nothing of them is read,
    // copied or written through, and the user is told.
    void plantedListFilesAreLeftAlone()
    {
        const QString unavailable = CapdeckTest::otherUserUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        const QString shared = CapdeckTest::sharedTestDir("datacenter");
        QVERIFY(!shared.isEmpty());
        const QString sharedRoot = shared + "/root";
        QVERIFY(QDir().mkpath(sharedRoot));
        QCOMPARE(::chmod(QFile::encodeName(sharedRoot).constData(), 0777), 0);
        const QString secret = m_dir.filePath("secret-notes.txt");
        QVERIFY(writeBytes(secret, "the victim's private text"));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        const QString crafted = shared + "/crafted.json";
        QVERIFY(writeBytes(crafted, "{\"data\": [{\"id\": \"{x}\", \"path\": \"" + secret.toUtf8() + "\"}], \"index\": 1}"));
        QVERIFY(QFile::setPermissions(crafted, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QCOMPARE(CapdeckTest::runAsOtherUser({"mkdir", "-m", "0777", sharedRoot + "/video"}), 0);
        QCOMPARE(CapdeckTest::runAsOtherUser({"ln", "-s", secret, sharedRoot + "/video/video_list.vz"}), 0);
        QCOMPARE(CapdeckTest::runAsOtherUser({"cp", crafted, sharedRoot + "/screenshot.json"}), 0);

        SettingStore::Obj()->setOption("saveRootPath", sharedRoot);
        {
            DataCenter store;
            QVERIFY(store.videoList()->isEmpty());
            QVERIFY(store.screenshotList()->isEmpty());
            store._addRecordVideo({{"path", "a.mp4"}, {"time", 1}}, false);
            store.add_screenshot(shotFolder() + "/a.jpg", true, false, false, QString());
            QCOMPARE(store.videoList()->size(), 1);
        }
        QCOMPARE(fileBytes(secret), QByteArray("the victim's private text"));
        QVERIFY(QFileInfo(sharedRoot + "/video/video_list.vz").isSymLink());
        QCOMPARE(fileBytes(sharedRoot + "/screenshot.json"), fileBytes(crafted));
        QCOMPARE(QDir(sharedRoot + "/video").entryList({"*.corrupt*"}, QDir::Files | QDir::System), QStringList());
        QCOMPARE(QDir(sharedRoot).entryList({"*.corrupt*"}, QDir::Files | QDir::System), QStringList());
        // Told: the open root first, then each file left alone, once.
        QVERIFY(anyContains(m_notices, QDir::toNativeSeparators(sharedRoot)));
        QVERIFY(anyContains(m_notices, "video_list.vz"));
        QVERIFY(anyContains(m_notices, "screenshot.json"));
        QCOMPARE(m_notices.size(), 3);
    }

    void onlyMediaFilesAreOpened_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");   // created in the video folder
        QTest::addColumn<QString>("linkTo"); // when not empty, name is a link to it
        QTest::addColumn<bool>("openable");
        QTest::newRow("a recording") << kVideo << "take.mp4" << "" << true;
        QTest::newRow("upper-case suffix") << kVideo << "take.MKV" << "" << true;
        QTest::newRow("an audio recording") << kVideo << "take.mp3" << "" << true;
        QTest::newRow("a screenshot") << kScreenshot << "shot.png" << "" << true;
        QTest::newRow("a video as screenshot") << kScreenshot << "take.mp4" << "" << false;
        QTest::newRow("a script") << kVideo << "run.sh" << "" << false;
        QTest::newRow("a desktop file") << kVideo << "evil.desktop" << "" << false;
        QTest::newRow("no suffix") << kVideo << "take" << "" << false;
        QTest::newRow("a link to a program") << kVideo << "linked.mp4" << "/bin/sh" << false;
        QTest::newRow("a link to a recording") << kVideo << "alias.mp4" << "%VIDEO%/real.mp4" << true;
        QTest::newRow("a folder") << kVideo << "folder.mp4/" << "" << false;
        QTest::newRow("missing") << kVideo << "" << "" << false;
    }

    void onlyMediaFilesAreOpened()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, linkTo);
        QFETCH(bool, openable);
        const QString folder = KORInfo::USER_VIDEO_PATH;
        linkTo.replace("%VIDEO%", folder);
        QString path = folder + "/" + (name.isEmpty() ? QString("missing.mp4") : name);
        if (name.endsWith('/')) {
            QVERIFY(QDir().mkpath(path));
            path.chop(1);
        } else if (!linkTo.isEmpty()) {
            if (!QFileInfo::exists(linkTo))
                QVERIFY(writeBytes(linkTo, "media"));
            QVERIFY(QFile::link(linkTo, path));
        } else if (!name.isEmpty()) {
            QVERIFY(writeBytes(path, "media"));
        }
        QCOMPARE(DataCenter::isOpenableMediaFile(type, path), openable);
    }

    void legacyScreenshotsAreImported()
    {
        const QString legacy = m_root + "/legacy";
        QVERIFY(QDir().mkpath(legacy + "/folder.jpg"));
        for (const QString &name : {"one.jpg", "two.jpg", "three.png"})
            QVERIFY(QFile::copy(m_shot, legacy + "/" + name));
        SettingsModel::Obj()->settings()->setValue("screenshot_path", legacy);
        const auto restore = qScopeGuard([] { SettingsModel::Obj()->settings()->remove("screenshot_path"); });
        DataCenter store;
        store.add_screenshot(shotFolder() + "/before.jpg", true, false, false, QString());
        store.init_screenshot_data();
        QStringList paths;
        for (const MediaItemPtr &item : *store.screenshotList())
            paths << item->value("path").toString();
        QCOMPARE(paths.size(), 3);
        QVERIFY(paths.contains(legacy + "/one.jpg") && paths.contains(legacy + "/two.jpg"));
        QCOMPARE(store.screenshotNumber(), 2);
        QCOMPARE(ScreenshotListFile::read(store.screenshotListFile(), false, nullptr).size(), 3);
    }

    // Embedded mode: the host hears of every new recording and screenshot
    // over the parent link, audio-only recordings excepted.
    void hostHearsOfNewFiles()
    {
        auto *app = VovizodiApp::current();
        QVERIFY(app);
        QLocalServer host;
        KORInfo::SingleAppSeverName = QStringLiteral("capdeck-test-host-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(LocalSocketHelper::listen(&host, KORInfo::SingleAppSeverName));
        KORInfo::IS_TOLVO = true;
        const auto restore = qScopeGuard([] { KORInfo::IS_TOLVO = false; });
        QVERIFY(app->listen());
        QVERIFY(host.waitForNewConnection(kWaitMs));
        QLocalSocket *peer = LocalSocketHelper::nextSameUserConnection(&host);
        QVERIFY(peer);

        DataCenter store;
        QCOMPARE(store.videoListFile(), root("video/record_list.vz"));
        const QString video = recorded(m_clip, "take-1.mp4");
        recorded(m_clip, "take-2.mp3");
        emit GlobalSignal::g->RecordVideoStopSignal({{"path", "take-1.mp4"}, {"time", 65}});
        emit GlobalSignal::g->RecordVideoStopSignal({{"path", "take-2.mp3"}, {"time", 3}});
        QTRY_COMPARE_WITH_TIMEOUT(store.videoList()->size(), 2, kWaitMs);
        store.onAddVideosToMaterial({m_clip2}, false);
        const QString shot = shotFolder() + "/host.jpg";
        store.add_screenshot(shot, true, true, false, QString());

        const QStringList expected{"addVovizodiFile " + video, "addVovizodiFile " + m_clip2, "addScreenshotFile " + shot};
        QCOMPARE(CapdeckTest::hostMessages(peer, "add", expected.size(), kWaitMs), expected);
        QCOMPARE(storedVideos(root("video/record_list.vz")).size(), 3);
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    TstDataCenter tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_datacenter.moc"
