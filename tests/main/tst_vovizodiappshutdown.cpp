// The application object's tray icon and menus as object state (a bare Xvfb
// has no tray), the order of the close sequence, and the forced exit and the
// restart in child runs of this executable.

#include "testmain.h"
#include "testpaths.h"
#include "testdisplay.h"

#include "../recording/fakeengine.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "main/vovizodiapp.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "services/localsockethelper.h"
#include "widgets/macautoruntipdialog.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

VovizodiApp *vApp()
{
    return VovizodiApp::current();
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

int trayType()
{
    return vApp()->systemTrayIcon()->property("trayIconType").toInt();
}

} // namespace

class TestVovizodiAppShutdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trayMenusAndIcons();
    void embeddedHasNoTray();
    void trayHostShowsTheIcon();
    void exitsInChild_data();
    void exitsInChild();
    void restartStartsAgain();
    void exitKeepsTheRecording_data();
    void exitKeepsTheRecording();
    // Last: it closes this process's application object.
    void closeSequenceOrder();
    void autoRunTipOnFirstQuitOnly();
};

void TestVovizodiAppShutdown::initTestCase()
{
    QVERIFY(vApp());
    KORInfo::IS_TOLVO = false;
    KORInfo::SingleAppSeverName = QStringLiteral("dozedozuvud");
    QVERIFY(vApp()->listen());
    vApp()->createActions();
    vApp()->createTrayIcon();
    vApp()->createMainTray(false);
}

void TestVovizodiAppShutdown::trayMenusAndIcons()
{
    VovizodiApp *app = vApp();
    QVERIFY(app->systemTrayIcon());
    QVERIFY(app->systemTrayIcon()->isVisible());
    QCOMPARE(app->systemTrayIcon()->contextMenu(), app->trayMenu());
    QCOMPARE(actionTexts(app->trayMenu()), (QStringList{"开始录制", "打开面板", "设置", "退出拓沃"}));
    QVERIFY(!app->trayTutorialAction()->isVisible());
    QVERIFY(!app->trayMenu()->actions().contains(app->trayTutorialAction()));
    QCOMPARE(app->systemTrayIcon()->toolTip(), KORInfo::DISPLAY_APPNAME);
    QCOMPARE(trayType(), int(VovizodiApp::NormalIcon));

    // The first activation, of any kind, gives the second texts; later ones keep them.
    app->trayIconActivated(QSystemTrayIcon::Context);
    QCOMPARE(actionTexts(app->trayMenu()), (QStringList{"开始录制", "主界面", "设置", "退出"}));
    app->trayOpenAction()->setText(QStringLiteral("changed"));
    app->trayIconActivated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(app->trayOpenAction()->text(), QStringLiteral("changed"));
    app->trayOpenAction()->setText(QStringLiteral("主界面"));

    // Icons by type, and the flash alternating normal, recording, normal.
    app->setRecordingTrayIcon();
    QCOMPARE(trayType(), int(VovizodiApp::RecordingIcon));
    app->setTrayIcon(VovizodiApp::PausedIcon);
    QCOMPARE(trayType(), int(VovizodiApp::PausedIcon));
    QCOMPARE(VovizodiApp::trayIconFile(VovizodiApp::PausedIcon), QStringLiteral("./resources/logo/logo_pause.png"));
    QCOMPARE(VovizodiApp::trayIconFile(VovizodiApp::RecordingIcon),
             QStringLiteral("./resources/logo/logo_recording.png"));
    QCOMPARE(VovizodiApp::trayIconFile(VovizodiApp::TrayIconType(7)), QStringLiteral("./resources/logo/logo.png"));
    QList<int> flashes;
    for (int i = 0; i < 3; ++i) {
        app->onFlashTrayIcon();
        flashes << trayType();
    }
    QCOMPARE(flashes, (QList<int>{VovizodiApp::NormalIcon, VovizodiApp::RecordingIcon, VovizodiApp::NormalIcon}));

    // The record action's text does not move before the main window exists.
    GlobalSignal::g->setRecording(true);
    emit GlobalSignal::g->RecordStartSignal();
    GlobalSignal::g->setRecording(false);
    QCOMPARE(app->trayRecordAction()->text(), QStringLiteral("开始录制"));

    // Without settings: three entries.
    app->createMainTray(true);
    QCOMPARE(actionTexts(app->trayMenu()), (QStringList{"开始录制", "主界面", "退出"}));
    app->createMainTray(false);
}

void TestVovizodiAppShutdown::embeddedHasNoTray()
{
    KORInfo::IS_TOLVO = true;
    QMenu *menu = vApp()->trayMenu();
    vApp()->createMainTray(true);
    vApp()->setRecordingTrayIcon();
    KORInfo::IS_TOLVO = false;
    QCOMPARE(vApp()->trayMenu(), menu);
    QCOMPARE(trayType(), int(VovizodiApp::NormalIcon));
}

