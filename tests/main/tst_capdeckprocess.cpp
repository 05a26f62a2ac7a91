// The capdeck executable as a real process, started from a bundle of the
// test's own (a link to the built executable, its own update and channel
// files), with a local server of the test posing as the running instance.

#include "testffmpeg.h"
#include "core/nohdpiflag.h"
#include "main/installtranslation.h"
#include "otheruser.h"
#include "capdeckprocess.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"
#include "testwaits.h"

#include "services/localsockethelper.h"
#include "services/securityhelper.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using CapdeckTest::writeFile;

using CapdeckTest::CapdeckProcess;

namespace {

const QString kInstanceName = QStringLiteral("dozedozuvud");
// -1 as the process's exit status.
constexpr int kRefused = 255;
// The mode runs until it is ended from outside.
constexpr int kRunsOn = -1000;

// Where a flag file ("enable_debug", "DRXCore.dll") lies.
enum FlagPlace { NoFlag, InStartFolder, BesideExecutable };

struct Bundle
{
    std::unique_ptr<QTemporaryDir> root;
    QString contents() const { return root->filePath(QStringLiteral("Contents")); }
    QString executable() const { return contents() + QStringLiteral("/MacOS/capdeck"); }
    QString startFolder() const { return root->filePath(QStringLiteral("start")); }
};

struct Finished
{
    int exitCode = -100;
    QString output;
};

QByteArray updateXml(const QByteArray &version)
{
    return "<?xml version=\"1.0\"?>\n<update><version>" + version + "</version><url>https://u.invalid/x.xml</url></update>\n";
}

} // namespace

class TestCapdeckProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dispatch_data();
    void dispatch();
    void handOverTexts_data();
    void handOverTexts();
    void playerModeRunsWithoutWindow();
    void becomesTheInstance_data();
    void becomesTheInstance();
    void startFolderOfOthers_data();
    void startFolderOfOthers();
    void launchTokenLeavesTheCommandLine();
    void webPagesAsRoot();

private:
    // A bundle with the built executable (linked), the engine, update.xml, the
    // scrambled channel file and the catalogues, and an empty folder to start
    // in.
    Bundle makeBundle();
    std::unique_ptr<CapdeckProcess> start(const Bundle &bundle, const QStringList &args,
                                          const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    Finished runToEnd(const Bundle &bundle, const QStringList &args,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    // What the fake instance received, one text per connection.
    QStringList takeHandOvers(QLocalServer *server);
};

void TestCapdeckProcess::initTestCase()
{
    QVERIFY2(QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
}

Bundle TestCapdeckProcess::makeBundle()
{
    Bundle bundle;
    bundle.root = std::make_unique<QTemporaryDir>(CapdeckTest::testDir() + QStringLiteral("/bundle-XXXXXX"));
    const QString built = CapdeckTest::bundleDir();
    QDir().mkpath(bundle.contents() + QStringLiteral("/MacOS"));
    QDir().mkpath(bundle.contents() + QStringLiteral("/resources"));
    QDir().mkpath(bundle.startFolder());
    // The program's own path (not a symbolic link's target), so the working
    // folder becomes this bundle's Contents, not the build's.
    CapdeckTest::placeExecutable(built + QStringLiteral("/MacOS/capdeck"), bundle.executable());
    QFile::link(built + QStringLiteral("/translations"), bundle.contents() + QStringLiteral("/translations"));
    QFile::link(built + QStringLiteral("/Frameworks"), bundle.contents() + QStringLiteral("/Frameworks"));
    QFile::copy(built + QStringLiteral("/update.xml"), bundle.contents() + QStringLiteral("/update.xml"));
    QFile::copy(built + QStringLiteral("/resources/version.xml"), bundle.contents() + QStringLiteral("/resources/version.xml"));
    // A fresh installation for a user who has not chosen a language yet (the
    // choice is the user's, kept beside the settings, not in the bundle).
    QFile::remove(userLanguageFile());
    return bundle;
}

std::unique_ptr<CapdeckProcess> TestCapdeckProcess::start(const Bundle &bundle, const QStringList &args,
                                                          const QProcessEnvironment &env)
{
    auto capdeck = std::make_unique<CapdeckProcess>();
    for (const QString &key : env.keys())
        capdeck->environment.insert(key, env.value(key));
    capdeck->program = bundle.executable();
    capdeck->workingDirectory = bundle.startFolder();
    capdeck->start(args);
    return capdeck;
}

Finished TestCapdeckProcess::runToEnd(const Bundle &bundle, const QStringList &args, const QProcessEnvironment &env)
{
    // The event loop keeps running, so the fake instance accepts meanwhile.
    const std::unique_ptr<CapdeckProcess> capdeck = start(bundle, args, env);
    Finished result;
    result.exitCode = capdeck->exitCodeAfter(120000);
    result.output = capdeck->output;
    return result;
}

QStringList TestCapdeckProcess::takeHandOvers(QLocalServer *server)
{
    QStringList texts;
    while (server->waitForNewConnection(200)) {
        // The fake takes every connection as it comes: the client has
        // usually written and left before the fake gets to it.
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QByteArray data = socket->readAll();
            while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(2000))
                data += socket->readAll();
            data += socket->readAll();
            texts << QString::fromUtf8(data);
            delete socket;
        }
    }
    return texts;
}

