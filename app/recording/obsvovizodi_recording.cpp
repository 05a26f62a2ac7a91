// The recording itself: the output file, start, pause, the once-a-second
// check, the blocking stop on a pool thread, the forced stop, cancel, the MP3
// conversion of audio-only recordings, live streaming and still images.
#include "recording/obsvovizodi.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/logredaction.h"
#include "media/takenote.h"
#include "recording/obstolvo.h"
#include "recording/recordingoptions.h"
#include "services/korsystem.h"
#include "services/screenhelper.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace {

// The engine's output is forced this long after a stop that must not hang.
constexpr int kForcedStopDelayMs = 100;
// Output settings changed during a recording reach the engine this long
// after its stop.
constexpr int kPendingRefreshDelayMs = 100;

// Whole wall-clock seconds counted per tick lose what lies between the last
// tick and a pause or stop, and a tick that lands early adds nothing; a clock
// that is set moves them too. The recorded time is summed in milliseconds of a
// monotonic clock instead.
qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What the stop job needs, copied when it is launched: the GUI thread may
// start the next recording as soon as the stop has been announced.
struct StopJob
{
    OBSTolvo *engine = nullptr;
    QString outputPath;
    QString outputFileName;
    int recordedSeconds = 0;
    bool audioOnly = false;
};

void runStopJob(const StopJob &job)
{
    job.engine->stop_recording();
    qInfo().noquote() << "OBSVovizodi::stop save filename" << job.outputFileName << job.outputPath;
    const QFileInfo recorded(job.outputPath);
    if (recorded.exists()) {
        QString finishedName = job.outputFileName;
        if (job.audioOnly) {
            // Beside the recorded file, whatever the user folder is by now.
            const QString mp3Path = recorded.absolutePath() + QLatin1Char('/') + job.outputFileName;
            try {
                ScreenHelper::video_to_audio_by_fmpeg(job.outputPath, mp3Path);
                if (QFileInfo::exists(mp3Path)) {
                    QFile::remove(job.outputPath);
                } else {
                    // Keep the recording and announce the file that exists.
                    qWarning().noquote() << "OBSVovizodi::stop skip: no MP3 was made; keeping" << job.outputPath;
                    finishedName = recorded.fileName();
                }
            } catch (...) {
                qWarning() << "vovizodi: remove file error";
                if (!QFileInfo::exists(mp3Path))
                    finishedName = recorded.fileName();
            }
        }
        QVariantMap finished;
        finished.insert(QStringLiteral("path"), finishedName);
        finished.insert(QStringLiteral("time"), job.recordedSeconds);
        emit GlobalSignal::g->RecordVideoStopSignal(finished);
    } else {
        qWarning().noquote() << "OBSVovizodi::stop skip: the recorded file does not exist:" << job.outputPath;
    }
    emit GlobalSignal::g->RecordStopSignal();
}

} // namespace

