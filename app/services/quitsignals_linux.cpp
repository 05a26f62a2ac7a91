#include "services/quitsignals.h"

// A signal handler may only call async-signal-safe functions, so it writes
// the signal's number into one end of a socket pair; a QSocketNotifier on the
// other end hands it to the event loop, also inside a modal dialog's loop.

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is read by the notifier, [1] written by the handler. Process-wide,
// since the handler has no other way to reach the watcher.
int g_pipe[2] = {-1, -1};

constexpr int kWatched[] = {SIGTERM, SIGINT};

void onSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe drops the byte: enough requests are already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

bool setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

void setAction(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls of other code go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0) {
        qWarning() << "QuitSignals::QuitSignals skip: another watcher is installed";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0 || !setNonBlocking(g_pipe[0])
        || !setNonBlocking(g_pipe[1])) {
        qWarning() << "QuitSignals::QuitSignals skip: no socket pair:" << strerror(errno);
        for (int &fd : g_pipe) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPending);
    for (const int signal : kWatched)
        setAction(signal, onSignal);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    // After a quit request the program is on its way out: a later signal
    // (a script's clean-up after Ctrl+C) must not turn that clean exit into
    // a kill.
    for (const int signal : kWatched)
        setAction(signal, m_quitRequested ? SIG_IGN : SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    for (int &fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}

void QuitSignals::readPending()
{
    unsigned char numbers[16];
    for (;;) {
        const ssize_t count = ::read(g_pipe[0], numbers, sizeof numbers);
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i) {
            qInfo() << "QuitSignals::readPending signal" << numbers[i];
            m_quitRequested = true;
            emit quitRequested(numbers[i]);
        }
    }
}
