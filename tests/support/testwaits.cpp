#include "testwaits.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace CapdeckTest {

bool waitForOutput(QProcess *process, QString *output, const QString &marker, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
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
