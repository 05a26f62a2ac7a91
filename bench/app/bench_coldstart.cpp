// The bundle's capdeck started as a real process on a private X server with
// a fresh HOME each run: the time from exec to its main window being mapped
// (median and spread of the runs), then, on the first run, its idle CPU over
// a few seconds with the window shown and with its windows unmapped (what a
// hide, a minimise or the tray leaves), and its memory. Then takes through
// the record button: click to the recording's start, its CPU and peak
// memory, stop click to the item in the library. Prints one key=value line
// and a table. It never fails on the figures.
#include "testdisplay.h"
#include "testmain.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <signal.h>

namespace {
constexpr int kRuns = 5;
constexpr int kMapLimitMs = 60000;
constexpr int kSettleMs = 3000;
constexpr int kIdleMs = 5000;
constexpr int kTakes = 3;
constexpr double kCountdownMs = 3000;
constexpr int kTakeMs = 4000;
constexpr int kLogLimitMs = 120000;

// CPU seconds of the process (all its threads).
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return 0;
    return (f[11].toDouble() + f[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// A "Vm..." line of /proc/PID/status in MiB.
double statusMiB(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The process's mapped (viewable) top-level windows, by _NET_WM_PID.
QStringList visibleWindows(const QString &display, qint64 pid)
{
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(pid)});
    if (!xdotool.waitForFinished(5000))
        return {};
    return QString::fromLatin1(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double idleCpu(qint64 pid, int ms)
{
    const double before = cpuSeconds(pid);
    QThread::msleep(ulong(ms));
    return (cpuSeconds(pid) - before) / (double(ms) / 1000.0);
}

QProcessEnvironment appEnvironment(const QString &display, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

void xdotool(const QString &display, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
}

// The program's log (stderr, forced) read as it comes; times are those at
// which this process saw each pattern first.
class AppLog
{
public:
    explicit AppLog(QProcess &app) : app(app) {}
    // Milliseconds on clock when pattern was seen (waits for it); -1 if never.
    double waitFor(const QRegularExpression &pattern, const QElapsedTimer &clock, int limitMs = kLogLimitMs)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            text += QString::fromUtf8(app.readAll());
            const QRegularExpressionMatch m = pattern.match(text, from);
            if (m.hasMatch()) {
                from = int(m.capturedEnd());
                return double(clock.nsecsElapsed()) / 1e6;
            }
            if (waited.elapsed() > limitMs || app.state() != QProcess::Running)
                return -1;
            app.waitForReadyRead(5);
        }
    }

private:
    QProcess &app;
    QString text;
    int from = 0;
};

// Milliseconds of the day of an engine log line ("HH:MM:SS.mmm: ...").
double logLineMs(const QString &line)
{
    static const QRegularExpression stamp(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)"));
    const QRegularExpressionMatch m = stamp.match(line);
    if (!m.hasMatch())
        return -1;
    return ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 1000.0 +
           m.captured(4).toInt();
}

// From the engine's own log: for each take, the time from the program
// handing it the file path (just before its start call) to libobs reporting
// the output started.
QList<double> engineStartTimes(const QString &home)
{
    QList<double> times;
    const QString dir = home + QStringLiteral("/.config/tolvo-recorder/logs/");
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return times;
    QFile file(dir + files.last());
    if (!file.open(QIODevice::ReadOnly))
        return times;
    double asked = -1;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("SetString OutPath:"))) {
            asked = logLineMs(line);
        } else if (asked >= 0 && line.contains(QLatin1String("OBSStartRecording done"))) {
            const double at = logLineMs(line);
            times << (at >= asked ? at - asked : at + 86400000.0 - asked);
            asked = -1;
        }
    }
    return times;
}

struct Take
{
    double clickToStartMs = -1;  // record click to the program starting the engine (countdown in it)
    double engineStartMs = -1;   // the engine's start call to libobs's output started
    double stopToLibraryMs = -1; // stop click to the item added to the library
    double cores = -1;           // CPU while recording
    double peakMiB = -1;         // largest resident size while recording
};