void TestCapdeckProcess::dispatch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("debugFlag");
    QTest::addColumn<int>("drxCore");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("handOvers");

    const QStringList open{QStringLiteral("open")};
    const QStringList none;
    // The update check finds no service (the tests' service base answers
    // nothing) and reports that no update is needed.
    const QStringList notNeeded{QStringLiteral("update:{\n    \"code\": 2,\n    \"data\": {\n    }\n}\n")};
    const QStringList splash{QStringLiteral("SplashScreen")};
    const QString updateSent = QStringLiteral("VOVedoRoroziRiz::_connectToServiceAndData success");
    const QString splashUp = QStringLiteral("SplashScreen::_announce connected");
    QTest::newRow("no switch") << QStringList() << int(NoFlag) << int(NoFlag) << 0
                               << QStringList{"socket dozedozuvud", "connected to tolvo"} << open;
    QTest::newRow("update") << QStringList{"-update"} << int(NoFlag) << int(NoFlag) << 0
                            << QStringList{"start app: update", updateSent} << notNeeded;
    QTest::newRow("update with enable_debug") << QStringList{"-update"} << int(BesideExecutable) << int(NoFlag) << 0
                                              << QStringList{"当前为调试模式", "connected to tolvo"} << open;
    // Only the bundle's owner can put a file beside the executable; the
    // folder the program is started from may be anyone's.
    QTest::newRow("enable_debug in the start folder is not seen")
        << QStringList{"-update"} << int(InStartFolder) << int(NoFlag) << 0
        << QStringList{"start app: update", updateSent} << notNeeded;
    QTest::newRow("debug passes update to splash") << QStringList{"-update", "-SplashScreen"} << int(BesideExecutable)
                                                   << int(NoFlag) << kRunsOn
                                                   << QStringList{"main: splash-screen mode", splashUp} << splash;
    QTest::newRow("update before splash, any order") << QStringList{"-SplashScreen", "-update"} << int(NoFlag)
                                                     << int(NoFlag) << 0 << QStringList{"start app: update", updateSent}
                                                     << notNeeded;
    QTest::newRow("player before splash") << QStringList{"-SplashScreen", "-player"} << int(NoFlag) << int(NoFlag)
                                          << kRunsOn << QStringList{"main: player mode"} << none;
    QTest::newRow("player before browser and keyboard") << QStringList{"-keyboard", "-browser", "-player"}
                                                        << int(NoFlag) << int(NoFlag) << kRunsOn
                                                        << QStringList{"main: player mode"} << none;
    QTest::newRow("browser before keyboard") << QStringList{"-keyboard", "-browser"} << int(NoFlag) << int(NoFlag)
                                             << kRunsOn << QStringList{"main: web-page mode"} << none;
    QTest::newRow("keyboard") << QStringList{"-keyboard"} << int(NoFlag) << int(NoFlag) << kRunsOn
                              << QStringList{"socket dozedozuvud", "main: key-display mode"} << none;
    QTest::newRow("tidy with keyboard") << QStringList{"-tidy", "-keyboard"} << int(NoFlag) << int(NoFlag)
                                        << kRunsOn << QStringList{"embedded socket pindo", "main: key-display mode"} << none;
    QTest::newRow("browser before keyboard, any order") << QStringList{"-browser", "-keyboard"} << int(NoFlag)
                                                        << int(NoFlag) << kRunsOn << QStringList{"main: web-page mode"}
                                                        << none;
    QTest::newRow("player without its arguments") << QStringList{"-player"} << int(NoFlag) << int(NoFlag) << kRefused
                                                  << QStringList{"player mode needs"} << none;
    QTest::newRow("ignored spellings") << QStringList{"--update", "-Update", "-update=1", "-browser ", "tidy"}
                                       << int(NoFlag) << int(NoFlag) << 0 << QStringList{"connected to tolvo"} << open;
    QTest::newRow("tidy alone: no hand-over, no host") << QStringList{"-tidy"} << int(NoFlag) << int(NoFlag) << kRefused
                                                       << QStringList{"host application not reachable"} << none;
    QTest::newRow("DRXCore.dll") << QStringList() << int(NoFlag) << int(BesideExecutable) << kRefused
                                 << QStringList{"DRXCore.dll"} << none;
    QTest::newRow("DRXCore.dll in the start folder is not seen") << QStringList() << int(NoFlag) << int(InStartFolder)
                                                                 << 0 << QStringList{"connected to tolvo"} << open;
    QTest::newRow("DRXCore.dll does not stop tidy") << QStringList{"-tidy"} << int(NoFlag) << int(BesideExecutable)
                                                    << kRefused << QStringList{"host application not reachable"} << none;
}

