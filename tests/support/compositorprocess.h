#pragma once
// Starts xcompmgr on a display and waits until it owns the compositing
// selection (and, when stopped, until it let go), so that windows shown
// afterwards see the compositor state the test wants. Header only: it asks
// the application's own PlatformCompositing, so include it from tests that
// link capdeck_app.

#include "widgets/platformcompositing.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

namespace CapdeckTest {

class CompositorProcess
{
public:
    // An empty name means the display of this process ($DISPLAY).
    explicit CompositorProcess(const QString &display = QString())
        : m_display(display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display)
    {
    }
    ~CompositorProcess() { stop(); }
    CompositorProcess(const CompositorProcess &) = delete;
    CompositorProcess &operator=(const CompositorProcess &) = delete;

    // True once the compositor runs and owns the selection.
    bool start()
    {
        if (m_process.state() == QProcess::NotRunning) {
            m_process.start(QStringLiteral("xcompmgr"), {QStringLiteral("-d"), m_display});
            if (!m_process.waitForStarted(10000))
                return false;
        }
        return waitFor(true);
    }

    // True once no compositor owns the selection any more.
    bool stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        return waitFor(false);
    }

    bool waitFor(bool running, int timeoutMs = 20000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (PlatformCompositing::isCompositingManagerRunning(m_display) == running)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

private:
    QString m_display;
    QProcess m_process;
};

} // namespace CapdeckTest
