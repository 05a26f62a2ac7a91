// Prints what the platform layer answers about the running executable, so
// that tests can run it from copies, links and bundle folders.

#include "services/platformlayer.h"
#include "services/screenhelper.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("exe=%s\n", getExecutablePath("lib/x.so").c_str());
    std::printf("folder=%s\n", getExecutablePath("").c_str());
    std::printf("data=%s\n", getDataPath("a.txt").c_str());
    std::printf("ffmpeg=%s\n", ScreenHelper::ffmpegProgram().toUtf8().constData());
    return 0;
}