void TestCapdeckProcess::dispatch()
{
    QFETCH(QStringList, args);
    QFETCH(int, debugFlag);
    QFETCH(int, drxCore);
    QFETCH(int, exitCode);
    QFETCH(QStringList, markers);
    QFETCH(QStringList, handOvers);

    Bundle bundle = makeBundle();
    const auto place = [&bundle](int where, const QString &name) {
        if (where == InStartFolder)
            return writeFile(bundle.startFolder() + QLatin1Char('/') + name, "");
        if (where == BesideExecutable)
            return writeFile(bundle.contents() + QStringLiteral("/MacOS/") + name, "");
        return true;
    };
    QVERIFY(place(debugFlag, QStringLiteral("enable_debug")));
    QVERIFY(place(drxCore, QStringLiteral("DRXCore.dll")));

    QLocalServer instance;
    QVERIFY(LocalSocketHelper::listen(&instance, kInstanceName));
    if (exitCode == kRunsOn) {
        const std::unique_ptr<CapdeckProcess> capdeck = start(bundle, args);
        QVERIFY2(capdeck->waitForText(markers.last(), 60000), qPrintable(capdeck->output));
        for (const QString &marker : markers)
            QVERIFY2(capdeck->output.contains(marker), qPrintable(marker + QStringLiteral(" not in:\n") + capdeck->output));
        QVERIFY(capdeck->isRunning());
        // Every mode keeps what it holds out of core files.
        const QString limits = QString::fromLatin1(
            CapdeckTest::fileBytes(QStringLiteral("/proc/%1/limits").arg(capdeck->pid())));
        QVERIFY2(QRegularExpression(QStringLiteral("Max core file size\\s+0\\s+0\\s")).match(limits).hasMatch(),
                 qPrintable(limits));
        capdeck->kill();
        QCOMPARE(takeHandOvers(&instance), handOvers);
        return;
    }
    const Finished finished = runToEnd(bundle, args);
    for (const QString &marker : markers)
        QVERIFY2(finished.output.contains(marker), qPrintable(marker + QStringLiteral(" not in:\n") + finished.output));
    QCOMPARE(finished.exitCode, exitCode);
    QCOMPARE(takeHandOvers(&instance), handOvers);
}

