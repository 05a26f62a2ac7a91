#pragma once
// Waiting in tests while the event loop keeps running, as the program's GUI
// thread does.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

class QProcess;

namespace CapdeckTest {

// Pumps the event loop until pred holds or timeoutMs passes. Each pass lets
// events run for up to eventsMs, then sleeps pauseUs (none when 0), so a
// waiting test leaves the CPU to the threads it waits for.
template <typename Pred>
bool pumpUntil(Pred pred, int timeoutMs, int eventsMs = 20, int pauseUs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, eventsMs);
        if (pauseUs > 0)
            QThread::usleep(static_cast<unsigned long>(pauseUs));
    }
    return true;
}

// How waitForOutput spends the time between reads of the child's output.
enum class WhileWaiting {
    BlockOnOutput, // waits for the child's next output, up to 100 ms at a time
    RunEventLoop,  // keeps this process's event loop (its servers) running, 20 ms at a time
};

// Reads the process's output into `output` until it holds `marker`; false
// when the time ran out or the process ended first.
bool waitForOutput(QProcess *process, QString *output, const QString &marker, int timeoutMs = 60000,
                   WhileWaiting mode = WhileWaiting::BlockOnOutput);

} // namespace CapdeckTest
