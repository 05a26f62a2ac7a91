#include "benchprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace CapdeckBench {

double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The name in parentheses may hold spaces: fields count from its end.
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return 0;
    return (f[11].toDouble() + f[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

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

namespace {
QString xdotool(const QStringList &args, const QString &display)
{
    QProcess p;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

qint64 sumOf(const QString &logs, const QString &pattern, bool *found)
{
    qint64 sum = 0;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(logs);
    while (it.hasNext()) {
        sum += it.next().captured(1).toLongLong();
        *found = true;
    }
    return sum;
}
} // namespace

QStringList visibleWindows(qint64 pid, const QString &display)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)},
                   display)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QRect windowGeometry(const QString &window, const QString &display)
{
    QMap<QString, int> v;
    const QString shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, display);
    for (const QString &line : shell.split(QLatin1Char('\n'))) {
        const QStringList kv = line.split(QLatin1Char('='));
        if (kv.size() == 2)
            v.insert(kv.at(0), kv.at(1).toInt());
    }
    return QRect(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")),
                 v.value(QStringLiteral("HEIGHT")));
}

QString windowName(const QString &window, const QString &display)
{
    return xdotool({QStringLiteral("getwindowname"), window}, display).trimmed();
}

FrameCounts engineFrameCounts(const QString &folder)
{
    QString logs;
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile log(it.next());
        if (log.open(QIODevice::ReadOnly))
            logs += QString::fromUtf8(log.readAll());
    }
    FrameCounts counts;
    counts.frames = sumOf(logs, QStringLiteral("Total frames output: (\\d+)"), &counts.found);
    counts.lagged = sumOf(logs, QStringLiteral("lagged frames due to rendering lag/stalls: (\\d+)"), &counts.found);
    counts.skipped = sumOf(logs, QStringLiteral("skipped frames due to encoding lag: (\\d+)/"), &counts.found);
    return counts;
}

double engineTakeSeconds(const QString &folder)
{
    QString newest;
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/logs/")) && QFileInfo(path).fileName() > QFileInfo(newest).fileName())
            newest = path;
    }
    QFile log(newest);
    if (newest.isEmpty() || !log.open(QIODevice::ReadOnly))
        return -1;
    // "HH:MM:SS.mmm: text"
    static const QRegularExpression stamp(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d): "));
    double started = -1, seconds = -1;
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = stamp.match(line);
        if (!m.hasMatch())
            continue;
        const double at = (m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()
            + m.captured(4).toInt() / 1000.0;
        if (line.contains(QLatin1String("OBSStartRecording done"))) {
            started = at;
        } else if (started >= 0 && line.contains(QLatin1String("recordingStopping is"))) {
            seconds = at >= started ? at - started : at + 86400 - started;
            started = -1;
        }
    }
    return seconds;
}

PerfRecording::PerfRecording(const QString &name, qint64 pid) : m_pid(pid)
{
    const QString dir = qEnvironmentVariable("CAPDECK_BENCH_PERF_DIR");
    if (dir.isEmpty())
        return;
    // The whole system, the process's threads picked out when the profile is
    // read: perf, attached to a process or not, does not count the threads
    // the engine starts during a take (a take applies its video settings
    // anew) as the process's.
    m_base = dir + QLatin1Char('/') + name;
    m_perf.setProcessChannelMode(QProcess::ForwardedChannels);
    m_perf.start(QStringLiteral("perf"), {QStringLiteral("record"), QStringLiteral("-a"), QStringLiteral("-g"),
                                          QStringLiteral("-F"), QStringLiteral("499"), QStringLiteral("-o"),
                                          m_base + QStringLiteral(".perf.data")});
    if (!m_perf.waitForStarted(10000))
        fprintf(stderr, "PerfRecording: perf did not start\n");
    noteThreads();
    // perf reads the system's processes before it samples.
    QThread::msleep(300);
}

void PerfRecording::noteThreads()
{
    if (m_base.isEmpty())
        return;
    for (const QString &tid : QDir(QStringLiteral("/proc/%1/task").arg(m_pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!m_tids.contains(tid))
            m_tids << tid;
    }
}

PerfRecording::~PerfRecording()
{
    if (m_perf.state() == QProcess::NotRunning)
        return;
    noteThreads();
    QFile tids(m_base + QStringLiteral(".tids"));
    if (tids.open(QIODevice::WriteOnly))
        tids.write(m_tids.join(QLatin1Char(',')).toLatin1() + '\n');
    ::kill(pid_t(m_perf.processId()), SIGINT);
    if (!m_perf.waitForFinished(60000)) {
        m_perf.kill();
        m_perf.waitForFinished(5000);
    }
}

} // namespace CapdeckBench
