// The main window with the real engine on the shared display, end to end:
// the record button records the whole screen, a region and audio only into
// real files (checked with ffprobe) that reach the media library; a cancel
// leaves no file and no item. A save folder on a read-only file system (a
// private mount namespace, in a child run of this test) is refused by the
// start checks, and a start the engine refuses there ends at once.
// Screenshots are JPEG stills of the engine's picture, listed once written,
// with the tip only while the window shows.
#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"
#include "windowtestoptions.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "widgets/transparenttipdialog.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <sys/mount.h>
#include <sys/stat.h>

using CapdeckTest::probe;

namespace {
constexpr int kWaitMs = 60000;

QJsonObject firstStream(const QJsonObject &info, const QString &type)
{
    for (const QJsonValue &s : info.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() == type)
            return s.toObject();
    return {};
}

// Set in the child run that owns a private mount namespace: the folder to
// mount a read-only file system on.
const char *const kReadOnlyChild = "CAPDECK_TEST_READONLY_FOLDER";

double duration(const QJsonObject &info) { return info.value("format").toObject().value("duration").toString().toDouble(); }
} // namespace

class TestRovidovidiWindowEngine : public QObject
{
    Q_OBJECT

    RovidovidiWindow *window = nullptr;
    OBSVovizodi *rec = nullptr;

    bool idle() const
    {
        return !GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord && window->isEnabled();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        DataCenter::Obj();

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rec = window->recorder();
        QVERIFY(rec);
        QCOMPARE(rec->get_obs_record_state(), 0);
        // System sound, as the audio part of the window sets it from the options.
        rec->setAudioDevice(1);
    }

    void cleanupTestCase() { WindowTest::closeWindow(window); }

