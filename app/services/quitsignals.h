#pragma once
// The system's requests to end the program (SIGTERM from a desktop that logs
// out or a service manager, SIGINT from Ctrl+C in a terminal) as a Qt signal
// on the GUI thread, so that they take the program's normal close path: a
// running recording stopped and kept, the engine shut down, exit code 0.
// Without it either signal ends the process where it stands.
// quitsignals_linux.cpp is the POSIX back end.
//
// One watcher per process, created on the GUI thread; destroying it gives
// both signals back their default action, or, once either has asked the
// program to quit, leaves them ignored until the process ends.

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the handlers could not be installed (the signals then keep
    // their default action).
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    // Emitted once per signal received, with its number.
    void quitRequested(int signal);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    bool m_quitRequested = false;
};
