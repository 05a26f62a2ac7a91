#pragma once
// Polls the engine's streaming state (read-and-clear, so this must be its only
// reader) every 10 ms and announces each new state on
// GlobalSignal::streamingConnectedSignal as the application's connection code.
// The object also carries the main window's hotkey relay signals; those are
// emitted and handled on the GUI thread, never by the loop.
//
// Threads: run() is the polling thread and touches only the flags, the bridge
// and the last-state memory; everything else is the GUI thread's.

#include <QMutex>
#include <QThread>

#include <atomic>

class OBSTolvo;

// The connection codes of GlobalSignal::streamingConnectedSignal, one for
// each state change of the engine's stream output.
namespace StreamCode {
constexpr int Connected = 0; // started, or the connection restored
constexpr int Stopping = 1;
constexpr int Stopped = 2;
constexpr int BadPath = -1;
constexpr int Broken = -2; // the connection broke; libobs may be reconnecting
constexpr int ConnectFailed = -3;
constexpr int OtherError = -4;
} // namespace StreamCode

class StatusThread : public QThread
{
    Q_OBJECT

public:
    StatusThread();
    ~StatusThread() override;

    // Sets the run flag and starts the loop (again, after a stop).
    void startjob();
    // Clears the run flag; the loop ends after its current pass. Does not wait.
    void stopjob();
    // stopjob, then waits at most `timeoutMs` for the loop to end; false when
    // it has not ended by then (the thread is never terminated).
    bool stopAndWait(int timeoutMs = 5000);

    // The translation of one loop pass, for a state given by the caller.
    void _on_streaming_state(int state);

    // The connection code for an engine stream state, or false when the state
    // announces nothing.
    static bool connectionCode(int state, int *code);

signals:
    void _HotkeyRecordStartSignal();
    void _HotkeyRecordStopSignal();
    void _HotkeyRecordCancelSignal();
    void _HotkeyShowWindowSignal();
    void _HotkeyLiveStartSignal();
    void _HotkeyLiveStopSignal();
    void _HotkeyScreenshotSignal();
    void _HotkeyRecordPauseSignal();
    void _HotkeyWebcamSignal();
    void _HotkeyZoomSignal();
    void _HotkeyDrawingSignal();
    void _HotkeyRectRecordSignal();

protected:
    void run() override;

private:
    void announce(int state);

    std::atomic<bool> running{false};
    // Serialises a loop's decision to end with a start that comes meanwhile.
    QMutex loopLock;
    bool loopEnding = false;
    // The application-wide stop switch (KORGlobalVariant), read every pass.
    const std::atomic<bool> *globalStop = nullptr;
    OBSTolvo *engine = nullptr;
    // The last state the engine reported, to tell a start that fell back to
    // idle (a connect that failed without an error state) from a plain idle.
    std::atomic<int> lastState{-1};
};