void TestCapdeckProcess::handOverTexts_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("secret"); // must not appear in the output

    QTest::newRow("nothing") << QStringList() << "open" << "";
    QTest::newRow("launch url") << QStringList{"tolvo://login?page=home&lang=jp"}
                                << "url:tolvo://login?page=home&lang=jp" << "";
    QTest::newRow("scheme in capitals") << QStringList{"TOLVO://Open/Page?X=1"}
                                        << "url:" + QUrl(QStringLiteral("TOLVO://Open/Page?X=1")).toString() << "";
    QTest::newRow("project in capitals, backslashes") << QStringList{"C:\\work\\demo.KOR"} << "C:/work/demo.KOR" << "";
    QTest::newRow("last project wins") << QStringList{"a.kor", "b.kor"} << "b.kor" << "";
    QTest::newRow("url over project") << QStringList{"x.kor", "tolvo://open?q=1"} << "url:tolvo://open?q=1" << "";
    QTest::newRow("token kept out of the log") << QStringList{"tolvo://login?access_token=SECRETVALUE42&lang=en"}
                                               << "url:tolvo://login?access_token=SECRETVALUE42&lang=en" << "SECRETVALUE42";
    const QByteArray inner = QByteArray("uid=7&token=INNERSECRET9").toBase64();
    QTest::newRow("token query kept out of the log")
        << QStringList{"tolvo://login?token=" + QString::fromLatin1(inner)}
        << "url:tolvo://login?token=" + QString::fromLatin1(inner) << "INNERSECRET9";
}

void TestCapdeckProcess::handOverTexts()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QFETCH(QString, secret);

    Bundle bundle = makeBundle();
    QLocalServer instance;
    QVERIFY(LocalSocketHelper::listen(&instance, kInstanceName));
    const Finished finished = runToEnd(bundle, args);
    QCOMPARE(finished.exitCode, 0);
    QVERIFY2(finished.output.contains(QStringLiteral("再见啦  bye!!!")), qPrintable(finished.output));
    QCOMPARE(takeHandOvers(&instance), QStringList{expected});
    if (!secret.isEmpty()) {
        QVERIFY2(!finished.output.contains(secret), qPrintable(finished.output));
        QVERIFY2(!finished.output.contains(QString::fromLatin1(secret.toLatin1().toBase64())), qPrintable(finished.output));
    }
}

