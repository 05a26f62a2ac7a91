#include "logcapture.h"

namespace CapdeckTest {
namespace {
LogCapture *g_capture = nullptr;
} // namespace

LogCapture::LogCapture()
{
    g_capture = this;
    previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    g_capture = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogCapture *capture = g_capture;
    if (!capture)
        return;
    {
        QMutexLocker locker(&capture->lock);
        capture->kept << message;
    }
    if (capture->previous)
        capture->previous(type, context, message);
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
