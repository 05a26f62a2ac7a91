#include "testcompositor.h"

#include "services/platformcompositing.h"

#include <QElapsedTimer>
#include <QTest>

namespace CapdeckTest {

namespace {
constexpr int kWaitMs = 20000;
}

TestCompositor::TestCompositor(const QString &display)
    : m_display(display)
{
}

TestCompositor::~TestCompositor()
{
    stop();
}

bool TestCompositor::start()
{
    if (isRunning())
        return waitFor(true, m_display);
    QStringList args;
    if (!m_display.isEmpty())
        args << QStringLiteral("-d") << m_display;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("xcompmgr"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    return waitFor(true, m_display);
}

bool TestCompositor::stop()
{
    if (!isRunning())
        return true;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    return waitFor(false, m_display);
}

bool TestCompositor::waitFor(bool running, const QString &display)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        const bool now = display.isEmpty() ? PlatformCompositing::isCompositingManagerRunning()
                                           : PlatformCompositing::isCompositingManagerRunning(display);
        if (now == running)
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace CapdeckTest
