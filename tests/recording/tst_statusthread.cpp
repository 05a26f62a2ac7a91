// The streaming-state poller on the libkestrel stand-in: which engine states
// announce which connection codes, and that the loop starts and stops cleanly.
#include "core/globalsignal.h"
#include "fakeengine.h"
#include "recording/statusthread.h"
#include "testmain.h"

#include <QSignalSpy>

class StatusThreadTest : public QObject
{
    Q_OBJECT

private:
    FakeEngine fake;

    static QList<int> codes(const QSignalSpy &spy)
    {
        QList<int> list;
        for (const QList<QVariant> &args : spy)
            list << args.at(0).toInt();
        return list;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(fake.isLoaded(), qPrintable(fake.error())); }
    void init() { fake.reset(); }

    void translatesStates_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("started, other, stopped") << QList<int>{2, 6, 5} << QList<int>{0, 2};
        QTest::newRow("other error") << QList<int>{13} << QList<int>{-4};
        QTest::newRow("beyond the table") << QList<int>{14, 7, 10} << QList<int>{};
        QTest::newRow("broken, stopping") << QList<int>{3, 4} << QList<int>{-2, 1};
        QTest::newRow("connect failed, bad address") << QList<int>{11, 12} << QList<int>{-3, -1};
        QTest::newRow("nothing new") << QList<int>{-1, -1} << QList<int>{};
        // A start that falls back to idle is a failed connect, not silence.
        QTest::newRow("starting then idle") << QList<int>{1, 0} << QList<int>{-3};
        QTest::newRow("idle alone") << QList<int>{0} << QList<int>{};
        QTest::newRow("stopped then idle") << QList<int>{5, 0} << QList<int>{2};
    }
    void translatesStates()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, expected);
        StatusThread poller;
        QSignalSpy spy(GlobalSignal::g, &GlobalSignal::streamingConnectedSignal);
        for (int s : states)
            fake.pushStreamState(s);
        poller.startjob();
        QTRY_COMPARE_WITH_TIMEOUT(fake.pendingStreamStates(), 0, 10000);
        QVERIFY(poller.stopAndWait(10000));
        // Emitted on the poller's thread; delivered here once queued events run.
        QTRY_COMPARE_WITH_TIMEOUT(codes(spy), expected, 5000);

        // The same translation for a state handed in directly.
        spy.clear();
        StatusThread direct;
        for (int s : states)
            direct._on_streaming_state(s);
        QCOMPARE(codes(spy), expected);
    }

    void startsAndStopsManyTimes()
    {
        StatusThread poller;
        QSignalSpy spy(GlobalSignal::g, &GlobalSignal::streamingConnectedSignal);
        for (int round = 0; round < 50; ++round) {
            poller.startjob();
            QVERIFY(poller.isRunning());
            QVERIFY(poller.stopAndWait(10000));
            QVERIFY(poller.isFinished());
        }
        // A stop followed at once by a start keeps one loop polling.
        poller.startjob();
        poller.stopjob();
        poller.startjob();
        fake.pushStreamState(2);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 10000);
        QVERIFY(poller.isRunning());
        QVERIFY(poller.stopAndWait(10000));
    }

    void stopBeforeTheFirstPass()
    {
        StatusThread poller;
        fake.pushStreamState(2);
        poller.startjob();
        poller.stopjob();
        QVERIFY(poller.wait(10000));
    }
};

CAPDECK_TEST_MAIN_CORE(StatusThreadTest)
#include "tst_statusthread.moc"
