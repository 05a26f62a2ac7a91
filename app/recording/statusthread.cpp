#include "recording/statusthread.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "recording/obstolvo.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QDebug>

namespace {
// Engine stream states (StreamStateCode) the poller cares about.
constexpr int kStreamIdle = 0;
constexpr int kStreamStarting = 1;
// Streaming states follow each other hundreds of milliseconds apart (a
// connect, its retries); a faster poll only costs wake-ups (about 0.03 core
// at 1 ms, while nothing streams).
constexpr unsigned long kPollMs = 10;
} // namespace

StatusThread::StatusThread()
    : QThread(nullptr)
{
    // Taken here, on the GUI thread, so the loop never creates either.
    engine = OBSTolvo::get();
    globalStop = &KORGlobalVariant::Obj()->stopStatusThread;
}

StatusThread::~StatusThread()
{
    // Owners call stopAndWait before deleting; a thread still running at
    // destruction would be a crash, so give it its bounded chance here too.
    if (isRunning() && !stopAndWait())
        qWarning() << "StatusThread::~StatusThread skip: the polling loop did not end in time";
}

void StatusThread::startjob()
{
    QMutexLocker locker(&loopLock);
    running = true;
    // A loop that is still sleeping sees the flag set again and keeps going,
    // so only one loop ever runs; one that has already decided to end is
    // waited for (it is past its last engine call) and started anew.
    if (loopEnding) {
        wait();
        loopEnding = false;
    }
    if (!isRunning())
        start(QThread::InheritPriority);
}

void StatusThread::stopjob() { running = false; }

bool StatusThread::stopAndWait(int timeoutMs)
{
    stopjob();
    return wait(QDeadlineTimer(timeoutMs));
}

bool StatusThread::connectionCode(int state, int *code)
{
    // States 2 to 13; only 2-5 and 11-13 announce something.
    static const int table[12] = {0, -2, 1, 2, 0, 0, 0, 0, 0, -3, -1, -4};
    const int i = state - 2;
    if (i < 0 || i > 11 || !((0xE0F >> i) & 1))
        return false;
    if (code)
        *code = table[i];
    return true;
}

void StatusThread::_on_streaming_state(int state) { announce(state); }

void StatusThread::announce(int state)
{
    if (state < 0)
        return; // nothing new
    const int previous = lastState.exchange(state);
    int code = 0;
    if (connectionCode(state, &code)) {
        emit GlobalSignal::g->streamingConnectedSignal(code);
        return;
    }
    // The engine falls back to idle when a start fails before it connects;
    // without this the user would see "connecting" forever.
    if (state == kStreamIdle && previous == kStreamStarting) {
        qInfo() << "StatusThread::announce stream went from starting back to idle: connect failed";
        emit GlobalSignal::g->streamingConnectedSignal(StreamCode::ConnectFailed);
    }
}

void StatusThread::run()
{
    for (;;) {
        if (globalStop && globalStop->load()) {
            qInfo() << "StatusThread::run: stop!";
            running = false;
        }
        if (!running.load()) {
            QMutexLocker locker(&loopLock);
            if (!running.load()) {
                loopEnding = true;
                return;
            }
        }
        announce(engine ? engine->get_stream_state() : -1);
        QThread::msleep(kPollMs);
    }
}
