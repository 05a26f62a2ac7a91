#pragma once
// Keeps every Qt message of the process while it lives (from any thread) and
// passes each on to the handler that was installed before the first one.
// Captures nest: one made while another lives keeps the messages of its own
// lifetime, and the outer one still keeps them all; end them in the reverse
// order. Make the first once the test run has started (in initTestCase),
// since QtTest installs its own handler when the run starts.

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
    // Qt's word for a picture file that did not load (a name relative to a
    // folder the process does not run in, a file missing from the bundle).
    QStringList failedPictures() const { return linesWith(QStringLiteral("Could not create pixmap")); }
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex lock;
    QStringList kept;
    QtMessageHandler previous = nullptr;
    LogCapture *outer = nullptr;
};
} // namespace CapdeckTest
