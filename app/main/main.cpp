// Entry point of the capdeck executable: one executable, several process
// modes, chosen from the command line.

#include "core/api.h"
#include "core/korinfo.h"
#include "core/nohdpiflag.h"
#include "main/bundlefolder.h"
#include "main/installtranslation.h"
#include "main/isetup.h"
#include "main/korshowkeyboardapp.h"
#include "main/runmaingui.h"
#include "main/splashscreen.h"
#include "main/vovedororoziriz.h"
#include "main/vovizodiapp.h"
#include "main/webbrowserapp.h"
#include "services/platformlayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

// Mode switches, compared exactly; an argument sets at most one flag.
struct ModeSwitches
{
    bool update = false;
    bool player = false;
    bool splash = false;
    bool browser = false;
    bool keyboard = false;
};

// The side modes' high-DPI set-up, unless the flag file says no.
void setUpHighDpiUnlessFlagged()
{
    if (NoHdpiFlag::exists()) {
        qInfo().noquote() << "Disable High Dpi Scaling";
        return;
    }
    qInfo().noquote() << "Enable High Dpi Scaling";
    setUpHighDpi();
}

int runUpdateCheck(int &argc, char **argv)
{
    qInfo().noquote() << "start app: update";
    setUpHighDpiUnlessFlagged();
    VOVedoRoroziRiz app(argc, argv);
    installTranslation(&app, QString());
    app.checkUpateInNewProcess();
    return app.exec();
}

int runSplash(int &argc, char **argv)
{
    setUpHighDpiUnlessFlagged();
    QApplication app(argc, argv);
    installTranslation(&app, QString());
    qInfo().noquote() << "main: splash-screen mode";
    // Destroyed before the application object.
    SplashScreen splash(nullptr);
    return app.exec();
}

int runBrowser(int &argc, char **argv)
{
    setUpHighDpiUnlessFlagged();
    // The web engine shares its GL contexts with the widgets' windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    WebBrowserApp app(argc, argv);
    qInfo().noquote() << "main: web-page mode";
    return app.exec();
}

int runPlayer(int &argc, char **argv)
{
    if (argc < 3) {
        qWarning().noquote() << "main skip: the player mode needs two arguments after the program";
        return -1;
    }
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QApplication app(argc, argv);
    installTranslation(&app, QString());
    app.setStyleSheet(VovizodiApp::readStyleSheet());
    // No window: the process stays until it is ended from outside.
    qInfo().noquote() << "main: player mode";
    return app.exec();
}

int runKeyboard(int &argc, char **argv)
{
    KORShowKeyboardApp app(argc, argv);
    if (!app.isListening()) {
        qCritical().noquote() << "main: the key display cannot take its name, exiting";
        return KORShowKeyboardApp::CannotListen;
    }
    qInfo().noquote() << "main: key-display mode";
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Before any password, token or stream key reaches memory, in every mode.
    ProtectProcessMemory();
    // Before anything asks QStandardPaths for a folder.
    QCoreApplication::setOrganizationName(QStringLiteral("capdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("capdeck"));

    ISetup().setup();

    // Chromium, which draws the web pages, refuses to start as root with its
    // sandbox and takes the whole program down at the first page: as root
    // the pages are shown without it, and the log says so.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qWarning().noquote() << "main: running as root, web pages are shown without Chromium's sandbox";
    }

    // Every mode reads its files (translations, style sheet, version files,
    // flag files, libobs's effects) by relative paths: from here on they name
    // the bundle's, never the files of the folder the program was started in.
    BundleFolder::enter();
    KORInfo::refreshBundlePaths();

    // A flag the bundle's owner sets, so it is looked for beside the
    // executable only.
    KORInfo::IS_DEBUG = QFileInfo::exists(BundleFolder::besideExecutable(QStringLiteral("enable_debug")));
    if (KORInfo::IS_DEBUG)
        qInfo().noquote() << "当前为调试模式，一些功能将不能启用，如检测更新弹窗；（enable_debug）";

    ModeSwitches modes;
    KORInfo::IS_TOLVO = false;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("-tidy"))
            KORInfo::IS_TOLVO = true;
        else if (arg == QLatin1String("-update"))
            modes.update = true;
        else if (arg == QLatin1String("-player"))
            modes.player = true;
        else if (arg == QLatin1String("-SplashScreen"))
            modes.splash = true;
        else if (arg == QLatin1String("-browser"))
            modes.browser = true;
        else if (arg == QLatin1String("-keyboard"))
            modes.keyboard = true;
    }

    API::init(KORInfo::IS_TOLVO ? API::TOLVO : API::VOVIZODI);
    KORInfo::SingleAppSeverName = KORInfo::singleAppServerName(KORInfo::IS_TOLVO, false);
    qInfo().noquote() << "main: edition" << (KORInfo::IS_TOLVO ? "embedded" : "standalone") << "socket"
                      << KORInfo::SingleAppSeverName;

    if (modes.update && !KORInfo::IS_DEBUG)
        return runUpdateCheck(argc, argv);
    if (modes.player)
        return runPlayer(argc, argv);
    if (modes.splash)
        return runSplash(argc, argv);
    if (modes.browser)
        return runBrowser(argc, argv);
    if (modes.keyboard)
        return runKeyboard(argc, argv);
    const int result = run_main_gui(argc, argv);
    // Everything of ours is closed and saved once the application object is
    // gone. The libraries' globals are torn down after main returns, and Qt
    // Multimedia's PulseAudio engine there now and then aborts in libpulse's
    // main-loop clean-up, which turned a clean quit into a crash: the process
    // ends here instead (the options file is written at every change).
    std::fflush(nullptr);
    _exit(result);
}
