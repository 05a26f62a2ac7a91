#pragma once
// Helpers shared by the engine tests: pumping events while waiting (as the
// application's GUI thread does), fresh configuration roots, the engine's
// log files and ffprobe's view of a file.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QThread>

#include "enginelibrary.h"
#include "testmedia.h"
#include "testpaths.h"
#include "testwaits.h"

#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace EngineTest {

// Pumps the event loop until pred holds or the time runs out (20 ms of
// events, then 5 ms of sleep per pass).
using CapdeckTest::pumpUntil;

inline void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    pumpUntil([&] { return clock.elapsed() >= ms; }, ms + 5000);
}

// An empty configuration root for the engine (it reads XDG_CONFIG_HOME at
// each start).
inline QString freshConfigRoot(const QString &name)
{
    const QString root = CapdeckTest::testDir() + QStringLiteral("/config-") + name;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    qputenv("XDG_CONFIG_HOME", root.toUtf8());
    return root;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString readAll(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

using CapdeckTest::engineLogs;

// The permission bits of a file or folder; -1 when it is missing.
inline int modeOf(const QString &path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

using CapdeckTest::codecsOf;
using CapdeckTest::durationOf;
using CapdeckTest::probe;

// Starts a recording into path and waits until it records.
inline bool startRecording(const EngineLibrary &engine, const QString &path)
{
    engine.setString("OutPath", path.toUtf8().constData());
    engine.fn<void (*)()>("obs_tolvo_start_recording")();
    return pumpUntil([&] { return engine.recordState() == 2; }, 30000);
}

// The blocking stop on a worker while this thread pumps events, as the
// application does; true once stopped with the record state "stopped".
inline bool stopRecording(const EngineLibrary &engine)
{
    std::atomic<bool> stopped{false};
    std::thread worker([&] {
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        stopped = true;
    });
    const bool done = pumpUntil([&] { return stopped.load(); }, 120000);
    worker.join();
    return done && engine.recordState() == 4;
}

} // namespace EngineTest