QString OBSVovizodi::nextFileBaseName(const QString &folder, const QString &base) const
{
    QSet<QString> taken;
    // Any entry takes its name, a folder or a link (a dangling one too, which
    // System lists): the engine creates the file anew and must never find a
    // name held by something planted there.
    const QFileInfoList files = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo &file : files)
        taken.insert(file.baseName());
    QString candidate = base;
    for (int n = 1; taken.contains(candidate); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

void OBSVovizodi::prepare()
{
    // The engine ignores it during a take.
    engine->set_bool("PrepareRecording", true);
}

void OBSVovizodi::start()
{
    GlobalSignal::g->setRecording(true);
    emit GlobalSignal::g->RecordStartSignal();
    // A pause left over from an earlier recording must not hold the new one.
    paused = false;
    recordedMs = 0;
    recordedSeconds = 0;

    const QString videoFolder = KORInfo::USER_VIDEO_PATH;
    if (!QDir(videoFolder).exists() && !QDir().mkpath(videoFolder))
        qWarning().noquote() << "OBSVovizodi::start skip: cannot create" << videoFolder;

    QString extension = RecordingOptions::textOption(QStringLiteral("video_format"));
    if (extension.isEmpty() || !extension.contains(QLatin1Char('.')))
        extension = QStringLiteral(".mp4");

    const QString base = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmm"));
    outputFileName = nextFileBaseName(videoFolder, base);

    QString folder = videoFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    outputPath = folder + QLatin1Char('/') + outputFileName + extension;
    qInfo().noquote() << "OBSVovizodi::start" << outputPath;
    while (outputPath.contains(QLatin1String("//")))
        outputPath.replace(QLatin1String("//"), QLatin1String("/"));

    outputFileName += audioOnly ? QStringLiteral(".mp3") : extension;
    if (windowMode)
        windowRect = KOR::getWindowRect(windowId);

    const QByteArray path = outputPath.toUtf8();
    engine->set_string("OutPath", path.constData());
    refreshQuality(true, false);
    // Noted before the first byte: a program killed mid-take lists it at its
    // next start.
    if (!TakeNote::add(outputPath))
        qWarning().noquote() << "OBSVovizodi::start the take is not noted:" << outputPath;
    engine->start_recording();
    if (endRefusedStart())
        return;

    lastTickTime = monotonicMs();
    checkTimer->start();
}

void OBSVovizodi::pause_recording(bool pause)
{
    if (pause == paused)
        return;
    paused = pause;
    if (paused) {
        countRecordedTime();
        if (checkTimer->isActive())
            checkTimer->stop();
    } else {
        lastTickTime = monotonicMs();
        checkTimer->start();
    }
    engine->pause_recording(paused);
}

bool OBSVovizodi::isRecording() const { return GlobalSignal::g->isRecording(); }

void OBSVovizodi::setDiskSpaceFunction(DiskSpaceFunction function) { diskSpace = std::move(function); }

double OBSVovizodi::freeDiskGiB(const QString &folder) const
{
    if (diskSpace)
        return diskSpace(folder);
    double total = 0;
    double free = 0;
    ScreenHelper::GetDiskSpace(folder, total, free);
    // GetDiskSpace answers 0 and 0 when it cannot find the volume.
    return total > 0 ? free : -1.0;
}

void OBSVovizodi::countRecordedTime()
{
    const qint64 now = monotonicMs();
    recordedMs += now - lastTickTime;
    lastTickTime = now;
    recordedSeconds = int(recordedMs / 1000);
}

void OBSVovizodi::onRecordingCheck()
{
    if (endOnEngineError())
        return;
    countRecordedTime();

    const QString root = RecordingOptions::textOption(QStringLiteral("saveRootPath"));
    const double free = freeDiskGiB(root);
    if (free < 0) {
        // Better to record on than to stop a recording on a guess.
        qWarning().noquote() << "OBSVovizodi::onRecordingCheck skip: free space of" << root << "is unknown";
    } else if (free < kMinimumFreeGiB) {
        qWarning() << "OBSVovizodi::onRecordingCheck free space" << free << "GiB: stopping the recording";
        stop();
        emit GlobalSignal::g->popupRecordStopByNoSpace(200);
        return;
    }

    if (windowMode && windowId >= 1) {
        const int id = windowId;
        const QRect startRect = windowRect;
        QThreadPool::globalInstance()->start([this, id, startRect] {
            if (KOR::isMinimized(id)) {
                emit captureWindowMinimized(id);
                return;
            }
            const QRect now = KOR::getWindowRect(id);
            if (KOR::isWindowVisible(id) && now.width() == startRect.width() && now.height() == startRect.height())
                return;
            emit captureWindowResizeOrClose();
        });
    }

    qInfo() << "OBSVovizodi Recording" << recordedSeconds;
    emit currentTimeSignal(recordedSeconds);
}

void OBSVovizodi::launchForcedStop()
{
    OBSTolvo *bridge = engine;
    QThreadPool::globalInstance()->start([bridge] { bridge->force_stop_recording(); });
}

void OBSVovizodi::stop()
{
    if (GlobalSignal::g->stoppingRecord) {
        qInfo() << "强制停止";
        launchForcedStop();
        return;
    }
    if (!GlobalSignal::g->isRecording())
        return;
    GlobalSignal::g->setRecording(false);
    GlobalSignal::g->stoppingRecord = true;
    checkTimer->stop();
    if (!paused)
        countRecordedTime();

    StopJob job;
    job.engine = engine;
    job.outputPath = outputPath;
    job.outputFileName = outputFileName;
    job.recordedSeconds = recordedSeconds;
    job.audioOnly = audioOnly;
    recordedMs = 0;
    recordedSeconds = 0;

    QEventLoop loop;
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start([job] { runStopJob(job); });
    loop.exec();

    GlobalSignal::g->stoppingRecord = false;
    paused = false;
    if (refreshPending) {
        refreshPending = false;
        QTimer::singleShot(kPendingRefreshDelayMs, this, [this] { refreshRecordData(); });
    }
}

void OBSVovizodi::force_stop()
{
    OBSTolvo *bridge = engine;
    QTimer::singleShot(kForcedStopDelayMs, [bridge] {
        QThreadPool::globalInstance()->start([bridge] { bridge->force_stop_recording(); });
    });
    stop();
}

void OBSVovizodi::cancel()
{
    if (GlobalSignal::g->stoppingRecord) {
        // The stop job owns the file now; deleting it under the job would lose
        // or half-convert the recording the user asked to keep.
        qInfo() << "OBSVovizodi::cancel skip: a stop is in progress";
        return;
    }
    GlobalSignal::g->setRecording(false);
    engine->stop_recording();
    checkTimer->stop();
    recordedMs = 0;
    recordedSeconds = 0;
    paused = false;
    emit GlobalSignal::g->RecordCancelSignal();
    const QString path = outputPath;
    const QFileInfo file(path);
    if (file.exists() && file.isFile() && !file.dir().remove(file.fileName()))
        qWarning().noquote() << "OBSVovizodi::cancel skip: cannot delete" << path;
    TakeNote::remove(path);
}

int OBSVovizodi::get_obs_record_state() { return engine->get_record_state(); }

QString OBSVovizodi::get_output_file_name() const { return outputPath; }

void OBSVovizodi::start_live(const char *server)
{
    engine->config_stream_settings(server, "", 0, "", "");
    engine->start_streaming();
}

void OBSVovizodi::start_live_stream(const char *server, const char *key)
{
    refreshQuality(true, false);
    qInfo().noquote() << "OBSVovizodi::start_live_stream server:"
                      << LogRedaction::streamServer(QString::fromUtf8(server ? server : ""));
    engine->config_stream_settings(server, key, 0, "", "");
    engine->start_streaming();
}

void OBSVovizodi::stop_live_stream() { engine->stop_streaming(); }

int OBSVovizodi::get_thumbnail(const char *file, int cx, int cy, int quality)
{
    return engine->get_thumbnail(file, cx, cy, quality);
}

void OBSVovizodi::onStreamingConnected(int code) { emit GlobalSignal::g->streamingConnectedSignal(code); }
