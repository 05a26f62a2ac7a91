// Save folders and file names the shell would act on: libobs hands the
// recording's path to its muxer helper on a "sh -c" line. Each take lands
// under its own name in its own folder, plays, and no command runs; the
// fields of that line the engine cannot link (muxer settings, track names)
// never reach the shell either; a helper that fails does not end the process,
// and one whose input another program inherited does not keep its take. A
// file that cannot be written is refused before libobs is asked for it.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
using namespace EngineTest;
using SetProperty = int (*)(const char *, const char *, const char *);

// Every command planted in a name creates this file in the working folder.
const char Marker[] = "x";

// The engine's private folder of links.
QString linkFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/kestrel");
}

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

    // Records about two seconds into folder/name; the take is checked by
    // the caller.
    bool record(const QString &path)
    {
        if (!startRecording(engine, path))
            return false;
        pumpFor(1500);
        return stopRecording(engine);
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
        QTest::newRow("backslashes") << "Rec\\\\x\\$" << "take.mp4";
        QTest::newRow("variable") << "$HOME" << "take.mp4";
        QTest::newRow("blanks") << "My  Recordings " << "take one.mp4";
        QTest::newRow("chinese") << "我的录像" << "录像 一.mp4";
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
        // Nothing was written where the shell would have sent it.
        QVERIFY(!QFile::exists(QDir::homePath() + QLatin1Char('/') + name));
        QCOMPARE(entriesOf(linkFolder()), QStringList());
    }

    // A link left by an engine process that is gone is removed with the next.
    void staleLinksAreRemoved()
    {
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(shell.waitForFinished(30000));
        const QString deadPid = QString::fromLatin1(shell.readAllStandardOutput().trimmed());
        QVERIFY(QDir().mkpath(linkFolder()));
        const QString stale = linkFolder() + QStringLiteral("/rec-") + deadPid + QStringLiteral("-1");
        QVERIFY(QFile::link(CapdeckTest::testDir(), stale));

        const QString dir = CapdeckTest::testDir() + QStringLiteral("/saves/stale$(touch x)");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(record(dir + QStringLiteral("/take.mp4")));
        QCOMPARE(entriesOf(linkFolder()), QStringList());
        QCOMPARE(modeOf(linkFolder()), 0700);
    }

    // A program started while a take runs (a file manager, a browser) does
    // not hold the helper's input open: the take stops while it still runs.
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

    // The muxer settings have no link to stand in for them: a take whose
    // settings the shell would act on is refused before anything starts.
    void muxerSettingsForTheShellAreRefused()
    {
        QCOMPARE(set("AdvOut", "RecMuxerCustom", "movflags=$(touch x)"), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/refused.mp4");
        engine.setString("OutPath", path.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QCOMPARE(engine.recordState(), -4);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!commandRan());
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        QCOMPARE(set("AdvOut", "RecMuxerCustom", ""), 0);
        QVERIFY(record(CapdeckTest::testDir() + QStringLiteral("/after refusal.mp4")));
    }

    // A folder the muxer cannot write in (a file stands in its place, which
    // holds for root too) refuses the take at once and leaves nothing; the
    // next take, on outputs rebuilt after the refusal, records. libobs 29's
    // muxer, handed such a file, releases its output's settings once too
    // often: destroying that output later writes into freed memory inside
    // libobs, where a sanitized build cannot see it (valgrind does), and the
    // damaged heap showed only at the exit. The engine refuses the file
    // before libobs is asked for it.
    void unwritableFolderIsRefused()
    {
        const QString blocker = CapdeckTest::testDir() + QStringLiteral("/not a folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString refused = blocker + QStringLiteral("/take.mp4");
        engine.setString("OutPath", refused.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QCOMPARE(engine.recordState(), -4);
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        QCOMPARE(QFileInfo(blocker).size(), 0);
        // The engine's log names the file it refused, and why.
        QVERIFY(engineLogs().contains(QLatin1Char('\'') + refused + QLatin1String("' cannot be written")));

        const QString path = CapdeckTest::testDir() + QStringLiteral("/after an unwritable folder.mp4");
        QVERIFY(record(path));
        QCOMPARE(codecsOf(probe(path)), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
    }

    // Track names are file metadata: their shell characters become '_'.
    void trackNamesNeverReachTheShell()
    {
        QCOMPARE(set("AdvOut", "Track1Name", "Mic$(touch x)`touch x`"), 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/named track.mp4");
        QVERIFY(record(path));
        QCOMPARE(set("AdvOut", "Track1Name", ""), 0);
        QVERIFY(!commandRan());
        QCOMPARE(codecsOf(probe(path)), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
    }

    // The helper cannot write this container and exits at once; libobs's
    // next write into its pipe must not end the process (SIGPIPE). The stop
    // asked for after that takes the failure's own stop report instead of
    // waiting out its limit, and the engine records again afterwards.
    void failingHelperLeavesTheProcessRunning()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/unknown.nocontainer");
        engine.setString("OutPath", path.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QVERIFY(pumpUntil([&] { return engine.recordState() < 0; }, 30000));
        QCOMPARE(engine.recordState(), -5);
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        QVERIFY(!engineLogs().contains(QLatin1String("no stop reported")));
        QVERIFY(record(CapdeckTest::testDir() + QStringLiteral("/after failure.mp4")));
    }
};

CAPDECK_TEST_MAIN(EngineSavePathsTest)
#include "tst_enginesavepaths.moc"
