// The engine configuration file on a display of the size this entry's Xvfb
// has (ENGINE_EXPECT_OUTPUT names the output size the rule gives for it):
// first start, migrations of older keys, frame-rate and colour forms,
// configuration properties by section and key, encoder lists, the FFmpeg
// format and codec reset, canvas sizes and the encoder files.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "secrettool.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>

#include <obs.h>

#include <cstring>

using CapdeckTest::writeFile;

namespace {
using namespace EngineTest;
using SetProperty = int (*)(const char *, const char *, const char *);
using GetProperty = int (*)(const char *, const char *, int, char *);
using GetComboList = int (*)(const char *, char *);
using SizeCall = void (*)(int, int);

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}
} // namespace

class EngineConfigTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    QString root;

    QString get(const char *section, const char *key, int type = 0)
    {
        char out[1024] = {};
        if (engine.fn<GetProperty>("obs_tolvo_get_config_property")(section, key, type, out) != 0)
            return QStringLiteral("<refused>");
        return QString::fromUtf8(out);
    }
    int set(const char *section, const char *key, const char *value)
    {
        return engine.fn<SetProperty>("obs_tolvo_set_config_property")(section, key, value);
    }
    QString iniPath() const { return root + QStringLiteral("/tolvoVovizodi.ini"); }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(engine.isLoaded(), qPrintable(engine.error())); }

    void cleanup() { engine.shutdown(); }

    // Base size is the screen, the output size follows the divisor rule.
    void firstStartSizes()
    {
        root = freshConfigRoot(QStringLiteral("first"));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize expected = parseSize(qEnvironmentVariable("ENGINE_EXPECT_OUTPUT"));
        QVERIFY2(expected.isValid(), "ENGINE_EXPECT_OUTPUT not set");
        QCOMPARE(engine.startup(), 0);

        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), screen);
        // libobs itself trims the output width to a multiple of 4 and the
        // height to an even number; the file keeps the computed size.
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)),
                 QSize(expected.width() & ~3, expected.height() & ~1));
        QCOMPARE(parseSize(get("Video", "Output")), expected);
        QCOMPARE(parseSize(get("Video", "Base")), screen);
        QCOMPARE(get("ImageOutput", "OutWidth", 1).toInt(), expected.width());
        QCOMPARE(get("ImageOutput", "OutHeight", 1).toInt(), expected.height());
        // Defaults of the table answer before anything was written.
        QCOMPARE(get("Output", "Mode"), QStringLiteral("Advanced"));
        QCOMPARE(get("Video", "FPSCommon"), QStringLiteral("30"));
        engine.shutdown();

        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Video/BaseCX")).toInt(), screen.width());
        QCOMPARE(ini.value(QStringLiteral("Video/BaseCY")).toInt(), screen.height());
        QCOMPARE(ini.value(QStringLiteral("Video/OutputCX")).toInt(), expected.width());
        QCOMPARE(ini.value(QStringLiteral("Video/OutputCY")).toInt(), expected.height());
    }

    // Older track keys become track masks; values outside 1..6 are not shifted.
    void migrations_data()
    {
        QTest::addColumn<QByteArray>("advOut");
        QTest::addColumn<int>("ffAudioMixes");
        QTest::addColumn<int>("recTracks");
        QTest::addColumn<bool>("oldKeyKept");
        QTest::newRow("track 3, record track 2") << QByteArray("FFAudioTrack=3\nRecTrackIndex=2\n") << 4 << 2 << false;
        QTest::newRow("track 1, record track 6")
            << QByteArray("FFAudioTrack=1\nRecTrackIndex=6\n") << 1 << 32 << false;
        QTest::newRow("out of range") << QByteArray("FFAudioTrack=40\nRecTrackIndex=-3\n") << 1 << 1 << false;
        QTest::newRow("already migrated")
            << QByteArray("FFAudioTrack=3\nPre22.1Settings=true\nRecTrackIndex=2\nRecTracks=8\n") << 1 << 8 << true;
    }
    void migrations()
    {
        QFETCH(QByteArray, advOut);
        QFETCH(int, ffAudioMixes);
        QFETCH(int, recTracks);
        QFETCH(bool, oldKeyKept);
        root = freshConfigRoot(QStringLiteral("migration"));
        QVERIFY(writeFile(iniPath(), "[AdvOut]\n" + advOut));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(get("AdvOut", "FFAudioMixes", 1).toInt(), ffAudioMixes);
        QCOMPARE(get("AdvOut", "RecTracks", 1).toInt(), recTracks);
        QCOMPARE(get("AdvOut", "Pre22.1Settings", 2), QStringLiteral("1"));
        // The record-track migration saves at once and drops the old key.
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.contains(QStringLiteral("AdvOut/RecTrackIndex")), oldKeyKept);
    }

    // The frame rate, colour format and channel layout reach libobs as the
    // file says: frame-rate names and channel layouts compared exactly,
    // colour formats without regard to case.
    void videoAndAudioForms_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("fpsNum");
        QTest::addColumn<int>("fpsDen");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("speakers");
        const int nv12 = VIDEO_FORMAT_NV12;
        const int stereo = SPEAKERS_STEREO;
        QTest::newRow("defaults") << QByteArray() << 30 << 1 << nv12 << stereo;
        QTest::newRow("24 NTSC") << QByteArray("[Video]\nFPSCommon=24 NTSC\n") << 24000 << 1001 << nv12 << stereo;
        QTest::newRow("29.97") << QByteArray("[Video]\nFPSCommon=29.97\n") << 30000 << 1001 << nv12 << stereo;
        QTest::newRow("59.94") << QByteArray("[Video]\nFPSCommon=59.94\n") << 60000 << 1001 << nv12 << stereo;
        QTest::newRow("60") << QByteArray("[Video]\nFPSCommon=60\n") << 60 << 1 << nv12 << stereo;
        QTest::newRow("unknown name") << QByteArray("[Video]\nFPSCommon=60 fps\n") << 30 << 1 << nv12 << stereo;
        QTest::newRow("integer") << QByteArray("[Video]\nFPSType=1\nFPSInt=48\nFPSCommon=10\n") << 48 << 1 << nv12
                                 << stereo;
        QTest::newRow("fraction") << QByteArray("[Video]\nFPSType=2\nFPSNum=50\nFPSDen=2\nFPSInt=10\n") << 50 << 2
                                  << nv12 << stereo;
        QTest::newRow("i444 lower case") << QByteArray("[Video]\nColorFormat=i444\n") << 30 << 1
                                         << int(VIDEO_FORMAT_I444) << stereo;
        QTest::newRow("I420") << QByteArray("[Video]\nColorFormat=I420\n") << 30 << 1 << int(VIDEO_FORMAT_I420)
                              << stereo;
        // What is not YUV is RGB, which libobs composes as BGRA: announced as
        // RGBA its red and blue would swap.
        QTest::newRow("P010 is RGB") << QByteArray("[Video]\nColorFormat=P010\n") << 30 << 1
                                     << int(VIDEO_FORMAT_BGRA) << stereo;
        QTest::newRow("Mono") << QByteArray("[Audio]\nChannelSetup=Mono\n") << 30 << 1 << nv12 << int(SPEAKERS_MONO);
        QTest::newRow("mono lower case") << QByteArray("[Audio]\nChannelSetup=mono\n") << 30 << 1 << nv12 << stereo;
    }
    void videoAndAudioForms()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, fpsNum);
        QFETCH(int, fpsDen);
        QFETCH(int, format);
        QFETCH(int, speakers);
        root = freshConfigRoot(QStringLiteral("forms"));
        if (!ini.isEmpty())
            QVERIFY(writeFile(iniPath(), ini));
        QCOMPARE(engine.startup(), 0);
        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(int(ovi.fps_num), fpsNum);
        QCOMPARE(int(ovi.fps_den), fpsDen);
        QCOMPARE(int(ovi.output_format), format);
        struct obs_audio_info ai = {};
        QVERIFY(obs_get_audio_info(&ai));
        QCOMPARE(int(ai.speakers), speakers);
    }

    // Writes and reads by section and key, with the refusals and the keys
    // whose forms differ from their stored values.
    void configurationProperties()
    {
        root = freshConfigRoot(QStringLiteral("properties"));
        QCOMPARE(engine.startup(), 0);

        QCOMPARE(set("NoSuchSection", "Mode", "Simple"), -1);
        QCOMPARE(set("Output", "NoSuchKey", "1"), -1);
        QCOMPARE(set("Output", "", "1"), -1);
        QCOMPARE(set("Output", "Mode", nullptr), -1);
        QCOMPARE(set("Service", "no_such_key", "x"), 0);

        QCOMPARE(set("AdvOut", "RecEncoder", "obs_x264"), 0);
        QCOMPARE(get("AdvOut", "RecEncoder"), QStringLiteral("obs_x264"));
        QCOMPARE(set("SimpleOutput", "VBitrate", "4000"), 0);
        QCOMPARE(get("SimpleOutput", "VBitrate", 1), QStringLiteral("4000"));
        // A value that does not parse stores nothing but is accepted.
        QCOMPARE(set("SimpleOutput", "VBitrate", "fast"), 0);
        QCOMPARE(get("SimpleOutput", "VBitrate", 1), QStringLiteral("4000"));
        QCOMPARE(set("Output", "Reconnect", "0"), 0);
        QCOMPARE(get("Output", "Reconnect", 2), QStringLiteral("0"));
        QCOMPARE(set("BasicWindow", "SnapDistance", "12.5"), 0);
        QCOMPARE(get("BasicWindow", "SnapDistance", 3), QStringLiteral("12.500000"));
        // Strings end at their first line break.
        QCOMPARE(set("AdvOut", "Track1Name", "first\nsecond"), 0);
        QCOMPARE(get("AdvOut", "Track1Name"), QStringLiteral("first"));
        // Values are held to the 1023 bytes of the parse buffer, and a read
        // never writes past the caller's 1024 bytes.
        const QByteArray longValue(2000, 'v');
        QCOMPARE(set("AdvOut", "FFURL", longValue.constData()), 0);
        char guarded[1100];
        memset(guarded, '#', sizeof(guarded));
        guarded[0] = '\0';
        QCOMPARE(engine.fn<GetProperty>("obs_tolvo_get_config_property")("AdvOut", "FFURL", 0, guarded), 0);
        QCOMPARE(QByteArray(guarded), QByteArray(1023, 'v'));
        QCOMPARE(guarded[1024], '#');
        QCOMPARE(set("Output", "BindIP", "eth0|192.168.1.7"), 0);
        QCOMPARE(get("Output", "BindIP"), QStringLiteral("192.168.1.7"));

        QCOMPARE(set("Audio", "MeterDecayRate", "1"), 0);
        QCOMPARE(get("Audio", "MeterDecayRate", 3), QStringLiteral("1"));
        QCOMPARE(set("Audio", "MeterDecayRate", "2"), 0);
        QCOMPARE(get("Audio", "MeterDecayRate"), QStringLiteral("2"));
        QCOMPARE(set("Audio", "MeterDecayRate", "soon"), -1);
        QCOMPARE(get("Audio", "MeterDecayRate"), QStringLiteral("2"));

        QCOMPARE(set("AdvOut", "FFVEncoder", "_Disable_"), 0);
        QCOMPARE(get("AdvOut", "FFVEncoder"), QStringLiteral("_Disable_"));

        // A read with an unknown type leaves the buffer as it was.
        char out[1024] = "untouched";
        QCOMPARE(engine.fn<GetProperty>("obs_tolvo_get_config_property")("Output", "Mode", 7, out), 0);
        QCOMPARE(QByteArray(out), QByteArray("untouched"));
        QCOMPARE(engine.fn<GetProperty>("obs_tolvo_get_config_property")("Output", "", 0, out), -1);
        QCOMPARE(engine.fn<GetProperty>("obs_tolvo_get_config_property")("Output", "Mode", 0, nullptr), -1);

        // The base size resets video at once; one that does not parse
        // gives 0x0, which the reset replaces by 1920x1080.
        QCOMPARE(set("Video", "Base", "1280x720"), 0);
        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), QSize(1280, 720));
        QCOMPARE(set("Video", "Base", "wide"), 0);
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), QSize(1920, 1080));
        // A new output size waits for the next video reset.
        QVERIFY(obs_get_video_info(&ovi));
        const QSize outputBefore(int(ovi.output_width), int(ovi.output_height));
        QCOMPARE(set("Video", "Output", "640x360"), 0);
        QCOMPARE(get("Video", "Output"), QStringLiteral("640x360"));
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)), outputBefore);

        QCOMPARE(set("StreamEncoder", "obs_x264", "1"), 0);
        QCOMPARE(set("RecordEncoder", "obs_x264|bitrate", "3000"), 0);
    }

    // The FFmpeg keys follow the chosen container format.
    void formatAndCodecReset_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("extension"); // "<none>" when removed
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("videoEncoder");
        QTest::addColumn<QString>("audioEncoder");
        QTest::newRow("mp4") << "mp4" << "mp4" << "mp4" << "video/mp4" << "libx264" << "aac";
        // The audio-only Matroska muxer has the same name and comes later.
        QTest::newRow("matroska") << "matroska" << "matroska" << "mka" << "audio/x-matroska" << "_Disable_"
                                  << "libvorbis";
        QTest::newRow("audio only") << "wav" << "wav" << "wav" << "audio/x-wav" << "_Disable_" << "pcm_s16le";
        QTest::newRow("default") << "_Default_" << "_Default_" << "<none>" << "" << "" << "";
        QTest::newRow("unknown") << "no-such-muxer" << "_Default_" << "<none>" << "" << "" << "";
    }
    void formatAndCodecReset()
    {
        QFETCH(QString, format);
        QFETCH(QString, readBack);
        QFETCH(QString, extension);
        QFETCH(QString, mimeType);
        QFETCH(QString, videoEncoder);
        QFETCH(QString, audioEncoder);
        root = freshConfigRoot(QStringLiteral("formats"));
        QCOMPARE(engine.startup(), 0);
        // Start from a known format so that a reset to none is visible.
        QCOMPARE(set("AdvOut", "FFFormat", "mpegts"), 0);
        QCOMPARE(get("AdvOut", "FFExtension"), QStringLiteral("ts"));
        QCOMPARE(set("AdvOut", "FFFormat", format.toUtf8().constData()), 0);
        QCOMPARE(get("AdvOut", "FFFormat"), readBack);
        QCOMPARE(get("AdvOut", "FFFormatMimeType"), mimeType);
        if (extension == QLatin1String("<none>")) {
            // Removed from the file: the registered default answers.
            QCOMPARE(get("AdvOut", "FFExtension"), QStringLiteral("mp4"));
            return;
        }
        QCOMPARE(get("AdvOut", "FFExtension"), extension);
        QCOMPARE(get("AdvOut", "FFVEncoder"), videoEncoder);
        QCOMPARE(get("AdvOut", "FFAEncoder"), audioEncoder);
        QCOMPARE(get("AdvOut", "FFVEncoderId", 1) == QLatin1String("0"), videoEncoder == QLatin1String("_Disable_"));
    }

    // Encoder lists are JSON arrays of video encoders within the 1024 bytes
    // of the caller's buffer; the other accepted keys leave it alone.
    void encoderLists()
    {
        root = freshConfigRoot(QStringLiteral("lists"));
        QCOMPARE(engine.startup(), 0);
        auto combo = engine.fn<GetComboList>("obs_tolvo_get_config_property_combolist");
        for (const char *key : {"StreamEncoder", "RecEncoder"}) {
            char out[1024];
            memset(out, 0, sizeof(out));
            QCOMPARE(combo(key, out), 0);
            QVERIFY(strlen(out) <= 1023);
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(out), &error);
            QVERIFY2(doc.isArray(), qPrintable(error.errorString() + QLatin1Char(' ') + QString::fromUtf8(out)));
            const QJsonArray list = doc.array();
            QStringList ids;
            for (const QJsonValue &entry : list) {
                const QJsonObject object = entry.toObject();
                QCOMPARE(object.size(), 1);
                ids << object.begin().value().toString();
            }
            QVERIFY2(ids.contains(QStringLiteral("obs_x264")), out);
            QVERIFY(!ids.contains(QStringLiteral("ffmpeg_aac")));
            QCOMPARE(ids.removeDuplicates(), 0);
            if (strcmp(key, "RecEncoder") == 0) {
                QCOMPARE(list.first().toObject(), QJsonObject({{QStringLiteral("UseStreamEncoder"), "none"}}));
            } else {
                QVERIFY(!ids.contains(QStringLiteral("none")));
            }
        }
        char kept[1024] = "kept";
        QCOMPARE(combo("FFFormat", kept), 0);
        QCOMPARE(QByteArray(kept), QByteArray("kept"));
        QCOMPARE(combo("NoSuchList", kept), -1);
        QCOMPARE(combo("", kept), -1);
    }

    // The stream key and password live in the credential store: readable
    // through the interface, never in the INI file or a log line.
    void serviceSecrets()
    {
        root = freshConfigRoot(QStringLiteral("secrets"));
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(set("Service", "server", "rtmp://127.0.0.1/live"), 0);
        QCOMPARE(set("Service", "key", "sk-live-5ecr3t"), 0);
        QCOMPARE(set("Service", "password", "pw-hunter2x"), 0);
        QCOMPARE(get("Service", "key"), QStringLiteral("sk-live-5ecr3t"));
        QCOMPARE(get("Service", "password"), QStringLiteral("pw-hunter2x"));
        QCOMPARE(set("Service", "password", ""), 0);
        QCOMPARE(get("Service", "password"), QString());
        engine.fn<SizeCall>("obs_tolvo_set_base_resolution")(1280, 720);
        engine.shutdown();

        const QString ini = readAll(iniPath());
        QVERIFY(ini.contains(QStringLiteral("server=rtmp://127.0.0.1/live")));
        QVERIFY(!ini.contains(QStringLiteral("sk-live-5ecr3t")));
        QVERIFY(!ini.contains(QStringLiteral("pw-hunter2x")));
        const QString logs = engineLogs(root);
        QVERIFY(logs.contains(QStringLiteral("SetConfigProperty: [Service] [key] []")));
        QVERIFY(!logs.contains(QStringLiteral("sk-live-5ecr3t")));
        QVERIFY(!logs.contains(QStringLiteral("pw-hunter2x")));

        // The read-back above may come from the engine's cache: the item
        // itself is read by another process, under this entry's service.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no D-Bus session, so no credential store to read back from");
        const QString service = qEnvironmentVariable("CAPDECK_KEYRING_SERVICE") + QStringLiteral("-engine");
        QCOMPARE(CapdeckTest::secretToolLookup(service, QStringLiteral("Service/key")), QStringLiteral("sk-live-5ecr3t"));
        QCOMPARE(CapdeckTest::secretToolLookup(service, QStringLiteral("Service/password")), QString());
    }

    // The canvas calls save the file and reset video.
    void canvasSizes()
    {
        root = freshConfigRoot(QStringLiteral("canvas"));
        QCOMPARE(engine.startup(), 0);
        engine.fn<SizeCall>("obs_tolvo_set_base_resolution")(1600, 900);
        engine.fn<SizeCall>("obs_tolvo_set_output_resolution")(800, 450);
        engine.fn<SizeCall>("obs_tolvo_set_image_output")(320, 180);
        struct obs_video_info ovi = {};
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), QSize(1600, 900));
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)), QSize(800, 450));
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("Video/BaseCX")).toInt(), 1600);
            QCOMPARE(ini.value(QStringLiteral("Video/OutputCY")).toInt(), 450);
            QCOMPARE(ini.value(QStringLiteral("ImageOutput/OutWidth")).toInt(), 320);
        }
        engine.fn<SizeCall>("obs_tolvo_resize_outputSizeOfSource")(1024, 768);
        QVERIFY(obs_get_video_info(&ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), QSize(1024, 768));
        QCOMPARE(QSize(int(ovi.output_width), int(ovi.output_height)), QSize(1024, 768));

        // The automatic size takes the display capture's size.
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // The capture learns its size on its first video tick.
        auto autoSize = [&] {
            engine.fn<void (*)()>("obs_tolvo_autoResize_outputSizeOfSource")();
            struct obs_video_info info = {};
            obs_get_video_info(&info);
            return QSize(int(info.base_width), int(info.base_height));
        };
        QTRY_COMPARE_WITH_TIMEOUT(autoSize(), screen, 20000);
        QCOMPARE(parseSize(get("Video", "Output")), screen);
    }

    // Emptying the encoder files leaves an empty JSON object in each.
    void clearEncoderFiles()
    {
        root = freshConfigRoot(QStringLiteral("encoders"));
        QCOMPARE(engine.startup(), 0);
        const QString dir = root + QStringLiteral("/");
        for (const char *file : {"streamEncoder.json", "recordEncoder.json"})
            QVERIFY(writeFile(dir + QLatin1String(file), "{\"bitrate\": 9000, \"preset\": \"slow\"}"));
        engine.fn<void (*)()>("obs_tolvo_clear_encoderJsonData")();
        for (const char *file : {"streamEncoder.json", "recordEncoder.json"}) {
            const QJsonDocument doc = QJsonDocument::fromJson(readAll(dir + QLatin1String(file)).toUtf8());
            QVERIFY2(doc.isObject(), file);
            QVERIFY2(doc.object().isEmpty(), file);
        }
    }
};

CAPDECK_TEST_MAIN(EngineConfigTest)
#include "tst_engineconfig.moc"
