// What ends a take because of the engine: a start it refused (the output did
// not start, e.g. a folder it cannot write) and an output that failed while
// recording (a write failed, the disk filled or went away). Either way the window must
// not go on counting a recording that writes nothing.
#include "recording/obsvovizodi.h"

#include "core/globalsignal.h"
#include "media/takenote.h"
#include "recording/obstolvo.h"
#include "recording/recordingoptions.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

namespace {
// The engine's record states (RecordStateCode) that mean the output is gone.
constexpr int kStartFailed = -4;
constexpr int kStoppedWithError = -5;
} // namespace

QString OBSVovizodi::outputFolder() const { return QFileInfo(outputPath).absolutePath(); }

bool OBSVovizodi::endRefusedStart()
{
    const int state = engine->get_record_state();
    if (state != kStartFailed)
        return false;
    qWarning().noquote() << "OBSVovizodi::endRefusedStart the engine did not start the recording, state" << state
                         << outputPath;
    checkTimer->stop();
    // Ends the engine's side of the take, so that the next start is not taken
    // for a repeat of this one; no output is active, so it returns at once.
    engine->stop_recording();
    TakeNote::remove(outputPath);
    GlobalSignal::g->setRecording(false);
    paused = false;
    recordedMs = 0;
    recordedSeconds = 0;
    emit recordStartRefused(outputFolder());
    return true;
}

bool OBSVovizodi::endOnEngineError()
{
    const int state = engine->get_record_state();
    if (state == kStartFailed)
        return endRefusedStart();
    if (state != kStoppedWithError)
        return false;
    qWarning().noquote() << "OBSVovizodi::endOnEngineError the engine's output failed, state" << state
                         << "; stopping the recording of" << outputPath;
    const QString folder = outputFolder();
    // A full disk ends the output before the space check sees it: the user is
    // told about the disk, as when the check stops the take.
    const double free = freeDiskGiB(RecordingOptions::textOption(QStringLiteral("saveRootPath")));
    // The engine's output has already ended, so the stop returns quickly and
    // keeps whatever reached the file.
    stop();
    if (free >= 0 && free < kMinimumFreeGiB) {
        qWarning() << "OBSVovizodi::endOnEngineError free space" << free << "GiB: the disk is full";
        emit GlobalSignal::g->popupRecordStopByNoSpace(200);
    } else {
        emit recordFailed(folder);
    }
    return true;
}
