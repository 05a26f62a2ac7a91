// The bundle's capdeck started as a real process on a private X server with
// a fresh HOME each run: the time from exec to its main window being mapped
// (median and spread of the runs), then, on the first run, its idle CPU over
// a few seconds with the window shown and with its windows unmapped, and its
// memory. Prints one key=value line and a table. It never fails on the
// figures.
#include "testdisplay.h"
#include "testmain.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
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
    printf("bench_coldstart runs=%d exec_to_mapped_median_ms=%.1f exec_to_mapped_spread_ms=%.1f idle_cores_shown=%.3f "
           "idle_cores_unmapped=%.3f rss_shown_mib=%.1f peak_mib=%.1f\n",
           int(mapped.size()), med, spread, first.idleShown, first.idleUnmapped, first.rssShownMiB, first.peakMiB);
    printf("goal: exec to window %.1f ms (<= 1500) %s; idle unmapped %.3f cores (<= 0.1) %s\n", med,
           med >= 0 && med <= 1500 ? "met" : "missed", first.idleUnmapped,
           first.idleUnmapped >= 0 && first.idleUnmapped <= 0.1 ? "met" : "missed");
    return 0;
}
