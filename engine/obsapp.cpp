#include "obsapp.h"

#include "enginelog.h"
#include "obsbasic/obsbasic.h"
#include "platform.h"
#include "privatefiles.h"

#include <obs.h>
#include <obs-nix-platform.h>
#include <util/platform.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <X11/Xlib.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <string>

OBSApp *OBSApp::instance = nullptr;

// --- BasicTimer --------------------------------------------------------------

BasicTimer::~BasicTimer()
{
    stop();
}

void BasicTimer::start(int intervalMs)
{
    timer = new QTimer();
    connect(timer, &QTimer::timeout, this, &BasicTimer::TimerProc);
    timer->start(intervalMs);
}

void BasicTimer::stop()
{
    if (!timer)
        return;
    timer->stop();
    delete timer;
    timer = nullptr;
    blog(LOG_DEBUG, "timer stopped");
}

void BasicTimer::TimerProc()
{
    OBSApp::getInstance()->OnTimer(0);
}

// --- OBSApp ------------------------------------------------------------------

OBSApp *OBSApp::getInstance()
{
    // A function-local static would be destroyed at exit after Qt and libobs
    // are gone; the instance lives until the process ends instead.
    static OBSApp *const app = instance = new OBSApp();
    return app;
}

OBSApp::Call::Call(OBSApp *app_) : app(app_)
{
    std::lock_guard<std::mutex> lock(app->callLock);
    if (!app->IsInitialized())
        return;
    app->callsInside++;
    entered = true;
}

OBSApp::Call::~Call()
{
    if (!entered)
        return;
    std::lock_guard<std::mutex> lock(app->callLock);
    if (--app->callsInside == 0)
        app->callsDone.notify_all();
}

void OBSApp::waitForCalls()
{
    std::unique_lock<std::mutex> lock(callLock);
    callsDone.wait(lock, [this] { return callsInside == 0; });
}

void OBSApp::OnTimer(int)
{
    if (engine)
        engine->OnTimer(0);
}

namespace {
// libobs on X11 needs a display connection before it starts, to the server
// the host's windows are on (the host's own display when it runs Qt on xcb).
// It gets a connection of its own: libobs's OpenGL back end reads and frees
// every pending event of its connection each time it presents a frame, so on
// the host's connection it took the host's input now and then (a click or a
// key that never arrived, more often on a busy machine).
bool setNixPlatform()
{
    QByteArray server;
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display *host = x11->display())
            server = DisplayString(host);
    }
    static Display *own = XOpenDisplay(server.isEmpty() ? nullptr : server.constData());
    if (!own)
        return false;
    obs_set_nix_platform(OBS_NIX_PLATFORM_X11_EGL);
    obs_set_nix_platform_display(own);
    return true;
}

// libobs's stream muxer for addresses other than rtmp reads packets through a
// pipe into its helper program: when that has failed, libobs's next write
// would end the whole process with SIGPIPE instead of reporting the error
// (write then fails with EPIPE). This holds over any handler the host had,
// which could only end the process as well.
void ignoreBrokenPipes()
{
    signal(SIGPIPE, SIG_IGN);
}
} // namespace

int OBSApp::AppStartup()
{
    try {
        return startupSteps();
    } catch (...) {
        blog(LOG_ERROR, "====AppStartup failed====");
        return -1;
    }
}

