#include "services/stdinlistener.h"

#include <QDebug>
#include <QPointer>

#include <cerrno>
#include <unistd.h>

namespace {
constexpr qsizetype kReadChunk = 64 * 1024;
} // namespace

StdInListener::StdInListener(QObject *parent)
    : QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, parent)
{
    setEnabled(false);
    connect(this, &QSocketNotifier::activated, this, &StdInListener::receivedData);
}

void StdInListener::start()
{
    if (!m_ended)
        setEnabled(true);
}

void StdInListener::receivedData()
{
    char chunk[kReadChunk];
    ssize_t n;
    do {
        n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;

    QList<QString> lines;
    const bool ended = n <= 0;
    if (n < 0)
        qWarning() << "StdInListener::receivedData read failed, errno" << errno;
    for (ssize_t i = 0; i < n; ++i) {
        const char c = chunk[i];
        const bool lineEnd = c == '\0' || c == '\n';
        if (m_skipping) {
            // The rest of a dropped line is no line of its own.
            m_skipping = !lineEnd;
            continue;
        }
        if (c != '\0')
            m_buffer.append(c);
        if (lineEnd) {
            lines.append(QString::fromLocal8Bit(m_buffer));
            m_buffer.clear();
        } else if (m_buffer.size() > MaxLineBytes) {
            qWarning() << "StdInListener::receivedData skip: a line over" << MaxLineBytes << "bytes; dropped";
            m_buffer.clear();
            m_skipping = true;
        }
    }
    if (ended) {
        // Marked before the last line goes out, so a receiver can tell that
        // nothing follows it.
        m_ended = true;
        lines.append(QString::fromLocal8Bit(m_buffer));
        m_buffer.clear();
    }

    // Quiet while delivering: a receiver that runs a nested event loop must
    // not get later lines before the rest of these.
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    QPointer<StdInListener> self(this);
    for (const QString &line : lines) {
        emit readFinished(line);
        if (!self)
            return;
    }
    if (wasEnabled && !m_ended)
        setEnabled(true);
}
