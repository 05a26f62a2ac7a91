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
#include "testpaths.h"

#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace EngineTest {

// Pumps the event loop until pred holds or the time runs out.
template <typename Pred>
bool pumpUntil(Pred pred, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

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

inline QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every engine log file below a configuration root, oldest first.
inline QString engineLogs(const QString &root = qEnvironmentVariable("XDG_CONFIG_HOME"))
{
    QString text;
    const QString dir = root + QStringLiteral("/tolvo-recorder/logs/");
    for (const QString &file : QDir(dir).entryList(QDir::Files, QDir::Name))
        text += readAll(dir + file);
    return text;
}

// The permission bits of a file or folder; -1 when it is missing.
inline int modeOf(const QString &path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// ffprobe's streams and format of a file as JSON (empty when it fails).
inline QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
                                              QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// The sorted codec names of a probed file, and its duration in seconds.
inline QStringList codecsOf(const QJsonObject &info)
{
    QStringList codecs;
    for (const QJsonValue &s : info.value(QStringLiteral("streams")).toArray())
        codecs << s.toObject().value(QStringLiteral("codec_name")).toString();
    codecs.sort();
    return codecs;
}

inline double durationOf(const QJsonObject &info)
{
    return info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}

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
