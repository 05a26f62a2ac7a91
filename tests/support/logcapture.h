#pragma once
// Every Qt log line of the process while an instance lives (from any thread),
// still passed on to the handler that was installed before. One at a time.

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

namespace CapdeckTest {
class LogCapture
{
public:
    LogCapture()
    {
        {
            QMutexLocker locker(&lock());
            captured().clear();
        }
        previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        QMutexLocker locker(&lock());
        return captured();
    }
    // The captured lines that contain `text`.
    QStringList linesWith(const QString &text) const { return lines().filter(text); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker locker(&lock());
            captured().append(message);
        }
        if (previous())
            previous()(type, context, message);
    }
    static QMutex &lock()
    {
        static QMutex mutex;
        return mutex;
    }
    static QStringList &captured()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};
} // namespace CapdeckTest