// Takes of kTakeMs each through the record button of one program; the
// first take also has the countdown's time in it when that option is on.
QList<Take> takes(const QString &display, const QString &home, double *idleAfterMiB)
{
    QList<Take> result;
    QDir().mkpath(home);
    QProcessEnvironment env = appEnvironment(display, home);
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(home);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
    if (!app.waitForStarted(10000))
        return result;
    const qint64 pid = app.processId();
    AppLog log(app);
    QElapsedTimer clock;
    clock.start();
    if (log.waitFor(QRegularExpression(QStringLiteral("VovizodiApp::init done")), clock) < 0)
        return result;
    QStringList windows;
    while (windows.isEmpty() && clock.elapsed() < kMapLimitMs) {
        windows = visibleWindows(display, pid);
        QThread::msleep(50);
    }
    QThread::msleep(kSettleMs);
    // The main window: the largest visible one; its record button fills the
    // right end of the 60-pixel foot bar, 202 wide.
    QRect main;
    for (const QString &w : visibleWindows(display, pid)) {
        QProcess geometry;
        QProcessEnvironment genv = QProcessEnvironment::systemEnvironment();
        genv.insert(QStringLiteral("DISPLAY"), display);
        geometry.setProcessEnvironment(genv);
        geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), w});
        geometry.waitForFinished(5000);
        QMap<QString, int> v;
        for (const QString &line : QString::fromLatin1(geometry.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList kv = line.split(QLatin1Char('='));
            if (kv.size() == 2)
                v.insert(kv.at(0), kv.at(1).toInt());
        }
        const QRect r(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")),
                      v.value(QStringLiteral("HEIGHT")));
        if (r.width() * r.height() > main.width() * main.height())
            main = r;
    }
    if (main.isEmpty())
        return result;
    const QPoint button(main.right() - 101, main.bottom() - 30);
    xdotool(display, {QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y())});
    QThread::msleep(300);
    for (int i = 0; i < kTakes; ++i) {
        Take take;
        const double click = double(clock.nsecsElapsed()) / 1e6;
        xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
        const double started = log.waitFor(QRegularExpression(QStringLiteral("OBSVovizodi::start (\\S+)")), clock);
        if (started < 0)
            break;
        take.clickToStartMs = started - click;
        const double cpuBefore = cpuSeconds(pid);
        QElapsedTimer during;
        during.start();
        double peak = 0;
        while (during.elapsed() < kTakeMs) {
            peak = std::max(peak, statusMiB(pid, "VmRSS"));
            QThread::msleep(50);
        }
        take.cores = (cpuSeconds(pid) - cpuBefore) / (double(during.nsecsElapsed()) / 1e9);
        take.peakMiB = peak;
        const double stop = double(clock.nsecsElapsed()) / 1e6;
        xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
        const double added = log.waitFor(QRegularExpression(QStringLiteral("DataCenter::_addRecordVideo")), clock);
        if (added < 0)
            break;
        take.stopToLibraryMs = added - stop;
        result << take;
        // The file list page comes up after a take: back to the recorder
        // through the same place is not certain, so later takes start from
        // the button again only after the page has settled.
        QThread::msleep(kSettleMs);
    }
    if (idleAfterMiB)
        *idleAfterMiB = statusMiB(pid, "VmRSS");
    const QList<double> engineTimes = engineStartTimes(home);
    for (int i = 0; i < result.size() && i < engineTimes.size(); ++i)
        result[i].engineStartMs = engineTimes.at(i);
    ::kill(pid_t(pid), SIGTERM);
    if (!app.waitForFinished(15000)) {
        app.kill();
        app.waitForFinished(5000);
    }
    return result;
}

struct Run
{
    double mappedMs = -1;
    double idleShown = -1;
    double idleUnmapped = -1;
    double rssShownMiB = -1;
    double peakMiB = -1;
};

Run runOnce(const QString &display, const QString &home, bool idle)
{
    Run run;
    QDir().mkpath(home);
    const QProcessEnvironment env = appEnvironment(display, home);
    QProcess app;
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(home);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(home + QStringLiteral("/capdeck.err"));
    QElapsedTimer clock;
    clock.start();
    app.start(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"), {});
    if (!app.waitForStarted(10000))
        return run;
    const qint64 pid = app.processId();
    QStringList windows;
    while (clock.elapsed() < kMapLimitMs && app.state() == QProcess::Running) {
        windows = visibleWindows(display, pid);
        if (!windows.isEmpty())
            break;
        QThread::msleep(10);
    }
    if (!windows.isEmpty())
        run.mappedMs = double(clock.nsecsElapsed()) / 1e6;
    if (idle && !windows.isEmpty()) {
        QThread::msleep(kSettleMs);
        run.idleShown = idleCpu(pid, kIdleMs);
        run.rssShownMiB = statusMiB(pid, "VmRSS");
        // No window manager here to minimise to: the windows are unmapped,
        // which is what the application sees of a hide or a minimise.
        for (const QString &window : visibleWindows(display, pid)) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(env);
            xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowunmap"), window});
            xdotool.waitForFinished(5000);
        }
        // The engine parks its canvas about a second after nobody looks.
        QThread::msleep(kSettleMs);
        run.idleUnmapped = idleCpu(pid, kIdleMs);
    }
    run.peakMiB = statusMiB(pid, "VmHWM");
    ::kill(pid_t(pid), SIGTERM);
    if (!app.waitForFinished(15000)) {
        app.kill();
        app.waitForFinished(5000);
    }
    return run;
}

