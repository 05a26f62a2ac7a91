// Named settings: what each setter leaves in the INI file, the refusals and
// their log lines, the encoder settings files, and the size rules while a
// recording runs.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "secrettool.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <obs.h>

#include <atomic>
#include <thread>

namespace {
using namespace EngineTest;
using SetInt = void (*)(const char *, int);
using SetString = void (*)(const char *, const char *);
using SetFloat = void (*)(const char *, float);
using SetBool = void (*)(const char *, bool);
using GetProperty = int (*)(const char *, const char *, int, char *);

// The size of a file's first video stream.
QSize probeSize(const QString &path)
{
    for (const QJsonValue &v : probe(path).value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = v.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            return QSize(stream.value(QStringLiteral("width")).toInt(), stream.value(QStringLiteral("height")).toInt());
    }
    return {};
}
} // namespace

class EngineSettingsTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    void call(const QString &kind, const char *name, const QString &value)
    {
        if (kind == QLatin1String("int"))
            engine.fn<SetInt>("obs_tolvo_set_int")(name, value.toInt());
        else if (kind == QLatin1String("float"))
            engine.fn<SetFloat>("obs_tolvo_set_float")(name, value.toFloat());
        else if (kind == QLatin1String("bool"))
            engine.fn<SetBool>("obs_tolvo_set_bool")(name, value == QLatin1String("true"));
        else
            engine.fn<SetString>("obs_tolvo_set_string")(name, value.toUtf8().constData());
    }

    bool startRecording(const QString &path) { return EngineTest::startRecording(engine, path); }
    bool stopRecording() { return EngineTest::stopRecording(engine); }

    QString property(const char *section, const char *key)
    {
        char out[1024] = {};
        engine.fn<GetProperty>("obs_tolvo_get_config_property")(section, key, 0, out);
        return QString::fromUtf8(out);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(engine.isLoaded(), qPrintable(engine.error())); }

    void cleanup() { engine.shutdown(); }

    // One setter call on a fresh engine; the INI file after shut-down holds
    // exactly the listed keys ("<absent>" for keys that must not be there).
    void setterWritesIni_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("ini");
        QTest::addColumn<QString>("logLine");
        const QString none;
        QTest::newRow("FrameRate 60") << "int" << "FrameRate" << "60"
                                      << QStringList{"Video/FPSType=1", "Video/FPSCommon=60", "Video/FPSInt=60",
                                                     "Video/FPSNum=60", "Video/FPSDen=1"}
                                      << none;
        QTest::newRow("FrameRate 0") << "int" << "FrameRate" << "0" << QStringList{"Video/FPSType=<absent>"} << none;
        QTest::newRow("FrameRate 23.976") << "float" << "FrameRate" << "23.976"
                                          << QStringList{"Video/FPSType=2", "Video/FPSNum=24000", "Video/FPSDen=1001"}
                                          << none;
        QTest::newRow("FrameRate 25.0") << "float" << "FrameRate" << "25"
                                        << QStringList{"Video/FPSType=2", "Video/FPSNum=<absent>"} << none;
        QTest::newRow("framerate") << "int" << "framerate" << "30" << QStringList{"Video/FPSType=<absent>"}
                                   << "error int key:framerate";
        QTest::newRow("VideoBitRate") << "int" << "VideoBitRate" << "4000"
                                      << QStringList{"SimpleOutput/VBitrate=4000", "AdvOut/VBitrate=4000"}
                                      << "SetVideoBitRate:4000";
        QTest::newRow("AudioBitRate") << "int" << "AudioBitRate" << "128"
                                      << QStringList{"SimpleOutput/ABitrate=128", "AdvOut/FFABitrate=<absent>",
                                                     "AdvOut/Track1Bitrate=<absent>"}
                                      << none;
        QTest::newRow("SampleRate 44100") << "int" << "SampleRate" << "44100"
                                          << QStringList{"Audio/SampleRate=44100"} << none;
        QTest::newRow("SampleRate 22050") << "int" << "SampleRate" << "22050"
                                          << QStringList{"Audio/SampleRate=<absent>"}
                                          << "sampleRate must be 44100 or 48000";
        QTest::newRow("Channel mono") << "int" << "Channel" << "1" << QStringList{"Audio/ChannelSetup=Mono"} << none;
        QTest::newRow("Channel stereo") << "int" << "Channel" << "6" << QStringList{"Audio/ChannelSetup=Stereo"}
                                        << none;
        QTest::newRow("VideoEncoder x264") << "int" << "VideoEncoder" << "1"
                                           << QStringList{"AdvOut/RecEncoder=obs_x264", "AdvOut/Encoder=obs_x264"}
                                           << "set encoder type:1 id:obs_x264";
        QTest::newRow("Quality") << "string" << "Quality" << "HQ" << QStringList{"SimpleOutput/RecQuality=HQ"}
                                 << none;
        QTest::newRow("Profile") << "string" << "Profile" << "main" << QStringList{"SimpleOutput/Profile=main"}
                                 << none;
        QTest::newRow("OutPath") << "string" << "OutPath" << "/tmp/next one.mp4"
                                 << QStringList{"SimpleOutput/FileName=/tmp/next one.mp4",
                                                "AdvOut/FileName=/tmp/next one.mp4"}
                                 << none;
        QTest::newRow("ThumbnailSize") << "string" << "ThumbnailSize" << "320:180"
                                       << QStringList{"ImageOutput/OutWidth=320", "ImageOutput/OutHeight=180"}
                                       << "image_w:320, image_h:180";
        QTest::newRow("ThumbnailSize malformed") << "string" << "ThumbnailSize" << "320x180"
                                                 << QStringList{"ImageOutput/OutWidth=<absent>"}
                                                 << "image size format x:y";
        QTest::newRow("VideoSize") << "string" << "VideoSize" << "960:540"
                                   << QStringList{"Video/OutputCX=960", "Video/OutputCY=540",
                                                  "ImageOutput/OutWidth=960", "ImageOutput/OutHeight=540"}
                                   << none;
        QTest::newRow("VideoSize zero") << "string" << "VideoSize" << "0:720" << QStringList{"Video/OutputCX=1280"}
                                        << "error videoSize 0x720";
        QTest::newRow("VideoSize malformed") << "string" << "VideoSize" << "wide"
                                             << QStringList{"Video/OutputCX=1280"} << "videoSize format is w:h";
        QTest::newRow("RateControl lower case") << "string" << "RateControl" << "cbr" << QStringList{}
                                                << "error rate_control type:cbr";
        QTest::newRow("CropZoneMargin malformed")
            << "string" << "CropZoneMargin" << "1:2" << QStringList{}
            << "error, CropZoneMargin format is left:right:top:bottom";
        QTest::newRow("DshowInputPosSize without camera")
            << "string" << "DshowInputPosSize" << "10:20:320:240" << QStringList{} << "not found DshowInputSource";
        QTest::newRow("LogoMargin without logo") << "string" << "LogoMargin" << "4:4" << QStringList{}
                                                 << "logo switch filter not created";
        QTest::newRow("unknown string") << "string" << "Nope" << "x" << QStringList{} << "error string key:Nope";
        QTest::newRow("Compatibility") << "bool" << "Compatibility" << "true"
                                       << QStringList{"General/compatibility=true"} << none;
        QTest::newRow("UseAdvanced") << "bool" << "UseAdvanced" << "true"
                                     << QStringList{"SimpleOutput/UseAdvanced=true"} << none;
        QTest::newRow("unknown bool") << "bool" << "Nope" << "true" << QStringList{} << "error bool key:Nope";
        QTest::newRow("unknown float") << "float" << "Nope" << "1.5" << QStringList{} << "error float key:Nope";
    }
    void setterWritesIni()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QStringList, ini);
        QFETCH(QString, logLine);
        const QString root = freshConfigRoot(QStringLiteral("setter"));
        QCOMPARE(engine.startup(), 0);
        call(kind, name.toUtf8().constData(), value);
        engine.shutdown();

        QSettings file(root + QStringLiteral("/tolvoVovizodi.ini"), QSettings::IniFormat);
        for (const QString &entry : ini) {
            const QString key = entry.section(QLatin1Char('='), 0, 0);
            const QString expected = entry.section(QLatin1Char('='), 1);
            // QSettings reads the [General] section as top-level keys.
            const QString lookup = key.startsWith(QLatin1String("General/")) ? key.mid(8) : key;
            if (expected == QLatin1String("<absent>"))
                QVERIFY2(!file.contains(lookup), qPrintable(key));
            else
                QCOMPARE(file.value(lookup).toString(), expected);
        }
        if (!logLine.isEmpty())
            QVERIFY2(engineLogs(root).contains(logLine), qPrintable(logLine));
    }

    // The stream key and password set by name never reach the INI file or
    // the log.
    void streamSecretsStayOut()
    {
        const QString root = freshConfigRoot(QStringLiteral("secrets"));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)(const char *, const char *, int, const char *, const char *)>(
                     "obs_tolvo_config_stream_settings")("rtmp://127.0.0.1/live", "sk-first-91c", 1, "user",
                                                         "pw-first-91c"),
                 0);
        // The stream service holds them in memory, for the next stream.
        obs_service_t *service = obs_get_service_by_name("default_service");
        QVERIFY(service);
        const QString heldKey = QString::fromUtf8(obs_service_get_key(service));
        obs_service_release(service);
        QCOMPARE(heldKey, QStringLiteral("sk-first-91c"));
        call(QStringLiteral("string"), "key", QStringLiteral("sk-named-42d"));
        call(QStringLiteral("string"), "pwd", QStringLiteral("pw-named-42d"));
        // A key pasted into the server address: the log keeps scheme and host.
        call(QStringLiteral("string"), "Server", QStringLiteral("rtmp://127.0.0.1/other/sk-in-url-42d"));
        call(QStringLiteral("string"), "VideoSize", QStringLiteral("1280:720")); // saves the file
        engine.shutdown();
        const QString ini = readAll(root + QStringLiteral("/tolvoVovizodi.ini"));
        const QString logs = engineLogs(root);
        QVERIFY(logs.contains(QStringLiteral("SetString key:")));
        QVERIFY(logs.contains(QStringLiteral("SetString Server:rtmp://127.0.0.1\n")));
        for (const char *secret : {"sk-first-91c", "pw-first-91c", "sk-named-42d", "pw-named-42d"}) {
            QVERIFY2(!ini.contains(QLatin1String(secret)), secret);
            QVERIFY2(!logs.contains(QLatin1String(secret)), secret);
        }
        QVERIFY(!logs.contains(QStringLiteral("sk-in-url-42d")));
        // Nor are they kept in the credential store (only the Service
        // section's key and password are), read by another process.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no D-Bus session, so no credential store to look in");
        const QString stored = CapdeckTest::secretToolSearch(qEnvironmentVariable("CAPDECK_KEYRING_SERVICE")
                                                             + QStringLiteral("-engine"));
        for (const char *secret : {"sk-first-91c", "pw-first-91c", "sk-named-42d", "pw-named-42d"})
            QVERIFY2(!stored.contains(QLatin1String(secret)), secret);
    }

    // Bitrate, preset and rate control reach both encoder settings files.
    void encoderFilesFollowSetters()
    {
        const QString root = freshConfigRoot(QStringLiteral("encoderfiles"));
        for (const char *file : {"/streamEncoder.json", "/recordEncoder.json"}) {
            QFile f(root + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"bitrate\": 1, \"keyint_sec\": 2}");
        }
        QCOMPARE(engine.startup(), 0);
        call(QStringLiteral("int"), "VideoBitRate", QStringLiteral("4200"));
        call(QStringLiteral("string"), "Preset", QStringLiteral("faster"));
        call(QStringLiteral("string"), "RateControl", QStringLiteral("CRF"));
        for (const char *file : {"/streamEncoder.json", "/recordEncoder.json"}) {
            const QJsonObject o = QJsonDocument::fromJson(readAll(root + QLatin1String(file)).toUtf8()).object();
            QCOMPARE(o.value(QStringLiteral("bitrate")).toInt(), 4200);
            QCOMPARE(o.value(QStringLiteral("preset")).toString(), QStringLiteral("faster"));
            QCOMPARE(o.value(QStringLiteral("rate_control")).toString(), QStringLiteral("CRF"));
            QCOMPARE(o.value(QStringLiteral("crf")).toInt(), 23);
            QCOMPARE(o.value(QStringLiteral("use_bufsize")).toBool(true), false);
            QCOMPARE(o.value(QStringLiteral("keyint_sec")).toInt(), 2);
        }
    }

    // While recording the video cannot change: the canvas calls do nothing,
    // a new output size waits for the next start.
    void sizesWhileRecording()
    {
        freshConfigRoot(QStringLiteral("recording"));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        const QString first = CapdeckTest::testDir() + QStringLiteral("/before.mp4");
        QVERIFY(startRecording(first));
        QTest::qWait(1000);
        call(QStringLiteral("string"), "VideoSize", QStringLiteral("960:540"));
        engine.fn<void (*)(int, int)>("obs_tolvo_resize_outputSizeOfSource")(800, 600);
        engine.fn<void (*)()>("obs_tolvo_autoResize_outputSizeOfSource")();
        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)), QSize(1280, 720));
        QCOMPARE(property("Video", "Base"), QStringLiteral("1920x1080"));
        QCOMPARE(property("Video", "Output"), QStringLiteral("960x540"));
        QTest::qWait(500);
        QVERIFY(stopRecording());
        QCOMPARE(probeSize(first), QSize(1280, 720));

        const QString second = CapdeckTest::testDir() + QStringLiteral("/after.mp4");
        QVERIFY(startRecording(second));
        QTest::qWait(1500);
        QVERIFY(stopRecording());
        QCOMPARE(probeSize(second), QSize(960, 540));
    }

    // Asking again for the output size the video already has (the program
    // does before every screenshot) leaves the outputs alone, right after a
    // stop too; a new size rebuilds them.
    void sameVideoSizeKeepsTheOutputs()
    {
        const QString root = freshConfigRoot(QStringLiteral("samesize"));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        call(QStringLiteral("string"), "VideoSize", QStringLiteral("960:540"));
        const QString take = CapdeckTest::testDir() + QStringLiteral("/samesize.mp4");
        QVERIFY(startRecording(take));
        QTest::qWait(1000);
        QVERIFY(stopRecording());
        const QString rebuilt = QStringLiteral("***OBSBasic::ResetOutputs");
        const int before = engineLogs(root).count(rebuilt);
        QVERIFY(before > 0);
        call(QStringLiteral("string"), "VideoSize", QStringLiteral("960:540"));
        QCOMPARE(engineLogs(root).count(rebuilt), before);
        QCOMPARE(probeSize(take), QSize(960, 540));

        call(QStringLiteral("string"), "VideoSize", QStringLiteral("640:360"));
        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)), QSize(640, 360));
        QCOMPARE(engineLogs(root).count(rebuilt), before + 1);
    }

    // A size change right after a take rebuilds the outputs; that rebuild
    // hung now and then when libobs was still ending the file output the
    // stop had just reported. The blocking stop returns once libobs has
    // ended it, and short takes with a new size between them keep working.
    void takesWithNewSizesBetweenThem()
    {
        freshConfigRoot(QStringLiteral("sizesbetween"));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        const QStringList sizes{QStringLiteral("640:360"), QStringLiteral("960:540"), QStringLiteral("480:270")};
        for (int i = 0; i < 3; i++) {
            const QString size = sizes.at(i % sizes.size());
            call(QStringLiteral("string"), "VideoSize", size);
            const QString take = CapdeckTest::testDir() + QStringLiteral("/between-%1.mp4").arg(i);
            QVERIFY2(startRecording(take), qPrintable(take));
            QTest::qWait(1000);
            QVERIFY2(stopRecording(), qPrintable(take));
            bool anyActive = false;
            obs_enum_outputs(
                [](void *param, obs_output_t *output) {
                    *static_cast<bool *>(param) |= obs_output_active(output);
                    return true;
                },
                &anyActive);
            QVERIFY2(!anyActive, "the stop returned while libobs still ended the output");
            const QStringList wh = size.split(QLatin1Char(':'));
            QCOMPARE(probeSize(take), QSize(wh.at(0).toInt(), wh.at(1).toInt()));
        }
    }
};

CAPDECK_TEST_MAIN(EngineSettingsTest)
#include "tst_enginesettings.moc"
