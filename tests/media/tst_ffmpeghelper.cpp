#include "media/ffmpeghelper.h"

#include "testffmpeg.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

// Two kinds of tool folders stand in for the bundle (the helper takes its
// tools from the MacOS folder CAPDECK_TOOLS_DIR names): one whose ffmpeg
// and ffprobe are the real programs, with media fixtures generated here from
// lavfi sources, and one whose tools are scripts that record their arguments
// and print fixed answers.
using CapdeckTest::fileBytes;
using CapdeckTest::writeBytes;

namespace {
QStringList lavfiClip(int videoSeconds, int audioSeconds)
{
    QStringList arguments{"-f", "lavfi", "-i", QString("testsrc=size=320x240:rate=25:duration=%1").arg(videoSeconds)};
    if (audioSeconds > 0)
        arguments << "-f" << "lavfi" << "-i" << QString("sine=frequency=440:duration=%1").arg(audioSeconds);
    arguments << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p";
    if (audioSeconds > 0)
        arguments << "-c:a" << "aac";
    return arguments;
}

bool alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }
} // namespace

class TstFFmpegHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root{CapdeckTest::testDir() + "/ffmpeg-XXXXXX"};
    QString m_startDir;
    QString m_real;  // real tools and the fixtures
    QString m_fake;  // scripted tools and their answer files
    QString m_empty; // no tools at all

    QString real(const QString &name) const { return m_real + "/" + name; }
    QString fake(const QString &name) const { return m_fake + "/" + name; }

    QList<QStringList> calls(const QString &tool) const { return CapdeckTest::scriptedToolCalls(m_fake, tool); }
    void answer(const QByteArray &csv, const QByteArray &json)
    {
        QVERIFY(writeBytes(fake("csv"), csv));
        QVERIFY(writeBytes(fake("json"), json));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_startDir = QDir::currentPath();
        m_real = m_root.filePath("real");
        m_fake = m_root.filePath("fake");
        m_empty = m_root.filePath("empty");
        for (const QString &dir : {m_real + "/MacOS", m_fake + "/MacOS", m_empty})
            QVERIFY(QDir().mkpath(dir));
        for (const QString &tool : {"ffmpeg", "ffprobe"})
            QVERIFY(QFile::link(CapdeckTest::bundleDir() + "/MacOS/" + tool, real("MacOS/" + tool)));
        QVERIFY(CapdeckTest::installScriptedTools(m_fake));

        QVERIFY(CapdeckTest::runFFmpeg(lavfiClip(2, 2) + QStringList{"-shortest", real("clip.mp4")}));
        QVERIFY(CapdeckTest::runFFmpeg(lavfiClip(2, 0) + QStringList{real("silent.mp4")}));
        // Audio outlasts video, so the container's duration (3.2 s with the
        // offset) differs from the video stream's duration tag (2.2 s).
        QVERIFY(CapdeckTest::runFFmpeg(lavfiClip(2, 3) + QStringList{"-output_ts_offset", "0.2", real("offset.mkv")}));
        QVERIFY(CapdeckTest::runFFmpeg(lavfiClip(2, 3) + QStringList{real("plain.mkv")}));
        for (const QString &degrees : {"90", "270"})
            QVERIFY(CapdeckTest::runFFmpeg({"-i", real("clip.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=" + degrees,
                               real("rot" + degrees + ".mp4")}));
        QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240", "-frames:v", "1", real("image.png")}));
        QVERIFY(writeBytes(real("tiny.txt"), "not a media file"));
        QVERIFY(writeBytes(real("subtitle.srt"), "1\n00:00:00,500 --> 00:00:01,500\nHello subtitle\n\n"));
    }

    void init() { CapdeckTest::resetScriptedTools(m_fake); }
    void cleanup() { CapdeckTest::stopWorkingWithTools(m_startDir); }
    void cleanupTestCase() { qunsetenv("CAPDECK_FAKE_TOOL_DIR"); }

    // --- locating and running the tools ------------------------------------

    void toolLocation()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        QCOMPARE(FFmpegHelper::getFFmpegFilePath(), real("MacOS/ffmpeg"));
        QCOMPARE(FFmpegHelper::getFFprobeFilePath(), real("MacOS/ffprobe"));

        QVERIFY(CapdeckTest::workWithToolsIn(m_empty));
        QCOMPARE(FFmpegHelper::getFFmpegFilePath(), m_empty + "/MacOS/ffmpeg");
        QCOMPARE(FFmpegHelper::getFFprobeFilePath(), m_empty + "/MacOS/ffprobe");
    }

    // Tools lying in the working folder, as the program's own name or under
    // MacOS/, are never taken: the folder may be anyone's. Without the seam
    // the tools come from beside the executable, else the system's.
    void workingFolderToolsAreNotTaken()
    {
        QVERIFY(QFile::copy(fake("MacOS/ffprobe"), fake("ffprobe")));
        const auto removeCopy = qScopeGuard([this] { QFile::remove(fake("ffprobe")); });
        QVERIFY(QDir::setCurrent(m_fake));
        const QString beside = QCoreApplication::applicationDirPath() + "/ffprobe";
        QCOMPARE(FFmpegHelper::getFFprobeFilePath(), QFileInfo::exists(beside) ? beside : QString("/usr/bin/ffprobe"));
        QCOMPARE(FFmpegHelper().getVideoLength(real("clip.mp4")), 2.0f);
        QVERIFY(!QFile::exists(fake("ffprobe.calls")));
    }

    void missingToolGivesEmptyResults()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_empty));
        FFmpegHelper helper;
        QCOMPARE(helper.exec(FFmpegHelper::getFFprobeFilePath(), {"-version"}, 30000), QString());
        QCOMPARE(helper.getVideoLength(real("clip.mp4")), 0.0f);
        int width = -1, height = -1;
        QVERIFY(!helper.getVideoWidthHeight(real("clip.mp4"), &width, &height));
        QCOMPARE(width, -1);
        QVERIFY(!helper.isHasAudio(real("clip.mp4")));
        QVERIFY(!FFmpegHelper::checkFile(real("clip.mp4")));
        helper.getVideoThumbByFFmpeg(real("clip.mp4"), 1, 0, 0, m_empty + "/thumb.jpg");
        QVERIFY(!QFile::exists(m_empty + "/thumb.jpg"));
    }

    void collectedRunsDoNotMix()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        FFmpegHelper helper;
        answer("", "first answer\n");
        QCOMPARE(helper.exec(FFmpegHelper::getFFprobeFilePath(), {"a"}, 30000), QString("first answer\n"));
        answer("", "second\n");
        QCOMPARE(helper.exec(FFmpegHelper::getFFprobeFilePath(), {"b"}, 30000), QString("second\n"));
    }

    void timeOutStopsTheChild()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        qputenv("CAPDECK_FAKE_TOOL_MODE", "sleep");
        FFmpegHelper helper;
        QElapsedTimer timer;
        timer.start();
        const QString output = helper.exec(FFmpegHelper::getFFprobeFilePath(), {}, 5000);
        // The child sleeps 300 s; returning well before that proves the limit.
        QVERIFY2(timer.elapsed() < 120000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(output, QString("partial\n"));
        const pid_t pid = fileBytes(fake("ffprobe.pid")).trimmed().toInt();
        QVERIFY(pid > 0);
        QVERIFY2(!alive(pid), "the timed-out child is still running");
    }

    // A child that reads its standard input would wait for the whole limit
    // (and be killed without answering) if the input stayed open.
    void standardInputIsClosed()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        qputenv("CAPDECK_FAKE_TOOL_MODE", "stdin");
        FFmpegHelper helper;
        QCOMPARE(helper.exec(FFmpegHelper::getFFprobeFilePath(), {}, 200000), QString("stdin closed\n"));
    }

    // The command lines are an interface of their own: every file argument
    // arrives absolute and as one argument, whatever the name holds.
    void argumentLists_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QList<QStringList>>("expected");
        const QString in = m_root.filePath("fake/-my \"media\" 50%.mp4");
        const QString out = m_root.filePath("fake/out 100%d.jpg");
        const QString sub = m_root.filePath("fake/sub.srt");
        const QStringList fileInfo{"-i", in, "-loglevel", "quiet", "-print_format", "json", "-show_format",
                                   "-show_streams"};
        const QStringList duration{"-i", in, "-show_entries", "format=duration", "-v", "quiet", "-of", "csv=p = 0"};
        QTest::newRow("getFileInfo") << "getFileInfo" << "ffprobe" << QList<QStringList>{fileInfo};
        QTest::newRow("getVideoLength") << "getVideoLength" << "ffprobe" << QList<QStringList>{duration, fileInfo};
        QTest::newRow("getVideoLengthBlock") << "getVideoLengthBlock" << "ffprobe"
                                             << QList<QStringList>{duration, fileInfo};
        QTest::newRow("getVideoWidth")
            << "getVideoWidth" << "ffprobe"
            << QList<QStringList>{{"-i", in, "-select_streams", "v:0", "-show_entries", "stream=width", "-v", "quiet",
                                   "-of", "csv=p = 0"}};
        QTest::newRow("getVideoHeight")
            << "getVideoHeight" << "ffprobe"
            << QList<QStringList>{{"-i", in, "-select_streams", "v:0", "-show_entries", "stream=height", "-v", "quiet",
                                   "-of", "csv=p = 0"}};
        QTest::newRow("getSize") << "getSize" << "ffprobe"
                                 << QList<QStringList>{
                                        {"-i", in, "-show_entries", "format=size", "-v", "quiet", "-of", "csv=p = 0"}};
        QTest::newRow("getImageFileInfo")
            << "getImageFileInfo" << "ffprobe"
            << QList<QStringList>{{"-i", in, "-loglevel", "quiet", "-print_format", "json", "-show_frames"}};
        QTest::newRow("getAudioStreams") << "getAudioStreams" << "ffprobe"
                                         << QList<QStringList>{{"-i", in, "-loglevel", "quiet", "-print_format", "json",
                                                                "-show_streams", "-select_streams", "a"}};
        QTest::newRow("getVideoWidthHeight")
            << "getVideoWidthHeight" << "ffprobe"
            << QList<QStringList>{
                   {"-loglevel", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", in}};
        QTest::newRow("getVideoInfo") << "getVideoInfo" << "ffprobe"
                                      << QList<QStringList>{{"-i", in, "-loglevel", "quiet", "-print_format", "json",
                                                             "-select_streams", "v:0", "-show_format",
                                                             "-show_streams"}};
        QTest::newRow("isHasAudio") << "isHasAudio" << "ffprobe"
                                    << QList<QStringList>{{"-i", in, "-show_streams", "-select_streams", "a",
                                                           "-loglevel", "error"}};
        QTest::newRow("thumbnail with size")
            << "thumbSized" << "ffmpeg"
            << QList<QStringList>{{"-ss", "12.3457", "-i", in, "-frames:v", "1", "-y", "-s", "160x90", "-update",
                                   "1", out}};
        QTest::newRow("thumbnail without size")
            << "thumbUnsized" << "ffmpeg"
            << QList<QStringList>{{"-ss", "3", "-i", in, "-frames:v", "1", "-y", "-update", "1", out}};
        QTest::newRow("getAudioWaveFile")
            << "getAudioWaveFile" << "ffmpeg"
            << QList<QStringList>{{"-i", in, "-ac", "1", "-filter:a", "aresample=8000", "-map", "0:a", "-acodec",
                                   "pcm_s16le", "-f", "data", "-"}};
        QTest::newRow("converToSmallWave")
            << "converToSmallWave" << "ffmpeg"
            << QList<QStringList>{{"-i", in, "-ac", "2", "-f", "wav", "-acodec", "pcm_s16le", "-ar", "8000", "-y",
                                   out}};
        QTest::newRow("converToMp3 factor")
            << "converToMp3Factor" << "ffmpeg"
            << QList<QStringList>{{"-i", in, "-ac", "2", "-f", "mp3", "-codec:a", "libmp3lame", "-filter:a",
                                   "volume = 1.23457", "-y", out}};
        QTest::newRow("converToMp3 gain")
            << "converToMp3Gain" << "ffmpeg"
            << QList<QStringList>{{"-i", in, "-ac", "2", "-f", "mp3", "-codec:a", "libmp3lame", "-filter:a",
                                   "volume = -3dB", "-y", out}};
        QTest::newRow("cropImage") << "cropImage" << "ffmpeg"
                                   << QList<QStringList>{{"-i", in, "-filter:v", "crop=100:50:10:20", "-s", "200*100",
                                                          "-y", out}};
        // exeCmd passes what the caller gives, untouched.
        QTest::newRow("exeCmd") << "exeCmd" << "ffprobe"
                                << QList<QStringList>{{"-version", "-my \"media\" 50%.mp4"}};
        QTest::newRow("addSubtitleToVideo")
            << "addSubtitleToVideo" << "ffmpeg"
            << QList<QStringList>{{"-i", in, "-i", sub, "-c", "copy", "-y", out}};
    }
    void argumentLists()
    {
        QFETCH(QString, operation);
        QFETCH(QString, tool);
        QFETCH(QList<QStringList>, expected);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        // Relative names: the helper must make them absolute.
        const QString in = "-my \"media\" 50%.mp4";
        const QString out = "out 100%d.jpg";
        FFmpegHelper helper;
        int w = 0, h = 0;
        if (operation == "getFileInfo") helper.getFileInfo(in);
        else if (operation == "getVideoLength") helper.getVideoLength(in);
        else if (operation == "getVideoLengthBlock") helper.getVideoLengthBlock(in);
        else if (operation == "getVideoWidth") helper.getVideoWidth(in);
        else if (operation == "getVideoHeight") helper.getVideoHeight(in);
        else if (operation == "getSize") helper.getSize(in);
        else if (operation == "getImageFileInfo") helper.getImageFileInfo(in);
        else if (operation == "getAudioStreams") helper.getAudioStreams(in);
        else if (operation == "getVideoWidthHeight") helper.getVideoWidthHeight(in, &w, &h);
        else if (operation == "getVideoInfo") helper.getVideoInfo(in);
        else if (operation == "isHasAudio") helper.isHasAudio(in);
        else if (operation == "thumbSized") helper.getVideoThumbByFFmpeg(in, 12.3456789f, 160, 90, out);
        else if (operation == "thumbUnsized") helper.getVideoThumbByFFmpeg(in, 3, 160, 0, out);
        else if (operation == "getAudioWaveFile") helper.getAudioWaveFile(in, "wave.raw");
        else if (operation == "converToSmallWave") helper.converToSmallWave(in, out);
        else if (operation == "converToMp3Factor") helper.converToMp3(in, out, 1.23456789);
        else if (operation == "converToMp3Gain") helper.converToMp3(in, out, -3);
        else if (operation == "cropImage") helper.cropImage(in, out, 10, 20, 100, 50, 200, 100);
        else if (operation == "exeCmd") helper.exeCmd(FFmpegHelper::getFFprobeFilePath(), {"-version", in});
        else if (operation == "addSubtitleToVideo") helper.addSubtitleToVideo(in, out, "sub.srt");
        else QFAIL("unknown operation");
        QCOMPARE(calls(tool), expected);
    }

    // --- answer parsing (scripted ffprobe) ---------------------------------

    void lengthCorrection_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<float>("expected");
        auto info = [](const QByteArray &start, const QByteArray &duration, const QByteArray &tag) {
            return "{\"streams\": [{\"codec_type\": \"audio\", \"tags\": {\"DURATION\": \"00:09:00.000\"}},"
                   " {\"codec_type\": \"video\", \"tags\": {\"DURATION\": \"" + tag + "\"}}],"
                   " \"format\": {\"start_time\": \"" + start + "\", \"duration\": \"" + duration + "\"}}";
        };
        QTest::newRow("start 0.2: duration tag wins") << QByteArray("65.700000\n")
                                                      << info("0.200000", "65.700000", "00:01:05.500000000") << 65.5f;
        QTest::newRow("start 0: container") << QByteArray("65.700000\n")
                                            << info("0.000000", "65.700000", "00:01:05.500000000") << 65.7f;
        QTest::newRow("tag of two parts ignored") << QByteArray("65.700000\n") << info("0.2", "65.7", "01:05.5") << 65.7f;
        QTest::newRow("tag without fraction ignored") << QByteArray("65.700000\n") << info("0.2", "65.7", "00:01:05")
                                                      << 65.7f;
        QTest::newRow("tag 10 s away ignored") << QByteArray("65.700000\n") << info("0.2", "65.7", "00:01:15.700")
                                               << 65.7f;
        QTest::newRow("tag within 10 s used") << QByteArray("65.700000\n") << info("0.2", "65.7", "00:01:15.600")
                                              << 75.6f;
        QTest::newRow("N/A without tag") << QByteArray("N/A\n") << QByteArray("{\"streams\": []}") << 0.0f;
        QTest::newRow("N/A with tag") << QByteArray("N/A\n") << info("0.2", "N/A", "00:00:05.500") << 5.5f;
        QTest::newRow("carriage return and tab") << QByteArray("\t12.5\r\n") << QByteArray("{}") << 12.5f;
        QTest::newRow("negative raised to 0") << QByteArray("-3.5\n") << QByteArray("{}") << 0.0f;
        QTest::newRow("no number") << QByteArray("garbage\n") << QByteArray("not json") << 0.0f;
        QTest::newRow("empty answer") << QByteArray() << QByteArray() << 0.0f;
    }
    void lengthCorrection()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, json);
        QFETCH(float, expected);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer(csv, json);
        FFmpegHelper helper;
        const float length = helper.getVideoLength("clip.mkv");
        QVERIFY2(qAbs(length - expected) < 1e-4f, qPrintable(QString::number(length)));
        const float block = helper.getVideoLengthBlock("clip.mkv");
        QVERIFY2(qAbs(block - expected) < 1e-4f, qPrintable(QString::number(block)));
    }

    void widthHeight_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("useAspect");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rotation"); // -7: left untouched
        auto stream = [](int w, int h, const QByteArray &extra) {
            return "{\"streams\": [{\"codec_type\": \"audio\"}, 7, {\"codec_type\": \"video\", \"width\": "
                   + QByteArray::number(w) + ", \"height\": " + QByteArray::number(h) + extra + "}]}";
        };
        QTest::newRow("16:9 reduces the height") << stream(720, 576, ", \"display_aspect_ratio\": \"16:9\"") << true
                                                 << true << 720 << 405 << -7;
        QTest::newRow("aspect unused") << stream(720, 576, ", \"display_aspect_ratio\": \"16:9\"") << false << true
                                       << 720 << 576 << -7;
        QTest::newRow("9:16 portrait stays") << stream(1080, 1920, ", \"display_aspect_ratio\": \"9:16\"") << true
                                             << true << 1080 << 1920 << -7;
        QTest::newRow("4:3 reduces the width") << stream(1920, 1080, ", \"display_aspect_ratio\": \"4:3\"") << true
                                               << true << 1440 << 1080 << -7;
        QTest::newRow("0:1 ignored") << stream(720, 576, ", \"display_aspect_ratio\": \"0:1\"") << true << true << 720
                                     << 576 << -7;
        QTest::newRow("no colon ignored") << stream(720, 576, ", \"display_aspect_ratio\": \"169\"") << true << true
                                          << 720 << 576 << -7;
        QTest::newRow("rotate tag as text") << stream(640, 480, ", \"tags\": {\"rotate\": \"90\"}") << false << true
                                            << 640 << 480 << 90;
        QTest::newRow("rotate tag as number") << stream(640, 480, ", \"tags\": {\"rotate\": 180.7}") << false << true
                                              << 640 << 480 << 180;
        QTest::newRow("rotate tag not a number") << stream(640, 480, ", \"tags\": {\"rotate\": \"left\"}") << false
                                                 << true << 640 << 480 << 0;
        QTest::newRow("display matrix rotation")
            << stream(640, 480, ", \"side_data_list\": [{\"side_data_type\": \"Display Matrix\", \"rotation\": -90}]")
            << false << true << 640 << 480 << 270;
        QTest::newRow("rotate tag before display matrix")
            << stream(640, 480, ", \"tags\": {\"rotate\": \"90\"}, \"side_data_list\": [{\"rotation\": 180}]")
            << false << true << 640 << 480 << 90;
        QTest::newRow("no tags keeps the rotation") << stream(640, 480, ", \"tags\": {}") << false << true << 640 << 480
                                                    << -7;
        QTest::newRow("last video stream wins")
            << QByteArray("{\"streams\": [{\"codec_type\": \"video\", \"width\": 100, \"height\": 50},"
                          " {\"codec_type\": \"video\", \"width\": 200, \"height\": 100}]}")
            << false << true << 200 << 100 << -7;
        QTest::newRow("video without height") << QByteArray("{\"streams\": [{\"codec_type\": \"video\", \"width\": 1}]}")
                                              << false << false << -7 << -7 << -7;
        QTest::newRow("audio only") << QByteArray("{\"streams\": [{\"codec_type\": \"audio\"}]}") << false << false
                                    << -7 << -7 << -7;
        QTest::newRow("not json") << QByteArray("Invalid data found") << true << false << -7 << -7 << -7;
    }
    void widthHeight()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, useAspect);
        QFETCH(bool, ok);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rotation);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer("", json);
        FFmpegHelper helper;
        int w = -7, h = -7, r = -7;
        QCOMPARE(helper.getVideoWidthHeight("video.mp4", &w, &h, &r, useAspect), ok);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        QCOMPARE(r, rotation);
        w = h = -7;
        QCOMPARE(helper.getVideoWidthHeight("video.mp4", &w, &h, nullptr, useAspect), ok); // rotation may be null
    }

    void oneValueProbes_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<qint64>("size");
        QTest::newRow("plain") << QByteArray("1280\n") << 1280 << qint64(1280);
        QTest::newRow("carriage return") << QByteArray("640\r\n") << 640 << qint64(640);
        QTest::newRow("tab") << QByteArray("12\t\n") << 12 << qint64(12);
        QTest::newRow("side data field") << QByteArray("320,\n") << 320 << qint64(320);
        QTest::newRow("second line ignored") << QByteArray("7\n8\n") << 7 << qint64(7);
        QTest::newRow("empty first line") << QByteArray("\n640\n") << 0 << qint64(0);
        QTest::newRow("N/A") << QByteArray("N/A\n") << 0 << qint64(0);
        QTest::newRow("negative") << QByteArray("-5\n") << 0 << qint64(0);
        QTest::newRow("beyond int") << QByteArray("12345678901\n") << 0 << qint64(12345678901);
        QTest::newRow("no number") << QByteArray("abc\n") << 0 << qint64(0);
    }
    void oneValueProbes()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, dimension);
        QFETCH(qint64, size);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer(csv, "");
        FFmpegHelper helper;
        QCOMPARE(helper.getVideoWidth("v.mp4"), dimension);
        QCOMPARE(helper.getVideoHeight("v.mp4"), dimension);
        QCOMPARE(helper.getSize("v.mp4"), size);
    }

    void checkFileThreshold_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("ok");
        QTest::newRow("100 bytes") << QByteArray("100\n") << false;
        QTest::newRow("101 bytes") << QByteArray("101\n") << true;
        QTest::newRow("no answer") << QByteArray() << false;
    }
    void checkFileThreshold()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, ok);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer(csv, "");
        QCOMPARE(FFmpegHelper::checkFile("v.mp4"), ok);
    }

    void cameraTags_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected"); // Make, Model, ExposureTime
        QTest::newRow("all three, trimmed")
            << QByteArray("{\"frames\": [{\"tags\": {\"Make\": \"  Canon \", \"Model\": \"EOS\\t\","
                          " \"ExposureTime\": \"1:50\"}}, {\"tags\": {\"Make\": \"second\"}}]}")
            << QStringList{"Canon", "EOS", "1:50"};
        QTest::newRow("missing and non-text") << QByteArray("{\"frames\": [{\"tags\": {\"Make\": 5}}]}")
                                              << QStringList{"", "", ""};
        QTest::newRow("no frames") << QByteArray("{\"frames\": []}") << QStringList{"", "", ""};
        QTest::newRow("not json") << QByteArray("") << QStringList{"", "", ""};
    }
    void cameraTags()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer("", json);
        FFmpegHelper helper;
        const QJsonObject tags = helper.getImageFileInfo("photo.jpg");
        QCOMPARE(tags.keys(), QStringList({"ExposureTime", "Make", "Model"}));
        QCOMPARE(tags.value("Make").toString(), expected[0]);
        QCOMPARE(tags.value("Model").toString(), expected[1]);
        QCOMPARE(tags.value("ExposureTime").toString(), expected[2]);
    }

    void videoInfoPrecedence()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer("", "{\"streams\": [{\"width\": 320, \"duration\": \"1\", \"encoder\": \"stream\","
                   " \"tags\": {\"encoder\": \"tag\", \"duration\": \"2\", \"handler_name\": \"VideoHandler\"}},"
                   " {\"width\": 999}],"
                   " \"format\": {\"duration\": \"3\", \"format_name\": \"mov\"}}");
        FFmpegHelper helper;
        const QVariantMap info = helper.getVideoInfo("v.mp4");
        QCOMPARE(info.value("width").toInt(), 320);
        QCOMPARE(info.value("encoder").toString(), QString("tag"));
        QCOMPARE(info.value("handler_name").toString(), QString("VideoHandler"));
        QCOMPARE(info.value("duration").toString(), QString("3"));
        QCOMPARE(info.value("format_name").toString(), QString("mov"));
    }

    void brokenAnswersGiveEmptyResults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("Invalid data found when processing input");
        QTest::newRow("array") << QByteArray("[1, 2]");
    }
    void brokenAnswersGiveEmptyResults()
    {
        QFETCH(QByteArray, json);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        answer("", json);
        FFmpegHelper helper;
        QVERIFY(helper.getFileInfo("v.mp4").isEmpty());
        QVERIFY(helper.getAudioStreams("v.mp4").isEmpty());
        QVERIFY(helper.getVideoInfo("v.mp4").isEmpty());
        QCOMPARE(helper._getVideoTestLength("v.mp4"), 0.0);
        QCOMPARE(helper.isHasAudio("v.mp4"), !json.isEmpty()); // any output counts as sound
    }

    void hevcThumbnailRetry_data()
    {
        QTest::addColumn<QByteArray>("firstOutput");
        QTest::addColumn<int>("runs");
        QTest::newRow("hevc without parameters")
            << QByteArray("Stream #0:0: Video: hevc (Main)\n[hevc] Could not find ref with POC 3\n") << 2;
        QTest::newRow("hevc, fine") << QByteArray("Stream #0:0: Video: hevc (Main)\n") << 1;
        QTest::newRow("h264 error") << QByteArray("Stream #0:0: Video: h264\nCould not find codec parameters\n") << 1;
    }
    void hevcThumbnailRetry()
    {
        QFETCH(QByteArray, firstOutput);
        QFETCH(int, runs);
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        QVERIFY(writeBytes(fake("ffmpeg.out"), firstOutput));
        FFmpegHelper helper;
        helper.getVideoThumbByFFmpeg("h.mkv", 2.5f, 320, 180, "t.jpg");
        const QList<QStringList> made = calls("ffmpeg");
        QCOMPARE(made.size(), runs);
        if (runs == 2)
            QCOMPARE(made[1], QStringList({"-i", fake("h.mkv"), "-ss", "2.5", "-frames:v", "1", "-y", "-update", "1",
                                           fake("t.jpg")}));
    }

    void rawAudioIsStreamedIntoTheFile()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_fake));
        QByteArray samples;
        for (int i = 0; i < 200000; ++i)
            samples.append(char(i * 7));
        QVERIFY(writeBytes(fake("ffmpeg.out"), samples));
        QVERIFY(writeBytes(fake("wave.raw"), QByteArray(300000, 'x'))); // replaced, not appended to
        {
            FFmpegHelper helper;
            helper.getAudioWaveFile("in.mp4", "wave.raw");
        }
        QCOMPARE(fileBytes(fake("wave.raw")), samples);
    }

    void calcMaxScaleSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("16:10 into 16:9") << QSize(1920, 1200) << QSize(640, 360) << QSize(640, 400);
        QTest::newRow("same aspect") << QSize(1920, 1080) << QSize(640, 360) << QSize(640, 360);
        QTest::newRow("portrait") << QSize(1080, 1920) << QSize(640, 360) << QSize(640, 1137);
        QTest::newRow("smaller than the box") << QSize(320, 240) << QSize(640, 360) << QSize(640, 480);
    }
    void calcMaxScaleSize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QCOMPARE(FFmpegHelper::calcMaxScaleSize(size.width(), size.height(), box.width(), box.height()), expected);
    }

    // --- the real programs on generated fixtures ----------------------------

    void realLengths_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("expected");
        QTest::newRow("mp4") << "clip.mp4" << 2.0;
        QTest::newRow("mkv starting at 0.2 s: video duration tag") << "offset.mkv" << 2.2;
        QTest::newRow("mkv starting at 0: container") << "plain.mkv" << 3.023;
        QTest::newRow("not media") << "tiny.txt" << 0.0;
    }
    void realLengths()
    {
        QFETCH(QString, file);
        QFETCH(double, expected);
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        const float length = helper.getVideoLength(file);
        QVERIFY2(qAbs(length - expected) < 0.1, qPrintable(QString::number(length)));
        const float block = helper.getVideoLengthBlock(real(file));
        QVERIFY2(qAbs(block - expected) < 0.1, qPrintable(QString::number(block)));
    }

    void realSizeAndRotation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rotation");
        QTest::newRow("plain") << "clip.mp4" << -1;
        QTest::newRow("rotated 90") << "rot90.mp4" << 90;
        QTest::newRow("rotated 270") << "rot270.mp4" << 270;
    }
    void realSizeAndRotation()
    {
        QFETCH(QString, file);
        QFETCH(int, rotation);
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        int w = 0, h = 0, r = -1;
        QVERIFY(helper.getVideoWidthHeight(file, &w, &h, &r, true));
        QCOMPARE(QSize(w, h), QSize(320, 240));
        QCOMPARE(r, rotation);
        QCOMPARE(helper.getVideoWidth(file), 320);
        QCOMPARE(helper.getVideoHeight(file), 240);
    }

    void realStreamsAndInfo()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        const QJsonObject info = helper.getFileInfo("clip.mp4");
        QVERIFY(info.value("format").toObject().value("format_name").toString().contains("mp4"));
        QCOMPARE(info.value("streams").toArray().size(), 2);

        const QList<QVariantMap> audio = helper.getAudioStreams("clip.mp4");
        QCOMPARE(audio.size(), 1);
        QCOMPARE(audio[0].value("codec_type").toString(), QString("audio"));
        QCOMPARE(audio[0].value("codec_name").toString(), QString("aac"));
        QVERIFY(helper.getAudioStreams("silent.mp4").isEmpty());
        QVERIFY(helper.isHasAudio("clip.mp4"));
        QVERIFY(!helper.isHasAudio("silent.mp4"));

        const QVariantMap video = helper.getVideoInfo("clip.mp4");
        QCOMPARE(video.value("codec_name").toString(), QString("h264"));
        QCOMPARE(video.value("width").toInt(), 320);
        QVERIFY(video.contains("format_name"));

        QCOMPARE(helper.getSize("clip.mp4"), QFileInfo(real("clip.mp4")).size());
        QVERIFY(FFmpegHelper::checkFile(real("clip.mp4")));
        QVERIFY(!FFmpegHelper::checkFile(real("tiny.txt")));
        QVERIFY(!FFmpegHelper::checkFile(real("no such file.mp4")));
    }

    // Names that a shell, an option parser or ffmpeg's protocol and pattern
    // syntax would misread, passed relative to the working directory.
    void realAwkwardNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "my clip  final.mp4";
        QTest::newRow("quotes") << "say \"cheese\" it's.mp4";
        QTest::newRow("leading dash") << "-clip.mp4";
        QTest::newRow("an option's name") << "-i";
        QTest::newRow("protocol prefix") << "concat:silent.mp4";
        QTest::newRow("percent pattern") << "frame%03d 100%.mp4";
        QTest::newRow("chinese") << QString::fromUtf8("会议 录屏.mp4");
        QTest::newRow("shell characters") << "a;b|c$(d)`e`&.mp4";
    }
    void realAwkwardNames()
    {
        QFETCH(QString, name);
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        QFile::remove(real(name));
        QVERIFY(QFile::copy(real("clip.mp4"), real(name)));
        FFmpegHelper helper;
        int w = 0, h = 0;
        QVERIFY(helper.getVideoWidthHeight(name, &w, &h));
        QCOMPARE(QSize(w, h), QSize(320, 240));
        // The clip has sound; "concat:silent.mp4" read as a protocol would not.
        QVERIFY(helper.isHasAudio(name));
        QVERIFY(qAbs(helper.getVideoLength(name) - 2.0f) < 0.1f);

        const QString thumb = "-thumb " + name + ".jpg";
        QFile::remove(real(thumb));
        helper.getVideoThumbByFFmpeg(name, 1, 160, 120, thumb);
        QCOMPARE(QImageReader(real(thumb)).size(), QSize(160, 120));
    }

    void realThumbnails_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("sized") << "thumb.jpg" << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("original size") << "thumb.jpg" << QSize(0, 0) << QSize(320, 240);
        QTest::newRow("one side only keeps the size") << "thumb.jpg" << QSize(160, 0) << QSize(320, 240);
        QTest::newRow("percent") << "thumb 100%.jpg" << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("pattern-like") << "frame%03d.jpg" << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("doubled percent") << "%%d 50%%.png" << QSize(80, 60) << QSize(80, 60);
    }
    void realThumbnails()
    {
        QFETCH(QString, output);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        const QString dir = m_root.filePath(QString("thumbs-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        const QString path = dir + "/" + output;
        QVERIFY(writeBytes(path, "stale")); // replaced
        FFmpegHelper helper;
        helper.getVideoThumbByFFmpeg("clip.mp4", 1, requested.width(), requested.height(), path);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{output}); // exactly that file, nothing beside it
        // Read by Qt: ffprobe itself would take "%" in an image name as a pattern.
        QCOMPARE(QImageReader(path).size(), expected);
    }

    void realAudioConversions()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        auto audioOf = [&](const QString &file) {
            const QList<QVariantMap> streams = helper.getAudioStreams(file);
            return streams.isEmpty() ? QVariantMap() : streams.first();
        };

        helper.converToMp3("clip.mp4", "half.mp3", 0.5);
        QCOMPARE(audioOf("half.mp3").value("codec_name").toString(), QString("mp3"));
        QCOMPARE(audioOf("half.mp3").value("channels").toInt(), 2);
        helper.converToMp3("clip.mp4", "louder.mp3", 3);
        QCOMPARE(audioOf("louder.mp3").value("codec_name").toString(), QString("mp3"));

        QVERIFY(writeBytes(real("small.wav"), "stale"));
        helper.converToSmallWave("clip.mp4", "small.wav");
        const QVariantMap wave = audioOf("small.wav");
        QCOMPARE(wave.value("codec_name").toString(), QString("pcm_s16le"));
        QCOMPARE(wave.value("sample_rate").toString(), QString("8000"));
        QCOMPARE(wave.value("channels").toInt(), 2);

        QVERIFY(writeBytes(real("wave.raw"), QByteArray(100000, 'x')));
        {
            FFmpegHelper waveHelper;
            waveHelper.getAudioWaveFile("clip.mp4", "wave.raw");
        }
        // 2 s of mono 16-bit samples at 8000 Hz, give or take the codec's padding.
        const qint64 bytes = QFileInfo(real("wave.raw")).size();
        QVERIFY2(bytes > 30000 && bytes < 36000 && bytes % 2 == 0, qPrintable(QString::number(bytes)));
    }

    void realCropImage()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        helper.cropImage("image.png", "crop 50%.png", 10, 20, 100, 50, 200, 100);
        QCOMPARE(QImageReader(real("crop 50%.png")).size(), QSize(200, 100));
    }

    void realSubtitleTrack()
    {
        QVERIFY(CapdeckTest::workWithToolsIn(m_real));
        FFmpegHelper helper;
        helper.addSubtitleToVideo("clip.mp4", "with subtitle.mkv", "subtitle.srt");
        QStringList types;
        const QJsonArray streams = helper.getFileInfo("with subtitle.mkv").value("streams").toArray();
        for (const QJsonValue &stream : streams)
            types << stream.toObject().value("codec_type").toString() + "/"
                         + stream.toObject().value("codec_name").toString();
        QCOMPARE(types, QStringList({"video/h264", "audio/aac", "subtitle/subrip"}));
        QByteArray text;
        QVERIFY(CapdeckTest::runFFmpeg({"-i", real("with subtitle.mkv"), "-map", "0:s", "-f", "srt", "-"}, &text));
        QVERIFY2(text.contains("Hello subtitle"), text.constData());
    }
};

CAPDECK_TEST_MAIN_CORE(TstFFmpegHelper)
#include "tst_ffmpeghelper.moc"
