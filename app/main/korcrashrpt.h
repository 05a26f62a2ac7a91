#pragma once
// Crash-report hook of the entry point. Crash reporting is configured inside
// the engine library on this platform, so every operation here is empty.

#include <string>

namespace VeveraduZedu {

class KORCrashRpt
{
public:
    KORCrashRpt(const std::string &appName, const std::string &version);

    int installCrashRpt();
    void uninstallCrashRpt();
    void sendErrorEvent();

private:
    std::string m_appName;
    std::string m_version;
    std::string m_dumpPath;
};

} // namespace VeveraduZedu
