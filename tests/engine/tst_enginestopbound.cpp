// The stop of a recording whose muxer never reports the end: a helper stuck
// after its last packet is ended, the blocking stop gives up after its
// time-out (shortened here) and forces the output, and a forced stop from
// another thread releases it at once. The muxer is a
// stand-in bind-mounted over libobs's own in a mount namespace of this process.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <sched.h>
#include <sys/mount.h>

using EngineTest::pumpFor;
using EngineTest::pumpUntil;

namespace {
// Why the stand-in could not be put in place; empty when it is.
QString &standInProblem()
{
    static QString problem;
    return problem;
}

// Run before any thread exists, so that the whole process, and every muxer
// it starts, sees the stand-in.
void mountStandInMuxer()
{
    if (unshare(CLONE_NEWNS) != 0) {
        standInProblem() = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount(CAPDECK_TEST_STUCK_MUX, KESTREL_TEST_MUX_PATH, nullptr, MS_BIND, nullptr) != 0)
        standInProblem() = QStringLiteral("cannot mount the stand-in muxer: %1").arg(QString::fromLocal8Bit(strerror(errno)));
}
} // namespace

class EngineStopBoundTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    QString pidFile;

    // Starts a recording, lets it run a second and starts the blocking stop
    // on a worker; the caller joins it.
    bool recordThenStop(const QString &name, std::thread *worker, std::atomic<bool> *stopped)
    {
        QFile::remove(pidFile);
        if (!EngineTest::startRecording(engine, CapdeckTest::testDir() + QLatin1Char('/') + name))
            return false;
        pumpFor(1000);
        *worker = std::thread([this, stopped] {
            engine.fn<void (*)()>("obs_tolvo_stop_recording")();
            *stopped = true;
        });
        return true;
    }

    // The stand-in's process id, once it has noted it; 0 before.
    pid_t muxerPid() const
    {
        QFile file(pidFile);
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
    }

    static bool isGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

private Q_SLOTS:
    void initTestCase()
    {
        if (!standInProblem().isEmpty())
            QSKIP(qPrintable(standInProblem()));
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        pidFile = CapdeckTest::testDir() + QStringLiteral("/mux.pid");
        qputenv("KESTREL_TEST_MUX_PID_FILE", pidFile.toUtf8());
        EngineTest::freshConfigRoot(QStringLiteral("stopbound"));
        QCOMPARE(engine.startup(), 0);
    }

    void cleanupTestCase() { engine.shutdown(); }

    // A helper that has taken its last packet but does not end is ended
    // once it has had its time to finish the file; libobs then reports the
    // stop as usual, long before the stop's own limit.
    void helperStuckAfterItsLastPacketIsEnded()
    {
        qputenv("KESTREL_STOP_TIMEOUT_MS", "120000");
        qputenv("KESTREL_MUXER_FINISH_MS", "2000");
        std::thread worker;
        std::atomic<bool> stopped{false};
        QVERIFY(recordThenStop(QStringLiteral("stuck at its end.mp4"), &worker, &stopped));
        QElapsedTimer clock;
        clock.start();
        const bool returned = pumpUntil([&] { return stopped.load(); }, 60000);
        const qint64 took = clock.elapsed();
        qunsetenv("KESTREL_MUXER_FINISH_MS");
        worker.join();
        QVERIFY(returned);
        QVERIFY2(took >= 1900 && took < 40000, qPrintable(QString::number(took)));
        QCOMPARE(engine.recordState(), 4);
        QVERIFY(isGone(muxerPid()));
        const QString logs = EngineTest::engineLogs();
        QVERIFY(logs.contains(QStringLiteral("the muxer helper has not finished its file within 2000 ms")));
        QVERIFY(!logs.contains(QStringLiteral("forcing it")));
    }

    // Without a report the stop returns after its time-out, having forced
    // the output; as the helper still does not end, the engine ends it, so
    // that the output ends too instead of refusing every later start.
    void stopWithoutReportEndsAtTheTimeOut()
    {
        qputenv("KESTREL_STOP_TIMEOUT_MS", "1500");
        std::thread worker;
        std::atomic<bool> stopped{false};
        QVERIFY(recordThenStop(QStringLiteral("bounded.mp4"), &worker, &stopped));
        QElapsedTimer clock;
        clock.start();
        const bool returned = pumpUntil([&] { return stopped.load(); }, 60000);
        const qint64 took = clock.elapsed();
        worker.join();
        QVERIFY(returned);
        QVERIFY2(took >= 1400 && took < 30000, qPrintable(QString::number(took)));
        const QString logs = EngineTest::engineLogs();
        QVERIFY(logs.contains(QStringLiteral("OBSBasic::StopRecording: no stop reported within 1500 ms, forcing it")));
        QVERIFY(logs.contains(QStringLiteral("EndMuxerHelper: the muxer helper")));
        QVERIFY(isGone(muxerPid()));
        QVERIFY(!logs.contains(QStringLiteral("the forced recording output has not ended")));
        QVERIFY(engine.recordState() != 3);
    }

    // A stop that blocks (seen in record state 3, not returning) is released
    // by a forced stop from another thread at once, long before its time-out.
    // The next start ends the helper that still runs and records.
    void forcedStopReleasesBlockedStop()
    {
        qputenv("KESTREL_STOP_TIMEOUT_MS", "120000");
        std::thread worker;
        std::atomic<bool> stopped{false};
        QVERIFY(recordThenStop(QStringLiteral("forced.mp4"), &worker, &stopped));
        const bool stopping = pumpUntil([&] { return engine.recordState() == 3; }, 30000);
        pumpFor(1000);
        const bool blocked = !stopped.load();
        QElapsedTimer clock;
        clock.start();
        engine.fn<void (*)()>("obs_tolvo_force_stop_recording")();
        const bool released = pumpUntil([&] { return stopped.load(); }, 60000);
        const qint64 took = clock.elapsed();
        worker.join();
        QVERIFY(stopping);
        QVERIFY(blocked);
        QVERIFY(released);
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));

        const pid_t stuck = muxerPid();
        QVERIFY(!isGone(stuck));
        QVERIFY(EngineTest::startRecording(engine, CapdeckTest::testDir() + QStringLiteral("/after forced.mp4")));
        QVERIFY(isGone(stuck));
        // This take's helper is the stand-in again: the bounded stop ends it.
        qputenv("KESTREL_STOP_TIMEOUT_MS", "1500");
        pumpFor(1000);
        QVERIFY(EngineTest::stopRecording(engine));
    }
};

int main(int argc, char **argv)
{
    mountStandInMuxer();
    CapdeckTest::setApplicationNames();
    QApplication app(argc, argv);
    EngineStopBoundTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_enginestopbound.moc"
