// The main road: the screen through the monitor source into an H.264 file,
// written inside the process (no program is started for it), with x264's
// threads sized to the picture; the stop returns once libobs has ended the
// output, so the next change may follow at once.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <obs.h>

#include <QDir>

#include <atomic>
#include <thread>

#include <unistd.h>

using EngineTest::probe;
using EngineTest::pumpUntil;

namespace {
// The processes whose parent is this one.
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            children << QString::fromUtf8(text.left(text.lastIndexOf(')') + 1));
    }
    return children;
}

// libobs's own view of the recording output: still active or not.
bool fileOutputActive()
{
    obs_output_t *output = obs_get_output_by_name("adv_file_output");
    const bool active = output && obs_output_active(output);
    obs_output_release(output);
    return active;
}
} // namespace

class EngineRecordingTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(engine.startup(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    void stopBeforeStartReturnsAtOnce()
    {
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        QCOMPARE(engine.recordState(), 0);
    }

    void recordsTheScreen()
    {
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        const QString monitors = QString::fromUtf8(engine.fn<const char *(*)()>("obs_tolvo_list_monitor")());
        QVERIFY2(monitors.startsWith(QLatin1String("{ \"monitor\" : [ \"")), qPrintable(monitors));
        // The application parses "name: WxH @ x,y" per display.
        QVERIFY2(monitors.contains(QLatin1String(": 1920x1080 @ 0,0 (Primary Monitor)\"")), qPrintable(monitors));

        const QString path = CapdeckTest::testDir() + QStringLiteral("/recording one.mp4");
        engine.setString("OutPath", path.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QVERIFY(pumpUntil([&] { return engine.recordState() == 2; }, 20000));

        QElapsedTimer clock;
        clock.start();
        pumpUntil([&] { return clock.elapsed() >= 1500; }, 10000);
        QCOMPARE(childProcesses(), QStringList());
        pumpUntil([&] { return clock.elapsed() >= 3000; }, 10000);

        // The stop blocks until libobs reports it; the main thread keeps its
        // event loop running meanwhile, as the application does.
        std::atomic<bool> stopped{false};
        std::atomic<bool> activeAtReturn{true};
        std::thread worker([&] {
            engine.fn<void (*)()>("obs_tolvo_stop_recording")();
            activeAtReturn = fileOutputActive();
            stopped = true;
        });
        const bool done = pumpUntil([&] { return stopped.load(); }, 60000);
        worker.join();
        QVERIFY(done);
        QVERIFY(!activeAtReturn);
        QVERIFY(pumpUntil([&] { return engine.recordState() == 4; }, 10000));
        // 1280x720 is a little under two quarters of 1080p.
        QVERIFY2(EngineTest::engineLogs().contains(
                     QStringLiteral("SizeX264Threads: 'recording_h264' encodes 1280x720 with 2 threads")),
                 qPrintable(EngineTest::engineLogs().right(3000)));

        const QJsonObject info = probe(path);
        const QJsonArray streams = info.value(QStringLiteral("streams")).toArray();
        QJsonObject video;
        for (const QJsonValue &s : streams)
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
                video = s.toObject();
        QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(video.value(QStringLiteral("width")).toInt(), 1280);
        QCOMPARE(video.value(QStringLiteral("height")).toInt(), 720);
        const double duration =
            info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        QVERIFY2(duration > 2.0 && duration < 5.0, qPrintable(QString::number(duration)));
    }

    // A second start while recording changes nothing, nor do pause and
    // resume; a forced stop while the stop on another thread is under way
    // (record state 3) still leaves a finished file, and recording works
    // again.
    void forcedStopDuringStopKeepsTheFile()
    {
        const QString path = CapdeckTest::testDir() + QStringLiteral("/recording two.mp4");
        engine.setString("OutPath", path.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QVERIFY(pumpUntil([&] { return engine.recordState() == 2; }, 20000));
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QCOMPARE(engine.recordState(), 2);
        QElapsedTimer clock;
        auto wait = [&](int ms) {
            clock.start();
            pumpUntil([&] { return clock.elapsed() >= ms; }, ms + 5000);
        };
        wait(1000);
        engine.fn<void (*)()>("obs_tolvo_pause_recording")();
        engine.fn<void (*)()>("obs_tolvo_pause_recording")();
        QCOMPARE(engine.recordState(), 2);
        wait(700);
        engine.fn<void (*)()>("obs_tolvo_unpause_recording")();
        engine.fn<void (*)()>("obs_tolvo_unpause_recording")();
        QCOMPARE(engine.recordState(), 2);
        wait(1000);

        std::atomic<bool> stopped{false};
        std::thread worker([&] {
            engine.fn<void (*)()>("obs_tolvo_stop_recording")();
            stopped = true;
        });
        // Forced only once the worker's stop is under way: the encoders still
        // deliver the packets up to the stop meanwhile, far longer than this
        // loop needs to see the state.
        clock.start();
        while (engine.recordState() != 3 && !stopped.load() && clock.elapsed() < 30000)
            std::this_thread::yield();
        const bool underWay = engine.recordState() == 3 && !stopped.load();
        engine.fn<void (*)()>("obs_tolvo_force_stop_recording")();
        const bool released = pumpUntil([&] { return stopped.load(); }, 30000);
        worker.join();
        QVERIFY(underWay);
        QVERIFY(released);
        QVERIFY(pumpUntil([&] { return engine.recordState() == 4; }, 30000));
        QVERIFY(!probe(path).value(QStringLiteral("streams")).toArray().isEmpty());

        // Recording works again after a forced stop.
        const QString third = CapdeckTest::testDir() + QStringLiteral("/recording three.mp4");
        engine.setString("OutPath", third.toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        QVERIFY(pumpUntil([&] { return engine.recordState() == 2; }, 20000));
        std::thread second([&] { engine.fn<void (*)()>("obs_tolvo_stop_recording")(); });
        pumpUntil([&] { return engine.recordState() == 4; }, 60000);
        second.join();
        QCOMPARE(engine.recordState(), 4);
        QVERIFY(QFile::exists(third));
    }
};

CAPDECK_TEST_MAIN(EngineRecordingTest)
#include "tst_enginerecording.moc"
