// The queued download worker: order, stop, time-out and shutdown, against the
// fake service server (which answers on the test's thread while the worker
// waits on its own).

#include "testmain.h"

#include "serviceserver/fakeserviceserver.h"
#include "services/networkworker.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

class TestNetworkWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void jobsFinishInTheOrderAppended();
    void postJobsCarryTheirBody();
    void stopLetsTheRunningJobFinishAndDropsTheRest();
    void stopRightAfterStartIsNotLost();
    void clearingTheQueueKeepsTheWorkerServing();
    void unansweredJobReportsTheTimeOut();
    void destructionJoinsABlockedThread();

private:
    ServiceServer m_server;
};

void TestNetworkWorker::initTestCase()
{
    qRegisterMetaType<QUrl>();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
}

void TestNetworkWorker::init()
{
    m_server.clearReplies();
    m_server.clearRequests();
    qunsetenv("CAPDECK_NETWORK_TIMEOUT_MS");
}

void TestNetworkWorker::jobsFinishInTheOrderAppended()
{
    m_server.setReply(QStringLiteral("/a"), Reply::text("A").withDelay(150));
    m_server.setReply(QStringLiteral("/b"), Reply::text("B"));
    m_server.setReply(QStringLiteral("/c"), Reply::text("C", 404));

    NetworkWorker worker;
    QSignalSpy finished(&worker, &NetworkWorker::downloadFinish);
    const QUrl a = m_server.url(QStringLiteral("/a?x=1"));
    const QUrl b = m_server.url(QStringLiteral("/b"));
    const QUrl c = m_server.url(QStringLiteral("/c"));
    worker.appendUrl(a);
    worker.appendUrl(b);
    worker.appendUrl(c);
    QVERIFY(!worker.isRunningJobs());
    worker.startJob();

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 20000);
    QCOMPARE(finished.at(0).at(0).toUrl(), a);
    QCOMPARE(finished.at(0).at(1).toInt(), 200);
    QCOMPARE(finished.at(0).at(2).toByteArray(), QByteArray("A"));
    QCOMPARE(finished.at(1).at(0).toUrl(), b);
    QCOMPARE(finished.at(1).at(2).toByteArray(), QByteArray("B"));
    QCOMPARE(finished.at(2).at(0).toUrl(), c);
    QCOMPARE(finished.at(2).at(1).toInt(), 404);
    QCOMPARE(finished.at(2).at(2).toByteArray(), QByteArray("C"));

    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).path, QStringLiteral("/a"));
    QCOMPARE(requests.at(2).path, QStringLiteral("/c"));
}

void TestNetworkWorker::postJobsCarryTheirBody()
{
    m_server.setReply(QStringLiteral("/form"), Reply::envelope(0));
    NetworkWorker worker;
    QSignalSpy finished(&worker, &NetworkWorker::downloadFinish);
    worker.startJob();
    worker.appendUrl(m_server.url(QStringLiteral("/form")), QStringLiteral("a=1&b=2"), true);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(m_server.lastRequest().method, QByteArray("POST"));
    QCOMPARE(m_server.lastRequest().body, QByteArray("a=1&b=2"));
}

void TestNetworkWorker::stopLetsTheRunningJobFinishAndDropsTheRest()
{
    m_server.setReply(QStringLiteral("/slow"), Reply::text("slow").withDelay(500));
    m_server.setReply(QStringLiteral("/next"), Reply::text("next"));

    NetworkWorker worker;
    QSignalSpy finished(&worker, &NetworkWorker::downloadFinish);
    worker.appendUrl(m_server.url(QStringLiteral("/slow")));
    worker.appendUrl(m_server.url(QStringLiteral("/next")));
    worker.appendUrl(m_server.url(QStringLiteral("/next")));
    worker.startJob();

    QVERIFY(m_server.waitForRequests(1, 20000));
    worker.setStop();

    QTRY_VERIFY_WITH_TIMEOUT(!worker.isRunningJobs(), 20000);
    QVERIFY(worker.wait(20000));
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(2).toByteArray(), QByteArray("slow"));
    QCOMPARE(m_server.requestCount(), 1);
}

void TestNetworkWorker::stopRightAfterStartIsNotLost()
{
    // However late the thread gets going, the stop given right after the
    // start is what it finds.
    for (int round = 0; round < 20; ++round) {
        NetworkWorker worker;
        worker.startJob();
        worker.setStop();
        QVERIFY(worker.wait(20000));
        QVERIFY(!worker.isRunningJobs());
    }
}

void TestNetworkWorker::clearingTheQueueKeepsTheWorkerServing()
{
    m_server.setReply(QStringLiteral("/slow"), Reply::text("slow").withDelay(300));
    m_server.setReply(QStringLiteral("/dropped"), Reply::text("dropped"));
    m_server.setReply(QStringLiteral("/later"), Reply::text("later"));

    NetworkWorker worker;
    QSignalSpy finished(&worker, &NetworkWorker::downloadFinish);
    worker.appendUrl(m_server.url(QStringLiteral("/slow")));
    worker.appendUrl(m_server.url(QStringLiteral("/dropped")));
    worker.startJob();
    QVERIFY(m_server.waitForRequests(1, 20000));
    worker._clearUrlCache();
    worker.appendUrl(m_server.url(QStringLiteral("/later")));

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    QCOMPARE(finished.at(0).at(2).toByteArray(), QByteArray("slow"));
    QCOMPARE(finished.at(1).at(2).toByteArray(), QByteArray("later"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/dropped")), 0);
    QVERIFY(worker.isRunningJobs());

    // A job without an address is dropped without a signal.
    QVERIFY(worker._takeFirstUrl().isEmpty());
}

void TestNetworkWorker::unansweredJobReportsTheTimeOut()
{
    qputenv("CAPDECK_NETWORK_TIMEOUT_MS", "300");
    m_server.setReply(QStringLiteral("/silent"), Reply::never());

    NetworkWorker worker;
    QSignalSpy finished(&worker, &NetworkWorker::downloadFinish);
    worker.appendUrl(m_server.url(QStringLiteral("/silent")));
    worker.startJob();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.at(0).at(1).toInt(), 0);
    QCOMPARE(finished.at(0).at(2).toByteArray(), QByteArray("TimeOut@300ms"));
}

void TestNetworkWorker::destructionJoinsABlockedThread()
{
    // The job would wait the full 30 s time-out; destruction must neither
    // wait that long nor leave the thread running.
    m_server.setReply(QStringLiteral("/silent"), Reply::never());
    auto *worker = new NetworkWorker;
    QSignalSpy finished(worker, &NetworkWorker::downloadFinish);
    worker->appendUrl(m_server.url(QStringLiteral("/silent")));
    worker->startJob();
    QVERIFY(m_server.waitForRequests(1, 20000));

    QElapsedTimer clock;
    clock.start();
    delete worker;
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
}

CAPDECK_TEST_MAIN_CORE(TestNetworkWorker)
#include "tst_networkworker.moc"
