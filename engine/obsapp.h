#pragma once
// The engine library's one process-wide object: owns the engine object, the
// log file, the display-watch timer and the crash-report settings. Created on
// first use of any exported function and never destroyed (it must outlive Qt
// and libobs at process exit).

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

class OBSBasic;
class QTimer;

class BasicTimer : public QObject
{
    Q_OBJECT
public:
    ~BasicTimer() override;
    void start(int intervalMs);
    void stop();

public Q_SLOTS:
    void TimerProc();

private:
    QTimer *timer = nullptr;
};

class OBSApp
{
public:
    static OBSApp *getInstance();

    int AppStartup();
    void AppShutdown();
    bool IsInitialized() const { return started.load(std::memory_order_acquire); }
    OBSBasic *getMain() const { return engine.get(); }
    void OnTimer(int);

    void ConfigCrashRptInfo(const char *key, const char *value);
    void InitCrashRpt();

    const char *GetRenderModule() const;
    const char *InputAudioSource() const;
    const char *OutputAudioSource() const;

    // Every guarded export holds a Call while it is inside the engine, so
    // shut-down can wait for calls already running before it deletes the
    // engine object. A Call taken while not started is empty.
    class Call
    {
    public:
        explicit Call(OBSApp *app);
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;
        explicit operator bool() const { return entered; }
        OBSBasic *main() const { return app->getMain(); }

    private:
        OBSApp *app;
        bool entered = false;
    };

private:
    OBSApp() = default;
    int startupSteps();
    void waitForCalls();

    static OBSApp *instance;

    std::unique_ptr<OBSBasic> engine;
    FILE *logFile = nullptr;
    std::unique_ptr<BasicTimer> timer;
    std::atomic<bool> started{false};

    std::mutex callLock;
    std::condition_variable callsDone;
    int callsInside = 0; // guarded by callLock

    std::string appName = "vovizodi";
    std::string appVersion = "1.0.0";
    std::string crashRptUrl = "http://127.0.0.1/crashrpt.php";
    std::string appKey;
    std::string appChannel = "official";
    bool crashRptEnable = false;
};
