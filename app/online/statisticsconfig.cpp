#include "online/statisticsconfig.h"

#include "core/api.h"
#include "online/statisticsdefaults.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

int intervalFromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A key from the build, unless the environment variable of the same name holds
// one of the same form. A malformed override is said once per variable and
// otherwise ignored, so a typo cannot send reports under a broken key.
QString keyOrOverride(const char *variable, const char *built, int length)
{
    const QString fromBuild = QString::fromLatin1(built);
    const QString override = qEnvironmentVariable(variable);
    if (override.isEmpty())
        return fromBuild;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    if (override.size() == length && hex.match(override).hasMatch())
        return override;
    static QMutex lock;
    static QSet<QByteArray> warned;
    const QMutexLocker locker(&lock);
    if (!warned.contains(variable)) {
        warned.insert(variable);
        qWarning().noquote() << "StatisticsConfig::keyOrOverride skip:" << variable << "is not" << length
                             << "lower-case hexadecimal digits; using the build's key";
    }
    return fromBuild;
}

} // namespace

int StatisticsConfig::batchIntervalMs()
{
    return intervalFromEnvironment(BatchIntervalEnv, DefaultBatchIntervalMs);
}

int StatisticsConfig::saveIntervalMs()
{
    return intervalFromEnvironment(SaveIntervalEnv, DefaultSaveIntervalMs);
}

QString StatisticsConfig::applicationKey(bool vendle, bool debugMode)
{
    if (vendle) {
        return debugMode ? keyOrOverride("CAPDECK_STATISTICS_VENDLE_APP_KEY_DEBUG",
                                         CAPDECK_STATISTICS_VENDLE_APP_KEY_DEBUG_VALUE, 36)
                         : keyOrOverride("CAPDECK_STATISTICS_VENDLE_APP_KEY", CAPDECK_STATISTICS_VENDLE_APP_KEY_VALUE, 36);
    }
    return debugMode ? keyOrOverride("CAPDECK_STATISTICS_APP_KEY_DEBUG", CAPDECK_STATISTICS_APP_KEY_DEBUG_VALUE, 36)
                     : keyOrOverride("CAPDECK_STATISTICS_APP_KEY", CAPDECK_STATISTICS_APP_KEY_VALUE, 36);
}

QString StatisticsConfig::startupBeaconKey()
{
    return keyOrOverride("CAPDECK_STATISTICS_STARTUP_KEY", CAPDECK_STATISTICS_STARTUP_KEY_VALUE, 32);
}

QString StatisticsConfig::host(Host role)
{
    switch (role) {
    case Host::Statistics: return QStringLiteral(CAPDECK_STATISTICS_HOST_VALUE);
    case Host::Beacon: return QStringLiteral(CAPDECK_STATISTICS_BEACON_HOST_VALUE);
    case Host::StartupBeacon: return QStringLiteral(CAPDECK_STATISTICS_STARTUP_BEACON_HOST_VALUE);
    case Host::Attribution: return QStringLiteral(CAPDECK_STATISTICS_ATTRIBUTION_HOST_VALUE);
    }
    return QStringLiteral(CAPDECK_STATISTICS_HOST_VALUE);
}

QString StatisticsConfig::url(const QString &scheme, const QString &host, const QString &pathAndQuery)
{
    // The reports carry the machine's id and the session: plain http only
    // to this machine, whatever the endpoint's own scheme says.
    const QString hostName = QUrl(QStringLiteral("http://") + host).host();
    const QString used = scheme == QLatin1String("http") && !API::isLoopbackHost(hostName) ? QStringLiteral("https")
                                                                                           : scheme;
    return API::withServiceBase(used + QStringLiteral("://") + host + pathAndQuery);
}

QString StatisticsConfig::url(const QString &scheme, Host role, const QString &pathAndQuery)
{
    return url(scheme, host(role), pathAndQuery);
}

QString StatisticsConfig::hostOf(const QString &tableUrl)
{
    const QUrl parsed(tableUrl);
    if (parsed.port() < 0)
        return parsed.host(QUrl::FullyEncoded);
    return parsed.host(QUrl::FullyEncoded) + QLatin1Char(':') + QString::number(parsed.port());
}
