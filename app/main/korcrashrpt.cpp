#include "main/korcrashrpt.h"

namespace VeveraduZedu {

KORCrashRpt::KORCrashRpt(const std::string &, const std::string &)
{
}

int KORCrashRpt::installCrashRpt()
{
    return 0;
}

void KORCrashRpt::uninstallCrashRpt()
{
}

void KORCrashRpt::sendErrorEvent()
{
}

} // namespace VeveraduZedu
