#pragma once
// What a deployment chooses for usage statistics: the application keys, the
// start-up beacon key, the hosts of the statistics roles, and how often the
// operation queue is saved and uploaded.
//
// Keys and hosts are build settings (app/online/CMakeLists.txt). A key may be
// replaced at run time by the environment variable of the same name when it
// has the right form; CAPDECK_SERVICE_BASE replaces scheme, host and port of
// every statistics URL, as it does for the endpoint table.

#include <QString>

class StatisticsConfig
{
public:
    StatisticsConfig() = delete;

    // The default intervals of the operation queue.
    static constexpr int DefaultBatchIntervalMs = 300000;
    static constexpr int DefaultSaveIntervalMs = 3000;
    // Environment variables that shorten them for tests; read by each new
    // DataStatisticsManager. Values of zero or below, or not numbers, are ignored.
    static constexpr char BatchIntervalEnv[] = "CAPDECK_STATISTICS_BATCH_MS";
    static constexpr char SaveIntervalEnv[] = "CAPDECK_STATISTICS_SAVE_MS";

    static int batchIntervalMs();
    static int saveIntervalMs();

    // The application key of the edition (36 lower-case hex digits), by the
    // debug-mode flag.
    static QString applicationKey(bool vendle, bool debugMode);
    // The start-up beacon's key (32 lower-case hex digits).
    static QString startupBeaconKey();

    // Hosts ("name" or "name:port") of the statistics' own roles. The account
    // API and Vendle API hosts come from the endpoint table.
    enum class Host {
        Statistics,
        Beacon,
        StartupBeacon,
        Attribution,
    };
    static QString host(Host role);

    // scheme + "://" + host + pathAndQuery, with CAPDECK_SERVICE_BASE applied;
    // "http" becomes "https" unless the host is a loopback address.
    static QString url(const QString &scheme, const QString &host, const QString &pathAndQuery);
    static QString url(const QString &scheme, Host role, const QString &pathAndQuery);
    // The host name and port of a URL of the endpoint table, without scheme.
    static QString hostOf(const QString &tableUrl);
};