double median(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    QCoreApplication app(argc, argv);
    if (!QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/MacOS/capdeck"))) {
        fprintf(stderr, "bench_coldstart: capdeck is not built\n");
        return 1;
    }
    CapdeckTest::TestDisplay display(QStringLiteral("1920x1080x24"));
    QTemporaryDir dir;
    if (!display.isRunning() || !dir.isValid()) {
        fprintf(stderr, "bench_coldstart: no Xvfb or no temporary folder\n");
        return 1;
    }
    QList<double> mapped;
    Run first;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = runOnce(display.name(), dir.filePath(QStringLiteral("home-%1").arg(i)), i == 0);
        if (i == 0)
            first = run;
        if (run.mappedMs >= 0)
            mapped << run.mappedMs;
        printf("run %d: exec to window mapped %.1f ms\n", i + 1, run.mappedMs);
    }
    double idleAfterMiB = -1;
    const QList<Take> done = takes(display.name(), dir.filePath(QStringLiteral("home-takes")), &idleAfterMiB);
    QList<double> toStart, engineStart, toLibrary, cores;
    double recordingPeak = -1;
    for (int i = 0; i < done.size(); ++i) {
        const Take &t = done.at(i);
        printf("take %d: click to start %.1f ms, engine start to recording %.1f ms, stop to library %.1f ms, "
               "%.3f cores, peak %.1f MiB\n",
               i + 1, t.clickToStartMs, t.engineStartMs, t.stopToLibraryMs, t.cores, t.peakMiB);
        toStart << t.clickToStartMs;
        engineStart << t.engineStartMs;
        toLibrary << t.stopToLibraryMs;
        cores << t.cores;
        recordingPeak = std::max(recordingPeak, t.peakMiB);
    }
    // The click's own latency: the countdown (the program's default, 3 s,
    // a wait the user asked for) taken out, the engine's start put in.
    const double clickToRecording = toStart.isEmpty() || engineStart.isEmpty()
                                        ? -1
                                        : median(toStart) - kCountdownMs + median(engineStart);
    const double med = median(mapped);
    const double spread = mapped.isEmpty() ? -1
                                           : *std::max_element(mapped.begin(), mapped.end())
            - *std::min_element(mapped.begin(), mapped.end());
    printf("%-32s %10s\n", "figure", "value");
    printf("%-32s %10.1f\n", "exec_to_mapped_median_ms", med);
    printf("%-32s %10.1f\n", "exec_to_mapped_spread_ms", spread);
    printf("%-32s %10.3f\n", "idle_cores_shown", first.idleShown);
    printf("%-32s %10.3f\n", "idle_cores_unmapped", first.idleUnmapped);
    printf("%-32s %10.1f\n", "rss_shown_mib", first.rssShownMiB);
    printf("%-32s %10.1f\n", "peak_mib", first.peakMiB);
    printf("%-32s %10.1f\n", "click_to_start_median_ms", median(toStart));
    printf("%-32s %10.1f\n", "engine_start_median_ms", median(engineStart));
    printf("%-32s %10.1f\n", "click_to_recording_ms", clickToRecording);
    printf("%-32s %10.1f\n", "stop_to_library_median_ms", median(toLibrary));
    printf("%-32s %10.3f\n", "recording_cores_median", median(cores));
    printf("%-32s %10.1f\n", "recording_peak_rss_mib", recordingPeak);
    printf("%-32s %10.1f\n", "rss_after_takes_mib", idleAfterMiB);
    printf("bench_coldstart runs=%d exec_to_mapped_median_ms=%.1f exec_to_mapped_spread_ms=%.1f idle_cores_shown=%.3f "
           "idle_cores_unmapped=%.3f rss_shown_mib=%.1f peak_mib=%.1f takes=%d click_to_start_median_ms=%.1f "
           "engine_start_median_ms=%.1f click_to_recording_ms=%.1f stop_to_library_median_ms=%.1f recording_cores_median=%.3f recording_peak_rss_mib=%.1f "
           "rss_after_takes_mib=%.1f\n",
           int(mapped.size()), med, spread, first.idleShown, first.idleUnmapped, first.rssShownMiB, first.peakMiB,
           int(done.size()), median(toStart), median(engineStart), clickToRecording, median(toLibrary), median(cores), recordingPeak, idleAfterMiB);
    printf("goal: exec to window %.1f ms (<= 1500) %s; idle unmapped %.3f cores (<= 0.1) %s\n", med,
           med >= 0 && med <= 1500 ? "met" : "missed", first.idleUnmapped,
           first.idleUnmapped >= 0 && first.idleUnmapped <= 0.1 ? "met" : "missed");
    printf("goal: click to recording, countdown excluded, %.1f ms (<= 300) %s\n", clickToRecording,
           clickToRecording >= 0 && clickToRecording <= 300 ? "met" : "missed");
    return 0;
}
