// End to end with the real engine on the shared display: the facade starts
// libkestrel with the preview in its native widget, and the controller
// records, pauses, converts audio-only recordings to MP3 and cancels, and
// records each definition at its size; files are checked with ffprobe.
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/previewlabel.h"
#include "recording/recordpreview.h"
#include "services/screenhelper.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using CapdeckTest::probe;

namespace {
// Keeps the GUI thread's event loop running for `ms`, as the application does.
void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QJsonObject stream(const QJsonObject &info, const QString &type)
{
    for (const QJsonValue &s : info.value(QStringLiteral("streams")).toArray())
        if (s.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return s.toObject();
    return {};
}

double duration(const QJsonObject &info)
{
    return info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}
} // namespace

class RecordingEngineTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    RecordPreview *preview = nullptr;
    OBSVovizodi *controller = nullptr;
    QString videoFolder;

    // Starts a recording and waits until the engine records.
    bool startRecording()
    {
        controller->start();
        return CapdeckTest::pumpUntil([&] { return controller->get_obs_record_state() == 2; }, 30000, 20, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        videoFolder = CapdeckTest::testDir() + QStringLiteral("/save/video");
        KORInfo::USER_VIDEO_PATH = videoFolder;
        SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), CapdeckTest::testDir() + QStringLiteral("/save"));
        SettingStore::Obj()->setOption(QStringLiteral("recordLogo"), false);

