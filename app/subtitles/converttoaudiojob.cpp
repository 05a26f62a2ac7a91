#include "subtitles/converttoaudiojob.h"

#include "media/ffmpeghelper.h"
#include "services/filepathhelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

namespace {
const QString kTmpSuffix = QStringLiteral(".tmp");
// What a failure's log line keeps of ffmpeg's messages: the reason is at the end.
const int kErrorTailBytes = 2048;

// Seconds in the shortest general form, at most 6 significant digits.
QString seconds(double value)
{
    return QString::number(value, 'g', 6);
}

// ffmpeg reads an argument that starts with "-" as an option and one with a
// colon as a protocol; an absolute path is neither.
QString fileArgument(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
} // namespace

ConvertToAudioJob::ConvertToAudioJob(QObject *parent)
    : QObject(parent)
{
}

ConvertToAudioJob::~ConvertToAudioJob()
{
    stop();
}

void ConvertToAudioJob::appendTask(const QString &input, const QString &output, double start, double length)
{
    m_tasks.append(QVariantMap{{QStringLiteral("input"), input},
                               {QStringLiteral("output"), output},
                               {QStringLiteral("start"), start},
                               {QStringLiteral("length"), length}});
}

void ConvertToAudioJob::start()
{
    if (m_process)
        return; // one run at a time
    m_currentIndex = 0;
    m_total = m_tasks.size();
    m_running = true;
    _runNext();
}

void ConvertToAudioJob::stop()
{
    m_running = false;
    if (!m_process)
        return;
    // Its ".tmp" file may stay; it never counts, and the next run overwrites it.
    disconnect(m_process, nullptr, this, nullptr);
    m_process->kill();
    m_process->deleteLater();
    m_process = nullptr;
}

void ConvertToAudioJob::_runNext()
{
    // A receiver may stop or even delete the job from any of these signals.
    const QPointer<ConvertToAudioJob> self(this);
    while (m_running) {
        if (m_tasks.isEmpty()) {
            m_running = false;
            emit convertFinish();
            return;
        }
        emit progressChanged(m_currentIndex, m_total);
        if (!self || !m_running)
            return;
        const QVariantMap task = m_tasks.takeFirst();
        const QString input = task.value(QStringLiteral("input")).toString();
        const QString output = task.value(QStringLiteral("output")).toString();
        if (!QFile::exists(input) || QFile::exists(output)) {
            if (!QFile::exists(input))
                qWarning().noquote() << "ConvertToAudioJob convert skip: 输入文件不存在" << input;
            else
                qInfo().noquote() << "ConvertToAudioJob convert skip: 目标文件已存在，不再转码" << output;
            ++m_currentIndex;
            emit progressChanged(m_currentIndex, m_total);
            if (!self)
                return;
            continue;
        }
        _startProcess(input, output, task.value(QStringLiteral("start")).toDouble(),
                      task.value(QStringLiteral("length")).toDouble());
        return;
    }
}

void ConvertToAudioJob::_startProcess(const QString &input, const QString &output, double start, double length)
{
    const QString tmp = output + kTmpSuffix;
    FilePathHelper::mkpathIfNeedByFilename(tmp);

    QStringList arguments{QStringLiteral("-i"), fileArgument(input), QStringLiteral("-y")};
    QString range;
    if (start > 0) {
        arguments << QStringLiteral("-ss") << seconds(start);
        range = QStringLiteral("-ss ") + seconds(start);
    }
    if (length > 0) {
        arguments << QStringLiteral("-t") << seconds(length);
        range += QStringLiteral(" -t ") + seconds(length);
    }
    arguments << QStringLiteral("-ar") << QStringLiteral("44100") << QStringLiteral("-ac") << QStringLiteral("1")
              << QStringLiteral("-ab") << QStringLiteral("16k") << QStringLiteral("-f") << QStringLiteral("mp3")
              << fileArgument(tmp);
    const QString program = FFmpegHelper::getFFmpegFilePath();
    qInfo().noquote() << "ConvertToAudioJob run"
                      << QStringLiteral("\"%1\" -i \"%2\" -y %3 -ar 44100 -ac 1 -ab 16k -f mp3 \"%4\"")
                             .arg(program, input, range, tmp);

    m_output = output;
    m_errorTail.clear();
    m_process = new QProcess(this);
    // ffmpeg reads its standard input for keyboard commands.
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardError, this, [this]() {
        m_errorTail += m_process->readAllStandardError();
        if (m_errorTail.size() > kErrorTailBytes)
            m_errorTail = m_errorTail.right(kErrorTailBytes);
    });
    connect(m_process, &QProcess::finished, this, [this]() { _onProcessEnded(true); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            _onProcessEnded(false);
    });
    m_process->start(program, arguments);
}

void ConvertToAudioJob::_onProcessEnded(bool started)
{
    if (!m_process)
        return;
    const bool exitedWell =
        started && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    qInfo().noquote() << "ConvertToAudioJob convert result" << (started ? m_process->exitCode() : -1)
                      << QString::fromUtf8(m_process->readAllStandardOutput());
    if (!started)
        qWarning().noquote() << "ConvertToAudioJob convert skip: cannot start" << m_process->program()
                             << m_process->errorString();
    _dropProcess();

    // Only a clean exit with something written counts: a failed run's
    // partial file would otherwise become the cached audio of the recording.
    const QString tmp = m_output + kTmpSuffix;
    bool made = exitedWell && QFileInfo(tmp).isFile() && QFileInfo(tmp).size() > 0 && QFile::rename(tmp, m_output);
    if (!made) {
        QFile::remove(tmp);
        if (started)
            qWarning().noquote() << "ConvertToAudioJob convert skip: ffmpeg made no output for" << m_output
                                 << QString::fromUtf8(m_errorTail).trimmed();
    }
    made = made && QFileInfo(m_output).isFile();
    ++m_currentIndex;
    if (!made) {
        m_running = false;
        emit convertError();
        return;
    }
    const QPointer<ConvertToAudioJob> self(this);
    emit progressChanged(m_currentIndex, m_total);
    if (self)
        _runNext();
}

void ConvertToAudioJob::_dropProcess()
{
    disconnect(m_process, nullptr, this, nullptr);
    m_process->deleteLater();
    m_process = nullptr;
}
