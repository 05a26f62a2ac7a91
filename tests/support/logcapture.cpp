#include "logcapture.h"

namespace CapdeckTest {
namespace {
// The newest capture; each one knows the one it was made in.
LogCapture *g_capture = nullptr;
} // namespace

LogCapture::LogCapture()
{
    outer = g_capture;
    g_capture = this;
    previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    g_capture = outer;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Every living capture keeps it; then the handler from before the first.
    QtMessageHandler next = nullptr;
    for (LogCapture *capture = g_capture; capture; capture = capture->outer) {
        {
            QMutexLocker locker(&capture->lock);
            capture->kept << message;
        }
        next = capture->previous;
    }
    if (next)
        next(type, context, message);
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&lock);
    return kept;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    for (const QString &line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker locker(&lock);
    kept.clear();
}
} // namespace CapdeckTest
