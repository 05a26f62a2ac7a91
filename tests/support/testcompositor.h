#pragma once
#include <QProcess>
#include <QString>

namespace CapdeckTest {

// xcompmgr on one display, for tests of translucent windows: start() waits
// until it owns the compositing selection, stop() until it has given it up.
// Stopped with the object.
class TestCompositor
{
public:
    // An empty name is this process's own display ($DISPLAY).
    explicit TestCompositor(const QString &display = QString());
    ~TestCompositor();
    TestCompositor(const TestCompositor &) = delete;
    TestCompositor &operator=(const TestCompositor &) = delete;

    // False when xcompmgr cannot be started or never takes over.
    bool start();
    bool stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // Waits (up to 20 s) until a compositing manager runs, or no longer runs,
    // on the display.
    static bool waitFor(bool running, const QString &display = QString());

private:
    QString m_display;
    QProcess m_process;
};

} // namespace CapdeckTest
