#pragma once
// The application object of the key-display process (capdeck -keyboard): the
// key window and the keyboard channel, a local server under
// "tolvo_new_keyboard" that takes the window's look, one JSON object per read.
// With a parent process id (argument 2) it ends when that process is gone.
//
// Threads: everything runs on the GUI thread except the parent watcher, a job
// of the global thread pool that reads m_parentPid and m_watching (atomics)
// and quits the application through a queued call. The destructor stops the
// watcher and waits for it.

#include <QApplication>
#include <QPointer>
#include <QSemaphore>

#include <atomic>

class QLocalServer;
class ShowKeyboardWidget;

class KORShowKeyboardApp : public QApplication
{
    Q_OBJECT
public:
    // Exit code of a process that cannot take its name: another key display
    // answers on it, or the socket cannot be made.
    static constexpr int CannotListen = 4;

    KORShowKeyboardApp(int &argc, char **argv);
    ~KORShowKeyboardApp() override;

    // False when the server does not listen; the process then has no window
    // and main ends it with CannotListen.
    bool isListening() const { return m_listening; }

    // The watcher's first wait: 3000 ms, or CAPDECK_KEYBOARD_PARENT_WAIT_MS.
    static int parentFirstWaitMs();

private slots:
    void onNewConnection();
    void onReadyRead();
    void onCloseSignal();

private:
    bool _listen();
    void _connectSlots();
    void _dealMessage(const QString &message);
    void _placeKeyWindow();
    void _watchParent();

    QLocalServer *m_server = nullptr;
    QPointer<ShowKeyboardWidget> m_keyWindow;
    std::atomic<qint64> m_parentPid{0};
    std::atomic_bool m_watching{false};
    bool m_listening = false;
    bool m_watcherStarted = false;
    // Released by the destructor: wakes the watcher from its waits.
    QSemaphore m_stopWatcher;
    QSemaphore m_watcherDone;
};