void TestCapdeckProcess::playerModeRunsWithoutWindow()
{
    Bundle bundle = makeBundle();
    QLocalServer instance;
    QVERIFY(LocalSocketHelper::listen(&instance, kInstanceName));
    const std::unique_ptr<CapdeckProcess> capdeck =
        start(bundle, {QStringLiteral("-player"), QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY2(capdeck->waitForText(QStringLiteral("main: player mode"), 60000), qPrintable(capdeck->output));
    // It stays, without a hand-over, until it is ended from outside.
    QVERIFY(!capdeck->waitForExit(500));
    capdeck->kill();
    QCOMPARE(takeHandOvers(&instance), QStringList());
}

// Started as root without anything said of Chromium's sandbox (as a user
// starts it): the web-page mode comes up and stays, where Chromium would
// refuse its sandbox and end the program.
void TestCapdeckProcess::webPagesAsRoot()
{
    if (::geteuid() != 0)
        QSKIP("only as root");
    Bundle bundle = makeBundle();
    QLocalServer host;
    const QString name = QStringLiteral("capdeck-web-test");
    QVERIFY(LocalSocketHelper::listen(&host, name));
    CapdeckProcess capdeck;
    capdeck.environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    capdeck.program = bundle.executable();
    capdeck.workingDirectory = bundle.startFolder();
    QVERIFY(capdeck.start({QStringLiteral("-browser"), name, QStringLiteral("data:text/html,<p>page</p>")}));
    QVERIFY2(capdeck.waitForText(QStringLiteral("WebBrowserApp::init server"), 60000), qPrintable(capdeck.output));
    QVERIFY2(!capdeck.waitForExit(3000), qPrintable(capdeck.output.right(4000)));
    QVERIFY2(capdeck.output.contains(QStringLiteral("web pages are shown without Chromium's sandbox")),
             qPrintable(capdeck.output.right(4000)));
    capdeck.kill();
}

void TestCapdeckProcess::becomesTheInstance_data()
{
    QTest::addColumn<QByteArray>("updateFile");   // empty: missing
    QTest::addColumn<QString>("channelFile");     // "scrambled:<channel>", "plain", "missing"
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noHdpi");          // where the flag file lies: "", "bundle", "user"

    QTest::newRow("shipped files") << updateXml("2.3.4") << "scrambled:beta" << QStringList() << "2.3.4" << "beta"
                                   << "de_DE" << "";
    QTest::newRow("files missing") << QByteArray() << "missing" << QStringList() << "9.9.9" << "official" << "de_DE" << "";
    QTest::newRow("plain channel file, no_hdpi") << QByteArray("<update/>") << "plain" << QStringList() << ""
                                                 << "official" << "de_DE" << "bundle";
    QTest::newRow("the user's no_hdpi") << updateXml("2.3.4") << "scrambled:beta" << QStringList() << "2.3.4" << "beta"
                                        << "de_DE" << "user";
    QTest::newRow("launch language") << updateXml("1.0.0") << "scrambled:official" << QStringList{"tolvo://open?lang=jp"}
                                     << "1.0.0" << "official" << "jp" << "";
}

void TestCapdeckProcess::becomesTheInstance()
{
    QFETCH(QByteArray, updateFile);
    QFETCH(QString, channelFile);
    QFETCH(QStringList, args);
    QFETCH(QString, version);
    QFETCH(QString, channel);
    QFETCH(QString, language);
    QFETCH(QString, noHdpi);

    Bundle bundle = makeBundle();
    // Looked up in Contents, after the start-up has moved there.
    QFile::remove(NoHdpiFlag::userFile());
    if (noHdpi == QLatin1String("bundle"))
        QVERIFY(writeFile(bundle.contents() + QStringLiteral("/no_hdpi"), ""));
    // Where the settings page puts it.
    else if (noHdpi == QLatin1String("user"))
        QVERIFY(writeFile(NoHdpiFlag::userFile(), "high dpi enable"));
    const QString updatePath = bundle.contents() + QStringLiteral("/update.xml");
    const QString channelPath = bundle.contents() + QStringLiteral("/resources/version.xml");
    QFile::remove(updatePath);
    QFile::remove(channelPath);
    if (!updateFile.isEmpty())
        QVERIFY(writeFile(updatePath, updateFile));
    const QByteArray channelXml = "<?xml version=\"1.0\"?>\n<root channel=\"" + channelFile.mid(10).toUtf8() + "\"/>\n";
    if (channelFile.startsWith(QLatin1String("scrambled:")))
        QVERIFY(SecurityHelper::encryptFile(channelPath, channelXml));
    else if (channelFile == QLatin1String("plain"))
        QVERIFY(writeFile(channelPath, "<?xml version=\"1.0\"?>\n<root channel=\"beta\"/>\n"));

    // A socket file left by a process that died: nobody answers on it.
    const QString socketPath = LocalSocketHelper::socketPath(kInstanceName);
    QFile::remove(socketPath);
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    QVERIFY(QFile::exists(socketPath));

    // A first start on a German system whose language query finds no service.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("CAPDECK_SERVICE_BASE"), QStringLiteral("http://127.0.0.1:9"));
    const std::unique_ptr<CapdeckProcess> capdeck = start(bundle, args, env);
    QVERIFY2(capdeck->waitForText(QStringLiteral("VovizodiApp::init done"), 60000), qPrintable(capdeck->output));
    const QString &output = capdeck->output;
    QVERIFY2(!output.contains(QStringLiteral("connected to tolvo")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("set current work dir done ") + QDir(bundle.contents()).absolutePath()),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("app version ") + version + QLatin1Char('\n')), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("app channel ") + channel + QLatin1Char('\n')), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("installTranslation language: ") + language), qPrintable(output));
    const QString displayName = language == QLatin1String("jp") ? QStringLiteral("Tolvo 画面録画")
                                                                 : QStringLiteral("Tolvo Bildschirmrekorder");
    QVERIFY2(output.contains(QStringLiteral("run_main_gui display name: ") + displayName), qPrintable(output));
    const QString dpiLine = !noHdpi.isEmpty() ? QStringLiteral("Disable High Dpi Scaling")
                                              : QStringLiteral("Enable High Dpi Scaling");
    QVERIFY2(output.contains(dpiLine), qPrintable(output));
    // The choice is kept for this user; nothing is written into the bundle.
    QFile langFile(userLanguageFile());
    QVERIFY(langFile.open(QIODevice::ReadOnly));
    QCOMPARE(langFile.readAll(), QByteArray("de_DE"));
    QVERIFY(!QFile::exists(bundle.contents() + QStringLiteral("/lang.la")));

    // It now holds the instance channel: a second start hands over to it.
    QLocalSocket probe;
    QVERIFY(LocalSocketHelper::connectToServer(&probe, kInstanceName, 5000));
    probe.abort();
    const Finished second = runToEnd(makeBundle(), QStringList());
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.output.contains(QStringLiteral("connected to tolvo")), qPrintable(second.output));

    capdeck->kill();
    QFile::remove(NoHdpiFlag::userFile());
}

