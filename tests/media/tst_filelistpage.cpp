// The file list page with the real media library over temporary folders that
// hold real media files (made with ffmpeg at start). The desktop's opener is
// a recording stand-in for xdg-open first on PATH, so playing and revealing
// are seen as the arguments it was given. Modal dialogs are answered from
// the event loop by a driver that waits for them to show. The subtitle
// actions run against the fake service server, which plays the token login
// and the speech service, with the bundle's real ffmpeg and ffprobe.

#include "account/koruser.h"
#include "account/korloginregister.h"
#include "account/koruserhandler.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/mylineedit.h"
#include "media/datacenter.h"
#include "media/editorwidget.h"
#include "media/listdelegate.h"
#include "media/listprojectmodel.h"
#include "media/listwidget.h"
#include "media/listwidgetpage.h"
#include "media/locallistview.h"
#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"
#include "services/localsockethelper.h"
#include "subtitles/addsubtitletovideodialog.h"
#include "subtitles/voicetotextdialog.h"
#include "subtitles/voicetotextsuccesstipdialog.h"
#include "widgets/korconfirmdialog.h"
#include "widgets/deletefiletipdialog.h"
#include "widgets/elidedpushbutton.h"
#include "widgets/korfiledialog.h"
#include "widgets/korwarningdialog.h"

#include "logcapture.h"
#include "serviceserver/fakeserviceserver.h"
#include "dialogdriver.h"
#include "openerstandin.h"
#include "embeddedhost.h"
#include "testffmpeg.h"
#include "testfiles.h"
#include "testkeyclient.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

using CapdeckFake::Reply;
using CapdeckFake::Request;
using CapdeckTest::pumpUntil;
using CapdeckTest::chooseFolder;
using CapdeckTest::DialogDriver;
using CapdeckTest::writeFile;

namespace {
constexpr int kWaitMs = 20000;

const QString kVideo = QStringLiteral("video");
const QString kScreenshot = QStringLiteral("screenshot");

// The local files the opener stand-in was asked to open.
QStringList opened()
{
    return CapdeckTest::openedByStandIn();
}

QStringList labelTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

QStringList ids(const MediaItemList *list)
{
    QStringList result;
    for (const MediaItemPtr &item : *list)
        result << item->value("id").toString();
    return result;
}

// The speech service's paths and the token login of a relogin.
const QString kUpload = QStringLiteral("/api/voice/request");
const QString kResult = QStringLiteral("/api/voice/result");
QString tokenLoginPath()
{
    return QStringLiteral("/pc/token/login/%1").arg(API::URL_APP_TYPE);
}
// Recognition, extraction and muxing of a 2 s clip on a loaded machine.
constexpr int kRunMs = 90000;

// The service's reply of a login of user 42 with a login token.
QJsonObject signedIn()
{
    return QJsonObject{{"code", 0},
                       {"msg", "ok"},
                       {"data", QJsonObject{{"userInfo", QJsonObject{{"bid", "42"}, {"nickname", "Ann"}}},
                                            {"loginToken", "TOKEN-filelist"}}},
                       {"user", QJsonObject{{"loginNum", 2}}}};
}

// One speech result for those source files, as the voice-to-text dialog
// delivers it; an untimed text makes no subtitle line.
QVariantMap speech(const QString &text, const QStringList &sources, bool timed = true)
{
    return {{"text", timed ? "[0:0.500,0:1.800] " + text : text},
            {"localFilename", sources},
            {"resultDetail", QString()}};
}

QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString nameOf(const QString &type, const QString &id)
{
    const MediaItemPtr item = DataCenter::Obj()->itemById(type, id);
    return item ? item->value("name").toString() : QString();
}

// Closes the next warning, keeping its texts.
void answerWarning(DialogDriver &driver, QStringList *texts)
{
    driver.when<KORWarningDialog>([texts](KORWarningDialog *dialog) {
        *texts = labelTexts(dialog);
        dialog->onOk();
    });
}

// Types `path` into the name field of the next folder chooser and confirms it.
void typeFolder(DialogDriver &driver, const QString &path)
{
    driver.when<KORFileDialog>([path](KORFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        dialog->accept();
    });
}
} // namespace

class TstFileListPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{CapdeckTest::testDir() + "/filelist-XXXXXX"};
    QString m_clip;  // 2 s of video and sound
    QString m_audio; // 1 s of sound
    QString m_shot;  // a JPEG
    QString m_root;  // the user root every test starts in
    std::unique_ptr<ListWidgetPage> m_page;
    CapdeckFake::ServiceServer m_server;
    CapdeckTest::LogCapture *m_log = nullptr;
    int m_lastVoiceId = 700;
    int m_takes = 0;

    DataCenter *store() const { return DataCenter::Obj(); }
    LocalListView *videoView() const { return m_page->videoPane()->listView(); }
    LocalListView *shotView() const { return m_page->screenshotPane()->listView(); }
    QString screenshotFolder() const { return SettingStore::Obj()->getScreenshotPath(); }

    // A finished recording of that file name, listed as the library lists it.
    QString record(const QString &name, int seconds = 2, const QString &fixture = QString())
    {
        QFile::copy(fixture.isEmpty() ? m_clip : fixture, KORInfo::USER_VIDEO_PATH + "/" + name);
        store()->_addRecordVideo({{"path", name}, {"time", seconds}}, true);
        return store()->videoList()->first()->value("id").toString();
    }
    QString screenshot(const QString &name)
    {
        const QString path = screenshotFolder() + "/" + name;
        QFile::copy(m_shot, path);
        store()->add_screenshot(path, true, true, false, QString());
        return store()->screenshotList()->first()->value("id").toString();
    }
    // A list entry made by hand, for values no real file gives.
    QString listed(const QString &type, const QVariantMap &values)
    {
        auto item = MediaItemPtr::create(values);
        const QString id = QUuid::createUuid().toString();
        item->insert("id", id);
        item->insert("media_type", type);
        store()->list(type)->prepend(item);
        emit GlobalSignal::g->UpdateRecordVideoListSignal(type);
        return id;
    }
    // `count` takes listed by hand, "take 0" (length 0 s) first, and the
    // list's change announced.
    void listTakes(int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            auto item = MediaItemPtr::create(QVariantMap{{"id", QUuid::createUuid().toString()},
                                                         {"media_type", kVideo},
                                                         {"path", QString("/v/take-%1.mp4").arg(i)},
                                                         {"name", QString("take %1").arg(i)},
                                                         {"size", 2048},
                                                         {"length", i},
                                                         {"date", 1}});
            store()->videoList()->prepend(item);
        }
        emit GlobalSignal::g->UpdateRecordVideoListSignal(kVideo);
    }
    EditorWidget *rowOf(LocalListView *view, const QString &id) const
    {
        for (int row = 0; row < view->rowWidgetCount(); ++row) {
            if (view->rowWidget(row) && view->rowWidget(row)->itemId() == id)
                return view->rowWidget(row);
        }
        return nullptr;
    }
    static QAction *menuEntry(EditorWidget *row, int data)
    {
        for (QAction *action : row->menu()->actions()) {
            if (action->data().toInt() == data)
                return action;
        }
        return nullptr;
    }
    // A recording under a name no earlier case used (its SRT and MKV are
    // new too).
    QString take(QString *name = nullptr)
    {
        const QString file = QString("talk-%1.mp4").arg(++m_takes);
        if (name)
            *name = file;
        return record(file);
    }
    // A job for a row, as the view makes it.
    static VoiceToTextInfo jobOf(EditorWidget *row, int kind = VoiceToTextInfo::CreateSubtitle)
    {
        VoiceToTextInfo job;
        if (kind == VoiceToTextInfo::CreateSubtitle)
            job.initCreateSubtitleJob(row->getFilePath(), row->getSubtitleFilename(), row->getMkvFilename(),
                                      row->videoDuration(), row->row());
        else
            job.initAddSubtitleToVideoJob(row->getFilePath(), row->getMkvFilename(), row->getSubtitleFilename(),
                                          row->videoDuration(), row->row());
        job.itemId = row->itemId();
        return job;
    }
    // The speech service recognises every upload as `text`.
    void serveSpeech(const QString &text)
    {
        m_server.setHandler(kUpload, [this](const Request &) {
            return Reply::envelope(0, "ok", qint64(++m_lastVoiceId));
        });
        m_server.setHandler(kResult, [text](const Request &) {
            return Reply::envelope(0, "ok", QJsonObject{{"status", 1},
                                                        {"text", "[0:0.500,0:1.800] " + text},
                                                        {"resultDetail", "[]"},
                                                        {"fileName", "f.mp3"}});
        });
    }
    // Confirms the add-subtitle dialog once its copies are made.
    static void confirmCopies(DialogDriver &driver, bool *finished = nullptr)
    {
        driver.when<AddSubtitleToVideoDialog>([finished](AddSubtitleToVideoDialog *dialog) {
            const bool done = pumpUntil([dialog] { return dialog->isFinished(); }, kRunMs);
            if (finished)
                *finished = done;
            dialog->form().pushButton->click();
        });
    }
    // The library's item of that video file; null when it is not listed.
    MediaItemPtr videoAt(const QString &path) const
    {
        for (const MediaItemPtr &item : *store()->videoList()) {
            if (item->value("path").toString() == path)
                return item;
        }
        return {};
    }

    void activate()
    {
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get(), kWaitMs));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Fixtures by relative names; ffmpeg and ffprobe of the bundle.
        QVERIFY(CapdeckTest::workWithToolsIn(CapdeckTest::bundleDir()));
        m_log = new CapdeckTest::LogCapture;
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_server.exportServiceBase();
        API::loadDefaults();
        m_clip = m_dir.filePath("clip.mp4");
        m_audio = m_dir.filePath("sound.mp3");
        m_shot = m_dir.filePath("shot.jpg");
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=2", "-shortest", m_clip}));
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", m_audio}));
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120", "-frames:v", "1", m_shot}));
        QVERIFY(QDir().mkpath(m_dir.filePath("root")));
        m_root = QFileInfo(m_dir.filePath("root")).canonicalFilePath();
    }

    void init()
    {
        GlobalSignal::g->setRecording(false);
        KORInfo::IS_TOLVO = false;
        KORInfo::unsupportProjectPathText.clear();
        SettingStore::Obj()->setOption("saveRootPath", m_root);
        SettingStore::Obj()->setOption("screenshot_path", QString());
        store()->refreshPath();
        for (const QString &type : {kVideo, kScreenshot})
            store()->deleteItems(type, ids(store()->list(type)), false);
        CapdeckTest::clearOpenedByStandIn();
        // Signed in with a login token; the notice before adding subtitles
        // was seen (its own case shows it).
        m_server.clearRequests();
        m_server.clearReplies();
        m_server.setReply(tokenLoginPath(), Reply::json(signedIn()));
        KORUser::Obj()->analyseData(signedIn(), false);
        SettingStore::Obj()->setOption("hasTipUsingAddSubtitle", true);
        m_log->clear();
        m_page = std::make_unique<ListWidgetPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), kWaitMs));
    }

    void cleanupTestCase()
    {
        delete m_log;
        m_log = nullptr;
    }

    void cleanup()
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobalSignal::g->setRecording(false);
        KORInfo::IS_TOLVO = false;
    }

    // --- Rows ---------------------------------------------------------------

    void rowTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("length");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<bool>("audio");
        // The test runs with TZ=UTC.
        QTest::newRow("empty file") << kVideo << "/v/a.mp4" << QVariant(0) << QVariant(0) << QVariant(0) << "0 B"
                                    << "00:00:00" << "1970/01/01 00:00:00" << false;
        QTest::newRow("1024 bytes") << kVideo << "/v/a.mp4" << QVariant(1024) << QVariant(65)
                                    << QVariant(1700000000) << "1024 B" << "00:01:05" << "2023/11/14 22:13:20" << false;
        QTest::newRow("1025 bytes") << kVideo << "/v/a.mp4" << QVariant(1025) << QVariant(3725) << QVariant(86399)
                                    << "1.00 KB" << "01:02:05" << "1970/01/01 23:59:59" << false;
        QTest::newRow("one megabyte") << kVideo << "/v/a.mp4" << QVariant(1048576) << QVariant(359999)
                                      << QVariant(1) << "1024.00 KB" << "99:59:59" << "1970/01/01 00:00:01" << false;
        QTest::newRow("just over") << kVideo << "/v/a.MP3" << QVariant(1048577) << QVariant(1) << QVariant(1)
                                   << "1.00 MB" << "00:00:01" << "1970/01/01 00:00:01" << true;
        // After a restart every value of a video entry is text.
        QTest::newRow("values as text") << kVideo << "/v/a.wa" << QVariant("5368709120") << QVariant("61")
                                        << QVariant("1700000000") << "5120.00 MB" << "00:01:01"
                                        << "2023/11/14 22:13:20" << true;
        QTest::newRow("no suffix") << kVideo << "/v/take" << QVariant(1536) << QVariant(2) << QVariant(1) << "1.50 KB"
                                   << "00:00:02" << "1970/01/01 00:00:01" << false;
        QTest::newRow("screenshot") << kScreenshot << "/s/a.jpg" << QVariant(2048) << QVariant(0)
                                    << QVariant(1700000000) << "2.00 KB" << "" << "2023/11/14 22:13:20" << false;
    }

    void rowTexts()
    {
        QFETCH(QString, type);
        QFETCH(QString, path);
        QFETCH(QVariant, size);
        QFETCH(QVariant, length);
        QFETCH(QVariant, date);
        QFETCH(QString, sizeText);
        QFETCH(QString, durationText);
        QFETCH(QString, dateText);
        QFETCH(bool, audio);
        const QString id = listed(type, {{"path", path}, {"name", "entry"}, {"size", size}, {"length", length},
                                         {"date", date}});
        LocalListView *view = type == kVideo ? videoView() : shotView();
        QCOMPARE(view->rowWidgetCount(), 1);
        EditorWidget *row = view->rowWidget(0);
        QCOMPARE(row->itemId(), id);
        QCOMPARE(row->nameButton()->fullText(), QString("entry"));
        QCOMPARE(row->sizeLabel()->text(), sizeText);
        QCOMPARE(row->durationLabel()->text(), durationText);
        QCOMPARE(row->dateLabel()->text(), dateText);
        QCOMPARE(row->isAudio(), audio);
        const bool screenshot = type == kScreenshot;
        QCOMPARE(row->playButton()->toolTip(), screenshot ? QString("查看") : QString("播放"));
        QCOMPARE(menuEntry(row, 0)->text(), row->playButton()->toolTip());
        QCOMPARE(row->durationLabel()->toolTip().isEmpty(), screenshot);
        QCOMPARE(row->sizeLabel()->toolTip().isEmpty(), screenshot);
        QCOMPARE(row->dateLabel()->toolTip().isEmpty(), screenshot);
    }

    // Real recordings and screenshots reach both views through the library's
    // announcements, newest first; a reload of one type leaves the other.
    void libraryItemsBecomeRows()
    {
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        QFile::copy(m_clip, KORInfo::USER_VIDEO_PATH + "/take-1.mp4");
        emit GlobalSignal::g->RecordVideoStopSignal({{"path", "take-1.mp4"}, {"time", 2}});
        QTRY_COMPARE_WITH_TIMEOUT(videoView()->rowWidgetCount(), 1, kWaitMs);
        const QString second = record("clip_final.mp4", 3);
        QCOMPARE(videoView()->rowWidgetCount(), 2);
        EditorWidget *newest = videoView()->rowWidget(0);
        QCOMPARE(newest->itemId(), second);
        QCOMPARE(newest->nameButton()->fullText(), QString("clip.mp4"));
        QCOMPARE(newest->durationLabel()->text(), QString("00:00:03"));
        QCOMPARE(newest->sizeLabel()->text(), EditorWidget::sizeText(QFileInfo(m_clip).size()));
        QCOMPARE(videoView()->rowWidget(1)->getFilePath(), KORInfo::USER_VIDEO_PATH + "/take-1.mp4");
        QCOMPARE(added.size(), 2);

        const QPointer<EditorWidget> kept = videoView()->rowWidget(1);
        screenshot("one.jpg");
        QCOMPARE(shotView()->rowWidgetCount(), 1);
        QCOMPARE(shotView()->rowWidget(0)->nameButton()->fullText(), QString("截屏1.jpg"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        QCOMPARE(videoView()->rowWidget(1), kept.data());
    }

    // --- Playing and revealing ----------------------------------------------

    void playAndRevealUseTheDesktopOpener()
    {
        const QString id = record("take 1 \"x\".mp4");
        EditorWidget *row = rowOf(videoView(), id);
        const QString file = KORInfo::USER_VIDEO_PATH + "/take 1 \"x\".mp4";
        row->playButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{file}, kWaitMs);
        CapdeckTest::clearOpenedByStandIn();
        menuEntry(rowOf(videoView(), id), 1)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{KORInfo::USER_VIDEO_PATH}, kWaitMs);
        CapdeckTest::clearOpenedByStandIn();
        QTest::mouseDClick(rowOf(videoView(), id)->dateLabel(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{file}, kWaitMs);
    }

    // A screenshot entry that names only its file lies in the screenshot
    // folder, for playing, revealing and deleting alike.
    void bareScreenshotNameMeansTheScreenshotFolder()
    {
        const QString file = screenshotFolder() + "/bare.jpg";
        QVERIFY(QFile::copy(m_shot, file));
        QFile::copy(m_shot, KORInfo::USER_VIDEO_PATH + "/bare.jpg"); // the decoy
        const QString id = listed(kScreenshot, {{"path", "bare.jpg"}, {"name", "bare"}, {"size", 1}, {"date", 1}});
        EditorWidget *row = rowOf(shotView(), id);
        QCOMPARE(row->getFilePath(), file);
        QCOMPARE(DataCenter::resolvedPath(kScreenshot, "bare.jpg"), file);
        row->playButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{file}, kWaitMs);

        DialogDriver driver;
        driver.when<DeleteFileTipDialog>([](DeleteFileTipDialog *dialog) {
            dialog->removeFileBox()->setChecked(true);
            dialog->deleteButton()->click();
        });
        rowOf(shotView(), id)->deleteItem();
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(QFileInfo::exists(KORInfo::USER_VIDEO_PATH + "/bare.jpg"));
        QVERIFY(store()->screenshotList()->isEmpty());
    }

    void missingFileIsReportedNotOpened_data()
    {
        QTest::addColumn<int>("entry"); // menu entry: 0 play, 1 reveal
        QTest::newRow("play") << 0;
        QTest::newRow("reveal") << 1;
    }

    void missingFileIsReportedNotOpened()
    {
        QFETCH(int, entry);
        const QString id = record("gone.mp4");
        QVERIFY(QFile::remove(KORInfo::USER_VIDEO_PATH + "/gone.mp4"));
        QStringList texts;
        DialogDriver driver;
        answerWarning(driver, &texts);
        menuEntry(rowOf(videoView(), id), entry)->trigger();
        QVERIFY(driver.done());
        QVERIFY2(texts.contains("抱歉，找不到该文件，\n可能被移动、重命名或删除？"), qPrintable(texts.join('|')));
        QTest::qWait(300);
        QVERIFY(opened().isEmpty());
    }

    // A crafted list may name anything: only media files reach the opener.
    void nonMediaEntryIsNotOpened_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");   // made in the video folder
        QTest::addColumn<QString>("linkTo"); // when not empty, name is a link to it
        QTest::newRow("a script") << kVideo << "run.sh" << "";
        QTest::newRow("a desktop file") << kVideo << "launch.desktop" << "";
        QTest::newRow("a program behind a video name") << kVideo << "clip.mp4" << "/bin/sh";
        QTest::newRow("a video as a screenshot") << kScreenshot << "shown.mp4" << "";
    }

    void nonMediaEntryIsNotOpened()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, linkTo);
        const QString file = KORInfo::USER_VIDEO_PATH + "/" + name;
        if (linkTo.isEmpty())
            QVERIFY(QFile::copy(m_clip, file));
        else
            QVERIFY(QFile::link(linkTo, file));
        const QString id = listed(type, {{"path", file}, {"name", name}, {"size", 1}, {"date", 1}});
        QStringList texts;
        DialogDriver driver;
        answerWarning(driver, &texts);
        rowOf(type == kVideo ? videoView() : shotView(), id)->playButton()->click();
        QVERIFY(driver.done());
        QVERIFY2(texts.contains("只能打开视频、音频或图片文件：\n" + file), qPrintable(texts.join('|')));
        QTest::qWait(300);
        QVERIFY(opened().isEmpty());
    }

    // --- Renaming -------------------------------------------------------------

    void renameRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        for (const QString c : {"\\", "/", ":", "*", "?", "<", ">", "|"})
            QTest::newRow(qPrintable("holds " + c)) << "a" + c + "b" << true << "old.mp4";
        QTest::newRow("empty keeps the old name") << "" << false << "old.mp4";
        QTest::newRow("spaces are a name") << "   " << false << "   ";
        QTest::newRow("plain") << "Holiday & \"friends\" (2)" << false << "Holiday & \"friends\" (2)";
    }

    void renameRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        const QString id = record("old.mp4");
        const QString path = store()->videoList()->first()->value("path").toString();
        activate();
        EditorWidget *row = rowOf(videoView(), id);
        row->renameButton()->click();
        QVERIFY(row->isEditingName());
        QCOMPARE(row->nameEdit()->selectedText(), QString("old.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(row->nameEdit()->hasFocus(), kWaitMs);
        row->nameEdit()->setText(typed);

        QStringList texts;
        DialogDriver driver;
        answerWarning(driver, &texts);
        QTest::keyClick(row->nameEdit(), Qt::Key_Return);
        if (refused) {
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(row->nameEdit()->selectedText(), typed, kWaitMs);
        } else {
            QTest::qWait(100); // a warning would come from a zero timer
            QVERIFY(!driver.done());
        }
        QCOMPARE(texts.isEmpty(), !refused);
        QCOMPARE(nameOf(kVideo, id), stored);
        QCOMPARE(store()->videoList()->first()->value("path").toString(), path);
        if (refused) {
            QVERIFY(texts.contains("名称中不能包含 \\ / : * ? < > | 等特殊字符"));
            QVERIFY(row->isEditingName());
            QCOMPARE(row->nameEdit()->text(), typed);
            QCOMPARE(row->nameEdit()->selectedText(), typed);
            return;
        }
        QVERIFY(!row->isEditingName());
        QCOMPARE(row->nameButton()->fullText(), stored);
        XmlHelper file;
        file.readDecryptFile(store()->videoListFile(), "item");
        QCOMPARE(file.itemDatas().first().value("name").toString(), stored);
        // A reload shows the name and still plays the same file.
        emit GlobalSignal::g->UpdateRecordVideoListSignal(kVideo);
        QCOMPARE(videoView()->rowWidget(0)->nameButton()->fullText(), stored);
        QCOMPARE(videoView()->rowWidget(0)->getFilePath(), path);
    }

    // What a user does after a refused name, with real X input: the
    // warning's OK clicked, a valid name typed over the selected refused one
    // and Return pressed. That name is saved and the field closes.
    void correctedNameAfterARefusal()
    {
        const QString id = record("old.mp4");
        activate();
        EditorWidget *row = rowOf(videoView(), id);
        row->renameButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(row->nameEdit()->hasFocus(), kWaitMs);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+a a slash b Return"));

        bool warned = false;
        DialogDriver driver;
        driver.when<KORWarningDialog>([&warned](KORWarningDialog *dialog) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (!button->isVisible())
                    continue;
                const QPoint at = button->mapToGlobal(button->rect().center());
                warned = QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                                       "click", "1"})
                         == 0;
                return;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(driver.done() && warned, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(row->nameEdit()->selectedText(), QString("a/b"), kWaitMs);
        QTest::qWait(300);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("g o o d Return"));
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(kVideo, id), QString("good"), kWaitMs);
        QVERIFY(!row->isEditingName());
        QCOMPARE(row->nameButton()->fullText(), QString("good"));
    }

    // The main window's call for a new recording.
    void renameEventOpensTheNewRowsEditor()
    {
        for (int i = 0; i < 12; ++i)
            record(QString("take-%1.mp4").arg(i));
        activate();
        const MediaItem last = *store()->videoList()->last();
        videoView()->renameEvent(last);
        EditorWidget *row = videoView()->rowWidget(11);
        QCOMPARE(videoView()->currentIndex().row(), 11);
        QVERIFY(row->isEditingName());
        QCOMPARE(row->nameEdit()->selectedText(), last.value("name").toString());
        QTRY_VERIFY_WITH_TIMEOUT(videoView()->viewport()->rect().intersects(row->geometry()), kWaitMs);
        videoView()->renameEvent({{"id", "{no such item}"}});
        QCOMPARE(videoView()->currentIndex().row(), 11);
    }

    // Rows far down a long list get their widgets only when they come near
    // the viewport: such a row shows its own item and the row's state of
    // that moment (ticked, multi-select), after a delete above it too, and
    // the main window's rename reaches it.
    void rowsReachedLateShowTheirItems()
    {
        constexpr int count = 80;
        listTakes(count);
        LocalListView *view = videoView();
        QCOMPARE(view->rowWidgetCount(), count);
        const auto lastRowShows = [view](int row, const QString &name) {
            QScrollBar *bar = view->verticalScrollBar();
            QCOMPARE(bar->value(), bar->maximum());
            QCOMPARE(view->currentIndex().row(), row);
            // The widget the scroll made, not one made on asking.
            EditorWidget *widget = nullptr;
            for (EditorWidget *made : view->viewport()->findChildren<EditorWidget *>()) {
                if (made->row() == row && !made->isHidden())
                    widget = made;
            }
            QVERIFY(widget);
            QCOMPARE(view->rowWidget(row), widget);
            QCOMPARE(widget->nameButton()->fullText(), name);
            QCOMPARE(widget->geometry(), view->visualRect(view->model()->index(row, 0)));
            QVERIFY(view->viewport()->rect().contains(widget->geometry()));
            QVERIFY(widget->isVisibleTo(view));
        };

        ListWidget *pane = m_page->videoPane();
        pane->setIsMultiSelect(true);
        pane->selectAllBox()->click();
        // Without a current row the first key only makes row 0 current.
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_End);
        lastRowShows(count - 1, "take 79");
        if (QTest::currentTestFailed())
            return;
        for (int row : {count - 1, count / 2}) {
            EditorWidget *widget = view->rowWidget(row);
            QVERIFY(widget->isChecked());
            QVERIFY(widget->checkBox()->isChecked());
            QCOMPARE(widget->nameButton()->width(), 201);
            QCOMPARE(widget->selectedCount(), count);
        }
        QVERIFY(view->rowWidget(count - 1)->checkBox()->isVisibleTo(view));
        // The Tab key walks the rows in row order, whatever order they were
        // made in (the top, the end, then row 40 on asking).
        QList<int> tabRows;
        QWidget *top = view->window();
        for (QWidget *w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain()) {
            auto *row = qobject_cast<EditorWidget *>(w->parentWidget());
            if (row && row->parentWidget() == view->viewport() && !row->isHidden() && (w->focusPolicy() & Qt::TabFocus)
                && (tabRows.isEmpty() || tabRows.last() != row->row()))
                tabRows << row->row();
        }
        QVERIFY(tabRows.contains(0) && tabRows.contains(count / 2) && tabRows.contains(count - 1));
        QVERIFY2(std::is_sorted(tabRows.cbegin(), tabRows.cend()), qPrintable(QString::number(tabRows.size())));

        pane->setIsMultiSelect(false);
        const QString gone = view->rowWidget(count - 2)->itemId();
        DialogDriver driver;
        driver.when<DeleteFileTipDialog>([](DeleteFileTipDialog *dialog) { dialog->deleteButton()->click(); });
        view->rowWidget(count - 2)->deleteItem();
        QVERIFY(driver.done());
        QCOMPARE(view->rowWidgetCount(), count - 1);
        QVERIFY(!store()->itemById(kVideo, gone));
        QTest::keyClick(view, Qt::Key_Home); // the reload left no current row
        QTest::keyClick(view, Qt::Key_End);
        lastRowShows(count - 2, "take 79");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(view->rowWidget(count - 3)->nameButton()->fullText(), QString("take 77"));
        QCOMPARE(view->rowWidget(count - 3)->durationLabel()->text(), QString("00:01:17"));
        QVERIFY(!view->rowWidget(count - 3)->isChecked());

        // The main window's rename of a row out of view.
        QTest::keyClick(view, Qt::Key_Home);
        const MediaItem last = *store()->videoList()->last();
        view->renameEvent(last);
        lastRowShows(count - 2, "take 79");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(view->rowWidget(count - 2)->isEditingName());
        QCOMPARE(view->rowWidget(count - 2)->nameEdit()->selectedText(), QString("take 79"));
    }

    // A long list makes the row widgets of the rows near the viewport only:
    // after the first paint, after End and after a delete (which reloads the
    // list), the widgets that exist stay near a screenful, counted as the
    // viewport's children rather than through the view's own bookkeeping.
    void longListMakesOnlyRowsNearTheView()
    {
        constexpr int count = 3000;
        listTakes(count);
        LocalListView *view = videoView();
        QCOMPARE(view->model()->rowCount(), count);
        const auto made = [view] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return int(view->viewport()->findChildren<EditorWidget *>(Qt::FindDirectChildrenOnly).size());
        };
        // A page above and below the viewport, and a row cut at each edge.
        const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        const int screenful = view->viewport()->height() / rowHeight + 1;
        const int nearView = 3 * screenful + 2;
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QTest::qWait(200);
        const QString counts = QString("%1 rows of %2 px in %3 px").arg(count).arg(rowHeight).arg(view->viewport()->height());
        QVERIFY2(made() >= screenful - 1 && made() <= nearView, qPrintable(QString("%1 made after the first paint, %2")
                                                                               .arg(made()).arg(counts)));
        QCOMPARE(view->madeRowWidgetCount(), made());

        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_End);
        QTest::qWait(200);
        QCOMPARE(view->currentIndex().row(), count - 1);
        // The rows of the top stay until the next reload.
        QVERIFY2(made() <= 2 * nearView, qPrintable(QString("%1 made after End, %2").arg(made()).arg(counts)));

        EditorWidget *last = view->rowWidget(count - 1);
        QVERIFY(last);
        const QString gone = last->itemId();
        DialogDriver driver;
        driver.when<DeleteFileTipDialog>([](DeleteFileTipDialog *dialog) { dialog->deleteButton()->click(); });
        last->deleteItem();
        QVERIFY(driver.done());
        QVERIFY(!store()->itemById(kVideo, gone));
        QCOMPARE(view->model()->rowCount(), count - 1);
        QTest::qWait(200);
        QVERIFY2(made() <= nearView, qPrintable(QString("%1 made after the delete, %2").arg(made()).arg(counts)));
        QCOMPARE(view->madeRowWidgetCount(), made());
    }

    // --- Selection and deleting -------------------------------------------------

    void multiSelectControls()
    {
        for (const QString &name : {"a.mp4", "b.mp4", "c.mp4"})
            record(name);
        ListWidget *pane = m_page->videoPane();
        QSignalSpy all(videoView(), &LocalListView::selectedAllChanged);

        // Single selection: a row click selects that row only.
        videoView()->onSelectIndex(2);
        videoView()->onSelectIndex(1);
        QCOMPARE(videoView()->selectionModel()->selectedRows().size(), 1);
        QVERIFY(videoView()->rowWidget(1)->isChecked());

        pane->multiSelectButton()->click();
        QCOMPARE(pane->multiSelectButton()->text(), QString("取消操作"));
        QVERIFY(pane->selectAllBox()->isVisible());
        QVERIFY(videoView()->selectionModel()->selectedRows().isEmpty());
        for (int row = 0; row < 3; ++row) {
            QVERIFY(videoView()->rowWidget(row)->checkBox()->isVisible());
            QCOMPARE(videoView()->rowWidget(row)->nameButton()->width(), 201);
        }
        // Ticking rows 0 and 2 selects both; every row knows the count.
        videoView()->rowWidget(0)->checkBox()->click();
        videoView()->rowWidget(2)->nameButton()->click();
        QCOMPARE(videoView()->selectionModel()->selectedRows().size(), 2);
        QVERIFY(videoView()->rowWidget(2)->isChecked());
        QCOMPARE(videoView()->rowWidget(1)->selectedCount(), 2);
        QVERIFY(!pane->selectAllBox()->isChecked());
        // Selecting the last row by hand ticks the box without its click.
        QSignalSpy boxClicks(pane->selectAllBox(), &QCheckBox::clicked);
        videoView()->rowWidget(1)->checkBox()->click();
        QVERIFY(pane->selectAllBox()->isChecked());
        QCOMPARE(all.last().first().toBool(), true);
        QCOMPARE(boxClicks.size(), 0);
        // The menu of a right click with several selected offers only deleting.
        videoView()->rowWidget(1)->onAboutToShowMenu(false);
        QCOMPARE(menuEntry(videoView()->rowWidget(1), 0)->isVisible(), false);
        QCOMPARE(menuEntry(videoView()->rowWidget(1), 4)->isVisible(), true);
        videoView()->rowWidget(1)->onAboutToShowMenu(true);
        QCOMPARE(menuEntry(videoView()->rowWidget(1), 0)->isVisible(), true);
        // In multi-select mode a ticked row's play does not select.
        QSignalSpy selects(videoView()->rowWidget(1), &EditorWidget::selectIndex);
        videoView()->rowWidget(1)->sendSelectThis();
        QCOMPARE(selects.size(), 0);

        pane->selectAllBox()->click(); // untick: cleared, still multi-select
        QVERIFY(videoView()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(videoView()->isMultiSelect());
        pane->selectAllBox()->click();
        QCOMPARE(videoView()->selectionModel()->selectedRows().size(), 3);

        // The tab already shown changes nothing; the other tab ends it here.
        m_page->videoTab()->click();
        QCOMPARE(videoView()->selectionModel()->selectedRows().size(), 3);
        m_page->pictureTab()->click();
        QCOMPARE(m_page->stack()->currentIndex(), 1);
        QVERIFY(!videoView()->isMultiSelect());
        QCOMPARE(pane->multiSelectButton()->text(), QString("多选操作"));
        QVERIFY(!pane->multiSelectButton()->isChecked());
        QVERIFY(videoView()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!videoView()->rowWidget(0)->checkBox()->isVisibleTo(videoView()));

        // The main window's calls.
        m_page->videoTab()->click();
        pane->setIsMultiSelect(true);
        pane->selectAllBox()->click();
        m_page->uncheck();
        QVERIFY(videoView()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(videoView()->isMultiSelect());
        m_page->clearMultiSelection();
        QVERIFY(!videoView()->isMultiSelect());
        QVERIFY(!pane->selectAllBox()->isVisible());
    }

    void deleteRows_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("answer"); // 1 delete, 2 cancel, 0 close
        QTest::newRow("one row, entry only") << false << false << 1;
        QTest::newRow("one row with its file") << false << true << 1;
        QTest::newRow("one row, cancelled") << false << true << 2;
        QTest::newRow("one row, closed") << false << true << 0;
        QTest::newRow("selected rows, entries only") << true << false << 1;
        QTest::newRow("selected rows with their files") << true << true << 1;
        QTest::newRow("selected rows, cancelled") << true << true << 2;
    }

    void deleteRows()
    {
        QFETCH(bool, multi);
        QFETCH(bool, withFile);
        QFETCH(int, answer);
        const QString a = record("a.mp4");
        const QString b = record("b.mp4");
        const QString c = record("c.mp4");
        EditorWidget *rowB = rowOf(videoView(), b);
        QStringList gone{b};
        if (multi) {
            m_page->videoPane()->setIsMultiSelect(true);
            rowOf(videoView(), a)->checkBox()->click();
            rowB->checkBox()->click();
            gone = QStringList{a, b};
        }
        DialogDriver driver;
        driver.when<DeleteFileTipDialog>([withFile, answer](DeleteFileTipDialog *dialog) {
            dialog->removeFileBox()->setChecked(withFile);
            (answer == 1 ? dialog->deleteButton() : answer == 2 ? dialog->cancelButton() : dialog->titleCloseButton())
                ->click();
        });
        menuEntry(rowB, 4)->trigger();
        QVERIFY(driver.done());

        const bool deleted = answer == 1;
        QStringList expected{c, b, a};
        if (deleted)
            for (const QString &id : gone)
                expected.removeOne(id);
        QCOMPARE(ids(store()->videoList()), expected);
        QCOMPARE(videoView()->rowWidgetCount(), expected.size());
        QCOMPARE(QFileInfo::exists(KORInfo::USER_VIDEO_PATH + "/b.mp4"), !(deleted && withFile));
        QCOMPARE(QFileInfo::exists(KORInfo::USER_VIDEO_PATH + "/a.mp4"), !(deleted && withFile && multi));
        QVERIFY(QFileInfo::exists(KORInfo::USER_VIDEO_PATH + "/c.mp4"));
        XmlHelper file;
        file.readDecryptFile(store()->videoListFile(), "item");
        QCOMPARE(file.itemDatas().size(), expected.size());
    }

    // --- A reload while a row's dialog is open ----------------------------------

    // The library changes under an open confirmation (a recording finishes, a
    // screenshot is taken): the items the user confirmed go, no other.
    void deleteConfirmedDuringReload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("multi");
        QTest::newRow("video row") << kVideo << false;
        QTest::newRow("selected videos") << kVideo << true;
        QTest::newRow("screenshot row") << kScreenshot << false;
    }

    void deleteConfirmedDuringReload()
    {
        QFETCH(QString, type);
        QFETCH(bool, multi);
        const bool video = type == kVideo;
        LocalListView *view = video ? videoView() : shotView();
        const auto add = [&](const QString &name) { return video ? record(name + ".mp4") : screenshot(name + ".jpg"); };
        const QString a = add("a");
        const QString b = add("b");
        if (multi) {
            m_page->videoPane()->setIsMultiSelect(true);
            rowOf(view, a)->checkBox()->click();
            rowOf(view, b)->checkBox()->click();
        }
        QPointer<EditorWidget> row = rowOf(view, b); // row 0
        QString c;
        DialogDriver driver;
        driver.when<DeleteFileTipDialog>([&](DeleteFileTipDialog *dialog) {
            c = add("c"); // now row 0, and every row widget is replaced
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dialog->deleteButton()->click();
        });
        row->deleteItem();
        QVERIFY(driver.done());
        QVERIFY(!row);
        QStringList expected{c};
        if (!multi)
            expected << a;
        QCOMPARE(ids(store()->list(type)), expected);
        QCOMPARE(view->rowWidgetCount(), expected.size());
    }

    // A row being renamed when a reload comes keeps the typed name for its
    // own item; a refused name whose warning is open when the reload comes
    // renames nothing, and nothing touches the replaced row afterwards.
    void renameDuringReload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::newRow("video, accepted name") << kVideo << "typed";
        QTest::newRow("video, refused name") << kVideo << "a/b";
        QTest::newRow("screenshot, accepted name") << kScreenshot << "typed";
        QTest::newRow("screenshot, refused name") << kScreenshot << "a:b";
    }

    void renameDuringReload()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        const bool video = type == kVideo;
        LocalListView *view = video ? videoView() : shotView();
        if (!video)
            m_page->pictureTab()->click();
        const auto add = [&](const QString &name) { return video ? record(name + ".mp4") : screenshot(name + ".jpg"); };
        const QString a = add("a");
        const QString b = add("b");
        const QString nameA = nameOf(type, a);
        const QString nameB = nameOf(type, b);
        activate();
        QPointer<EditorWidget> row = rowOf(view, b);
        row->renameButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(row->nameEdit()->hasFocus(), kWaitMs);
        row->nameEdit()->setText(typed);

        QString c;
        if (typed.contains('/') || typed.contains(':')) {
            DialogDriver driver;
            driver.when<KORWarningDialog>([&](KORWarningDialog *dialog) {
                c = add("c");
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                dialog->onOk();
            });
            QTest::keyClick(row->nameEdit(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!row, kWaitMs);
            QCOMPARE(nameOf(type, b), nameB);
        } else {
            c = add("c"); // the reload hides the row being edited
            QCOMPARE(nameOf(type, b), typed);
        }
        QCOMPARE(nameOf(type, a), nameA);
        QVERIFY(nameOf(type, c) != typed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(view->rowWidgetCount(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!view->rowWidget(i)->isEditingName());
    }

    // --- Storage folders --------------------------------------------------------

    void videoFolderChangeMovesTheLists()
    {
        const QString a = record("a.mp4");
        screenshot("s.jpg");
        const QString target = QFileInfo(m_dir.filePath("root")).canonicalFilePath() + "-moved";
        QVERIFY(QDir().mkpath(target));
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        DialogDriver driver;
        chooseFolder(driver, target);
        m_page->videoPane()->setFolderButton()->click();
        QVERIFY(driver.done());

        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), target);
        QCOMPARE(KORInfo::USER_PATH, target);
        QVERIFY(changed.size() >= 1);
        QCOMPARE(m_page->videoPane()->folderEdit()->text(), target);
        QCOMPARE(m_page->videoPane()->folderEdit()->toolTip(), target);
        QCOMPARE(store()->videoListFile(), target + "/video/video_list.vz");
        // Written at once in the new folder: a restart finds the library there.
        XmlHelper file;
        QVERIFY(file.readDecryptFile(target + "/video/video_list.vz", "item"));
        QCOMPARE(file.itemDatas().first().value("id").toString(), a);
        QCOMPARE(ScreenshotListFile::read(target + "/screenshot.json", false, nullptr).size(), 1);
        QCOMPARE(videoView()->rowWidgetCount(), 1);
        QCOMPARE(videoView()->rowWidget(0)->getFilePath(), m_root + "/video/a.mp4");
    }

    void sameFolderChangesNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("video") << kVideo;
        QTest::newRow("screenshot") << kScreenshot;
    }

    void sameFolderChangesNothing()
    {
        QFETCH(QString, type);
        ListWidget *pane = type == kVideo ? m_page->videoPane() : m_page->screenshotPane();
        const QString current = type == kVideo ? m_root : screenshotFolder();
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        DialogDriver driver;
        chooseFolder(driver, current);
        pane->setFolderButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);
        QCOMPARE(pane->folderEdit()->text(), current);
    }

    // A folder typed into the chooser that does not exist is made (with its
    // parents) and used; one that cannot be made is refused with a message,
    // and the field keeps showing the folder in use.
    void typedFolderIsMadeOrRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("makeable");
        QTest::newRow("video, new") << kVideo << true;
        QTest::newRow("screenshot, new") << kScreenshot << true;
        QTest::newRow("video, under a file") << kVideo << false;
        QTest::newRow("screenshot, under a file") << kScreenshot << false;
    }

    void typedFolderIsMadeOrRefused()
    {
        QFETCH(QString, type);
        QFETCH(bool, makeable);
        const bool video = type == kVideo;
        ListWidget *pane = video ? m_page->videoPane() : m_page->screenshotPane();
        const QString before = pane->folderEdit()->text();
        const QString optionKey = video ? "saveRootPath" : "screenshot_path";
        const QString optionBefore = SettingStore::Obj()->getOption(optionKey).toString();
        QFile plain(m_root + "/a file");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        auto removePlain = qScopeGuard([&plain] { plain.remove(); });
        const QString target = makeable ? QFileInfo(m_dir.filePath("root")).canonicalFilePath() + "-typed/a/b"
                                        : m_root + "/a file/sub";
        QStringList texts;
        DialogDriver driver;
        typeFolder(driver, target);
        // Answered in every case, so that an unexpected warning fails the
        // test instead of holding it.
        DialogDriver warnings;
        answerWarning(warnings, &texts);
        pane->setFolderButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kWaitMs);

        if (makeable) {
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join("|")));
            QVERIFY(QFileInfo(target).isDir());
            QCOMPARE(SettingStore::Obj()->getOption(optionKey).toString(), target);
            QCOMPARE(pane->folderEdit()->text(), target);
            if (video) {
                QCOMPARE(KORInfo::USER_PATH, target);
                QCOMPARE(KORInfo::USER_VIDEO_PATH, target + "/video");
            } else {
                QCOMPARE(screenshotFolder(), target);
            }
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(warnings.done(), kWaitMs);
        QVERIFY2(texts.join("\n").contains("无法创建该文件夹"), qPrintable(texts.join("|")));
        QVERIFY2(texts.join("\n").contains(target), qPrintable(texts.join("|")));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(SettingStore::Obj()->getOption(optionKey).toString(), optionBefore);
        QCOMPARE(pane->folderEdit()->text(), before);
    }

    // A folder nothing can be written in, chosen as the save folder: refused
    // for that reason (as the start check says it), not for a path length.
    void readOnlyFolderIsRefusedAsUnwritable()
    {
        const QString folder = QFileInfo(m_dir.filePath("root")).canonicalFilePath() + "-readonly";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray mountPoint = QFile::encodeName(folder);
        bool mounted = false;
        auto restore = qScopeGuard([&] {
            if (mounted)
                ::umount(mountPoint.constData());
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (::geteuid() == 0) {
            // Root writes through permission bits: a read-only file system
            // instead, in a mount namespace of this (the GUI) thread's own.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                QSKIP("no private mount namespace here (needs CAP_SYS_ADMIN)");
            QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_RDONLY, "size=1m") == 0,
                     strerror(errno));
            mounted = true;
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString optionBefore = SettingStore::Obj()->getOption("saveRootPath").toString();
        QStringList texts;
        DialogDriver driver;
        chooseFolder(driver, folder);
        DialogDriver warnings;
        answerWarning(warnings, &texts);
        m_page->videoPane()->setFolderButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done() && warnings.done(), kWaitMs);
        QVERIFY2(texts.join("\n").contains("无法在该文件夹中写入文件"), qPrintable(texts.join("|")));
        QVERIFY2(texts.join("\n").contains(folder), qPrintable(texts.join("|")));
        QVERIFY2(!texts.join("\n").contains("路径过长"), qPrintable(texts.join("|")));
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), optionBefore);
    }

    // Names that files and programs trip over, typed into the chooser: one
    // the file system takes is used as it is and the lists written there read
    // back whole; one it refuses gets the message naming it; nothing is made
    // beside it (a name cut at its odd character).
    void oddFolderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length"); // > 0: folders in parts, to a path of that length
        QTest::addColumn<QString>("refusal"); // empty: the folder is used
        QTest::newRow("line break") << "take\nfolder" << 0 << "";
        QTest::newRow("tab") << "take\tfolder" << 0 << "";
        QTest::newRow("4,000 characters") << QString(4000, 'x') << 0 << "无法创建该文件夹";
        QTest::newRow("4,000 characters in parts") << "" << 4000 << "";
        QTest::newRow("too long to hold files") << "" << 4080 << "该文件夹的路径过长";
        // What a name of bytes that are no UTF-8 becomes once decoded.
        QTest::newRow("undecodable bytes") << QFile::decodeName("take\xff\xfe" "folder") << 0 << "";
    }

    void oddFolderNames()
    {
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(QString, refusal);
        const bool makeable = refusal.isEmpty();
        const QString a = record("a.mp4");
        const QString parent = QFileInfo(m_dir.filePath("root")).canonicalFilePath() + "-odd";
        QDir(parent).removeRecursively();
        QVERIFY(QDir().mkpath(parent));
        auto removeParent = qScopeGuard([parent] { QDir(parent).removeRecursively(); });
        if (length > 0)
            name = CapdeckTest::foldersInParts(length - int(parent.size()) - 1);
        const QString target = parent + "/" + name;
        QVERIFY(length == 0 || target.size() == length);
        const QString optionBefore = SettingStore::Obj()->getOption("saveRootPath").toString();
        QStringList texts;
        QSize warningSize;
        DialogDriver driver;
        typeFolder(driver, target);
        DialogDriver warnings;
        warnings.when<KORWarningDialog>([&texts, &warningSize](KORWarningDialog *dialog) {
            texts = labelTexts(dialog);
            warningSize = dialog->frameGeometry().size();
            dialog->onOk();
        });
        m_page->videoPane()->setFolderButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kWaitMs);

        const QStringList made = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (!makeable) {
            QTRY_VERIFY_WITH_TIMEOUT(warnings.done(), kWaitMs);
            QVERIFY2(texts.join("\n").contains(refusal), qPrintable(texts.join("|")));
            QVERIFY2(texts.join("\n").contains(target.right(40)), qPrintable(texts.join("|")));
            // However long the name, the message fits on the screen.
            const QSize screen = m_page->screen()->availableGeometry().size();
            QVERIFY2(warningSize.width() <= screen.width() && warningSize.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(warningSize.width()).arg(warningSize.height())));
            // A folder the system took but no file fits in stays for the user to remove.
            QCOMPARE(made, length > 0 ? QStringList{name.section('/', 0, 0)} : QStringList());
            QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), optionBefore);
            return;
        }
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join("|")));
        QCOMPARE(made, QStringList{name.section('/', 0, 0)});
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), target);
        XmlHelper file;
        QVERIFY(file.readDecryptFile(target + "/video/video_list.vz", "item"));
        QCOMPARE(file.itemDatas().first().value("id").toString(), a);
        QVERIFY(QFileInfo(target + "/screenshot.json").size() > 0);

        // Back to the folder of the other cases.
        DialogDriver back;
        chooseFolder(back, m_root);
        m_page->videoPane()->setFolderButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(back.done(), kWaitMs);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);
    }

    void screenshotFolderChange()
    {
        screenshot("s.jpg");
        const QString target = m_root + "/shots elsewhere";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::remove(store()->screenshotListFile()));
        DialogDriver driver;
        chooseFolder(driver, target);
        m_page->screenshotPane()->setFolderButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(SettingStore::Obj()->getOption("screenshot_path").toString(), target);
        QCOMPARE(m_page->screenshotPane()->folderEdit()->text(), target);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);
        QCOMPARE(ScreenshotListFile::read(store()->screenshotListFile(), false, nullptr).size(), 1);
    }

    // No folder moves while a recording runs: its file is looked for in the
    // recordings folder when it ends.
    void folderChangeDuringRecording_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("startsWhileChoosing");
        QTest::newRow("video") << kVideo << false;
        QTest::newRow("screenshot") << kScreenshot << false;
        QTest::newRow("video, recording starts meanwhile") << kVideo << true;
        QTest::newRow("screenshot, recording starts meanwhile") << kScreenshot << true;
    }

    void folderChangeDuringRecording()
    {
        QFETCH(QString, type);
        QFETCH(bool, startsWhileChoosing);
        const bool video = type == kVideo;
        ListWidget *pane = video ? m_page->videoPane() : m_page->screenshotPane();
        const QString before = pane->folderEdit()->text();
        const QString target = m_root + "/elsewhere";
        QVERIFY(QDir().mkpath(target));
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        QStringList texts;
        bool chooserSeen = false;
        DialogDriver driver;
        if (startsWhileChoosing) {
            chooseFolder(driver, target, [] { GlobalSignal::g->setRecording(true); });
        } else {
            GlobalSignal::g->setRecording(true);
            driver.when<KORFileDialog>([&chooserSeen](KORFileDialog *dialog) {
                chooserSeen = true;
                dialog->reject();
            });
        }
        DialogDriver warnings;
        answerWarning(warnings, &texts);
        pane->setFolderButton()->click();
        QVERIFY(warnings.done());
        QVERIFY(!chooserSeen);
        QVERIFY(texts.contains(video ? "录制过程中，不允许修改视频存储路径" : "录制过程中，不允许修改截屏存储路径"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);
        QCOMPARE(SettingStore::Obj()->getScreenshotPath(), m_root + "/screenshot");
        QCOMPARE(pane->folderEdit()->text(), before);
    }

    void unsupportedVideoFolderIsRefused()
    {
        KORInfo::unsupportProjectPathText = "#";
        KORInfo::unsupportProjectPathTextTip = "no # in the folder";
        const QString target = m_root + "/a#b";
        QVERIFY(QDir().mkpath(target));
        QStringList texts;
        DialogDriver driver;
        chooseFolder(driver, target);
        answerWarning(driver, &texts);
        m_page->videoPane()->setFolderButton()->click();
        QVERIFY(driver.done());
        QVERIFY(texts.contains("no # in the folder"));
        QCOMPARE(m_page->videoPane()->folderEdit()->text(), m_root);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);
    }

    void openFolderButton()
    {
        m_page->videoPane()->openFolderButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_root + "/video"}, kWaitMs);
        CapdeckTest::clearOpenedByStandIn();
        const QString plain = m_root + "/plain";
        QVERIFY(QDir().mkpath(plain));
        ListWidget::openDirectory(plain);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{plain}, kWaitMs);
        QStringList texts;
        DialogDriver driver;
        answerWarning(driver, &texts);
        ListWidget::openDirectory(m_root + "/missing");
        QVERIFY(driver.done());
        QVERIFY(texts.contains("该导出目录不存在!"));
    }

    // --- Subtitles ------------------------------------------------------------

    // Video rows offer both subtitle entries, for the row itself or, in
    // multi-select mode, for the selected rows; screenshot rows offer none.
    void subtitleEntries_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("offered");
        QTest::newRow("recording") << kVideo << "entry.mp4" << true;
        // Offered, and refused by the view with its message.
        QTest::newRow("audio recording") << kVideo << "entry.mp3" << true;
        QTest::newRow("screenshot") << kScreenshot << "entry.jpg" << false;
    }

    void subtitleEntries()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        QFETCH(bool, offered);
        LocalListView *view = type == kVideo ? videoView() : shotView();
        ListDelegate *delegate = view->listDelegate();
        // Only the relay is looked at here; the runs have their own cases.
        QVERIFY(disconnect(delegate, &ListDelegate::createSubtitle, view, &LocalListView::onCreateSubtitle));
        QVERIFY(disconnect(delegate, &ListDelegate::createSubtitles, view, &LocalListView::onCreateSubtitles));
        QVERIFY(disconnect(delegate, &ListDelegate::addSubtitleToVideo, view, &LocalListView::onAddSubtitleToVideo));
        QVERIFY(disconnect(delegate, &ListDelegate::addSubtitleToVideos, view, &LocalListView::onAddSubtitleToVideos));
        QSignalSpy createOne(delegate, &ListDelegate::createSubtitle);
        QSignalSpy createSelected(delegate, &ListDelegate::createSubtitles);
        QSignalSpy addOne(delegate, &ListDelegate::addSubtitleToVideo);
        QSignalSpy addSelected(delegate, &ListDelegate::addSubtitleToVideos);
        for (int i = 0; i < 3; ++i)
            listed(type, {{"path", "/v/" + file}, {"name", file}, {"size", 1}, {"length", 2}, {"date", 1}});

        EditorWidget *row = view->rowWidget(1);
        QAction *create = menuEntry(row, 5);
        QAction *add = menuEntry(row, 6);
        QCOMPARE(create != nullptr, offered);
        QCOMPARE(add != nullptr, offered);
        if (!offered)
            return;
        QCOMPARE(create->text(), QString("生成字幕"));
        QCOMPARE(add->text(), QString("添加字幕到视频"));
        QVERIFY(row->menu()->actions().contains(create) && row->actions().contains(add));
        row->onAboutToShowMenu(false);
        QVERIFY(create->isVisible() && add->isVisible());
        create->trigger();
        add->trigger();
        QCOMPARE(createOne.size(), 1);
        QCOMPARE(createOne.first().first().toInt(), 1);
        QCOMPARE(addOne.size(), 1);
        QCOMPARE(addOne.first().first().toInt(), 1);

        // With two rows ticked the right click still offers them, for the
        // selection.
        m_page->videoPane()->setIsMultiSelect(true);
        view->rowWidget(0)->checkBox()->click();
        view->rowWidget(2)->checkBox()->click();
        row->onAboutToShowMenu(false);
        QVERIFY(!menuEntry(row, 0)->isVisible());
        QVERIFY(create->isVisible() && add->isVisible());
        create->trigger();
        add->trigger();
        QCOMPARE(createSelected.size(), 1);
        QCOMPARE(addSelected.size(), 1);
        QCOMPARE(createOne.size(), 1);
        QCOMPARE(addOne.size(), 1);
    }

    // Rows that cannot take the action are refused before any dialog of a
    // run opens: a single row with its message, selected rows with a log
    // line each and the message when none is left.
    void subtitleRefusals_data()
    {
        QTest::addColumn<QString>("action"); // create or add, one row or the selected rows
        QTest::addColumn<QString>("file");   // made in the video folder unless "gone"
        QTest::addColumn<bool>("subtitled");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        const QString cannotCreate = "当前选中文件暂不支持生成字幕";
        const QString lost = "视频文件或字幕文件已丢失";
        const QString tooShort = "时长太短或时长有误";
        QTest::newRow("create: subtitled copy") << "create one" << "a.mkv" << true << 2 << cannotCreate
                                                << "音频文件不支持添加字幕或已经是带字幕的mkv文件了";
        QTest::newRow("create: audio") << "create one" << "a.mp3" << false << 2 << cannotCreate << "";
        QTest::newRow("create: file gone") << "create one" << "gone" << false << 2 << cannotCreate << "";
        QTest::newRow("create: no length") << "create one" << "a.mp4" << false << 0 << cannotCreate
                                           << "LocalListView::onCreateSubtitles skip one: " + tooShort;
        QTest::newRow("create selected: subtitled copy")
            << "create selected" << "a.mkv" << true << 2 << cannotCreate
            << "LocalListView::onCreateSubtitles skip one:  该文件不支持生成字幕（音频或已经带有字幕的mkv文件） 0";
        QTest::newRow("create selected: no length") << "create selected" << "a.mp4" << false << 0 << cannotCreate
                                                    << "LocalListView::onCreateSubtitles skip one: " + tooShort + " 0";
        QTest::newRow("add: subtitled copy") << "add one" << "a.mkv" << true << 2 << lost << "";
        QTest::newRow("add: audio") << "add one" << "a.mp3" << false << 2 << lost << "";
        QTest::newRow("add: file gone") << "add one" << "gone" << false << 2 << lost << "";
        QTest::newRow("add: no length") << "add one" << "a.mp4" << false << 0
                                        << "视频文件文件已损坏或不支持添加字幕" << "";
        QTest::newRow("add: no such row") << "add row 7" << "a.mp4" << false << 2 << lost << "";
        QTest::newRow("add selected: one subtitled copy") << "add selected" << "a.mkv" << true << 2 << lost << "";
        QTest::newRow("add selected: no length") << "add selected" << "a.mp4" << false << 0 << lost
                                                 << "LocalListView::onAddSubtitleToVideos skip one: " + tooShort + " 0";
    }

    void subtitleRefusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(bool, subtitled);
        QFETCH(int, length);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        const QString path = KORInfo::USER_VIDEO_PATH + "/refused-" + file;
        if (file != "gone") {
            QFile::remove(path);
            QVERIFY(QFile::copy(file.endsWith(".mp3") ? m_audio : m_clip, path));
        }
        listed(kVideo, {{"path", path}, {"name", file}, {"size", 1}, {"length", length}, {"date", 1},
                        {"has_subtitle", subtitled}});
        if (action.contains("selected")) {
            m_page->videoPane()->setIsMultiSelect(true);
            videoView()->rowWidget(0)->checkBox()->click();
        }

        bool runStarted = false;
        DialogDriver driver;
        QStringList texts;
        answerWarning(driver, &texts);
        DialogDriver runs;
        runs.when<VoiceToTextDialog>([&](VoiceToTextDialog *d) { runStarted = true, d->done(0); });
        runs.when<AddSubtitleToVideoDialog>([&](AddSubtitleToVideoDialog *d) { runStarted = true, d->done(0); });
        if (action == "create one")
            videoView()->onCreateSubtitle(0);
        else if (action == "create selected")
            videoView()->onCreateSubtitles();
        else if (action == "add one")
            videoView()->onAddSubtitleToVideo(0);
        else if (action == "add row 7")
            m_page->videoPane()->onAddSubtitleToVideo(7);
        else
            videoView()->onAddSubtitleToVideos();
        QVERIFY(driver.done());
        QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
        QVERIFY(texts.contains("提示"));
        QTest::qWait(100); // a run would start from a 10 ms timer
        QVERIFY(!runStarted);
        QVERIFY(!QFileInfo::exists(KORInfo::USER_VIDEO_PATH + "/refused-a.srt"));
        if (!logged.isEmpty())
            QVERIFY2(m_log->count(logged) == 1, qPrintable(m_log->lines().filter("LocalListView").join('\n')));
    }

    // Signed out, a run shows only the login prompt, whose button opens the
    // login window; nothing else starts.
    void signedOutShowsOnlyTheLoginPrompt_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("creating subtitles") << false;
        QTest::newRow("adding, the SRT file missing") << true;
    }

    void signedOutShowsOnlyTheLoginPrompt()
    {
        QFETCH(bool, adding);
        KORUser::Obj()->logout();
        const QString id = take();
        QSignalSpy asked(KORUserHandler::Obj(), &KORUserHandler::popupLoginViewSignal);
        QStringList texts;
        bool cancelShown = true;
        int runs = 0;
        DialogDriver driver;
        driver.when<KORConfirmDialog>([&](KORConfirmDialog *dialog) {
            texts = labelTexts(dialog);
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                texts << button->text();
            cancelShown = false;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                cancelShown = cancelShown || (button->text() == "取消" && button->isVisibleTo(dialog));
            dialog->onOk();
        });
        DialogDriver others;
        others.when<VoiceToTextDialog>([&](VoiceToTextDialog *d) { ++runs, d->done(0); });
        others.when<AddSubtitleToVideoDialog>([&](AddSubtitleToVideoDialog *d) { ++runs, d->done(0); });
        // The prompt's button opens the login window, which the user closes.
        bool loginWindow = false;
        DialogDriver login;
        login.when<KORLoginRegister>([&](KORLoginRegister *window) {
            loginWindow = true;
            window->close();
        });
        EditorWidget *row = rowOf(videoView(), id);
        menuEntry(row, adding ? 6 : 5)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(login.done(), kWaitMs);
        QVERIFY(loginWindow);
        QVERIFY2(texts.contains("使用生成字幕需要登录账号") && texts.contains("立即登录") && texts.contains("提示"),
                 qPrintable(texts.join('|')));
        QVERIFY(!cancelShown);
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, kWaitMs);
        QCOMPARE(asked.first().at(1).toInt(), 0);
        QVERIFY(!asked.first().first().value<KORUserHandler::BackCall>());
        QTest::qWait(200);
        QCOMPARE(runs, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
        // Neither speech nor a relogin reached the service (the login window
        // asks it for its QR code).
        QCOMPARE(m_server.requestCount(kUpload), 0);
        QCOMPARE(m_server.requestCount(tokenLoginPath()), 0);
    }

    // The results of one delivery: each writes the SRT file of the jobs it
    // names by source path; the count, the relogin, the messages and the
    // success tip follow from what was recognised and written.
    void speechResults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("recognised");
        QTest::addColumn<QStringList>("srtA"); // what row A's SRT file holds, or nothing
        QTest::addColumn<QStringList>("srtB");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("tip");
        QTest::newRow("one result per job") << "each" << 2 << QStringList{"早上好"} << QStringList{"晚上好"} << ""
                                            << true;
        QTest::newRow("a result naming no job") << "stranger" << 1 << QStringList() << QStringList() << "" << false;
        QTest::newRow("two results for one job") << "twice" << 2 << QStringList{"第二遍"} << QStringList() << ""
                                                 << true;
        QTest::newRow("nothing usable") << "untimed" << 0 << QStringList() << QStringList() << "未识别到文字"
                                        << false;
        QTest::newRow("no result") << "none" << 0 << QStringList() << QStringList() << "" << false;
        QTest::newRow("one SRT cannot be written")
            << "blocked A" << 2 << QStringList() << QStringList{"晚上好"} << "下列字幕文件未能保存" << true;
        QTest::newRow("the only SRT cannot be written")
            << "blocked only" << 1 << QStringList() << QStringList() << "下列字幕文件未能保存" << false;
    }

    void speechResults()
    {
        QFETCH(QString, kind);
        QFETCH(int, recognised);
        QFETCH(QStringList, srtA);
        QFETCH(QStringList, srtB);
        QFETCH(QString, warning);
        QFETCH(bool, tip);
        const QString a = take();
        const QString b = take();
        const VoiceToTextInfo jobA = jobOf(rowOf(videoView(), a));
        const VoiceToTextInfo jobB = jobOf(rowOf(videoView(), b));
        QList<QVariantMap> results;
        if (kind == "each" || kind == "blocked A")
            results << speech("早上好", {jobA.audioFilename}) << speech("晚上好", {jobB.audioFilename});
        else if (kind == "stranger")
            results << speech("你好", {m_dir.filePath("elsewhere.mp4")});
        else if (kind == "twice")
            results << speech("第一遍", {jobA.audioFilename}) << speech("第二遍", {jobA.audioFilename});
        else if (kind == "untimed")
            results << speech("早上好", {jobA.audioFilename}, false) << speech("", {jobB.audioFilename}, false);
        else if (kind == "blocked only")
            results << speech("早上好", {jobA.audioFilename});
        if (kind.startsWith("blocked")) // a folder where the file should go
            QVERIFY(QDir().mkpath(jobA.subtitleFilename));

        QStringList texts;
        bool tipShown = false;
        DialogDriver driver;
        answerWarning(driver, &texts);
        DialogDriver tips;
        tips.when<VoiceToTextSuccessTipDialog>([&](VoiceToTextSuccessTipDialog *d) {
            tipShown = true;
            d->done(VoiceToTextSuccessTipDialog::Closed);
        });
        videoView()->onVoiceToTextResult(results, {jobA, jobB});
        QCOMPARE(videoView()->recognisedCount(), recognised);
        QCOMPARE(tipShown, tip);
        QCOMPARE(driver.done(), !warning.isEmpty());
        if (!warning.isEmpty())
            QVERIFY2(texts.filter(warning).size() == 1, qPrintable(texts.join('|')));
        if (warning.startsWith("下列"))
            QVERIFY2(texts.join('\n').contains(QFileInfo(jobA.subtitleFilename).fileName()), qPrintable(texts.join('|')));
        if (warning == "未识别到文字")
            QVERIFY(texts.contains("语音转文字"));
        // Signed-in data are refreshed after accepted results only.
        QCOMPARE(m_server.requestCount(tokenLoginPath()), recognised > 0 ? 1 : 0);
        QVERIFY(KORUser::Obj()->isLogin);
        const auto holds = [](const QString &path, const QStringList &words) {
            if (words.isEmpty())
                return !QFileInfo(path).isFile();
            const QString text = fileText(path);
            for (const QString &word : words)
                if (!text.contains(word))
                    return false;
            return text.startsWith("1\n00:00:00,500 --> 00:00:01,800\n");
        };
        QVERIFY2(holds(jobA.subtitleFilename, srtA), qPrintable(fileText(jobA.subtitleFilename)));
        QVERIFY2(holds(jobB.subtitleFilename, srtB), qPrintable(fileText(jobB.subtitleFilename)));
        if (kind == "twice")
            QVERIFY(!fileText(jobA.subtitleFilename).contains("第一遍"));
    }

    // The success tip's view choice opens the viewer for the lowest row
    // whose SRT file exists.
    void viewChoiceTakesTheLowestRow()
    {
        QList<VoiceToTextInfo> jobs;
        QList<QVariantMap> results;
        for (int row : {5, 2, 7}) {
            const QString video = m_dir.filePath(QString("row%1.mp4").arg(row));
            VoiceToTextInfo job;
            job.initCreateSubtitleJob(video, m_dir.filePath(QString("row%1.srt").arg(row)),
                                      m_dir.filePath(QString("row%1.mkv").arg(row)), 2, row);
            jobs << job;
            QFile::remove(job.subtitleFilename);
            if (row != 7) // row 7 gets no SRT file
                results << speech(QString("第%1行").arg(row), {video});
        }
        QSignalSpy edit(GlobalSignal::g, &GlobalSignal::editSubtitle);
        DialogDriver driver;
        driver.when<VoiceToTextSuccessTipDialog>(
            [](VoiceToTextSuccessTipDialog *d) { d->form().pushButtonView->click(); });
        videoView()->onVoiceToTextResult(results, jobs);
        QVERIFY(driver.done());
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.first().at(0).toInt(), 2);
        QCOMPARE(edit.first().at(1).toString(), m_dir.filePath("row2.srt"));
    }

    // The notice on subtitle tracks comes before the first add-subtitle run
    // of a set of options only.
    void noticeShownOnce()
    {
        SettingStore::Obj()->setOption("hasTipUsingAddSubtitle", false);
        QList<QStringList> shown;
        for (int run = 0; run < 2; ++run) {
            DialogDriver driver;
            for (int i = 0; i < 2 - run; ++i)
                driver.when<KORWarningDialog>([&shown](KORWarningDialog *d) {
                    shown << labelTexts(d);
                    d->onOk();
                });
            videoView()->onAddSubtitleToVideosByInfos({}, false);
            QVERIFY(driver.done());
        }
        QCOMPARE(shown.size(), 3);
        const QString notice = shown.at(0).join('\n');
        QVERIFY2(notice.contains("SRT") && notice.contains("MKV") && notice.contains("字幕轨道"), qPrintable(notice));
        QVERIFY(shown.at(1).contains("视频文件或字幕文件已丢失"));
        QVERIFY(shown.at(2).contains("视频文件或字幕文件已丢失"));
        QVERIFY(SettingStore::Obj()->getOption("hasTipUsingAddSubtitle").toBool());
    }

    // One run end to end: the row's entry, speech recognition through the
    // service, its SRT file, the relogin, the success tip's add choice, the
    // notice, the subtitled copy and its new row, which refuses both
    // subtitle actions.
    void wholeRunThroughTheService()
    {
        SettingStore::Obj()->setOption("hasTipUsingAddSubtitle", false);
        serveSpeech("大家好");
        QString name;
        const QString id = take(&name);
        EditorWidget *row = rowOf(videoView(), id);
        const QString video = row->getFilePath();
        const QString srt = row->getSubtitleFilename();
        const QString mkv = row->getMkvFilename();
        QCOMPARE(mkv, KORInfo::USER_VIDEO_PATH + "/" + QFileInfo(name).completeBaseName() + "-字幕版.mkv");

        bool finished = false;
        QStringList notice;
        DialogDriver driver;
        driver.when<VoiceToTextDialog>([](VoiceToTextDialog *) {});
        driver.when<VoiceToTextSuccessTipDialog>([&](VoiceToTextSuccessTipDialog *d) {
            QVERIFY(QFileInfo::exists(srt)); // written before the tip says so
            d->form().pushButtonAddToVideo->click();
        });
        answerWarning(driver, &notice);
        confirmCopies(driver, &finished);
        menuEntry(row, 5)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kRunMs);
        QVERIFY(finished);
        QVERIFY2(notice.join('\n').contains("MKV"), qPrintable(notice.join('|')));
        QCOMPARE(m_server.requestCount(kUpload), 1);
        QCOMPARE(m_server.requests(kUpload).first().queryValue("bid"), QString("42"));
        QCOMPARE(m_server.requestCount(tokenLoginPath()), 1);
        QVERIFY2(fileText(srt).contains("大家好"), qPrintable(fileText(srt)));

        QTRY_VERIFY_WITH_TIMEOUT(videoAt(mkv), kWaitMs);
        QCOMPARE(videoAt(mkv)->value("has_subtitle").toBool(), true);
        QCOMPARE(store()->videoList()->size(), 2);
        EditorWidget *copy = rowOf(videoView(), videoAt(mkv)->value("id").toString());
        QVERIFY(copy);
        QVERIFY(!copy->canCreateSubtitle());
        QVERIFY(!copy->canMegerSubtitleToVideo());
        const QStringList codecs = CapdeckTest::codecsOf(CapdeckTest::probe(mkv));
        QVERIFY2(codecs.contains("subrip") && codecs.contains("h264"), qPrintable(codecs.join(',')));
        // The source is left as it was.
        QCOMPARE(CapdeckTest::codecsOf(CapdeckTest::probe(video)).contains("subrip"), false);
    }

    // Adding subtitles where an SRT file is missing recognises those rows
    // first, without the success tip, then copies every row whose SRT file
    // exists.
    void addingWhereTheSrtIsMissing_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::newRow("one row") << false;
        QTest::newRow("selected rows, one SRT there") << true;
    }

    void addingWhereTheSrtIsMissing()
    {
        QFETCH(bool, multi);
        serveSpeech("你们好");
        const QString first = take();
        const QString second = multi ? take() : QString();
        EditorWidget *row = rowOf(videoView(), first);
        QStringList mkvs{row->getMkvFilename()};
        const QString srt = row->getSubtitleFilename();
        QString kept;
        if (multi) {
            EditorWidget *other = rowOf(videoView(), second);
            kept = other->getSubtitleFilename();
            QVERIFY(writeFile(kept, "1\n00:00:00,000 --> 00:00:01,000\n已有的\n"));
            mkvs << other->getMkvFilename();
            m_page->videoPane()->setIsMultiSelect(true);
            row->checkBox()->click();
            other->checkBox()->click();
        }

        bool tipShown = false;
        bool finished = false;
        DialogDriver driver;
        driver.when<VoiceToTextDialog>([](VoiceToTextDialog *) {});
        confirmCopies(driver, &finished);
        DialogDriver tips;
        tips.when<VoiceToTextSuccessTipDialog>([&](VoiceToTextSuccessTipDialog *d) {
            tipShown = true;
            d->done(0);
        });
        menuEntry(row, 6)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kRunMs);
        QVERIFY(finished);
        QVERIFY(!tipShown);
        QCOMPARE(m_server.requestCount(kUpload), 1);
        QVERIFY(fileText(srt).contains("你们好"));
        if (multi)
            QVERIFY(fileText(kept).contains("已有的"));
        for (const QString &mkv : mkvs) {
            QTRY_VERIFY_WITH_TIMEOUT(videoAt(mkv), kWaitMs);
            QVERIFY(videoAt(mkv)->value("has_subtitle").toBool());
        }
        QCOMPARE(store()->videoList()->size(), 2 * mkvs.size());
    }

    // The list is reloaded while the voice-to-text dialog runs and again
    // while the subtitle viewer is open: the viewer is opened for the row
    // that holds the item then, and its add choice reaches that item
    // wherever it is now, or nothing when it went.
    void reloadsDuringARun_data()
    {
        QTest::addColumn<bool>("itemGoes");
        QTest::newRow("the item moves") << false;
        QTest::newRow("the item goes, another takes its row") << true;
    }

    void reloadsDuringARun()
    {
        QFETCH(bool, itemGoes);
        serveSpeech("各位好");
        const QString id = take();
        EditorWidget *row = rowOf(videoView(), id);
        const QString srt = row->getSubtitleFilename();
        const QString mkv = row->getMkvFilename();
        QString newcomer;
        QString later;

        // The main window's part: the viewer, then its add choice 10 ms later.
        QList<int> viewed;
        QMetaObject::Connection viewer = connect(GlobalSignal::g, &GlobalSignal::editSubtitle, this,
                                                 [&](int sent, const QString &file) {
            viewed << sent;
            QCOMPARE(file, srt);
            later = take(); // a recording finishes while the viewer is open
            if (itemGoes)
                store()->deleteItems(kVideo, {id}, false);
            QTimer::singleShot(10, GlobalSignal::g, [sent] { emit GlobalSignal::g->addSubtitleToVideoByIndex(sent); });
        });
        const auto disconnectViewer = qScopeGuard([viewer] { QObject::disconnect(viewer); });

        QStringList lost;
        bool finished = false;
        DialogDriver driver;
        driver.when<VoiceToTextDialog>([&](VoiceToTextDialog *) { newcomer = take(); });
        driver.when<VoiceToTextSuccessTipDialog>(
            [](VoiceToTextSuccessTipDialog *d) { d->form().pushButtonView->click(); });
        DialogDriver after;
        if (itemGoes)
            answerWarning(after, &lost);
        else
            confirmCopies(after, &finished);
        menuEntry(row, 5)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), kRunMs);
        QCOMPARE(viewed, QList<int>{1}); // the newcomer came in above it
        QTRY_VERIFY_WITH_TIMEOUT(after.done(), kRunMs);
        if (itemGoes) {
            QVERIFY2(lost.contains("视频文件或字幕文件已丢失"), qPrintable(lost.join('|')));
            QTest::qWait(100);
            QVERIFY(!QApplication::activeModalWidget());
        } else {
            QVERIFY(finished);
            QTRY_VERIFY_WITH_TIMEOUT(videoAt(mkv), kWaitMs);
        }
        // No other item got a subtitle file or a copy.
        QCOMPARE(m_server.requestCount(kUpload), 1);
        for (const QString &other : {newcomer, later}) {
            const MediaItemPtr item = store()->itemById(kVideo, other);
            QVERIFY(item);
            const QFileInfo video(DataCenter::resolvedPath(kVideo, item->value("path").toString()));
            QVERIFY(!QFileInfo::exists(video.absolutePath() + "/" + video.completeBaseName() + ".srt"));
            QVERIFY(!QFileInfo::exists(video.absolutePath() + "/" + video.completeBaseName() + "-字幕版.mkv"));
        }
    }

    // Embedded mode: the host owns the folders and is only told. Last: the
    // parent link stays open until the process ends.
    void embeddedModeTellsTheHost()
    {
        auto *app = VovizodiApp::current();
        QVERIFY(app);
        QLocalServer host;
        KORInfo::SingleAppSeverName = QString("capdeck-filelist-host-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(LocalSocketHelper::listen(&host, KORInfo::SingleAppSeverName));
        KORInfo::IS_TOLVO = true;
        QVERIFY(app->listen());
        QVERIFY(host.waitForNewConnection(kWaitMs));
        QLocalSocket *peer = LocalSocketHelper::nextSameUserConnection(&host);
        QVERIFY(peer);

        const QString videoTarget = m_root + "/host video";
        const QString shotTarget = m_root + "/host shots";
        QVERIFY(QDir().mkpath(videoTarget));
        QVERIFY(QDir().mkpath(shotTarget));
        QSignalSpy changed(SettingStore::Obj(), &SettingStore::settingChangeSignal);
        DialogDriver driver;
        chooseFolder(driver, videoTarget);
        m_page->videoPane()->setFolderButton()->click();
        chooseFolder(driver, m_root); // the current folder: not sent
        m_page->videoPane()->setFolderButton()->click();
        chooseFolder(driver, shotTarget);
        m_page->screenshotPane()->setFolderButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(SettingStore::Obj()->getOption("saveRootPath").toString(), m_root);

        const QStringList expected{"changeUserPath " + videoTarget, "changeScreenshotPath " + shotTarget};
        // The wait covers no further message: none may follow these two.
        QStringList received = CapdeckTest::hostMessages(peer, "change", expected.size(), kWaitMs);
        QCOMPARE(received, expected);
        QTest::qWait(300);
        QCOMPARE(CapdeckTest::hostMessages(peer, "change", 0, 0), QStringList());
    }

};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    if (!CapdeckTest::installOpenerStandIn(QDir(CapdeckTest::testDir()).filePath(QStringLiteral("filelist-opener"))))
        return 1;
    VovizodiApp app(argc, argv);
    TstFileListPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_filelistpage.moc"
