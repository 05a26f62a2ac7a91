#include "testwaits.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace CapdeckTest {

bool waitForOutput(QProcess *process, QString *output, const QString &marker, int timeoutMs, WhileWaiting mode)
{
    QDeadlineTimer deadline(timeoutMs);
    if (mode == WhileWaiting::RunEventLoop) {
        while (!output->contains(marker)) {
            output->append(QString::fromUtf8(process->readAll()));
            if (output->contains(marker))
                break;
            if (deadline.hasExpired() || process->state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    while (!output->contains(marker)) {
        if (deadline.hasExpired() || process->state() == QProcess::NotRunning) {
            output->append(QString::fromUtf8(process->readAll()));
            return output->contains(marker);
        }
        process->waitForReadyRead(100);
        output->append(QString::fromUtf8(process->readAll()));
    }
    return true;
}

} // namespace CapdeckTest
