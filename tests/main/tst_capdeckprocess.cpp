// The capdeck executable as a real process, started from a bundle of the
// test's own (a link to the built executable, its own update and channel
// files), with a local server of the test posing as the running instance.

#include "main/installtranslation.h"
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
#include <QProcess>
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

enum DebugFlag { NoDebugFlag, DebugInStartFolder, DebugBesideExecutable };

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

private:
    // A bundle with the built executable (linked), update.xml, the scrambled
    // channel file and the catalogues, and an empty folder to start in.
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
    // A link keeps its own path as the program path, so the working folder
    // becomes this bundle's Contents, not the build's.
    QFile::link(built + QStringLiteral("/MacOS/capdeck"), bundle.executable());
    QFile::link(built + QStringLiteral("/translations"), bundle.contents() + QStringLiteral("/translations"));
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
    QTest::addColumn<bool>("drxCore");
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
    QTest::newRow("no switch") << QStringList() << int(NoDebugFlag) << false << 0
                               << QStringList{"socket dozedozuvud", "connected to tolvo"} << open;
    QTest::newRow("update") << QStringList{"-update"} << int(NoDebugFlag) << false << 0
                            << QStringList{"start app: update", updateSent} << notNeeded;
    QTest::newRow("update with enable_debug") << QStringList{"-update"} << int(DebugInStartFolder) << false << 0
                                              << QStringList{"当前为调试模式", "connected to tolvo"} << open;
    QTest::newRow("enable_debug beside the executable is not seen")
        << QStringList{"-update"} << int(DebugBesideExecutable) << false << 0
        << QStringList{"start app: update", updateSent} << notNeeded;
    QTest::newRow("debug passes update to splash") << QStringList{"-update", "-SplashScreen"} << int(DebugInStartFolder)
                                                   << false << kRunsOn
                                                   << QStringList{"main: splash-screen mode", splashUp} << splash;
    QTest::newRow("update before splash, any order") << QStringList{"-SplashScreen", "-update"} << int(NoDebugFlag)
                                                     << false << 0 << QStringList{"start app: update", updateSent}
                                                     << notNeeded;
    QTest::newRow("player before splash") << QStringList{"-SplashScreen", "-player"} << int(NoDebugFlag) << false
                                          << kRunsOn << QStringList{"main: player mode"} << none;
    QTest::newRow("player before browser and keyboard") << QStringList{"-keyboard", "-browser", "-player"}
                                                        << int(NoDebugFlag) << false << kRunsOn
                                                        << QStringList{"main: player mode"} << none;
    QTest::newRow("browser before keyboard") << QStringList{"-keyboard", "-browser"} << int(NoDebugFlag) << false
                                             << kRunsOn << QStringList{"main: web-page mode"} << none;
    QTest::newRow("keyboard") << QStringList{"-keyboard"} << int(NoDebugFlag) << false << kRunsOn
                              << QStringList{"socket dozedozuvud", "main: key-display mode"} << none;
    QTest::newRow("tidy with keyboard") << QStringList{"-tidy", "-keyboard"} << int(NoDebugFlag) << false
                                        << kRunsOn << QStringList{"embedded socket pindo", "main: key-display mode"} << none;
    QTest::newRow("browser before keyboard, any order") << QStringList{"-browser", "-keyboard"} << int(NoDebugFlag)
                                                        << false << kRunsOn << QStringList{"main: web-page mode"}
                                                        << none;
    QTest::newRow("player without its arguments") << QStringList{"-player"} << int(NoDebugFlag) << false << kRefused
                                                  << QStringList{"player mode needs"} << none;
    QTest::newRow("ignored spellings") << QStringList{"--update", "-Update", "-update=1", "-browser ", "tidy"}
                                       << int(NoDebugFlag) << false << 0 << QStringList{"connected to tolvo"} << open;
    QTest::newRow("tidy alone: no hand-over, no host") << QStringList{"-tidy"} << int(NoDebugFlag) << false << kRefused
                                                       << QStringList{"host application not reachable"} << none;
    QTest::newRow("DRXCore.dll") << QStringList() << int(NoDebugFlag) << true << kRefused
                                 << QStringList{"DRXCore.dll"} << none;
    QTest::newRow("DRXCore.dll does not stop tidy") << QStringList{"-tidy"} << int(NoDebugFlag) << true << kRefused
                                                    << QStringList{"host application not reachable"} << none;
}

void TestCapdeckProcess::dispatch()
{
    QFETCH(QStringList, args);
    QFETCH(int, debugFlag);
    QFETCH(bool, drxCore);
    QFETCH(int, exitCode);
    QFETCH(QStringList, markers);
    QFETCH(QStringList, handOvers);

    Bundle bundle = makeBundle();
    if (debugFlag == DebugInStartFolder)
        QVERIFY(writeFile(bundle.startFolder() + QStringLiteral("/enable_debug"), ""));
    if (debugFlag == DebugBesideExecutable)
        QVERIFY(writeFile(bundle.contents() + QStringLiteral("/MacOS/enable_debug"), ""));
    if (drxCore)
        QVERIFY(writeFile(bundle.startFolder() + QStringLiteral("/DRXCore.dll"), ""));

    QLocalServer instance;
    QVERIFY(LocalSocketHelper::listen(&instance, kInstanceName));
    if (exitCode == kRunsOn) {
        const std::unique_ptr<CapdeckProcess> capdeck = start(bundle, args);
        QVERIFY2(capdeck->waitForText(markers.last(), 60000), qPrintable(capdeck->output));
        for (const QString &marker : markers)
            QVERIFY2(capdeck->output.contains(marker), qPrintable(marker + QStringLiteral(" not in:\n") + capdeck->output));
        QVERIFY(capdeck->isRunning());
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

void TestCapdeckProcess::becomesTheInstance_data()
{
    QTest::addColumn<QByteArray>("updateFile");   // empty: missing
    QTest::addColumn<QString>("channelFile");     // "scrambled:<channel>", "plain", "missing"
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("noHdpi");

    QTest::newRow("shipped files") << updateXml("2.3.4") << "scrambled:beta" << QStringList() << "2.3.4" << "beta"
                                   << "de_DE" << false;
    QTest::newRow("files missing") << QByteArray() << "missing" << QStringList() << "9.9.9" << "official" << "de_DE" << false;
    QTest::newRow("plain channel file, no_hdpi") << QByteArray("<update/>") << "plain" << QStringList() << ""
                                                 << "official" << "de_DE" << true;
    QTest::newRow("launch language") << updateXml("1.0.0") << "scrambled:official" << QStringList{"tolvo://open?lang=jp"}
                                     << "1.0.0" << "official" << "jp" << false;
}

void TestCapdeckProcess::becomesTheInstance()
{
    QFETCH(QByteArray, updateFile);
    QFETCH(QString, channelFile);
    QFETCH(QStringList, args);
    QFETCH(QString, version);
    QFETCH(QString, channel);
    QFETCH(QString, language);
    QFETCH(bool, noHdpi);

    Bundle bundle = makeBundle();
    // Looked up in Contents, after the start-up has moved there.
    if (noHdpi)
        QVERIFY(writeFile(bundle.contents() + QStringLiteral("/no_hdpi"), ""));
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
    const QString dpiLine = noHdpi ? QStringLiteral("Disable High Dpi Scaling") : QStringLiteral("Enable High Dpi Scaling");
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
}

CAPDECK_TEST_MAIN_CORE(TestCapdeckProcess)
#include "tst_capdeckprocess.moc"
