// Prints what the platform layer answers about the running executable, so
// that tests can run it from copies, links and bundle folders.

#include "services/platformlayer.h"
#include "services/screenhelper.h"

#include <QCoreApplication>

#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("exe=%s\n", getExecutablePath("lib/x.so").c_str());
    std::printf("folder=%s\n", getExecutablePath("").c_str());
    std::printf("data=%s\n", getDataPath("a.txt").c_str());
    std::printf("ffmpeg=%s\n", ScreenHelper::ffmpegProgram().toUtf8().constData());
    std::printf("dumpable before=%d\n", prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
    const bool protectedMemory = ProtectProcessMemory();
    struct rlimit core = {};
    getrlimit(RLIMIT_CORE, &core);
    std::printf("protected=%d\ndumpable=%d\ncore=%llu/%llu\n", protectedMemory ? 1 : 0,
                prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), static_cast<unsigned long long>(core.rlim_cur),
                static_cast<unsigned long long>(core.rlim_max));
    return 0;
}
