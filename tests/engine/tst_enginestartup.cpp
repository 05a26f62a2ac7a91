// Engine start-up and shut-down on the X display: folders, configuration,
// log files and their rotation, the failure paths, restarts.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>

#include <obs-nix-platform.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Last: Xlib's macros would meet the Qt headers above.
#include <X11/Xlib.h>

using CapdeckTest::writeFile;

namespace {
// 0644, whatever the umask.
const QFile::Permissions kReadableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
// The engine's folders live under the configuration root it reads from
// XDG_CONFIG_HOME at each call, so every case gets a fresh root.
using EngineTest::freshConfigRoot;
using EngineTest::modeOf;
using EngineTest::readAll;

QStringList logFiles(const QString &root)
{
    return QDir(root + QStringLiteral("/tolvo-recorder/logs")).entryList(QDir::Files, QDir::Name);
}

// Runs a start-up with standard output caught in a file and returns the path
// the start printed as its log file ("log file:%s"); empty when none.
QString startPrintingLog(const EngineLibrary &engine, int *result)
{
    const QString caught = CapdeckTest::testDir() + QStringLiteral("/startup-stdout.txt");
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int fd = open(caught.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (saved < 0 || fd < 0)
        return QString();
    dup2(fd, STDOUT_FILENO);
    close(fd);
    *result = engine.startup();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    for (const QString &line : readAll(caught).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("log file:")))
            return line.mid(int(strlen("log file:")));
    return QString();
}

QString newestLog(const QString &root)
{
    const QStringList files = logFiles(root);
    return files.isEmpty() ? QString() : root + QStringLiteral("/tolvo-recorder/logs/") + files.last();
}
} // namespace

class EngineStartupTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(engine.isLoaded(), qPrintable(engine.error())); }

    void cleanup()
    {
        engine.shutdown();
        QCOMPARE(engine.recordState(), -1);
    }

    void firstStartCreatesFoldersConfigurationAndLog()
    {
        const QString root = freshConfigRoot(QStringLiteral("first"));
        QCOMPARE(engine.startup(), 0);

        for (const char *folder : {"basic", "logs", "profiler_data", "plugin_config"})
            QVERIFY2(QDir(root + QStringLiteral("/tolvo-recorder/") + folder).exists(), folder);
        QVERIFY(!QDir(root + QStringLiteral("/tolvo-recorder/crashes")).exists());
        QCOMPARE(logFiles(root).size(), 1);
        QVERIFY(logFiles(root).first().contains(QRegularExpression(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.txt$"))));

        const QString log = readAll(newestLog(root));
        QVERIFY(log.contains(QStringLiteral(": ====AppStartup====")));
        QVERIFY(log.contains(QStringLiteral(": ===OBSInit done===")));
        QVERIFY(log.contains(QStringLiteral(": ====AppStartup done====")));

        // The plugin modules came from the allowlist only: no Qt 5 library
        // was mapped into this Qt 6 process.
        QVERIFY(!readAll(QStringLiteral("/proc/self/maps")).contains(QStringLiteral("libQt5")));

        QCOMPARE(engine.recordState(), 0);
        engine.shutdown();

        // Defaults live in memory only; the file holds the start-up values.
        QSettings ini(root + QStringLiteral("/tolvoVovizodi.ini"), QSettings::IniFormat);
        // QSettings reads the [General] section as top-level keys.
        QCOMPARE(ini.value(QStringLiteral("Name")).toString(), QStringLiteral("abcd123"));
        QCOMPARE(ini.value(QStringLiteral("Video/BaseCX")).toInt(), 1920);
        QCOMPARE(ini.value(QStringLiteral("Video/BaseCY")).toInt(), 1080);
        QCOMPARE(ini.value(QStringLiteral("Video/OutputCX")).toInt(), 1280);
        QCOMPARE(ini.value(QStringLiteral("Video/OutputCY")).toInt(), 720);
        QVERIFY(!ini.contains(QStringLiteral("Output/Mode")));
        QVERIFY(readAll(newestLog(root)).contains(QStringLiteral(": ===AppShutdown===")));
    }

    // Nothing the engine loads contacts a host the user did not configure:
    // rtmp-services' update of its service list stays off, also over the
    // cache an earlier update left. A local proxy named in the environment
    // (libcurl takes it from there) would see any request.
    void noRequestLeavesTheMachine()
    {
        const QString root = freshConfigRoot(QStringLiteral("offline"));
        const QString cache = root + QStringLiteral("/tolvo-recorder/plugin_config/rtmp-services");
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/.temp")));
        QVERIFY(writeFile(cache + QStringLiteral("/services.json"), "{\"format_version\": 5, \"services\": []}"));
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(proxy.serverPort());
        const char *const variables[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "ALL_PROXY"};
        for (const char *variable : variables)
            qputenv(variable, address);
        const auto restore = qScopeGuard([&variables] {
            for (const char *variable : variables)
                qunsetenv(variable);
        });

        QCOMPARE(engine.startup(), 0);
        // The update would run on a thread of its own right after the load.
        QVERIFY(!proxy.waitForNewConnection(5000));
        const QString log = readAll(newestLog(root));
        QVERIFY2(log.contains(QStringLiteral("rtmp-services: service list updates off")), qPrintable(log));
        // Its streaming services are there all the same.
        QVERIFY2(log.contains(QStringLiteral("service name: Custom")), qPrintable(log));
        QVERIFY(QFileInfo(cache).isFile());
    }

    // libobs's OpenGL back end reads and frees every pending event of its X
    // connection as it presents a frame: on the host's own connection it
    // took the host's clicks and keys now and then. It has one of its own,
    // to the host's server.
    void libobsHasAnXConnectionOfItsOwn()
    {
        freshConfigRoot(QStringLiteral("display"));
        QCOMPARE(engine.startup(), 0);
        // The test links the same libobs the engine does.
        auto *own = static_cast<Display *>(obs_get_nix_platform_display());
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->display());
        QVERIFY(own);
        QVERIFY(own != x11->display());
        QCOMPARE(QByteArray(DisplayString(own)), QByteArray(DisplayString(x11->display())));
    }

    void restartAndSecondStartup()
    {
        freshConfigRoot(QStringLiteral("restart"));
        QCOMPARE(engine.startup(), 0);
        engine.shutdown();
        QCOMPARE(engine.startup(), 0);
        // libobs refuses a second start; the running engine keeps working.
        QCOMPARE(engine.startup(), -1);
        QCOMPARE(engine.recordState(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
    }

    void editionChosenByMarkerFiles_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("config");
        QTest::newRow("none") << QStringList() << "tolvo-recorder"
                              << "tolvoVovizodi.ini";
        QTest::newRow("lurmaso") << QStringList{"lurmaso.exe"} << "tolvo"
                                 << "tolvo.ini";
        QTest::newRow("rastel before vendle") << QStringList{"rastel.exe", "vendle.exe"} << "rastel"
                                              << "rastel.ini";
        QTest::newRow("vendle") << QStringList{"vendle.exe"} << "vendle"
                                << "vendle.ini";
    }

    void editionChosenByMarkerFiles()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, folder);
        QFETCH(QString, config);
        const QString root = freshConfigRoot(QStringLiteral("edition-") + QTest::currentDataTag());
        QTemporaryDir work;
        for (const QString &marker : markers) {
            QFile f(work.filePath(marker));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(work.path());
        const int started = engine.startup();
        engine.shutdown();
        QDir::setCurrent(previous);
        QCOMPARE(started, 0);
        QVERIFY(QDir(root + QLatin1Char('/') + folder + QStringLiteral("/logs")).exists());
        QVERIFY(QFile::exists(root + QLatin1Char('/') + config));
    }

    void logRotationKeepsNewestThirty()
    {
        const QString root = freshConfigRoot(QStringLiteral("rotation"));
        const QString logs = root + QStringLiteral("/tolvo-recorder/logs/");
        QDir().mkpath(logs);
        for (int i = 0; i < 30; i++) {
            QFile f(logs + QStringLiteral("2020-01-%1 10-00-00.txt").arg(i + 1, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile notes(logs + QStringLiteral("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        QCOMPARE(engine.startup(), 0);
        QStringList files = logFiles(root);
        files.removeAll(QStringLiteral("notes.txt"));
        QCOMPARE(files.size(), 30);
        QVERIFY(!files.contains(QStringLiteral("2020-01-01 10-00-00.txt")));
        QVERIFY(files.contains(QStringLiteral("2020-01-02 10-00-00.txt")));
        QVERIFY(QFile::exists(logs + QStringLiteral("notes.txt")));
    }

    void crashReportSettingsReachTheLog()
    {
        const QString root = freshConfigRoot(QStringLiteral("crashrpt"));
        auto config = engine.fn<void (*)(const char *, const char *)>("obs_tolvo_config_crashrpt_info");
        config("appName", "capdeck");
        config("appVersion", "2.3.4");
        config("crashRptEnable", "");
        config("AppKey", "ignored");
        int started = -1;
        const QString firstPath = startPrintingLog(engine, &started);
        QCOMPARE(started, 0);
        QVERIFY(firstPath.startsWith(root + QStringLiteral("/tolvo-recorder/logs/")));
        const QString log = readAll(firstPath);
        QVERIFY(log.contains(QStringLiteral(": installCrashRpt")));
        QVERIFY(log.contains(QStringLiteral(": use appName:capdeck_x64")));
        QVERIFY(log.contains(QStringLiteral(": use appVersion:2.3.4")));
        engine.shutdown();
        config("crashRptDisable", "");
        const QString secondPath = startPrintingLog(engine, &started);
        QCOMPARE(started, 0);
        QVERIFY(!secondPath.isEmpty() && secondPath != firstPath);
        const QString second = readAll(secondPath);
        QVERIFY(second.contains(QStringLiteral("====AppStartup done====")));
        QVERIFY(!second.contains(QStringLiteral("installCrashRpt")));
        QVERIFY(readAll(firstPath).contains(QStringLiteral(": installCrashRpt")));
        QCOMPARE(logFiles(root).size(), 2);
    }

    // A start whose name (whole seconds) is taken by an earlier start's log
    // writes "<name>-1.txt" and leaves that log as it was. The names of the
    // next seconds are taken beforehand, so the start cannot miss them.
    void startInTheSameSecondKeepsTheEarlierLog()
    {
        const QString root = freshConfigRoot(QStringLiteral("samesecond"));
        const QString logs = root + QStringLiteral("/tolvo-recorder/logs/");
        QDir().mkpath(logs);
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 20; s++) {
            const QString name = now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
            QFile earlier(logs + name + QStringLiteral(".txt"));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier start\n");
            taken << name;
        }
        int started = -1;
        const QString path = startPrintingLog(engine, &started);
        QCOMPARE(started, 0);
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(name.endsWith(QLatin1String("-1.txt")) && taken.contains(name.chopped(int(strlen("-1.txt")))),
                 qPrintable(name));
        QVERIFY(readAll(path).contains(QStringLiteral("====AppStartup done====")));
        QCOMPARE(readAll(logs + name.chopped(int(strlen("-1.txt"))) + QStringLiteral(".txt")),
                 QStringLiteral("earlier start\n"));
    }

    // Under an open umask the engine's own files are the user's alone, also
    // those an earlier version left readable; the configuration root is the
    // user's folder and keeps its mode.
    void engineFilesArePrivate_data()
    {
        QTest::addColumn<bool>("earlierFiles");
        QTest::newRow("first start") << false;
        QTest::newRow("files of an earlier version") << true;
    }

    void engineFilesArePrivate()
    {
        QFETCH(bool, earlierFiles);
        const QString root = freshConfigRoot(QStringLiteral("private-") + QString::number(earlierFiles));
        const QString own = root + QStringLiteral("/tolvo-recorder");
        const mode_t oldMask = umask(022);
        QCOMPARE(chmod(QFile::encodeName(root).constData(), 0755), 0);
        if (earlierFiles) {
            QVERIFY(QDir().mkpath(own + QStringLiteral("/logs")));
            for (const QString &folder : {own, own + QStringLiteral("/logs")})
                QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);
            QVERIFY(writeFile(root + QStringLiteral("/tolvoVovizodi.ini"), "[Video]\nFPSCommon=30\n", kReadableByAll));
            QVERIFY(writeFile(root + QStringLiteral("/recordEncoder.json"), "{\"crf\": 20}", kReadableByAll));
        }
        QCOMPARE(engine.startup(), 0);
        engine.fn<void (*)()>("obs_tolvo_clear_encoderJsonData")();
        engine.shutdown();
        umask(oldMask);

        for (const QString &file : {QStringLiteral("/tolvoVovizodi.ini"), QStringLiteral("/recordEncoder.json"),
                                    QStringLiteral("/streamEncoder.json")})
            QVERIFY2(modeOf(root + file) == 0600, qPrintable(file + QStringLiteral(" %1").arg(modeOf(root + file), 0, 8)));
        QCOMPARE(modeOf(newestLog(root)), 0600);
        for (const char *folder : {"", "/basic", "/logs", "/profiler_data", "/plugin_config"})
            QVERIFY2(modeOf(own + QLatin1String(folder)) == 0700, folder);
        QCOMPARE(modeOf(root), 0755);
        QVERIFY(QDir(root).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
    }

    void folderFailureStopsBeforeLibobs()
    {
        const QString root = freshConfigRoot(QStringLiteral("nofolder"));
        // A file where the edition folder should be: nothing can be made below it.
        QFile blocker(root + QStringLiteral("/tolvo-recorder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        LogCapture capture;
        QCOMPARE(engine.startup(), -1);
        const QStringList lines = capture.lines();
        QVERIFY2(lines.contains(QStringLiteral("Failed to create required user directories")),
                 qPrintable(lines.join('\n')));
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString &l) { return l.startsWith(QLatin1String("Failed to create directory ")); }));
        QVERIFY(!lines.contains(QStringLiteral("====AppStartup====")));
        QCOMPARE(engine.recordState(), -1);
    }

    // A video reset that fails (no graphics module) ends the start-up; the
    // configuration is set aside, not lost, and the next start builds defaults.
    void videoFailureSetsConfigurationAside()
    {
        const QString root = freshConfigRoot(QStringLiteral("novideo"));
        {
            QFile ini(root + QStringLiteral("/tolvoVovizodi.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Video]\nRenderer=direct3d 11\nFPSCommon=60\n");
        }
        QCOMPARE(chmod(QFile::encodeName(root + QStringLiteral("/tolvoVovizodi.ini")).constData(), 0644), 0);
        QCOMPARE(engine.startup(), -1);
        QCOMPARE(engine.recordState(), -1);
        engine.shutdown();

        const QString log = readAll(newestLog(root));
        QVERIFY(log.contains(QStringLiteral("Failed to initialize video:  Unspecified error")));
        QVERIFY(log.contains(QStringLiteral("OBSBasic Init error")));
        QVERIFY(!QFile::exists(root + QStringLiteral("/tolvoVovizodi.ini")));
        QVERIFY(readAll(root + QStringLiteral("/tolvoVovizodi.ini.bak")).contains(QStringLiteral("FPSCommon=60")));
        QCOMPARE(modeOf(root + QStringLiteral("/tolvoVovizodi.ini.bak")), 0600);

        QCOMPARE(engine.startup(), 0);
        QVERIFY(QFile::exists(root + QStringLiteral("/tolvoVovizodi.ini")));
    }
};

CAPDECK_TEST_MAIN(EngineStartupTest)
#include "tst_enginestartup.moc"
