#include "recording/crashreportconfig.h"

#include "core/api.h"
#include "recording/crashreportdefaults.h"
#include "services/environmentseam.h"

#include <QDebug>
#include <QUrl>

namespace {

// The build's value unless the environment holds a well-formed replacement; a
// malformed one is named in the log on every read.
QString keyOrOverride(const char *variable, const char *built)
{
    return EnvironmentSeam::key(variable, built, 36, "CrashReportConfig::applicationKey",
                                EnvironmentSeam::Warning::EveryTime);
}

} // namespace

QString CrashReportConfig::applicationKey(bool debugMode)
{
    return debugMode ? keyOrOverride("CAPDECK_CRASHREPORT_APP_KEY_DEBUG", CAPDECK_CRASHREPORT_APP_KEY_DEBUG_VALUE)
                     : keyOrOverride("CAPDECK_CRASHREPORT_APP_KEY", CAPDECK_CRASHREPORT_APP_KEY_VALUE);
}

QString CrashReportConfig::uploadUrl()
{
    QString url = qEnvironmentVariable("CAPDECK_CRASHREPORT_URL");
    const QUrl parsed(url);
    if (!url.isEmpty() && !(parsed.isValid() && parsed.scheme().startsWith(QLatin1String("http")))) {
        qWarning() << "CrashReportConfig::uploadUrl skip: CAPDECK_CRASHREPORT_URL is not a web address";
        url.clear();
    }
    if (url.isEmpty())
        url = QStringLiteral(CAPDECK_CRASHREPORT_URL_VALUE);
    return API::withServiceBase(url);
}
