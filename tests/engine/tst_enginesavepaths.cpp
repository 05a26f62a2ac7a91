// Save folders and file names with any bytes a file system allows (the
// shell's characters, quotes, line breaks, bytes that are not UTF-8): each
// take lands under its own name in its own folder, plays, and no command
// runs. What cannot be a recording is refused at the start, before anything
// records, and the process goes on recording: a folder that is not one, a
// FIFO, a device or a link at the name, a name FFmpeg has no container for,
// muxer settings FFmpeg refuses. A user's own muxer settings and track names
// reach the file as they are.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
using namespace EngineTest;
using SetProperty = int (*)(const char *, const char *, const char *);

// Every command planted in a name creates this file in the working folder.
const char Marker[] = "x";

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

class EngineSavePathsTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    QString workDir;

    int set(const char *section, const char *key, const char *value)
    {
        return engine.fn<SetProperty>("obs_tolvo_set_config_property")(section, key, value);
    }

    bool commandRan() const { return QFile::exists(workDir + QLatin1Char('/') + QLatin1String(Marker)); }

    // Records about two seconds into path; the take is checked by the caller.
    bool record(const QByteArray &path)
    {
        engine.setString("OutPath", path.constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        if (!pumpUntil([&] { return engine.recordState() == 2; }, 30000))
            return false;
        pumpFor(1500);
        return stopRecording(engine);
    }
    bool record(const QString &path) { return record(path.toUtf8()); }

    // A start the engine refuses at once: nothing records, the stop after it
    // returns at once, and the engine's log says why for path.
    void expectRefusedStart(const QString &path, const QString &reason)
    {
        engine.setString("OutPath", path.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QCOMPARE(engine.recordState(), -4);
        QElapsedTimer clock;
        clock.start();
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        const QString line = QLatin1Char('\'') + path + QLatin1String("' cannot be written: ") + reason;
        QVERIFY2(engineLogs().contains(line), qPrintable(line));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        // Planted commands run in the working folder: one of our own.
        workDir = CapdeckTest::testDir() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(workDir));
        QVERIFY(QDir::setCurrent(workDir));
        umask(022);
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    // Each case starts without the marker, so a case only fails for its own.
    void init() { QFile::remove(workDir + QLatin1Char('/') + QLatin1String(Marker)); }

    void awkwardNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("command substitution") << "Rec$(touch x)" << "take.mp4";
        QTest::newRow("backticks") << "Rec`touch x`" << "take.mp4";
        QTest::newRow("double quotes") << "Rec \"quoted\"" << "take.mp4";
        QTest::newRow("single quotes") << "Rec 'quoted'" << "it's.mp4";
        QTest::newRow("backslashes") << "Rec\\\\x\\$" << "take.mp4";
        QTest::newRow("variable") << "$HOME" << "take.mp4";
        QTest::newRow("line breaks") << "Rec\nline" << "take\r\none.mp4";
        QTest::newRow("blanks") << "My  Recordings " << "take one.mp4";
        QTest::newRow("chinese") << "我的录像" << "录像 一.mp4";
        QTest::newRow("protocol-like name") << "pipe:" << "concat:take.mp4";
        QTest::newRow("file name") << "plain" << "take$(touch x)\"`touch x`\".mp4";
        QTest::newRow("folder and file name") << "Both$(touch x)" << "take`touch x`.flv";
    }

    void awkwardNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString dir = CapdeckTest::testDir() + QStringLiteral("/saves/") + folder;
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QLatin1Char('/') + name;

        QVERIFY(record(path));
        QVERIFY2(!commandRan(), "a command planted in the name ran");
        // Only the take itself is in the folder, under its own name.
        QCOMPARE(entriesOf(dir), QStringList{name});
        const QJsonObject info = probe(path);
        QCOMPARE(codecsOf(info), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        QVERIFY2(durationOf(info) > 0.5, qPrintable(QString::number(durationOf(info))));
        // A recording is the user's file: the umask decides, as for any other.
        QCOMPARE(modeOf(path), 0644);
    }

    // Bytes that are no UTF-8 are a valid name on Linux; the take is made
    // under exactly those bytes.
    void namesThatAreNotUtf8()
    {
        const QByteArray dir = QFile::encodeName(CapdeckTest::testDir()) + "/saves/bytes \xff\xfe";
        QVERIFY(::mkdir(QFile::encodeName(CapdeckTest::testDir() + QStringLiteral("/saves")).constData(), 0755) == 0
                || errno == EEXIST);
        QVERIFY(::mkdir(dir.constData(), 0755) == 0 || errno == EEXIST);
        const QByteArray path = dir + "/take \xc3\x28.mp4";
        QVERIFY(record(path));
        struct stat st = {};
        QVERIFY(::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0);
        // ffprobe gets it under a name Qt can pass.
        const QString plain = CapdeckTest::testDir() + QStringLiteral("/not utf8 take.mp4");
        QVERIFY(::rename(path.constData(), QFile::encodeName(plain).constData()) == 0);
        QCOMPARE(codecsOf(probe(plain)), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
    }

    // A program started while a take runs does not hold its stop.
    void aProgramStartedDuringATakeLeavesItsStop()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/while a program runs.mp4");
        QVERIFY(startRecording(engine, path));
        QProcess program;
        program.start(QStringLiteral("sleep"), {QStringLiteral("45")});
        QVERIFY(program.waitForStarted());
        pumpFor(1000);
        QElapsedTimer clock;
        clock.start();
        const bool stopped = stopRecording(engine);
        const qint64 took = clock.elapsed();
        const bool stillRunning = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY(stopped);
        QVERIFY2(stillRunning && took < 30000, qPrintable(QString::number(took)));
        QCOMPARE(codecsOf(probe(path)), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
    }

    // What cannot hold a recording refuses the start before anything
    // records and is left as it was; the next take records.
    void unwritableNamesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // A file stands where the folder should be, which holds for root too.
        QTest::newRow("not a folder") << "not a folder" << "Not a directory";
        QTest::newRow("missing folder") << "missing folder" << "No such file or directory";
        // Opened for writing, a FIFO would wait for a reader for good.
        QTest::newRow("fifo") << "fifo" << "something other than a regular file stands at that name";
        QTest::newRow("device") << "device" << "something other than a regular file stands at that name";
        QTest::newRow("link to a device") << "link" << "a symbolic link stands at that name";
        // Planted after the name was chosen: kept as it is, never truncated.
        QTest::newRow("existing file") << "existing" << "a file already stands at that name";
        QTest::newRow("no container") << "no container" << "FFmpeg has no single-file container for this name";
    }
    void unwritableNamesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString dir = CapdeckTest::testDir() + QStringLiteral("/refused ") + kind;
        QVERIFY(QDir().mkpath(dir));
        QString path = dir + QStringLiteral("/take.mp4");
        QByteArray before;
        if (kind == QLatin1String("not a folder")) {
            QFile blocker(dir + QStringLiteral("/blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            path = blocker.fileName() + QStringLiteral("/take.mp4");
        } else if (kind == QLatin1String("missing folder")) {
            path = dir + QStringLiteral("/gone/take.mp4");
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else if (kind == QLatin1String("device")) {
            // The null device's numbers; making a device node needs root.
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP(qPrintable(QStringLiteral("no device node (needs root): %1")
                                     .arg(QString::fromLocal8Bit(strerror(errno)))));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else if (kind == QLatin1String("existing")) {
            before = QByteArrayLiteral("someone's data");
            QVERIFY(CapdeckTest::writeBytes(path, before));
        } else {
            path = dir + QStringLiteral("/take.nocontainer");
        }
        const QStringList entries = entriesOf(dir);
        expectRefusedStart(path, reason);
        QCOMPARE(entriesOf(dir), entries);
        if (kind == QLatin1String("fifo")) {
            struct stat st = {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
        if (!before.isEmpty())
            QCOMPARE(CapdeckTest::fileBytes(path), before);
        const QString next = CapdeckTest::testDir() + QStringLiteral("/after refused ") + kind + QStringLiteral(".mp4");
        QVERIFY(record(next));
        QCOMPARE(codecsOf(probe(next)), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
    }

    // Muxer settings FFmpeg refuses refuse the start (nothing is made, no
    // command runs); the next take, without them, records.
    void refusedMuxerSettings_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("reason");
        QTest::newRow("shell in a value") << "movflags=`touch${IFS}x`" << "FFmpeg refuses the muxer settings";
        QTest::newRow("unknown key") << "no_such_setting=1" << "FFmpeg has no muxer setting 'no_such_setting'";
        QTest::newRow("no pairs") << "just words" << "the muxer settings are not key=value pairs";
    }
    void refusedMuxerSettings()
    {
        QFETCH(QString, settings);
        QFETCH(QString, reason);
        QCOMPARE(set("AdvOut", "RecMuxerCustom", settings.toUtf8().constData()), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/refused settings.mp4");
        expectRefusedStart(path, reason);
        QCOMPARE(set("AdvOut", "RecMuxerCustom", ""), 0);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!commandRan());
        QVERIFY(record(CapdeckTest::testDir() + QStringLiteral("/after refused settings ") + QTest::currentDataTag() + QStringLiteral(".mp4")));
    }

    // A user's own muxer setting reaches the file, which is still written in
    // fragments (the setting names neither fragments nor flags).
    void ownMuxerSettingsAreApplied()
    {
        QCOMPARE(set("AdvOut", "RecMuxerCustom", "brand=mp42"), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/own settings.mp4");
        const bool recorded = record(path);
        QCOMPARE(set("AdvOut", "RecMuxerCustom", ""), 0);
        QVERIFY(recorded);
        const QJsonObject format = probe(path).value(QStringLiteral("format")).toObject();
        QCOMPARE(format.value(QStringLiteral("tags")).toObject().value(QStringLiteral("major_brand")).toString(),
                 QStringLiteral("mp42"));
        QVERIFY(fileBytes(path).contains("moof"));
    }

    // Track names name the audio tracks (an MP4's by their handler), whatever
    // their characters.
    void trackNamesAreTitles()
    {
        const QString title = QStringLiteral("Mic$(touch x)`touch x` \"one\"");
        QCOMPARE(set("AdvOut", "Track1Name", title.toUtf8().constData()), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/named track.mp4");
        const bool recorded = record(path);
        QCOMPARE(set("AdvOut", "Track1Name", ""), 0);
        QVERIFY(recorded);
        QVERIFY(!commandRan());
        QString found;
        for (const QJsonValue &s : probe(path).value(QStringLiteral("streams")).toArray()) {
            const QJsonObject stream = s.toObject();
            if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
                found = stream.value(QStringLiteral("tags")).toObject().value(QStringLiteral("handler_name")).toString();
        }
        QCOMPARE(found, title);
    }
};

CAPDECK_TEST_MAIN(EngineSavePathsTest)
#include "tst_enginesavepaths.moc"
