// The main window with the real engine on the shared display, end to end:
// the record button records the whole screen, a region and audio only into
// real files (checked with ffprobe) that reach the media library; a cancel
// leaves no file and no item.
#include "testmain.h"
#include "windowtestoptions.h"
#include "testpaths.h"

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

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

namespace {
constexpr int kWaitMs = 60000;

QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_streams", "-show_format", "-of", "json", path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QJsonObject firstStream(const QJsonObject &info, const QString &type)
{
    for (const QJsonValue &s : info.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() == type)
            return s.toObject();
    return {};
}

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

    void cleanupTestCase()
    {
        if (GlobalSignal::g->isRecording())
            window->cancelRecord();
    }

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
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowEngine)
#include "tst_rovidovidiwindow_engine.moc"
