#include "benchprocess.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <unistd.h>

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

} // namespace CapdeckBench
