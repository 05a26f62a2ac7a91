#include "media/ffmpeghelper.h"

#include "services/toolprograms.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace {
// How long a killed child may take to be reaped. SIGKILL cannot be refused, so
// this only matters on a machine that is badly overloaded.
constexpr int kReapMs = 30000;
} // namespace

FFmpegHelper::FFmpegHelper(QObject *parent) : QObject(parent) {}

FFmpegHelper::~FFmpegHelper() = default;

QString FFmpegHelper::getFFmpegFilePath()
{
    return ToolPrograms::path(QStringLiteral("ffmpeg"));
}

QString FFmpegHelper::getFFprobeFilePath()
{
    return ToolPrograms::path(QStringLiteral("ffprobe"));
}

QString FFmpegHelper::fileArgument(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QFileInfo(path).absoluteFilePath();
}

void FFmpegHelper::startChild(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments, QIODevice::ReadWrite);
    // ffmpeg reads its standard input for keyboard commands; an open pipe
    // nobody writes to could only ever hold it up.
    process.closeWriteChannel();
}

void FFmpegHelper::stopChild(QProcess &process, const char *caller, int timeoutMs)
{
    if (process.state() == QProcess::NotRunning) {
        if (process.error() == QProcess::FailedToStart)
            qWarning().noquote() << QStringLiteral("FFmpegHelper::%1 cannot start").arg(QLatin1String(caller))
                                 << process.program() << process.errorString();
        return;
    }
    qWarning().noquote() << QStringLiteral("FFmpegHelper::%1 time-out after %2 ms, stopping")
                                .arg(QLatin1String(caller))
                                .arg(timeoutMs)
                         << process.program();
    process.kill();
    process.waitForFinished(kReapMs);
}

QString FFmpegHelper::exec(const QString &program, const QStringList &arguments, int timeoutMs)
{
    m_output.clear();
    QProcess process;
    process.setReadChannel(QProcess::StandardOutput);
    connect(&process, &QProcess::readyReadStandardOutput, this, &FFmpegHelper::onReadData);
    startChild(process, program, arguments);
    process.waitForFinished(timeoutMs);
    stopChild(process, "exec", timeoutMs);
    // Whatever arrived after the last notification (a killed child's tail).
    m_output += process.readAllStandardOutput();
    disconnect(&process, nullptr, this, nullptr);
    return QString::fromUtf8(m_output);
}

void FFmpegHelper::onReadData()
{
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    m_output += process->readAllStandardOutput();
}

void FFmpegHelper::exeCmd(const QString &program, const QStringList &arguments)
{
    qDebug() << "FFmpegHelper::exeCmd" << program << arguments;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    startChild(process, program, arguments);
    process.waitForFinished(-1);
    stopChild(process, "exeCmd", -1);
}

bool FFmpegHelper::runConversion(const QStringList &arguments, int timeoutMs, const char *caller)
{
    QProcess process;
    // Nothing reads ffmpeg's progress lines; they are dropped rather than
    // gathered in memory for the whole run.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    startChild(process, getFFmpegFilePath(), arguments);
    const bool ended = process.waitForFinished(timeoutMs);
    stopChild(process, caller, timeoutMs);
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
