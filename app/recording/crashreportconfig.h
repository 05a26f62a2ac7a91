#pragma once
// What the recorder hands the engine's crash reporter at start-up: the crash
// service's application keys (one for debug mode) and its upload address.
// Build settings (app/recording/CMakeLists.txt); at run time an environment
// variable of the same name may replace each, and CAPDECK_SERVICE_BASE
// replaces scheme, host and port of the address as for every service role.

#include <QString>

class CrashReportConfig
{
public:
    CrashReportConfig() = delete;

    // 36 lower-case hexadecimal characters.
    static QString applicationKey(bool debugMode);
    static QString uploadUrl();
};
