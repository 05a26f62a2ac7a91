#include "online/statisticsconfig.h"

#include "core/api.h"
#include "online/statisticsdefaults.h"
#include "services/environmentseam.h"

#include <QDebug>
#include <QUrl>

namespace {

// A key from the build, unless the environment variable of the same name holds
// one of the same form; a malformed override is said once per variable.
QString keyOrOverride(const char *variable, const char *built, int length)
{
    return EnvironmentSeam::key(variable, built, length, "StatisticsConfig::keyOrOverride",
                                EnvironmentSeam::Warning::OncePerVariable);
}

} // namespace

int StatisticsConfig::batchIntervalMs()
{
    return EnvironmentSeam::interval(BatchIntervalEnv, DefaultBatchIntervalMs);
}

int StatisticsConfig::saveIntervalMs()
{
    return EnvironmentSeam::interval(SaveIntervalEnv, DefaultSaveIntervalMs);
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
