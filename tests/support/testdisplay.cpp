#include "testdisplay.h"

#include <QElapsedTimer>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace CapdeckTest {

TestDisplay::TestDisplay(const QString &geometry, int screens)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    QStringList args{QStringLiteral("-displayfd"), QString::number(fds[1]),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     QStringLiteral("+extension"), QStringLiteral("Composite")};
    for (int i = 0; i < screens; ++i)
        args << QStringLiteral("-screen") << QString::number(i) << geometry;
    // The write end must survive exec in the child; the read end must not.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    m_process.start(QStringLiteral("Xvfb"), args);
    ::close(fds[1]);
    if (!m_process.waitForStarted(5000)) {
        ::close(fds[0]);
        return;
    }
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (clock.elapsed() < 10000 && !number.endsWith('\n')) {
        char c;
        const ssize_t n = ::read(fds[0], &c, 1);
        if (n == 1)
            number.append(c);
        else if (n == 0)
            break;
        else
            usleep(10000);
    }
    ::close(fds[0]);
    if (number.trimmed().isEmpty()) {
        m_process.kill();
        m_process.waitForFinished(2000);
        return;
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

TestDisplay::~TestDisplay()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

} // namespace CapdeckTest
