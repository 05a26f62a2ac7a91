// Live streaming to an RTMP receiver on 127.0.0.1 (ffmpeg listening), the
// read-and-clear stream states with a thread polling every millisecond while
// the configuration changes, and the failure codes of refused connections.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "rtmpreceiver.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {
using namespace EngineTest;
using ConfigStream = int (*)(const char *, const char *, int, const char *, const char *);
using SetProperty = int (*)(const char *, const char *, const char *);

// Polls the stream state every millisecond on its own thread, as the
// application does, and keeps every code it reads.
class StatePoller
{
public:
    explicit StatePoller(const EngineLibrary &engine)
    {
        auto read = engine.fn<int (*)()>("obs_tolvo_get_stream_state");
        thread = std::thread([this, read] {
            while (!quit) {
                const int code = read();
                if (code != -1) {
                    std::lock_guard<std::mutex> lock(mutex);
                    codes.push_back(code);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~StatePoller() { stop(); }
    void stop()
    {
        quit = true;
        if (thread.joinable())
            thread.join();
    }
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return codes;
    }
    bool saw(int code)
    {
        const std::vector<int> all = seen();
        return std::find(all.begin(), all.end(), code) != all.end();
    }

private:
    std::atomic<bool> quit{false};
    std::mutex mutex;
    std::vector<int> codes;
    std::thread thread;
};

QString codesText(const std::vector<int> &codes)
{
    QStringList parts;
    for (int c : codes)
        parts << QString::number(c);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class EngineStreamingTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    // Refused while the stream output is still active: libobs reports the
    // stop a moment before the output counts as inactive.
    void configure(const QString &server, const char *key)
    {
        auto config = engine.fn<ConfigStream>("obs_tolvo_config_stream_settings");
        QVERIFY(pumpUntil([&] { return config(server.toUtf8().constData(), key, 0, "", "") == 0; }, 30000));
    }
    void start() { engine.fn<void (*)()>("obs_tolvo_start_streaming")(); }
    void stop() { engine.fn<void (*)()>("obs_tolvo_stop_streaming")(); }
    int state() { return engine.fn<int (*)()>("obs_tolvo_get_stream_state")(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(state(), -1);
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<int (*)()>("obs_tolvo_create_monitor_source")(), 0);
        // A fresh handler starts idle; the read leaves -1 behind.
        QCOMPARE(state(), 0);
        QCOMPARE(state(), -1);
    }

    void cleanupTestCase() { engine.shutdown(); }

    // The stream reaches the receiver as H.264 and AAC; while it runs a
    // poller reads the state every millisecond and the configuration is
    // changed on the main thread, which rebuilds (updates) the outputs.
    void streamsToReceiver()
    {
        const quint16 port = CapdeckTest::freeLocalPort();
        const QString received = CapdeckTest::testDir() + QStringLiteral("/received.flv");
        QProcess receiver;
        QVERIFY2(CapdeckTest::startRtmpReceiver(receiver, port, QStringLiteral("live/sk-stream-7f3a"), received),
                 "receiver never listened");

        configure(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "sk-stream-7f3a");
        StatePoller poller(engine);
        start();
        QVERIFY2(pumpUntil([&] { return poller.saw(2); }, 30000), qPrintable(codesText(poller.seen())));

        QElapsedTimer clock;
        clock.start();
        auto set = engine.fn<SetProperty>("obs_tolvo_set_config_property");
        int round = 0;
        while (clock.elapsed() < 3000) {
            set("SimpleOutput", "VBitrate", round++ % 2 ? "2500" : "3000");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        stop();
        QVERIFY2(pumpUntil([&] { return poller.saw(5); }, 60000), qPrintable(codesText(poller.seen())));
        poller.stop();
        const std::vector<int> codes = poller.seen();
        QCOMPARE(codes.back(), 5);
        // Nothing but the codes of a normal stream came by.
        for (int code : codes)
            QVERIFY2(code == 1 || code == 2 || code == 4 || code == 5, qPrintable(codesText(codes)));
        QCOMPARE(state(), -1);

        // The receiver ends with the stream (it may have done so already).
        QVERIFY(pumpUntil([&] { return receiver.state() == QProcess::NotRunning; }, 60000));
        const QJsonObject info = probe(received);
        QCOMPARE(codecsOf(info), QStringList({QStringLiteral("aac"), QStringLiteral("h264")}));
        const double duration = durationOf(info);
        // A loaded machine may drop most frames; the file must still play.
        QVERIFY2(duration > 0.0 && duration < 10.0, qPrintable(QString::number(duration)));

        // The key travelled in the URL but never into a log line.
        QVERIFY(!engineLogs().isEmpty());
        QVERIFY(!engineLogs().contains(QStringLiteral("sk-stream-7f3a")));
    }

    // Failed starts end in their codes; a stop with nothing running changes
    // nothing.
    void failureCodes_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("code");
        QTest::newRow("refused") << QStringLiteral("rtmp://127.0.0.1:%1/live").arg(CapdeckTest::freeLocalPort())
                                 << 11;
        QTest::newRow("no server") << QString() << 12;
    }
    void failureCodes()
    {
        QFETCH(QString, server);
        QFETCH(int, code);
        configure(server, "sk-refused");
        StatePoller poller(engine);
        start();
        QVERIFY2(pumpUntil([&] { return poller.saw(code); }, 60000), qPrintable(codesText(poller.seen())));
        poller.stop();
        QCOMPARE(poller.seen().back(), code);
        stop();
        QCOMPARE(state(), -1);
    }

    // libobs's RTMP output logs the address it connects to: a key pasted
    // into it stays out of the engine's log, the host shows.
    void keyInTheAddressIsNotLogged()
    {
        const quint16 port = CapdeckTest::freeLocalPort();
        configure(QStringLiteral("rtmp://127.0.0.1:%1/live/pasted-key-91q").arg(port), "");
        StatePoller poller(engine);
        start();
        QVERIFY2(pumpUntil([&] { return poller.saw(11); }, 60000), qPrintable(codesText(poller.seen())));
        poller.stop();
        stop();
        const QString logs = engineLogs();
        QVERIFY2(logs.contains(QStringLiteral("Connecting to RTMP URL rtmp://127.0.0.1:%1").arg(port)), qPrintable(logs));
        QVERIFY2(!logs.contains(QStringLiteral("pasted-key-91q")), qPrintable(logs));
    }

    // A reset whose handler cannot be made leaves none: every control logs
    // and does nothing, the states answer -1 (but for the refused stream
    // start), and the next good reset makes a working handler again.
    void missingHandler()
    {
        auto set = engine.fn<SetProperty>("obs_tolvo_set_config_property");
        QCOMPARE(set("AdvOut", "Encoder", "no_such_encoder"), 0);
        QCOMPARE(engine.recordState(), -1);
        QCOMPARE(state(), -1);
        engine.setString("OutPath", (CapdeckTest::testDir() + QStringLiteral("/never.mp4")).toUtf8().constData());
        engine.fn<void (*)()>("obs_tolvo_start_recording")();
        engine.fn<void (*)()>("obs_tolvo_pause_recording")();
        engine.fn<void (*)()>("obs_tolvo_unpause_recording")();
        engine.fn<void (*)()>("obs_tolvo_stop_recording")();
        engine.fn<void (*)()>("obs_tolvo_force_stop_recording")();
        configure(QStringLiteral("rtmp://127.0.0.1:1/live"), "sk-none");
        start();
        stop();
        engine.fn<void (*)()>("obs_tolvo_force_stop_streaming")();
        QCOMPARE(engine.recordState(), -1);
        // The refused stream start is reported once, as a failed connection,
        // so the application does not wait for a connection that never comes.
        QCOMPARE(state(), 11);
        QCOMPARE(state(), -1);
        QVERIFY(!QFile::exists(CapdeckTest::testDir() + QStringLiteral("/never.mp4")));
        const QString logs = engineLogs();
        QVERIFY(logs.contains(QStringLiteral("Failed to create streaming h264 encoder (advanced output)")));
        QVERIFY(logs.contains(QStringLiteral("OBSBasic::StartRecording: no output handler")));
        QVERIFY(logs.contains(QStringLiteral("OBSBasic::StartStreaming: no output handler")));

        QCOMPARE(set("AdvOut", "Encoder", "obs_x264"), 0);
        QCOMPARE(engine.recordState(), 0);
        QCOMPARE(state(), 0);
    }
};

CAPDECK_TEST_MAIN(EngineStreamingTest)
#include "tst_enginestreaming.moc"