int OBSApp::startupSteps()
{
    char path[512];

    // libobs refuses a second start; the running engine keeps its log file
    // and everything else.
    if (IsInitialized() || obs_initialized()) {
        blog(LOG_ERROR, "Couldn't create OBS");
        return -1;
    }

    ignoreBrokenPipes();

    char ownRoot[512];
    if (GetConfigPath(ownRoot, sizeof(ownRoot), GetEditionFolder()) <= 0) {
        blog(LOG_ERROR, "Failed to create required user directories");
        return -1;
    }
    for (const char *name : {"basic", "logs", "profiler_data", "plugin_config"}) {
        const std::string prefix = GetPrefix(name);
        if (GetConfigPath(path, sizeof(path), prefix.c_str()) <= 0) {
            blog(LOG_ERROR, "Failed to create required user directories");
            return -1;
        }
        if (!PrivateFiles::makeDirs(path, ownRoot)) {
            blog(LOG_ERROR, "Failed to create directory %s", path);
            blog(LOG_ERROR, "Failed to create required user directories");
            return -1;
        }
    }

    // The name has whole seconds: a start within the same second as the
    // previous one would empty that start's log, so it gets "-1", "-2" ...
    // (the rotation reads only the date and time in front).
    const std::string logName = GenerateTimeDateFilename("txt", false);
    const std::string logStem = GetPrefix("logs") + "/" + logName.substr(0, logName.size() - strlen(".txt"));
    GetConfigPath(path, sizeof(path), (logStem + ".txt").c_str());
    for (int n = 1; n < 1000 && os_file_exists(path); n++)
        GetConfigPath(path, sizeof(path), (logStem + "-" + std::to_string(n) + ".txt").c_str());
    printf("log file:%s\n", path);
    fflush(stdout);

    logFile = PrivateFiles::createFile(path);
    if (logFile) {
        delete_oldest_file("logs");
        SetCurrentLogFile(logFile);
        base_set_log_handler(do_log, logFile);
    } else {
        blog(LOG_ERROR, "Failed to open log file");
    }

    if (crashRptEnable)
        InitCrashRpt();

    blog(LOG_INFO, "====AppStartup====");
    delete_oldest_file("profiler_data");

    // Plugin modules keep their own files in "plugin_config"; without a path
    // they would write into the working directory (the bundle).
    char moduleConfig[512];
    const std::string pluginConfig = GetPrefix("plugin_config");
    const bool haveModuleConfig = GetConfigPath(moduleConfig, sizeof(moduleConfig), pluginConfig.c_str()) > 0;
    if (!setNixPlatform() || !obs_startup("en-US", haveModuleConfig ? moduleConfig : nullptr, nullptr)) {
        blog(LOG_ERROR, "Couldn't create OBS");
        return -1;
    }

    engine = std::make_unique<OBSBasic>();
    if (engine->OBSInit()) {
        timer = std::make_unique<BasicTimer>();
        // A host may start the engine on a thread of its own while it builds
        // its windows: the engine's Qt objects then go to the host's GUI
        // thread, where the windows they watch and the timer's events are.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread()) {
            engine->MoveQtObjectsTo(app->thread());
            timer->moveToThread(app->thread());
            QMetaObject::invokeMethod(
                timer.get(), [t = timer.get()] { t->start(500); }, Qt::QueuedConnection);
        } else {
            timer->start(500);
        }
        started.store(true, std::memory_order_release);
        blog(LOG_INFO, "====AppStartup done====");
        return 0;
    }

    blog(LOG_ERROR, "OBSBasic Init error");
    engine.reset();
    // Set the configuration aside rather than deleting it: the next start
    // builds defaults, and nothing the user chose is lost for good.
    if (GetConfigPath(path, sizeof(path), GetConfigName()) > 0) {
        const std::string backup = std::string(path) + ".bak";
        if (os_file_exists(path) && os_rename(path, backup.c_str()) == 0) {
            PrivateFiles::restrict(backup);
            blog(LOG_DEBUG, "delete ini file done");
        }
    }
    return -1;
}

void OBSApp::AppShutdown()
{
    blog(LOG_INFO, "===AppShutdown===");

    {
        // New calls are refused from here on; calls already inside finish
        // first (a blocking stop is released so it cannot hold us up).
        std::lock_guard<std::mutex> lock(callLock);
        started.store(false, std::memory_order_release);
    }
    if (engine)
        engine->ReleaseStopWaiters();
    waitForCalls();

    timer.reset();
    engine.reset();

    if (logFile) {
        base_set_log_handler(nullptr, nullptr);
        CloseLogFile(logFile);
        logFile = nullptr;
    } else {
        base_set_log_handler(nullptr, nullptr);
    }
    // libobs 29 crashes in obs_shutdown when it is not running.
    if (obs_initialized())
        obs_shutdown();
}

void OBSApp::ConfigCrashRptInfo(const char *key, const char *value)
{
    if (!key || !value)
        return;
    if (strcmp(key, "appName") == 0)
        appName = value;
    else if (strcmp(key, "appVersion") == 0)
        appVersion = value;
    else if (strcmp(key, "crashRptUrl") == 0)
        crashRptUrl = value;
    else if (strcmp(key, "crashRptEnable") == 0)
        crashRptEnable = true;
    else if (strcmp(key, "crashRptDisable") == 0)
        crashRptEnable = false;
    else if (strcmp(key, "appChannel") == 0)
        appChannel = value;
    else if (strcmp(key, "appKey") == 0)
        appKey = value;
    else
        blog(LOG_ERROR, "ConfigCrashRptInfo error key:%s\n", key);
}

// No crash handler is installed on this platform: the settings are only
// recorded in the log.
void OBSApp::InitCrashRpt()
{
    blog(LOG_INFO, "installCrashRpt");
    blog(LOG_INFO, "use appName:%s", (appName + "_x64").c_str());
    blog(LOG_INFO, "use appVersion:%s", appVersion.c_str());
    blog(LOG_INFO, "use url:%s", crashRptUrl.c_str());
}
