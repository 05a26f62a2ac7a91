#include "mainwindow/rovidovidiwindow.h"

// The window's side of scheduled recording: the schedule dialog only keeps
// time and asks; the window starts, resumes and stops the recording and runs
// the action chosen for after it.

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "recording/obsvovizodi.h"
#include "recording/recordtimerdialog.h"

#include <QDebug>
#include <QTimer>

namespace {
// Indexes of the dialog's after-recording box.
constexpr int kAfterRecordingNothing = 0;
constexpr int kAfterRecordingQuit = 1;
} // namespace

void RovidovidiWindow::on_record_timer(bool checked)
{
    Q_UNUSED(checked)
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("record_ontime"));
    if (recordTimerDialog)
        recordTimerDialog->showCenter(this);
}

void RovidovidiWindow::on_record_timer_start()
{
    OBSVovizodi *rec = recorder();
    if (GlobalSignal::g->isRecording() && rec && rec->is_pause()) {
        qInfo() << "RovidovidiWindow::on_record_timer_start resume";
        emit GlobalSignal::g->RecordPauseSignal(false);
    } else {
        _startRecord(false);
    }
    startedBySchedule = true;
}

void RovidovidiWindow::on_record_timer_stop(int op)
{
    // Returns when the file is complete.
    if (GlobalSignal::g->isRecording())
        _stopRecord(false);

    if (op == kAfterRecordingQuit) {
        qInfo() << "RovidovidiWindow::on_record_timer_stop quit in" << scheduleExitDelayMs() << "ms";
        QTimer::singleShot(scheduleExitDelayMs(), this, &RovidovidiWindow::onRecordTimerExit);
    } else if (op != kAfterRecordingNothing) {
        qInfo() << "RovidovidiWindow::on_record_timer_stop skip: unknown after-recording action" << op;
    }
    startedBySchedule = true;
}

void RovidovidiWindow::onRecordTimerExit()
{
    if (KORInfo::IS_TOLVO) {
        // The host owns the exit of the embedded edition.
        if (auto *app = VovizodiApp::current())
            app->sendMessageToKOR(QStringLiteral("message_recordTimerExit"), QString());
        return;
    }
    emit GlobalSignal::g->closeAppSignal();
}