void TestCapdeckProcess::startFolderOfOthers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("done"); // the log line that ends the wait
    QTest::addColumn<bool>("runsOn");

    QTest::newRow("recorder") << QStringList() << "VovizodiApp::init done" << true;
    QTest::newRow("update check") << QStringList{"-update"} << "VOVedoRoroziRiz::_connectToServiceAndData success"
                                  << false;
    QTest::newRow("key display") << QStringList{"-keyboard"} << "main: key-display mode" << true;
}

// Started by its name through PATH from a folder everyone may write into,
// which holds programs and files under the names the program runs and reads:
// none of them runs or counts, and the start works from the bundle.
void TestCapdeckProcess::startFolderOfOthers()
{
    QFETCH(QStringList, args);
    QFETCH(QString, done);
    QFETCH(bool, runsOn);

    Bundle bundle = makeBundle();
    const QString start = CapdeckTest::sharedTestDir(QStringLiteral("start"));
    QVERIFY(!start.isEmpty());
    QVERIFY(QFile::setPermissions(start, QFile::Permissions(0x7777)));
    const QString marks = CapdeckTest::testDir() + QStringLiteral("/planted-runs");
    QDir(marks).removeRecursively();
    QVERIFY(QDir().mkpath(marks));
    // Each planted program notes that it ran.
    for (const QString &name : {"ffprobe", "ffmpeg", "MacOS/ffprobe", "MacOS/ffmpeg", "updater.exe", "capdeck",
                                "MacOS/capdeck", "xdg-open"}) {
        const QString mark = marks + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1Char('_'));
        QVERIFY(CapdeckTest::writeExecutable(start + QLatin1Char('/') + name,
                                             "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n"));
    }
    QVERIFY(writeFile(start + QStringLiteral("/DRXCore.dll"), ""));
    QVERIFY(writeFile(start + QStringLiteral("/enable_debug"), ""));
    QVERIFY(writeFile(start + QStringLiteral("/update.xml"), updateXml("6.6.6")));
    QVERIFY(writeFile(start + QStringLiteral("/lang.la"), "ar_AR"));
    QVERIFY(writeFile(start + QStringLiteral("/translations/rec_en_US.qm"), "planted"));
    QVERIFY(writeFile(start + QStringLiteral("/resources/vovizodi/blue/pindo_black_style.css"), "planted {"));

    // A take of an earlier run waits in the note: the recorder lists it at
    // its start with the length ffprobe finds.
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/save/video";
    const QString take = videos + QStringLiteral("/planted-folder-take.mp4");
    const QString note = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/take.note";
    QVERIFY(QDir().mkpath(videos));
    QVERIFY(CapdeckTest::runFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-c:v",
                                    "libx264", "-pix_fmt", "yuv420p", take}));
    QVERIFY(writeFile(note, QJsonDocument(QJsonArray{take}).toJson(), QFile::ReadOwner | QFile::WriteOwner));

    // The recorder becomes the running instance; the update check reports to one.
    QFile::remove(LocalSocketHelper::socketPath(kInstanceName));
    QLocalServer instance;
    if (!args.isEmpty())
        QVERIFY(LocalSocketHelper::listen(&instance, kInstanceName));
    CapdeckProcess capdeck;
    capdeck.workingDirectory = start;
    // env finds "capdeck" through PATH, as a shell does: argv[0] is the bare name.
    capdeck.program = QStringLiteral("/usr/bin/env");
    QVERIFY(capdeck.start(
        QStringList{QStringLiteral("PATH=") + bundle.contents() + QStringLiteral("/MacOS:/usr/bin:/bin"), QStringLiteral("capdeck")}
        + args));
    QVERIFY2(capdeck.waitForText(done, 60000), qPrintable(capdeck.output));
    if (runsOn)
        QVERIFY(capdeck.isRunning());
    capdeck.kill();
    const QString output = capdeck.output;
    QFile::remove(note);
    QVERIFY2(output.contains(QStringLiteral("set current work dir done ") + QDir(bundle.contents()).absolutePath()),
             qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("6.6.6")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("当前为调试模式")), qPrintable(output));
    if (args.isEmpty()) {
        QVERIFY2(output.contains(QStringLiteral("TakeNote::recover listing the take of an earlier run ") + take),
                 qPrintable(output));
        // The system's ffprobe measured it.
        QVERIFY2(QRegularExpression(QStringLiteral("\"length\", QVariant\\([a-z]+, 2\\)")).match(output).hasMatch(),
                 qPrintable(output));
    }
    QCOMPARE(QDir(marks).entryList(QDir::Files), QStringList());
}

