// kestrel-record [seconds [file]]: records the primary screen through
// libkestrel into the file (by default a new one in the user's video folder)
// and prints the file's path.
#include "kestrel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include <dlfcn.h>

#include <cstdio>
#include <thread>

namespace {
void *engine = nullptr;

template <typename T>
T resolve(const char *name)
{
    return reinterpret_cast<T>(dlsym(engine, name));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("capdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("capdeck"));
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;

    engine = dlopen(KESTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!engine) {
        fprintf(stderr, "kestrel-record: cannot load %s: %s\n", KESTREL_LIBRARY_PATH, dlerror());
        return 1;
    }
    auto startup = resolve<int (*)()>("obs_tolvo_startup");
    auto shutdown = resolve<void (*)()>("obs_tolvo_shutdown");
    auto createMonitor = resolve<int (*)()>("obs_tolvo_create_monitor_source");
    auto setString = resolve<void (*)(const char *, const char *)>("obs_tolvo_set_string");
    auto start = resolve<void (*)()>("obs_tolvo_start_recording");
    auto stop = resolve<void (*)()>("obs_tolvo_stop_recording");
    auto state = resolve<int (*)()>("obs_tolvo_get_record_state");

    if (startup() != 0) {
        fprintf(stderr, "kestrel-record: the engine did not start (see its log file)\n");
        return 1;
    }
    QString path = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() : QString();
    if (path.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        QDir().mkpath(folder);
        path = folder + QStringLiteral("/capdeck-") +
               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".mp4");
    }

    int rc = 0;
    if (createMonitor() != 0) {
        fprintf(stderr, "kestrel-record: no screen capture\n");
        rc = 1;
    } else {
        setString("OutPath", path.toUtf8().constData());
        start();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            app.processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        // The stop blocks until the file is finished; the event loop keeps
        // running meanwhile, as it does in the application.
        bool stopped = false;
        std::thread worker([&] {
            stop();
            stopped = true;
        });
        while (!stopped)
            app.processEvents(QEventLoop::AllEvents, 50);
        worker.join();
        const int final = state();
        if (final != 4 || !QFileInfo::exists(path)) {
            fprintf(stderr, "kestrel-record: recording failed (state %d)\n", final);
            rc = 1;
        } else {
            printf("%s\n", path.toUtf8().constData());
        }
    }
    shutdown();
    return rc;
}