    void records_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("areaEntry");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("picture");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QTest::newRow("full screen") << 0 << -1 << ".mp4" << screen;
        // The size entry 640 x 360 (16:9) on the region frame.
        QTest::newRow("region") << 1 << 4 << ".mp4" << QSize(640, 360);
        QTest::newRow("audio only") << 3 << -1 << ".mp3" << QSize();
    }
    void records()
    {
        QFETCH(int, mode);
        QFETCH(int, areaEntry);
        QFETCH(QString, suffix);
        QFETCH(QSize, picture);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        VovizodiWidget *page = window->optionsPage();
        page->modeComboBox->setCurrentIndex(mode);
        QCOMPARE(window->currentRecordModeKey(), mode);
        if (areaEntry >= 0) {
            window->switch_record_area(areaEntry, true);
            QTRY_VERIFY(window->regionFrame()->isVisible());
        }

        const int listed = DataCenter::Obj()->videoList()->size();
        QSignalSpy added(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2, kWaitMs);
        // Three ticks of the recording's own clock.
        QTRY_VERIFY_WITH_TIMEOUT(window->get_record_time() >= 3, kWaitMs);
        window->onRecordBtnClick(); // stops; returns when the file is complete
        QVERIFY(!GlobalSignal::g->isRecording());
        QCOMPARE(window->get_record_time(), -1);

        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, kWaitMs);
        QCOMPARE(DataCenter::Obj()->videoList()->size(), listed + 1);
        const QString path = DataCenter::Obj()->videoList()->first()->value("path").toString();
        QVERIFY2(path.endsWith(suffix), qPrintable(path));
        QVERIFY(QFileInfo(path).absolutePath() == QDir(KORInfo::USER_VIDEO_PATH).absolutePath());
        const int length = DataCenter::Obj()->videoList()->first()->value("length").toInt();
        QVERIFY2(length >= 3, qPrintable(QString::number(length)));

        const QJsonObject info = probe(path);
        QVERIFY2(duration(info) > 2.0, qPrintable(QJsonDocument(info).toJson()));
        if (picture.isValid()) {
            const QJsonObject video = firstStream(info, "video");
            QCOMPARE(video.value("codec_name").toString(), QString("h264"));
            QCOMPARE(QSize(video.value("width").toInt(), video.value("height").toInt()), picture);
        } else {
            QCOMPARE(firstStream(info, "audio").value("codec_name").toString(), QString("mp3"));
            QVERIFY(firstStream(info, "video").isEmpty());
        }
        // The new item is shown, its name open for editing, on the file list.
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        page->modeComboBox->setCurrentIndex(0);
    }

    // The parent runs this function again in a child of `unshare --mount`,
    // where the child mounts a read-only tmpfs over a folder of its own.
    void readOnlySaveFolder()
    {
        const QString roFolder = qEnvironmentVariable(kReadOnlyChild);
        if (roFolder.isEmpty()) {
            QProcess probe;
            probe.start("unshare", {"--mount", "--propagation", "private", "--", "true"});
            if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
                QSKIP("a private mount namespace is not available here (needs root and unshare -m)");
            const QString folder = CapdeckTest::testDir() + "/readonly";
            QVERIFY(QDir().mkpath(folder));
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kReadOnlyChild, folder);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start("unshare", {"--mount", "--propagation", "private", "--",
                                    QCoreApplication::applicationFilePath(), "readOnlySaveFolder"});
            const bool finished = child.waitForFinished(240000);
            if (!finished) {
                child.kill();
                child.waitForFinished(10000);
            }
            const QString output = QString::fromLocal8Bit(child.readAll());
            QFile kept(CapdeckTest::testDir() + "/readonly-child.log");
            if (kept.open(QIODevice::WriteOnly))
                kept.write(output.toLocal8Bit());
            // The verdict is the child's own, and the child must end cleanly:
            // damage done to the heap during its tests shows only later, as
            // a crash at its exit.
            // QtTest cuts a long message: the child's failures come first.
            QStringList failures;
            const QStringList lines = output.split('\n');
            for (int i = 0; i < lines.size(); ++i)
                if (lines.at(i).startsWith("FAIL!") || lines.at(i).contains("Loc: ["))
                    failures << lines.at(i);
            const QString verdict = failures.join('\n') + "\n--- the child's output is in readonly-child.log; its end:\n"
                                    + output.right(2000);
            QVERIFY2(finished, qPrintable("the child did not end\n" + verdict));
            QVERIFY2(output.contains("PASS   : TestRovidovidiWindowEngine::readOnlySaveFolder()"), qPrintable(verdict));
            QVERIFY2(output.contains("Totals: 3 passed, 0 failed, 0 skipped"), qPrintable(verdict));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     qPrintable(QStringLiteral("the child did not end cleanly (crashed: %1, code %2)\n")
                                    .arg(child.exitStatus() == QProcess::CrashExit)
                                    .arg(child.exitCode())
                                + verdict));
            return;
        }

        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        // Large enough a limit for the free-space checks. The folder was
        // writable when the paths were made (a folder that cannot be made is
        // replaced by the standard one for the run); then nothing can be
        // written, as when a disk is remounted read-only.
        const QByteArray mountPoint = QFile::encodeName(roFolder);
        QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=4g") == 0,
                 qPrintable(QString::fromLocal8Bit(strerror(errno))));
        SettingStore *store = SettingStore::Obj();
        const QString savedRoot = store->getOption("saveRootPath").toString();
        store->setOption("saveRootPath", roFolder);
        store->refreshPath();
        QVERIFY(QFileInfo(roFolder + "/video").isDir());
        QVERIFY2(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                 qPrintable(QString::fromLocal8Bit(strerror(errno))));
        const int listed = DataCenter::Obj()->videoList()->size();
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);

        // The start checks refuse the folder, naming it; the engine is not asked.
        {
            ModalDriver driver;
            window->onRecordBtnClick();
            QCOMPARE(driver.seen.size(), 1);
            QVERIFY2(driver.sawText("保存路径无法写入!"), qPrintable(driver.seen.join("|")));
            QVERIFY2(driver.sawText(roFolder), qPrintable(driver.seen.join("|")));
            QVERIFY(!GlobalSignal::g->isRecording());
            QCOMPARE(rec->get_obs_record_state(), 0);
        }

        // A start that reaches the engine anyway: the engine refuses it, the
        // take ends at once with the folder named, and nothing is listed.
        {
            ModalDriver driver;
            rec->start();
            QCOMPARE(rec->get_obs_record_state(), -4);
            QVERIFY(!GlobalSignal::g->isRecording());
            QTRY_VERIFY_WITH_TIMEOUT(!driver.seen.isEmpty(), kWaitMs);
            QVERIFY2(driver.sawText("录制无法开始"), qPrintable(driver.seen.join("|")));
            QVERIFY2(driver.sawText(roFolder + "/video"), qPrintable(driver.seen.join("|")));
            QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
            FootBarWidget *foot = window->findChild<FootBarWidget *>();
            QCOMPARE(foot->timeLabel->text(), QString("00:00:00"));
            QVERIFY(foot->recordButton->isEnabled());
        }
        QTest::qWait(1500);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(DataCenter::Obj()->videoList()->size(), listed);

        // With a writable folder again the next start records (the free
        // space of the shared disk is not what this checks).
        store->setOption("saveRootPath", savedRoot);
        store->refreshPath();
        rec->setDiskSpaceFunction([](const QString &) { return 100.0; });
        auto restoreDiskSpace = qScopeGuard([this] { rec->setDiskSpaceFunction(nullptr); });
        ModalDriver unexpected;
        window->onRecordBtnClick();
        QVERIFY2(unexpected.seen.isEmpty(), qPrintable(unexpected.seen.join("|")));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2, kWaitMs);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    }

    void cancelLeavesNothing()
    {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        const int listed = DataCenter::Obj()->videoList()->size();
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->get_record_time() >= 1, kWaitMs);
        const QString path = rec->get_output_file_name();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), kWaitMs);

        window->cancelRecord();
        QVERIFY(!GlobalSignal::g->isRecording());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(DataCenter::Obj()->videoList()->size(), listed);
        FootBarWidget *foot = window->findChild<FootBarWidget *>();
        QCOMPARE(foot->timeLabel->text(), QString("00:00:00"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
    }

    // The engine writes each shot on its own threads: the JPEG, at the
    // recording size, is listed once and reported once on the bus; the tip
    // shows only while the window does.
    void screenshots_data()
    {
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("window shown") << true;
        QTest::newRow("window hidden") << false;
    }
    void screenshots()
    {
        QFETCH(bool, windowShown);
        static QElapsedTimer sinceShot;
        // Requests within a second of the last one are dropped.
        if (sinceShot.isValid())
            QTRY_VERIFY_WITH_TIMEOUT(sinceShot.elapsed() > 1100, kWaitMs);
        TransparentTipDialog *tip = window->tipBubble();
        tip->hide();
        if (!windowShown)
            window->hide();
        const int listed = DataCenter::Obj()->screenshotList()->size();
        QSignalSpy reported(GlobalSignal::g, &GlobalSignal::PhotoFileAddSignal);

        window->onScreenshotClicked();
        sinceShot.start();
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, kWaitMs);
        const QString path = reported.at(0).at(0).toString();
        QCOMPARE(DataCenter::Obj()->screenshotList()->size(), listed + 1);
        QCOMPARE(DataCenter::resolvedPath("screenshot",
                                          DataCenter::Obj()->screenshotList()->first()->value("path").toString()),
                 path);
        QVERIFY2(QFileInfo(path).fileName().startsWith("screenshot_"), qPrintable(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        int width = 0;
        int height = 0;
        window->getRecordSize(&width, &height);
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(tip->isVisible(), windowShown);
        if (windowShown) {
            QStringList texts;
            for (QLabel *label : tip->findChildren<QLabel *>())
                texts << label->text();
            QVERIFY2(texts.contains("截屏已保存至“截屏存储目录”中\n更高录制清晰度可截取更高清图片"),
                     qPrintable(texts.join("|")));
        }
        QTest::qWait(200);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(DataCenter::Obj()->screenshotList()->size(), listed + 1);
        if (!windowShown) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }

    // Links planted at the coming screenshot names (the names follow the
    // clock) point at a private file: the shot is written beside them, and
    // neither a link nor its target changes.
    void screenshotBesidePlantedLinks()
    {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QTest::qWait(1100); // past the debounce of an earlier shot
        const QString victim = CapdeckTest::testDir() + "/victim-notes.txt";
        QVERIFY(CapdeckTest::writeFile(victim, "the victim's own"));
        QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
        const QString folder = SettingStore::Obj()->getScreenshotPath();
        const QDateTime now = QDateTime::currentDateTime();
        QStringList planted;
        for (int ms = 0; ms < 10000; ++ms) {
            planted << folder + "/screenshot_" + now.addMSecs(ms).toString("yyyyMMddhhmmsszzz") + ".jpg";
            QVERIFY(QFile::link(victim, planted.last()));
        }
        const auto removeLinks = qScopeGuard([&planted] {
            for (const QString &link : std::as_const(planted))
                QFile::remove(link);
        });
        QSignalSpy reported(GlobalSignal::g, &GlobalSignal::PhotoFileAddSignal);
        window->onScreenshotClicked();
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, kWaitMs);
        const QString path = reported.at(0).at(0).toString();
        QVERIFY2(path.endsWith("-1.jpg"), qPrintable(path));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
        QCOMPARE(CapdeckTest::fileBytes(victim), QByteArray("the victim's own"));
        for (const QString &link : std::as_const(planted))
            QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
    }

    // The engine shows a private copy of an overlay picture: the original
    // swapped for a FIFO during a take (as another user could) holds
    // nothing up. The take goes on and stops as usual.
    void overlayPictureSwappedForAFifo()
    {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        const QString original = CapdeckTest::testDir() + "/overlay.png";
        QImage picture(QSize(64, 48), QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(original));
        QVERIFY(window->addImageOverlay(original));
        const int added = window->overlayList().last().value("id").toInt();
        const auto removeOverlay = qScopeGuard([this, added] {
            if (RecordPreview *preview = window->preview())
                preview->record_remove_image(added);
        });

        QSignalSpy added2(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal);
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording() && rec->get_obs_record_state() == 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->get_record_time() >= 1, kWaitMs);
        const QString fifo = CapdeckTest::testDir() + "/overlay.fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(original).constData()), 0);
        // The image source looks at its file once a second; the take's clock
        // goes on meanwhile.
        const int swappedAt = window->get_record_time();
        QTRY_VERIFY_WITH_TIMEOUT(window->get_record_time() >= swappedAt + 3, kWaitMs);
        QElapsedTimer stopping;
        stopping.start();
        window->onRecordBtnClick();
        QVERIFY(!GlobalSignal::g->isRecording());
        QVERIFY2(stopping.elapsed() < 30000, qPrintable(QString::number(stopping.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(added2.count(), 1, kWaitMs);
        const QString path = DataCenter::Obj()->videoList()->first()->value("path").toString();
        QVERIFY2(duration(probe(path)) > 3.0, qPrintable(QJsonDocument(probe(path)).toJson()));
        QFile::remove(original);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowEngine)
#include "tst_rovidovidiwindow_engine.moc"