void TestVovizodiAppShutdown::trayHostShowsTheIcon()
{
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty())
        QSKIP("trayer is not installed (Debian package trayer)");
    // A display of its own: one tray host per screen, and none on the shared one.
    CapdeckTest::TestDisplay display;
    QVERIFY(display.isRunning());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(trayer, {});
    QVERIFY(host.waitForStarted(30000));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), QStringLiteral("tray")});
    const bool finished = child.waitForFinished(90000);
    const QString output = QString::fromUtf8(child.readAll());
    host.kill();
    host.waitForFinished(10000);
    QVERIFY2(finished, qPrintable(output));
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("TRAY ICON EMBEDDED")), qPrintable(output));
}

void TestVovizodiAppShutdown::exitsInChild_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("notLogged");
    // The forced exit: no close sequence, the process ends with 0.
    QTest::newRow("forced exit") << "forced" << 0 << "VovizodiApp::fourceExipApp" << "VovizodiApp::closeApp";
    // Embedded: only the host is told; the process runs on until the
    // child's own 3 s guard ends it with 5.
    QTest::newRow("forced exit, embedded") << "forced-embedded" << 5 << "" << "VovizodiApp::fourceExipApp";
    // The close sequence ends the process about a second later with 0.
    QTest::newRow("close") << "close" << 0 << "VovizodiApp::closeApp quit in 1000 ms" << "fourceExipApp";
}

void TestVovizodiAppShutdown::exitsInChild()
{
    QFETCH(QString, mode);
    QFETCH(int, exitCode);
    QFETCH(QString, logged);
    QFETCH(QString, notLogged);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), mode});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == exitCode, qPrintable(output));
    if (!logged.isEmpty())
        QVERIFY2(output.contains(logged), qPrintable(output));
    QVERIFY2(!output.contains(notLogged), qPrintable(output));
    QVERIFY(timer.elapsed() >= 900);
}

// The start-at-login offer comes at the first quit of an installation only,
// before anything else of the close sequence.
void TestVovizodiAppShutdown::autoRunTipOnFirstQuitOnly()
{
    {
        QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
        ini.remove(QStringLiteral("firstTipAutoRun"));
    }
    for (int run = 0; run < 2; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), QStringLiteral("close-tip")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("VovizodiApp::closeApp quit in 1000 ms")), qPrintable(output));
        QCOMPARE(output.contains(QLatin1String("AUTORUN TIP SHOWN")), run == 0);
        if (run == 0)
            QVERIFY2(output.indexOf(QLatin1String("AUTORUN TIP SHOWN"))
                         < output.indexOf(QLatin1String("VovizodiApp::closeApp quit in 1000 ms")),
                     qPrintable(output));
        QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("firstTipAutoRun")).toBool(), false);
    }
}

void TestVovizodiAppShutdown::restartStartsAgain()
{
    QTemporaryDir dir(CapdeckTest::testDir() + QStringLiteral("/restart-XXXXXX"));
    QVERIFY(dir.isValid());
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Started from a launch URL: that was the first run's request (its
    // secrets hidden in the arguments by now), not the second's.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-child-restart"), dir.path(), QStringLiteral("Tolvo://login?token=abc&lang=en")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("VovizodiApp::startAgainIfRequested started again")), qPrintable(output));
    // The second run is detached; it leaves its mark when it has started.
    const QString mark = dir.filePath(QStringLiteral("restarted"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark) && QFileInfo(mark).size() > 0, 60000);
    QFile arguments(mark);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(arguments.readAll()), QStringLiteral("-child-restart\n") + dir.path());
}

void TestVovizodiAppShutdown::exitKeepsTheRecording_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("close sequence") << "close";
    QTest::newRow("forced exit") << "forced";
}

void TestVovizodiAppShutdown::exitKeepsTheRecording()
{
    QFETCH(QString, mode);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-child"), mode, QStringLiteral("recording")});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
    QStringList calls;
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("ENGINE CALL ")))
            calls << line.mid(12);
    const auto indexOf = [&calls](const QString &prefix) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    const int started = indexOf(QStringLiteral("obs_tolvo_start_recording"));
    const int stopped = indexOf(QStringLiteral("obs_tolvo_stop_recording"));
    const int shutDown = indexOf(QStringLiteral("obs_tolvo_shutdown"));
    QVERIFY2(started >= 0 && stopped > started, qPrintable(calls.join(QLatin1Char(' '))));
    QVERIFY2(shutDown > stopped, qPrintable(calls.join(QLatin1Char(' '))));
    // Stopped and kept, not cancelled.
    QVERIFY2(output.contains(QStringLiteral("RECORDING STOPPED")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("RECORDING CANCELLED")), qPrintable(output));
}

