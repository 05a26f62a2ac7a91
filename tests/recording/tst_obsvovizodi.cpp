// The recording controller, preview surface and facade on the libkestrel
// stand-in: what reaches the engine (through its call log) for start-up,
// capture modes, monitors, output settings and recordings, including the paths
// the real engine cannot be made to show (a stop that hangs, a missing file,
// a full disk).
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "fakeengine.h"
#include "logcapture.h"
#include "recording/crashreportconfig.h"
#include "recording/obsvovizodi.h"
#include "recording/previewlabel.h"
#include "recording/recordpreview.h"
#include "services/monitorinfo.h"
#include "services/screenhelper.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonValue>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The base name a recording started now gets, unless the minute turns over.
QString minuteBase() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmm")); }
} // namespace

class ObsVovizodiTest : public QObject
{
    Q_OBJECT

private:
    FakeEngine fake;
    std::unique_ptr<PreviewLabel> view;
    OBSVovizodi *controller = nullptr;
    QString videoFolder;

    void option(const char *key, const QJsonValue &value) { SettingStore::Obj()->setOption(QString::fromLatin1(key), value); }

    // The main window's stop runs from its own handlers; a nested call from
    // a timer stands in for a second stop arriving while the first waits.
    void stopLater(int ms)
    {
        QTimer::singleShot(ms, controller, [this] { controller->stop(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        videoFolder = CapdeckTest::testDir() + QStringLiteral("/save/video");
        KORInfo::USER_VIDEO_PATH = videoFolder;
        KORInfo::PINDO_VERSION = QStringLiteral("1.2.3");
        KORInfo::PINDO_CHANNEL = QStringLiteral("official");
        KORInfo::IS_TOLVO = false;
        KORInfo::IS_DEBUG = false;
        option("saveRootPath", CapdeckTest::testDir() + QStringLiteral("/save"));
        view = std::make_unique<PreviewLabel>();
        view->resize(376, 252);
        controller = new OBSVovizodi(view.get());
    }

    void init()
    {
        fake.clearCalls();
        GlobalSignal::g->setRecording(false);
        GlobalSignal::g->stoppingRecord = false;
        controller->setAudioOnly(false);
        controller->setDiskSpaceFunction([](const QString &) { return 100.0; });
        fake.setBlockStop(false);
        fake.setWritesFile(true);
    }

    // --- Start-up and capture sources ------------------------------------------------

    void startUpOrder()
    {
        fake.clearCalls();
        PreviewLabel label;
        OBSVovizodi second(&label);
        const QStringList calls = fake.calls();
        QCOMPARE(calls.mid(0, 7),
                 QStringList({"obs_tolvo_config_crashrpt_info(appName,vovizodi)",
                              "obs_tolvo_config_crashrpt_info(appVersion,1.2.3)",
                              "obs_tolvo_config_crashrpt_info(appChannel,official)",
                              "obs_tolvo_config_crashrpt_info(appKey," + CrashReportConfig::applicationKey(false) + ")",
                              "obs_tolvo_config_crashrpt_info(crashRptEnable,true)",
                              "obs_tolvo_config_crashrpt_info(crashRptUrl," + CrashReportConfig::uploadUrl() + ")",
                              "obs_tolvo_startup()"}));
        QCOMPARE(calls.mid(7),
                 QStringList({"obs_tolvo_create_display(ptr)", "obs_tolvo_create_monitor_source()",
                              QStringLiteral("obs_tolvo_set_int(method,%1)").arg(1),
                              "obs_tolvo_set_int(AudioDevice,1)"}));
        QVERIFY(label.windowHandle());
        QCOMPARE(second.getCaptureMode(), 1);

        // Embedded in the host: no crash-report settings.
        KORInfo::IS_TOLVO = true;
        fake.clearCalls();
        PreviewLabel embeddedLabel;
        OBSVovizodi embedded(&embeddedLabel);
        KORInfo::IS_TOLVO = false;
        QVERIFY(fake.calls(QStringLiteral("obs_tolvo_config_crashrpt_info")).isEmpty());
        QCOMPARE(fake.calls().first(), QStringLiteral("obs_tolvo_startup()"));
    }

    // The keys and address are build settings; a well-formed environment
    // value replaces one, a malformed one is ignored.
    void crashReportSettings()
    {
        const QString built = CrashReportConfig::applicationKey(false);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{36}$")).match(built).hasMatch());
        QVERIFY(CrashReportConfig::applicationKey(true) != built);
        const QByteArray other(36, 'c');
        qputenv("CAPDECK_CRASHREPORT_APP_KEY", other);
        QCOMPARE(CrashReportConfig::applicationKey(false), QString::fromLatin1(other));
        qputenv("CAPDECK_CRASHREPORT_APP_KEY", "not-a-key");
        QCOMPARE(CrashReportConfig::applicationKey(false), built);
        qunsetenv("CAPDECK_CRASHREPORT_APP_KEY");
        const QByteArray base = qgetenv("CAPDECK_SERVICE_BASE");
        qputenv("CAPDECK_SERVICE_BASE", "http://127.0.0.1:4321");
        qputenv("CAPDECK_CRASHREPORT_URL", "https://crash.example.invalid/up?x=1");
        QCOMPARE(CrashReportConfig::uploadUrl(), QStringLiteral("http://127.0.0.1:4321/up?x=1"));
        qunsetenv("CAPDECK_CRASHREPORT_URL");
        if (base.isEmpty())
            qunsetenv("CAPDECK_SERVICE_BASE");
        else
            qputenv("CAPDECK_SERVICE_BASE", base);
    }

    void captureModes_data()
    {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Each mode after a reset to 1 (screen).
        QTest::newRow("camera pip keeps the window")
            << QList<int>{6, 3} << QStringList{"obs_tolvo_set_int(CameraMode,1)", "obs_tolvo_create_dshow_source()"}
            << QStringList{"obs_tolvo_remove_window_source()"};
        QTest::newRow("camera only removes the window")
            << QList<int>{6, 3, 4}
            << QStringList{"obs_tolvo_set_int(CameraMode,2)", "obs_tolvo_remove_window_source()",
                           "obs_tolvo_remove_monitor_source()"}
            << QStringList{};
        QTest::newRow("game") << QList<int>{2}
                              << QStringList{"obs_tolvo_remove_monitor_source()", "obs_tolvo_create_game_source()",
                                             "obs_tolvo_remove_airplay_source()"}
                              << QStringList{"obs_tolvo_remove_dshow_source()"};
        QTest::newRow("airplay") << QList<int>{5} << QStringList{"obs_tolvo_create_airplay_source()"}
                                 << QStringList{"obs_tolvo_create_game_source()"};
        QTest::newRow("window") << QList<int>{6}
                                << QStringList{"obs_tolvo_create_window_source(0)", "obs_tolvo_set_int(method,1)",
                                               "obs_tolvo_set_bool(CaptureCursor,true)"}
                                << QStringList{"obs_tolvo_remove_window_source()"};
        QTest::newRow("nothing") << QList<int>{9}
                                 << QStringList{"obs_tolvo_remove_monitor_source()", "obs_tolvo_remove_game_source()",
                                                "obs_tolvo_remove_window_source()"}
                                 << QStringList{"obs_tolvo_create_monitor_source()"};
    }
    void captureModes()
    {
        QFETCH(QList<int>, modes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        controller->switch_mode(1);
        fake.clearCalls();
        for (int m : modes)
            controller->switch_mode(m);
        const QStringList calls = fake.calls();
        for (const QString &c : present)
            QVERIFY2(calls.contains(c), qPrintable(c + " missing in " + calls.join(' ')));
        for (const QString &c : absent)
            QVERIFY2(!calls.contains(c), qPrintable(c + " in " + calls.join(' ')));
        QCOMPARE(ModelLocator::Get()->getCameraFlag(), modes.last() == 3 || modes.last() == 4);
    }

    // Screen mode removes the camera this controller created, and only that.
    void screenModeRemovesOwnCameraOnly()
    {
        controller->switch_mode(1);
        fake.clearCalls();
        controller->switch_mode(1);
        QVERIFY(fake.calls(QStringLiteral("obs_tolvo_remove_dshow_source")).isEmpty());
        controller->switch_mode(3);
        fake.clearCalls();
        controller->switch_mode(1);
        QCOMPARE(fake.calls(QStringLiteral("obs_tolvo_remove_dshow_source")).size(), 1);
    }

    void monitorList()
    {
        fake.setText("obs_tolvo_list_monitor",
                     R"({ "monitor" : [ "A: 1920x1080 @ 0,0", "broken entry", "B: 1280x1024 @ 1920,0" ] })");
        controller->getMonitorList();
        QCOMPARE(controller->monitorList(),
                 QList<QRect>({QRect(0, 0, 1920, 1080), QRect(0, 0, 0, 0), QRect(1920, 0, 1280, 1024)}));
    }

    void monitorMatching_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("exact") << QRect(1920, 0, 1280, 1024) << 1.0 << 2 << QSize(1280, 1024);
        QTest::newRow("two off, two smaller") << QRect(1922, 2, 1278, 1022) << 1.0 << 2 << QSize(1280, 1024);
        QTest::newRow("three off") << QRect(1923, 0, 1280, 1024) << 1.0 << -1 << QSize();
        QTest::newRow("scaled") << QRect(0, 0, 1920, 1080) << 1.5 << 0 << QSize(2880, 1620);
    }
    void monitorMatching()
    {
        QFETCH(QRect, screen);
        QFETCH(double, scale);
        QFETCH(int, index);
        QFETCH(QSize, canvas);
        fake.setText("obs_tolvo_list_monitor",
                     R"({ "monitor" : [ "A: 1920x1080 @ 0,0", "broken entry", "B: 1280x1024 @ 1920,0" ] })");
        controller->getMonitorList();
        MonitorInfo info;
        info.geometry = screen;
        info.scale = scale;
        Info::Get()->CANVAS_WIDTH = 11;
        Info::Get()->CANVAS_HEIGHT = 12;
        fake.clearCalls();
        QCOMPARE(controller->switchMonitor(info), index >= 0);
        if (index < 0) {
            QVERIFY(fake.calls().isEmpty());
            QCOMPARE(Info::Get()->CANVAS_WIDTH, 11);
            return;
        }
        QCOMPARE(fake.calls().value(0), QStringLiteral("obs_tolvo_switch_monitor(%1)").arg(index));
        QCOMPARE(fake.calls().value(1), QStringLiteral("obs_tolvo_resize_outputSizeOfSource(%1,%2)")
                                            .arg(canvas.width())
                                            .arg(canvas.height()));
        QCOMPARE(QSize(Info::Get()->CANVAS_WIDTH, Info::Get()->CANVAS_HEIGHT), canvas);
    }

    void regionCanvas()
    {
        const QRect g = ScreenHelper::get_screen_geom(0);
        option("recordLogo", true);
        fake.clearCalls();
        controller->onRecordSizeChanged(QStringLiteral("10:20:30:40"));
        const QString size = QStringLiteral("%1,%2").arg(g.width() - 30).arg(g.height() - 70);
        QCOMPARE(fake.calls().mid(0, 3), QStringList({"obs_tolvo_monitor_move(10,30)",
                                                      "obs_tolvo_set_base_resolution(" + size + ")",
                                                      "obs_tolvo_resize_preview(" + size + QStringLiteral(",%1,%2)")
                                                          .arg(Info::Get()->PREVIEW_WIDTH)
                                                          .arg(Info::Get()->PREVIEW_HEIGHT)}));
        QVERIFY(fake.calls().contains("obs_tolvo_create_imageSource(" + size + ")"));
    }

    // --- Output settings ------------------------------------------------------------------

    void outputSettings_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("cbr") << QVariantMap{{"RateControl", "CBR"}, {"rate", 8000}}
                             << QStringList{"obs_tolvo_set_string(RateControl,CBR)",
                                            "obs_tolvo_set_int(VideoBitRate,8000)"}
                             << QStringList{};
        QTest::newRow("crf") << QVariantMap{{"RateControl", "CRF"}, {"rate", 8000}}
                             << QStringList{"obs_tolvo_set_int(VideoBitRate,500)"} << QStringList{};
        QTest::newRow("custom fps low") << QVariantMap{{"fps", "*"}, {"customFps", 5}}
                                        << QStringList{"obs_tolvo_set_int(FrameRate,10)"} << QStringList{};
        QTest::newRow("custom fps high") << QVariantMap{{"fps", "*"}, {"customFps", 250}}
                                         << QStringList{"obs_tolvo_set_int(FrameRate,200)"} << QStringList{};
        QTest::newRow("fractional") << QVariantMap{{"fps", "29.97"}}
                                    << QStringList{"obs_tolvo_set_float(FrameRate,29.97)"} << QStringList{};
        QTest::newRow("nvenc") << QVariantMap{{"video_codec", "ffmpeg_nvenc"}}
                               << QStringList{"obs_tolvo_set_config_property(AdvOut,RecEncoder,ffmpeg_nvenc)"}
                               << QStringList{"obs_tolvo_set_string(Preset,ultrafast)",
                                              "obs_tolvo_clear_encoderJsonData()"};
        QTest::newRow("x264") << QVariantMap{{"video_codec", "obs_x264"}}
                              << QStringList{"obs_tolvo_set_string(Preset,ultrafast)"}
                              << QStringList{"obs_tolvo_clear_encoderJsonData()"};
        QTest::newRow("other codec") << QVariantMap{{"video_codec", "ffmpeg_aac"}}
                                     << QStringList{"obs_tolvo_set_string(Preset,ultrafast)",
                                                    "obs_tolvo_clear_encoderJsonData()"}
                                     << QStringList{};
        QTest::newRow("noise speex") << QVariantMap{{"audio_filter_level", 2}, {"audio_filter_value", -45}}
                                     << QStringList{"obs_tolvo_set_filter_property(Basic.AuxDevice1,audio_input_filter,"
                                                    "method,speex,0)",
                                                    "obs_tolvo_set_filter_property(Basic.AuxDevice1,audio_input_filter,"
                                                    "suppress_level,-45,1)"}
                                     << QStringList{};
        QTest::newRow("click effects") << QVariantMap{{"mouseClickEffect", true}, {"leftClickEffectColor", 4}}
                                       << QStringList{"obs_tolvo_setCursorVisible(clickeffect,1)",
                                                      "obs_tolvo_setCursorCorlor(leftCursorColor,4)",
                                                      "obs_tolvo_setCursorCorlor(rightCursorColor,2)",
                                                      "obs_tolvo_setCursorVisible(highlight,0)"}
                                       << QStringList{"obs_tolvo_setCursorCorlor(commonCursorColor,1)"};
    }
    void outputSettings()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QJsonObject defaults = SettingStore::Obj()->defaultOptions();
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            option(qPrintable(it.key()), QJsonValue::fromVariant(it.value()));
        fake.clearCalls();
        controller->refreshRecordData();
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            option(qPrintable(it.key()), defaults.value(it.key()));
        const QStringList calls = fake.calls();
        for (const QString &c : present)
            QVERIFY2(calls.contains(c), qPrintable(c + " missing in " + calls.join(' ')));
        for (const QString &c : absent)
            QVERIFY2(!calls.contains(c), qPrintable(c + " in " + calls.join(' ')));
        // Back to level -1 takes the filter off once.
        fake.clearCalls();
        controller->refreshAudioFilter();
        controller->refreshAudioFilter();
        QCOMPARE(fake.calls(QStringLiteral("obs_tolvo_del_filter")).size(),
                 options.contains(QStringLiteral("audio_filter_level")) ? 1 : 0);
    }

    void quality_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("expected");
        const QRect g = ScreenHelper::get_screen_geom(0);
        QTest::newRow("100%") << "100%" << QStringLiteral("%1:%2").arg(g.width()).arg(g.height());
        const int w720 = g.width() * 720 / g.height();
        QTest::newRow("720") << "720" << QStringLiteral("%1:720").arg(w720 % 2 ? w720 + 1 : w720);
        QTest::newRow("custom") << "*" << "1280:720";
        QTest::newRow("not a number") << "abc" << "0:0";
    }
    void quality()
    {
        QFETCH(QString, quality);
        QFETCH(QString, expected);
        option("quality", quality);
        ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_FULL_SCREEN);
        fake.clearCalls();
        controller->refreshQuality(true, false);
        option("quality", QStringLiteral("100%"));
        QCOMPARE(fake.calls(), QStringList{"obs_tolvo_set_string(VideoSize," + expected + ")"});
    }

    void regionQualityRoundsUpToEven()
    {
        const QRect g = ScreenHelper::get_screen_geom(0);
        ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_AREA);
        ModelLocator::Get()->setRecordWindowSize(
            {{"left", 0}, {"right", g.width() - 1001}, {"top", 0}, {"bottom", g.height() - 601}});
        QCOMPARE(controller->get_record_size(), QStringLiteral("1002:602"));
        ModelLocator::Get()->setRecordMode(Info::Get()->RECORD_MODE_FULL_SCREEN);
        ModelLocator::Get()->setRecordWindowSize({});
    }

    void volumesAndMeters()
    {
        fake.clearCalls();
        controller->desktopAudioDeviceVolumeChanged(55);
        controller->auxAudioDeviceVolumeChanged(0);
        controller->set_audio_device("input", 2);
        QCOMPARE(fake.calls(), QStringList({"obs_tolvo_set_string(AudioVolume,1:0.55)",
                                            "obs_tolvo_set_string(AudioVolume,2:0.00)",
                                            "obs_tolvo_switch_input_audio_device(2)",
                                            "obs_tolvo_reset_peak_by_resetLevels(0)"}));
        fake.setText("obs_tolvo_get_volume_control_property:audiolist", R"([{"Desktop Audio":"0"},{"Mic":"1"}])");
        fake.setText("obs_tolvo_get_volume_control_property:peak:1", "-20|-12|3|-10");
        fake.setText("obs_tolvo_get_volume_control_property:volume:1", "0.500");
        fake.setText("obs_tolvo_get_volume_control_property:muted:1", "1");
        const QList<QVariantMap> meters = controller->update_volume_info();
        QCOMPARE(meters.size(), 2);
        QCOMPARE(meters.at(1).value("name").toString(), QStringLiteral("Mic"));
        QCOMPARE(meters.at(1).value("volume_id").toString(), QStringLiteral("1"));
        QCOMPARE(meters.at(1).value("peak").toInt(), -12);
        QCOMPARE(meters.at(1).value("volume").toFloat(), 0.5f);
        QCOMPARE(meters.at(1).value("muted").toBool(), true);
    }

    // --- Recordings ---------------------------------------------------------------------

    void fileNamesAvoidEveryExtension()
    {
        QDir(videoFolder).removeRecursively();
        QDir().mkpath(videoFolder);
        const QString base = minuteBase();
        touch(videoFolder + "/" + base + ".mp4");
        touch(videoFolder + "/" + base + "-1.jpg");
        option("video_format", QStringLiteral("mov"));
        controller->start();
        option("video_format", QStringLiteral(".mp4"));
        if (minuteBase() != base)
            QSKIP("the minute turned over during the test");
        QCOMPARE(controller->outputName(), base + "-2.mp4");
        QCOMPARE(controller->get_output_file_name(), videoFolder + "/" + base + "-2.mp4");
        QVERIFY(fake.calls().contains("obs_tolvo_set_string(OutPath," + videoFolder + "/" + base + "-2.mp4)"));
        controller->stop();
    }

    void stopAnnouncesTheFinishedFile()
    {
        option("video_format", QStringLiteral(".mkv"));
        controller->start();
        option("video_format", QStringLiteral(".mp4"));
        QVERIFY(controller->get_output_file_name().endsWith(".mkv"));
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        QTest::qWait(2300);
        controller->stop();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(finished.size(), 1);
        const QVariantMap map = finished.at(0).at(0).toMap();
        QCOMPARE(map.value("path").toString(), QFileInfo(controller->get_output_file_name()).fileName());
        QVERIFY2(map.value("time").toInt() >= 1 && map.value("time").toInt() <= 4, qPrintable(map.value("time").toString()));
        QVERIFY(!GlobalSignal::g->isRecording());
        QVERIFY(!GlobalSignal::g->stoppingRecord);
    }

    void missingFileAnnouncesOnlyTheStop()
    {
        fake.setWritesFile(false);
        controller->start();
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        controller->stop();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(finished.size(), 0);
    }

    // The stand-in's file is no video, so the conversion fails: the recording
    // stays and the finished signal names it, not an MP3 that does not exist.
    void failedMp3KeepsTheVideo()
    {
        controller->setAudioOnly(true);
        controller->start();
        const QString recorded = controller->get_output_file_name();
        QVERIFY(recorded.endsWith(".mp4"));
        QVERIFY(controller->outputName().endsWith(".mp3"));
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        controller->stop();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toMap().value("path").toString(), QFileInfo(recorded).fileName());
        QVERIFY(QFile::exists(recorded));
    }

    void blockedStopGuiKeepsRunningAndSecondStopForces()
    {
        fake.setBlockStop(true);
        controller->start();
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        bool sawWaiting = false;
        QTimer::singleShot(500, this, [&] {
            sawWaiting = fake.stopWaiting() && GlobalSignal::g->stoppingRecord;
            controller->cancel(); // refused while the stop waits
            controller->stop();   // the second stop forces the first
        });
        controller->stop();
        QVERIFY(sawWaiting);
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QCOMPARE(stopped.size(), 1);
        QVERIFY(fake.calls().contains("obs_tolvo_force_stop_recording()"));
        QVERIFY(fake.calls(QStringLiteral("obs_tolvo_stop_recording(")).size() == 1);
        QVERIFY(QFile::exists(controller->get_output_file_name())); // the refused cancel deleted nothing
    }

    void forceStopCannotHang()
    {
        fake.setBlockStop(true);
        controller->start();
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        controller->force_stop();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(fake.calls().contains("obs_tolvo_force_stop_recording()"));
    }

    void cancelDeletesTheFile()
    {
        controller->start();
        const QString path = controller->get_output_file_name();
        QVERIFY(QFile::exists(path));
        QSignalSpy cancelled(GlobalSignal::g, &GlobalSignal::RecordCancelSignal);
        QSignalSpy stopped(GlobalSignal::g, &GlobalSignal::RecordStopSignal);
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        controller->cancel();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!GlobalSignal::g->isRecording());
    }

    void fullDiskStopsAndUnknownDoesNot()
    {
        QString measured;
        controller->setDiskSpaceFunction([&](const QString &folder) {
            measured = folder;
            return -1.0; // unknown: recording goes on
        });
        QSignalSpy noSpace(GlobalSignal::g, &GlobalSignal::popupRecordStopByNoSpace);
        QSignalSpy time(controller, &OBSVovizodi::currentTimeSignal);
        controller->start();
        QVERIFY(time.wait(5000));
        QVERIFY(GlobalSignal::g->isRecording());
        QCOMPARE(measured, CapdeckTest::testDir() + QStringLiteral("/save"));
        controller->setDiskSpaceFunction([](const QString &) { return 0.19; });
        time.clear();
        QVERIFY(noSpace.wait(5000));
        QCOMPARE(noSpace.at(0).at(0).toInt(), 200);
        QCOMPARE(time.size(), 0);
        QVERIFY(!GlobalSignal::g->isRecording());
    }

    // The captured window is watched at every tick: unchanged says nothing,
    // a new size or a closed window says so.
    void windowWatch()
    {
        QWidget target;
        target.setWindowTitle(QStringLiteral("watched window"));
        target.resize(300, 200);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        controller->switch_mode(6);
        controller->switchWindow(0, int(target.winId()));
        QVERIFY(controller->isWindowVisible());
        QSignalSpy changed(controller, &OBSVovizodi::captureWindowResizeOrClose);
        QSignalSpy time(controller, &OBSVovizodi::currentTimeSignal);
        controller->start();
        QVERIFY(time.wait(5000));
        QTest::qWait(200); // the watch job of that tick
        QCOMPARE(changed.size(), 0);
        target.resize(420, 260);
        QTRY_COMPARE_WITH_TIMEOUT(target.size(), QSize(420, 260), 5000);
        QVERIFY(changed.wait(5000));
        target.hide();
        changed.clear();
        QVERIFY(changed.wait(5000));
        controller->stop();
        controller->switch_mode(1);
        QVERIFY(!controller->isWindowVisible());
    }

    void pauseTwiceAndResetOnStart()
    {
        controller->start();
        fake.clearCalls();
        controller->pause_recording(true);
        controller->pause_recording(true);
        QCOMPARE(fake.calls(), QStringList{"obs_tolvo_pause_recording()"});
        QVERIFY(controller->is_pause());
        QSignalSpy time(controller, &OBSVovizodi::currentTimeSignal);
        QTest::qWait(1500);
        QCOMPARE(time.size(), 0); // paused time is not counted
        controller->stop();
        controller->start();
        QVERIFY(!controller->is_pause());
        controller->stop();
    }

    // Spans between pauses shorter than the one-second check still add up,
    // and so does the part after the last tick: four spans of 550 ms (no tick
    // in any) report two seconds. The test's own clock gives the expectation.
    void pausedSpansAddUp()
    {
        QSignalSpy finished(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal);
        controller->start();
        QElapsedTimer span;
        span.start();
        qint64 recordedMs = 0;
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(550);
            if (i < 3) {
                recordedMs += span.elapsed();
                controller->pause_recording(true);
                QTest::qWait(300);
                span.restart();
                controller->pause_recording(false);
            }
        }
        recordedMs += span.elapsed();
        controller->stop();
        QCOMPARE(finished.size(), 1);
        const int seconds = finished.at(0).at(0).toMap().value("time").toInt();
        const QString counted = QStringLiteral("%1 s for %2 ms").arg(seconds).arg(recordedMs);
        QVERIFY2(seconds >= (recordedMs - 50) / 1000 && seconds <= (recordedMs + 50) / 1000, qPrintable(counted));
        QVERIFY2(seconds >= 2, qPrintable(counted));
        QCOMPARE(controller->recordedTime(), 0);
    }

    void settingsDuringRecordingWaitForTheStop()
    {
        controller->start();
        fake.clearCalls();
        controller->refreshRecordData();
        QVERIFY(controller->isRefreshPending());
        QVERIFY(fake.calls(QStringLiteral("obs_tolvo_set_int(SampleRate")).isEmpty());
        controller->stop();
        QVERIFY(fake.calls(QStringLiteral("obs_tolvo_set_int(SampleRate")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!fake.calls(QStringLiteral("obs_tolvo_set_int(SampleRate")).isEmpty(), 5000);
        QVERIFY(!controller->isRefreshPending());
    }

    // The key reaches the engine (the stand-in's call list holds it) and no
    // log line of the program, from any thread; nor does a key pasted into
    // the address's path.
    void liveStreamNeverLogsTheKey()
    {
        fake.clearCalls();
        const CapdeckTest::LogCapture log;
        controller->start_live_stream("rtmp://example.invalid:1935/app/pasted-4Kz", "secret-key-7Hq");
        QVERIFY(fake.calls().contains(
            "obs_tolvo_config_stream_settings(rtmp://example.invalid:1935/app/pasted-4Kz,secret-key-7Hq,0,,)"));
        QCOMPARE(fake.calls().last(), QStringLiteral("obs_tolvo_start_streaming()"));
        controller->onStreamingConnected(0);
        controller->stop_live_stream();
        QCoreApplication::processEvents();
        // The capture works: the server is logged, without the path.
        QVERIFY2(!log.linesWith(QStringLiteral("server: rtmp://example.invalid:1935")).isEmpty(),
                 qPrintable(log.lines().join('\n')));
        for (const QString secret : {QStringLiteral("7Hq"), QStringLiteral("4Kz"), QStringLiteral("app/pasted")})
            QVERIFY2(log.linesWith(secret).isEmpty(), qPrintable(log.linesWith(secret).join('\n')));
    }

    // --- Preview surface and facade ---------------------------------------------------------

    void previewForwardsPressAndMove_data()
    {
        QTest::addColumn<bool>("highDpi");
        QTest::newRow("scaling on") << true;
        QTest::newRow("scaling off") << false;
    }
    void previewForwardsPressAndMove()
    {
        QFETCH(bool, highDpi);
        GlobalSignal::g->highDpi = highDpi;
        PreviewLabel label;
        label.resize(200, 100);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Xvfb has ratio 1: rounding is all that changes the point.
        QCOMPARE(label.enginePoint(QPointF(10.5, 20.5)), QPoint(11, 21));
        QCOMPARE(label.enginePoint(QPointF(10.4, 20.6)), QPoint(10, 21));
        fake.clearCalls();
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseMove(&label, QPoint(30, 40));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(30, 40));
        GlobalSignal::g->highDpi = true;
        const QStringList calls = fake.calls();
        QVERIFY(!calls.isEmpty());
        QVERIFY2(calls.first().startsWith("obs_tolvo_mouse_press_event(10,20,"), qPrintable(calls.join(' ')));
        for (const QString &c : calls)
            QVERIFY(c.startsWith("obs_tolvo_mouse_press_event") || c.startsWith("obs_tolvo_mouse_move_event"));
    }

    void doubleClicksAndRightClick()
    {
        RecordPreview preview;
        QSignalSpy labelDouble(preview.label(), &PreviewLabel::LeftDoubleClickSignal);
        QSignalSpy facadeDouble(&preview, &RecordPreview::LeftDoubleClickSignal);
        QSignalSpy facadeRight(&preview, &RecordPreview::RightClickSignal);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::mouseDClick(preview.label(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(facadeDouble.size(), 0);
        QTest::mouseDClick(preview.label(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(labelDouble.size(), 1);
        QCOMPARE(facadeDouble.size(), 1);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), preview.label()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(preview.label(), &menu);
        QCOMPARE(facadeRight.size(), 1);
        // A changed option reaches the engine at once while idle.
        fake.clearCalls();
        emit SettingStore::Obj()->settingChangeSignal();
        QVERIFY(!fake.calls(QStringLiteral("obs_tolvo_set_int(SampleRate")).isEmpty());
    }
};

CAPDECK_TEST_MAIN(ObsVovizodiTest)
#include "tst_obsvovizodi.moc"
