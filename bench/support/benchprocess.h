#pragma once
// What the benchmarks read of a running process (from /proc) and of the
// engine's logs after a take. Shared by the benchmarks of the whole program.

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace CapdeckBench {

// CPU seconds of the process so far (all its threads); 0 when it is gone.
double cpuSeconds(qint64 pid);
// A "Vm..." line of /proc/PID/status ("VmRSS", "VmHWM") in MiB; 0 when absent.
double statusMiB(qint64 pid, const QByteArray &key);

// The process's mapped (viewable) top-level windows by _NET_WM_PID, and a
// window's geometry, through xdotool on `display` (this process's own when
// empty).
QStringList visibleWindows(qint64 pid, const QString &display = QString());
QRect windowGeometry(const QString &window, const QString &display = QString());
QString windowName(const QString &window, const QString &display = QString());

// libobs's counts of the outputs it stopped, summed over every engine log
// (*.txt) under a folder; libobs writes them at each output's stop.
struct FrameCounts
{
    qint64 frames = 0;  // "Total frames output"
    qint64 lagged = 0;  // rendering lag or stalls
    qint64 skipped = 0; // encoding lag
    bool found = false; // some log had the counts
};
FrameCounts engineFrameCounts(const QString &folder);
// The recorded time of the last take in the newest engine log under a
// folder, in seconds: from libobs reporting the recording output started to
// the stop being asked for (the file should last as long); -1 when that log
// does not hold both.
double engineTakeSeconds(const QString &folder);

// A perf profile (call graphs) over a take, when the environment's
// CAPDECK_BENCH_PERF_DIR names a folder: the whole system in NAME.perf.data,
// the process's threads in NAME.tids (bench/profile reads them). Nothing
// otherwise.
class PerfRecording
{
public:
    PerfRecording(const QString &name, qint64 pid);
    // Notes the process's threads now (those a take starts end with it).
    void noteThreads();
    // Ends the recording and waits for perf to write its file.
    ~PerfRecording();
    PerfRecording(const PerfRecording &) = delete;
    PerfRecording &operator=(const PerfRecording &) = delete;

private:
    QProcess m_perf;
    qint64 m_pid = 0;
    QString m_base;
    QStringList m_tids;
};

} // namespace CapdeckBench
