#include "services/environmentseam.h"

#include <QByteArray>
#include <QDebug>
#include <QMutex>
#include <QSet>

namespace {

bool isLowerHex(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// Callers on any thread may ask; the first warning per variable wins.
bool firstWarningFor(const char *variable)
{
    static QMutex lock;
    static QSet<QByteArray> warned;
    const QMutexLocker locker(&lock);
    if (warned.contains(variable))
        return false;
    warned.insert(variable);
    return true;
}

} // namespace

int EnvironmentSeam::interval(const char *variable, int fallback, int minimum)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok && value >= minimum ? value : fallback;
}

QString EnvironmentSeam::key(const char *variable, const char *built, int length, const char *caller, Warning rule)
{
    const QString fromBuild = QString::fromLatin1(built);
    const QString override = qEnvironmentVariable(variable);
    if (override.isEmpty())
        return fromBuild;
    if (override.size() == length && isLowerHex(override))
        return override;
    if (rule == Warning::EveryTime || firstWarningFor(variable)) {
        qWarning().noquote() << QStringLiteral("%1 skip:").arg(QLatin1String(caller)) << variable << "is not"
                             << length << "lower-case hexadecimal digits; using the build's key";
    }
    return fromBuild;
}
