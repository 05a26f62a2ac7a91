#pragma once
// What the benchmarks read of a running process (from /proc) and of the
// engine's logs after a take. Shared by the benchmarks of the whole program.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace CapdeckBench {

// CPU seconds of the process so far (all its threads); 0 when it is gone.
double cpuSeconds(qint64 pid);
// A "Vm..." line of /proc/PID/status ("VmRSS", "VmHWM") in MiB; 0 when absent.
double statusMiB(qint64 pid, const QByteArray &key);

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

} // namespace CapdeckBench
