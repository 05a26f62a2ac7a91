#pragma once
// Keeps every Qt message of the process while it lives (from any thread) and
// passes each on to the handler that was installed before it. One at a time;
// make it once the test run has started (in initTestCase), since QtTest
// installs its own handler when the run starts.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace CapdeckTest {
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    // Lines holding `text`, and how many there are.
    QStringList linesWith(const QString &text) const { return lines().filter(text); }
    int count(const QString &text) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex lock;
    QStringList kept;
    QtMessageHandler previous = nullptr;
};
} // namespace CapdeckTest