// The launch URL's secrets are read from the arguments, then gone from the
// command line, which every local user can read.
void TestCapdeckProcess::launchTokenLeavesTheCommandLine()
{
    Bundle bundle = makeBundle();
    QFile::remove(LocalSocketHelper::socketPath(kInstanceName));
    const QString url = QStringLiteral("tolvo://login?page=home&loginToken=SECRET-TOKEN-31&lang=jp#access_token=FRAG-9");
    const std::unique_ptr<CapdeckProcess> capdeck = start(bundle, {url});
    QVERIFY2(capdeck->waitForText(QStringLiteral("VovizodiApp::init done"), 60000), qPrintable(capdeck->output));
    const QByteArray cmdline = CapdeckTest::fileBytes(QStringLiteral("/proc/%1/cmdline").arg(capdeck->pid()));
    capdeck->kill();
    const QString output = capdeck->output;
    QVERIFY2(!cmdline.contains("SECRET-TOKEN-31") && !cmdline.contains("FRAG-9"), cmdline.constData());
    // What is no secret stays, and the URL keeps its shape.
    QVERIFY2(cmdline.contains("tolvo://login?page=home&loginToken=" + QByteArray(15, '*') + "&lang=jp#access_token="
                              + QByteArray(6, '*')),
             cmdline.constData());
    // Read before it went: the launch language came through.
    QVERIFY2(output.contains(QStringLiteral("installTranslation language: jp")), qPrintable(output));
}

CAPDECK_TEST_MAIN_CORE(TestCapdeckProcess)
#include "tst_capdeckprocess.moc"