        window = std::make_unique<QWidget>();
        window->resize(500, 400);
        preview = new RecordPreview(window.get());
        preview->resize(Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT);
        controller = preview->controller();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Started: the record state is a real state, not the fallback.
        QCOMPARE(controller->get_obs_record_state(), 0);
        QVERIFY(preview->label()->windowHandle());
    }

    void cleanupTestCase()
    {
        if (controller)
            preview->close();
        QCOMPARE(OBSTolvo::get()->get_record_state(), -1);
    }

    // The engine lists its monitors; matching them to Qt's screens by their
    // "label:WxH@x,y" names is covered on the stand-in (tst_obsvovizodi).
    void monitorSourceFillsTheCanvas()
    {
        controller->getMonitorList();
        QVERIFY(!controller->monitorList().isEmpty());
        MonitorInfo *screen = ScreenHelper::Get().screenAt(0);
        QVERIFY(screen);
        controller->refreshRecordData();
        int cx = 0, cy = 0;
        controller->getBaseResolution(&cx, &cy);
        QVERIFY2(cx > 0 && cy > 0, qPrintable(QStringLiteral("%1x%2").arg(cx).arg(cy)));

        // New texts from the engine go back through libobs's bfree, found
        // through the engine library's own handle.
        OBSTolvo *bridge = OBSTolvo::get();
        QCOMPARE(bridge->take_text(bridge->get_base_size()), QStringLiteral("%1x%2").arg(cx).arg(cy));
        QCOMPARE(bridge->get_item_pos(987654), nullptr);
        QVERIFY(QString::fromUtf8(bridge->list_monitor()).contains(QLatin1String("\"monitor\"")));
    }

    void recordsAboutThreeSeconds()
    {
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        QVERIFY(startRecording());
        const QString path = controller->get_output_file_name();
        pump(3200);
        controller->stop();
        QCOMPARE(finished.size(), 1);
        const QVariantMap map = finished.at(0).at(0).toMap();
        QCOMPARE(map.value(QStringLiteral("path")).toString(), QFileInfo(path).fileName());
        const int seconds = map.value(QStringLiteral("time")).toInt();
        QVERIFY2(seconds >= 2 && seconds <= 5, qPrintable(QString::number(seconds)));
        const QJsonObject info = probe(path);
        QCOMPARE(stream(info, QStringLiteral("video")).value(QStringLiteral("codec_name")).toString(),
                 QStringLiteral("h264"));
        QVERIFY2(duration(info) > 2.0 && duration(info) < 5.5, qPrintable(QString::number(duration(info))));
    }

    void pauseLeavesThePausedSpanOut()
    {
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        // The test's own clock around the calls: the recorded time is what
        // lies between start and pause and between resume and stop, counted
        // to the millisecond (a tick that lands short of a second, or the
        // part after the last tick, is not lost).
        QElapsedTimer span;
        controller->start();
        span.start();
        QVERIFY(CapdeckTest::pumpUntil([&] { return controller->get_obs_record_state() == 2; }, 30000, 20, 0));
        // Spans of 1.7 s and 1.8 s keep the sum well off a whole second.
        const QString path = controller->get_output_file_name();
        pump(1700);
        qint64 recordedMs = span.elapsed();
        controller->pause_recording(true);
        pump(3000);
        span.restart();
        controller->pause_recording(false);
        pump(1800);
        recordedMs += span.elapsed();
        controller->stop();
        QCOMPARE(finished.size(), 1);
        const int seconds = finished.at(0).at(0).toMap().value(QStringLiteral("time")).toInt();
        const QString counted = QStringLiteral("%1 s for %2 ms").arg(seconds).arg(recordedMs);
        QVERIFY2(recordedMs >= 3500, qPrintable(counted));
        QVERIFY2(seconds >= (recordedMs - 50) / 1000 && seconds <= (recordedMs + 50) / 1000, qPrintable(counted));
        // 6.5 s went by; the file holds about the 3.5 s recorded.
        const double length = duration(probe(path));
        QVERIFY2(length > 2.5 && length < 5.3, qPrintable(QString::number(length)));
    }

    void audioOnlyBecomesMp3()
    {
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        controller->setAudioOnly(true);
        controller->setAudioDevice(1);
        QVERIFY(startRecording());
        const QString recorded = controller->get_output_file_name();
        pump(2500);
        controller->stop();
        controller->setAudioOnly(false);
        QCOMPARE(finished.size(), 1);
        const QString name = finished.at(0).at(0).toMap().value(QStringLiteral("path")).toString();
        const QString mp3 = QFileInfo(recorded).absolutePath() + QLatin1Char('/') + name;
        QVERIFY2(name.endsWith(QLatin1String(".mp3")), qPrintable(name));
        QCOMPARE(stream(probe(mp3), QStringLiteral("audio")).value(QStringLiteral("codec_name")).toString(),
                 QStringLiteral("mp3"));
        QVERIFY(!QFile::exists(recorded));
    }

    // "100%" (shown as "无损", Original size) keeps the captured size exactly;
    // a height keeps the screen's aspect ratio. Registered also on a
    // 1280 x 1024 screen, where no height coincides with the screen's.
    void definitionSizes_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("height"); // 0: the captured size
        QTest::newRow("100%") << "100%" << 0;
        QTest::newRow("1080") << "1080" << 1080;
        QTest::newRow("720") << "720" << 720;
        QTest::newRow("480") << "480" << 480;
    }
    void definitionSizes()
    {
        QFETCH(QString, quality);
        QFETCH(int, height);
        const QSize screen = QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
        SettingStore::Obj()->setOption(QStringLiteral("quality"), quality);
        QVERIFY(startRecording());
        const QString path = controller->get_output_file_name();
        pump(1500);
        controller->stop();
        SettingStore::Obj()->setOption(QStringLiteral("quality"), QStringLiteral("100%"));
        const QJsonObject video = stream(probe(path), QStringLiteral("video"));
        const QSize recorded(video.value(QStringLiteral("width")).toInt(), video.value(QStringLiteral("height")).toInt());
        const QString shown = QStringLiteral("%1x%2 of a %3x%4 screen").arg(recorded.width()).arg(recorded.height())
                                  .arg(screen.width()).arg(screen.height());
        if (height == 0) {
            QVERIFY2(recorded == screen, qPrintable(shown));
            return;
        }
        QVERIFY2(recorded.height() == height, qPrintable(shown));
        const double width = double(screen.width()) * height / screen.height();
        QVERIFY2(qAbs(recorded.width() - width) <= 2.0, qPrintable(shown));
    }

    void cancelLeavesNoFile()
    {
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        QSignalSpy cancelled(GlobalSignal::g, &GlobalSignal::RecordCancelSignal);
        QVERIFY(startRecording());
        const QString path = controller->get_output_file_name();
        pump(1500);
        controller->cancel();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(stopped.size(), 0);
        QVERIFY(!QFile::exists(path));
    }
};

CAPDECK_TEST_MAIN(RecordingEngineTest)
#include "tst_recordingengine.moc"
