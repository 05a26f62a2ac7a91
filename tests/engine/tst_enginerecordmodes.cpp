// Recording modes checked with ffprobe: every container of the recording
// choices, the paused span missing from the file, the simple handler's
// presets (own encoders, the stream's encoders, the lossless AVI), the
// advanced handler's FFmpeg output mode; and what is already in the file
// surviving its take's end: a recorder process killed with SIGKILL, a disk
// that fills mid-take, the file's folder removed mid-take.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <obs-defs.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
using namespace EngineTest;
using SetProperty = int (*)(const char *, const char *, const char *);

struct Probe
{
    QStringList codecs; // sorted
    QString format;
    double duration = 0;
};

Probe probeFile(const QString &path)
{
    const QJsonObject info = probe(path);
    Probe result;
    result.codecs = codecsOf(info);
    result.format = info.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString();
    result.duration = durationOf(info);
    return result;
}

// Fills the file system of folder with one file until no byte is left.
bool fillUp(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char block[64 * 1024] = {};
    ssize_t n;
    while ((n = ::write(fd, block, sizeof(block))) > 0) {
    }
    const bool full = n < 0 && errno == ENOSPC;
    // The last partial block, byte by byte.
    while (full && ::write(fd, block, 1) == 1) {
    }
    ::close(fd);
    return full;
}

} // namespace

class EngineRecordModesTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    int set(const char *section, const char *key, const char *value)
    {
        return engine.fn<SetProperty>("obs_tolvo_set_config_property")(section, key, value);
    }

    bool startRecording(const QString &path) { return EngineTest::startRecording(engine, path); }
    bool stopRecording() { return EngineTest::stopRecording(engine); }

    // The recorder child: records until it is killed.
    [[noreturn]] void recordUntilKilled(const QString &path)
    {
        if (engine.startup() != 0 || engine.fn<int (*)()>("obs_tolvo_create_monitor_source")() != 0)
            std::exit(2);
        if (!startRecording(path))
            std::exit(3);
        fprintf(stdout, "recording\n");
        fflush(stdout);
        for (;;)
            pumpFor(1000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        const QString childPath = qEnvironmentVariable("ENGINE_CHILD_RECORD");
        if (!childPath.isEmpty())
            recordUntilKilled(childPath);
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    // Every container of the recording choices holds the picture and the
    // sound; MP4 and MOV are written in fragments.
    void containers_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("fragmented");
        QTest::newRow("mp4") << "mp4" << "mov,mp4,m4a,3gp,3g2,mj2" << true;
        QTest::newRow("mov") << "mov" << "mov,mp4,m4a,3gp,3g2,mj2" << true;
        QTest::newRow("flv") << "flv" << "flv" << false;
        QTest::newRow("mkv") << "mkv" << "matroska,webm" << false;
    }
    void containers()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, format);
        QFETCH(bool, fragmented);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/container.") + suffix;
        QVERIFY(startRecording(path));
        pumpFor(2000);
        QVERIFY(stopRecording());
        const Probe info = probeFile(path);
        QCOMPARE(info.format, format);
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration > 1.0 && info.duration < 5.0, qPrintable(QString::number(info.duration)));
        QCOMPARE(fileBytes(path).contains("moof"), fragmented);
    }

    // 1.5 s, a 2.5 s pause, 1.5 s: about 3 s in the file, not 5.5 s.
    void pausedSpanIsMissing()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/paused.mp4");
        QVERIFY(startRecording(path));
        pumpFor(1500);
        engine.fn<void (*)()>("obs_tolvo_pause_recording")();
        pumpFor(2500);
        engine.fn<void (*)()>("obs_tolvo_unpause_recording")();
        pumpFor(1500);
        QVERIFY(stopRecording());
        const Probe info = probeFile(path);
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration > 2.2 && info.duration < 4.5, qPrintable(QString::number(info.duration)));
    }

    // A stop while paused ends the take at once (no picture comes while
    // paused to reach the stop's moment) and keeps what was recorded.
    void stopWhilePaused()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/stopped while paused.mp4");
        QVERIFY(startRecording(path));
        pumpFor(2000);
        engine.fn<void (*)()>("obs_tolvo_pause_recording")();
        pumpFor(1000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(stopRecording());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        const Probe info = probeFile(path);
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration > 1.0 && info.duration < 3.5, qPrintable(QString::number(info.duration)));
    }

    // The advanced handler's FFmpeg output writes the chosen container with
    // the format's default encoders.
    void advancedFFmpegOutput()
    {
        QCOMPARE(set("AdvOut", "RecType", "FFmpeg"), 0);
        QCOMPARE(set("AdvOut", "FFFormat", "mpegts"), 0);
        QCOMPARE(set("AdvOut", "FFVEncoder", "libx264"), 0);
        QCOMPARE(set("AdvOut", "FFAEncoder", "aac"), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/ffmpeg output.ts");
        QVERIFY(startRecording(path));
        pumpFor(2000);
        QVERIFY(stopRecording());
        QCOMPARE(set("AdvOut", "RecType", "Standard"), 0);
        const Probe info = probeFile(path);
        QCOMPARE(info.format, QStringLiteral("mpegts"));
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration > 1.0 && info.duration < 5.0, qPrintable(QString::number(info.duration)));
    }

    void simpleHandlerPresets_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("codecs");
        QTest::addColumn<QString>("audioLog"); // the recording's AAC encoder as libobs logs it
        const QStringList h264 = {QStringLiteral("aac"), QStringLiteral("h264")};
        // The preset's own AAC encoder runs with its type's defaults; the
        // stream's gets the nearest offered bitrate above 150 kbit/s.
        QTest::newRow("own encoders") << "Small" << "simple small.mp4" << "mov,mp4,m4a,3gp,3g2,mj2" << h264
                                      << "'simple_aac_recording'] bitrate: 128,";
        QTest::newRow("stream encoders") << "Stream" << "simple stream.mp4" << "mov,mp4,m4a,3gp,3g2,mj2" << h264
                                         << "'simple_aac'] bitrate: 160,";
        QTest::newRow("lossless") << "Lossless" << "simple lossless.avi" << "avi"
                                  << QStringList({QStringLiteral("pcm_s16le"), QStringLiteral("utvideo")})
                                  << QString();
    }
    void simpleHandlerPresets()
    {
        QFETCH(QString, quality);
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QStringList, codecs);
        QFETCH(QString, audioLog);
        QCOMPARE(set("SimpleOutput", "RecQuality", quality.toUtf8().constData()), 0);
        // 150 kbit/s is not offered: the nearest bitrate above it is used.
        QCOMPARE(set("SimpleOutput", "ABitrate", "150"), 0);
        QCOMPARE(set("Output", "Mode", "Simple"), 0);
        const QString path = CapdeckTest::testDir() + QLatin1Char('/') + file;
        const bool started = startRecording(path);
        if (started)
            pumpFor(2000);
        // Also after a failed start: only a stop allows the next start.
        const bool stopped = stopRecording();
        QCOMPARE(set("Output", "Mode", "Advanced"), 0);
        QVERIFY(started);
        QVERIFY(stopped);
        const Probe info = probeFile(path);
        QCOMPARE(info.format, format);
        QCOMPARE(info.codecs, codecs);
        QVERIFY2(info.duration > 1.0 && info.duration < 5.0, qPrintable(QString::number(info.duration)));
        if (!audioLog.isEmpty())
            QVERIFY2(engineLogs().contains(audioLog), qPrintable(audioLog));
    }

    // The AAC bitrate map here is FFmpeg's 64 to 1024 kbit/s in steps of
    // 32: an offered bitrate is used as it is, else the nearest above, else
    // the largest below.
    void nearestAacBitrate_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<int>("used");
        QTest::newRow("offered") << "192" << 192;
        QTest::newRow("between") << "150" << 160;
        QTest::newRow("below all") << "10" << 64;
        QTest::newRow("above all") << "5000" << 1024;
    }
    void nearestAacBitrate()
    {
        QFETCH(QString, requested);
        QFETCH(int, used);
        const QString line = QStringLiteral("'simple_aac'] bitrate: %1,").arg(used);
        const int before = int(engineLogs().count(line));
        QCOMPARE(set("SimpleOutput", "RecQuality", "Stream"), 0);
        QCOMPARE(set("SimpleOutput", "ABitrate", requested.toUtf8().constData()), 0);
        QCOMPARE(set("Output", "Mode", "Simple"), 0);
        const bool started = startRecording(CapdeckTest::testDir() + QStringLiteral("/aac %1.mp4").arg(requested));
        if (started)
            pumpFor(1200);
        const bool stopped = stopRecording();
        QCOMPARE(set("Output", "Mode", "Advanced"), 0);
        QVERIFY(started);
        QVERIFY(stopped);
        QCOMPARE(int(engineLogs().count(line)), before + 1);
    }

    // The recorder is killed three seconds into its take: the file plays up
    // to its last flushed fragment, at least two seconds, under its own name
    // in the chosen folder, and no command in the name runs.
    void killedRecorderLeavesPlayableFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "killed" << "killed.mp4";
        QTest::newRow("names for the shell") << "Killed$(touch x) \"q\"" << "take`touch x`.mp4";
    }

    void killedRecorderLeavesPlayableFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString dir = CapdeckTest::testDir() + QStringLiteral("/") + folder;
        const QString workDir = CapdeckTest::testDir() + QStringLiteral("/child-work-") + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QDir().mkpath(workDir));
        const QString path = dir + QLatin1Char('/') + name;
        const QString childRoot = CapdeckTest::testDir() + QStringLiteral("/child-config");
        QDir().mkpath(childRoot);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ENGINE_CHILD_RECORD"), path);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), childRoot);
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(workDir);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("pausedSpanIsMissing")});
        QVERIFY(child.waitForStarted(30000));
        // QtTest's own lines come first on the child's output.
        bool recording = false;
        QVERIFY2(pumpUntil(
                     [&] {
                         while (child.canReadLine())
                             recording = recording || child.readLine().trimmed() == "recording";
                         return recording || child.state() != QProcess::Running;
                     },
                     60000),
                 "the recorder never started");
        QVERIFY(recording);
        // On a busy machine the encoders run behind the clock, so the kill
        // comes once the file plays for two seconds, not after two of them.
        double held = 0;
        const QDeadlineTimer filled(60000);
        while ((held = probeFile(path).duration) < 2.0 && !filled.hasExpired())
            pumpFor(250);
        QVERIFY2(held >= 2.0, qPrintable(QStringLiteral("the file held %1 s").arg(held)));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Nothing finishes the file after its process: it plays as it is.
        const Probe info = probeFile(path);
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration >= held - 0.05,
                 qPrintable(QStringLiteral("%1 s played of the %2 s the file held before the kill").arg(info.duration).arg(held)));
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QVERIFY(!QFile::exists(workDir + QStringLiteral("/x")));
    }

    // The disk fills mid-take (a small tmpfs of the test's own, in a mount
    // namespace of this thread; skipped where it cannot mount): the take
    // ends by itself with libobs's no-space code, what reached the file
    // plays, and the next take elsewhere records.
    void fullDiskEndsTheTake()
    {
        const QString mountPoint = CapdeckTest::testDir() + QStringLiteral("/small disk");
        QVERIFY(QDir().mkpath(mountPoint));
        const QByteArray where = QFile::encodeName(mountPoint);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("capdeck-test", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64m") != 0)
            QSKIP(qPrintable(QStringLiteral("no tmpfs of its own (needs root): %1")
                                 .arg(QString::fromLocal8Bit(strerror(errno)))));
        const QString path = mountPoint + QStringLiteral("/filled.mp4");
        QVERIFY(startRecording(path));
        pumpFor(2500);
        const bool filled = fillUp(mountPoint);
        const bool ended = pumpUntil([&] { return engine.recordState() != 2; }, 30000);
        const int state = engine.recordState();
        const Probe info = probeFile(path);
        // The application stops a take that ended: it returns at once.
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        ::umount2(where.constData(), MNT_DETACH);
        QVERIFY(filled);
        QVERIFY(ended);
        QCOMPARE(state, -5);
        QVERIFY2(engineLogs().contains(QStringLiteral("error %1: ").arg(OBS_OUTPUT_NO_SPACE)),
                 qPrintable(engineLogs().right(2000)));
        QCOMPARE(info.codecs, QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(info.duration >= 1.0, qPrintable(QString::number(info.duration)));
        const QString next = CapdeckTest::testDir() + QStringLiteral("/after a full disk.mp4");
        QVERIFY(startRecording(next));
        pumpFor(1000);
        QVERIFY(stopRecording());
    }

    // The file's folder goes mid-take: the take ends with an error within
    // moments instead of recording into a file nobody can reach.
    void removedFolderEndsTheTake()
    {
        const QString dir = CapdeckTest::testDir() + QStringLiteral("/removed folder");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(startRecording(dir + QStringLiteral("/take.mp4")));
        pumpFor(1500);
        QVERIFY(QDir(dir).removeRecursively());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(pumpUntil([&] { return engine.recordState() != 2; }, 30000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(engine.recordState(), -5);
        QVERIFY(engineLogs().contains(QStringLiteral("the file was removed while it was recorded")));
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        const QString next = CapdeckTest::testDir() + QStringLiteral("/after a removed folder.mp4");
        QVERIFY(startRecording(next));
        pumpFor(1000);
        QVERIFY(stopRecording());
    }
};

CAPDECK_TEST_MAIN(EngineRecordModesTest)
#include "tst_enginerecordmodes.moc"