void TestVovizodiAppShutdown::closeSequenceOrder()
{
    VovizodiApp *app = vApp();
    const QString socketPath = LocalSocketHelper::socketPath(KORInfo::SingleAppSeverName);
    QVERIFY(QFile::exists(socketPath));
    QVERIFY(!ModelLocator::Get()->isExiting);

    bool exitingSeen = false;
    bool exitingFlagAtSignal = false;
    bool trayVisibleAtSignal = false;
    bool channelOpenAtSignal = false;
    int exitingCount = 0;
    connect(GlobalSignal::g, &GlobalSignal::exitingApp, this, [&]() {
        exitingSeen = true;
        ++exitingCount;
        exitingFlagAtSignal = ModelLocator::Get()->isExiting;
        trayVisibleAtSignal = app->systemTrayIcon()->isVisible();
        channelOpenAtSignal = QFile::exists(socketPath);
    });

    app->closeApp();
    QVERIFY(exitingSeen);
    QVERIFY(exitingFlagAtSignal);
    QVERIFY(trayVisibleAtSignal);
    QVERIFY(channelOpenAtSignal);
    QVERIFY(!app->systemTrayIcon()->isVisible());
    QVERIFY(!QFile::exists(socketPath));

    // A second request within the closing second changes nothing.
    app->closeApp();
    QCOMPARE(exitingCount, 1);

}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    const QStringList args = [&]() {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() >= 3 && args.at(1) == QLatin1String("-child")) {
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
        const QString mode = args.at(2);
        const bool recording = args.size() >= 4 && args.at(3) == QLatin1String("recording");
        VovizodiApp app(argc, argv);
        if (mode == QLatin1String("tray")) {
            // The tray host may still be starting; its icon area then shows up.
            QDeadlineTimer available(60000);
            while (!QSystemTrayIcon::isSystemTrayAvailable() && !available.hasExpired())
                QTest::qWait(100);
            if (!QSystemTrayIcon::isSystemTrayAvailable())
                return 6;
            KORInfo::IS_TOLVO = false;
            app.createActions();
            app.createTrayIcon();
            app.createMainTray(false);
            QDeadlineTimer embedded(60000);
            while (!app.systemTrayIcon()->geometry().isValid() && !embedded.hasExpired())
                QTest::qWait(100);
            const QRect geometry = app.systemTrayIcon()->geometry();
            if (!geometry.isValid() || !app.systemTrayIcon()->isVisible())
                return 7;
            printf("TRAY ICON EMBEDDED %dx%d\n", geometry.width(), geometry.height());
            fflush(stdout);
            return 0;
        }
        KORInfo::IS_TOLVO = mode == QLatin1String("forced-embedded");
        if (!KORInfo::IS_TOLVO)
            app.listen();
        if (mode == QLatin1String("close-tip")) {
            // Answers the start-at-login offer, should it come.
            auto *answer = new QTimer(&app);
            QObject::connect(answer, &QTimer::timeout, [] {
                auto *tip = qobject_cast<MacAutoRunTipDialog *>(QApplication::activeModalWidget());
                if (!tip)
                    return;
                printf("AUTORUN TIP SHOWN\n");
                fflush(stdout);
                tip->close();
            });
            answer->start(50);
        }
        auto exitNow = [&app, mode]() {
            if (mode == QLatin1String("close") || mode == QLatin1String("close-tip"))
                app.closeApp();
            else
                app.fourceExipApp();
        };
        if (!recording) {
            QTimer::singleShot(0, &app, exitNow);
            QTimer::singleShot(3000, &app, []() { QCoreApplication::exit(5); });
            return app.exec();
        }
        // A recording on the stand-in engine runs when the exit comes.
        FakeEngine fake;
        if (!fake.isLoaded())
            return 3;
        fake.setWritesFile(true);
        KORInfo::USER_VIDEO_PATH = CapdeckTest::testDir() + QStringLiteral("/save/video");
        RecordPreview preview;
        preview.controller()->setDiskSpaceFunction([](const QString &) { return 100.0; });
        QObject::connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, []() { printf("RECORDING STOPPED\n"); });
        QObject::connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, []() { printf("RECORDING CANCELLED\n"); });
        fake.clearCalls();
        preview.start();
        if (!GlobalSignal::g->isRecording())
            return 4;
        QTimer::singleShot(1500, &app, exitNow);
        QTimer::singleShot(60000, &app, []() { QCoreApplication::exit(5); });
        const int result = app.exec();
        for (const QString &call : fake.calls())
            printf("ENGINE CALL %s\n", qPrintable(call));
        fflush(stdout);
        return result;
    }
    if (args.size() >= 3 && args.at(1) == QLatin1String("-child-restart")) {
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
        const QString dir = args.at(2);
        if (QFile::exists(dir + QStringLiteral("/started"))) {
            QFile mark(dir + QStringLiteral("/restarted"));
            return mark.open(QIODevice::WriteOnly) && mark.write(args.mid(1).join(QLatin1Char('\n')).toUtf8()) > 0
                       ? 0
                       : 1;
        }
        QFile started(dir + QStringLiteral("/started"));
        if (!started.open(QIODevice::WriteOnly))
            return 1;
        started.close();
        VovizodiApp app(argc, argv);
        KORInfo::IS_TOLVO = false;
        app.listen();
        QTimer::singleShot(0, GlobalSignal::g, &GlobalSignal::restartNow);
        QObject::connect(GlobalSignal::g, &GlobalSignal::restartNow, &app, &VovizodiApp::onRestartNow);
        const int result = app.exec();
        return app.startAgainIfRequested() ? result : 2;
    }
    VovizodiApp app(argc, argv);
    TestVovizodiAppShutdown tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vovizodiappshutdown.moc"
