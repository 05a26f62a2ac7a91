// The signal bus: its flags, the announcing setter, default arguments, and
// signals raised on worker threads reaching GUI-thread receivers queued.

#include "testmain.h"

#include "core/globalsignal.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>

class TestGlobalSignal : public QObject
{
    Q_OBJECT

private slots:
    void busExistsBeforeUseInMainThread()
    {
        QVERIFY(GlobalSignal::g);
        QCOMPARE(GlobalSignal::g->thread(), QCoreApplication::instance()->thread());
    }

    void defaultsBeforeAnyRecording()
    {
        GlobalSignal *g = GlobalSignal::g;
        QVERIFY(!g->isRecording());
        QVERIFY(!g->stoppingRecord);
        QCOMPARE(g->getSettingType(), 1);
        QCOMPARE(g->screenIndex, 0);
        QVERIFY(g->highDpi);
        QVERIFY(g->monitorListAllowed);
        QVERIFY(!g->isCheckingUpdate());
        QVERIFY(!g->is_pause());
        QCOMPARE(g->fractionalFrameRates, (QList<float>{23.976f, 29.97f}));
    }

    void settersEmitNothing()
    {
        GlobalSignal *g = GlobalSignal::g;
        QSignalSpy any(g, &GlobalSignal::message_is_empty);
        g->setRecording(true);
        g->setLivingState(true);
        g->setIsCheckingUpdate(true);
        g->setLastProScence(QStringLiteral("scene"));
        QVERIFY(g->isRecording() && g->hasLiving() && g->isCheckingUpdate());
        QCOMPARE(g->getLastProScence(), QStringLiteral("scene"));
        g->clearLastProScence();
        QVERIFY(g->getLastProScence().isEmpty());
        g->setRecording(false);
        g->setLivingState(false);
        g->setIsCheckingUpdate(false);
        QCOMPARE(any.count(), 0);
    }

    void messageEmptyAnnouncesEverySet()
    {
        QSignalSpy spy(GlobalSignal::g, &GlobalSignal::message_is_empty);
        GlobalSignal::g->set_message_empty(true);
        GlobalSignal::g->set_message_empty(true);
        GlobalSignal::g->set_message_empty(false);
        QCOMPARE(spy, (QList<QList<QVariant>>{{true}, {true}, {false}}));
    }

    void sendEventWithoutDataDeliversEmptyHash()
    {
        QSignalSpy spy(GlobalSignal::g, &GlobalSignal::sendEvent);
        emit GlobalSignal::g->sendEvent(QStringLiteral("record_start"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("record_start"));
        QVERIFY(spy.at(0).at(1).toHash().isEmpty());
    }

    // Worker threads (the engine status thread, thread-pool jobs) emit on the
    // bus; receivers in the GUI thread must run there, after the emit.
    void workerSignalsReachGuiThreadQueued()
    {
        QObject receiver;
        QThread *gui = QThread::currentThread();
        QList<QThread *> ranOn;
        int state = 0;
        QVariantMap finished;
        QJsonObject login;
        connect(GlobalSignal::g, &GlobalSignal::streamingConnectedSignal, &receiver, [&](int result) {
            ranOn << QThread::currentThread();
            state = result;
        });
        connect(GlobalSignal::g, &GlobalSignal::RecordVideoStopSignal, &receiver, [&](const QVariantMap &dict) {
            ranOn << QThread::currentThread();
            finished = dict;
        });
        connect(GlobalSignal::g, &GlobalSignal::wechatLoginResult, &receiver, [&](const QJsonObject &o) {
            ranOn << QThread::currentThread();
            login = o;
        });

        QThread *worker = QThread::create([] {
            emit GlobalSignal::g->streamingConnectedSignal(3);
            emit GlobalSignal::g->RecordVideoStopSignal({{"path", "/tmp/a.mp4"}, {"time", 42}});
            emit GlobalSignal::g->wechatLoginResult(QJsonObject{{"code", 0}});
        });
        worker->start();
        QVERIFY(worker->wait(60000));
        delete worker;
        // Nothing has run yet: the calls wait in the GUI thread's queue.
        QVERIFY(ranOn.isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(ranOn.size(), 3, 30000);
        QCOMPARE(ranOn, (QList<QThread *>{gui, gui, gui}));
        QCOMPARE(state, 3);
        QCOMPARE(finished.value("path").toString(), QStringLiteral("/tmp/a.mp4"));
        QCOMPARE(finished.value("time").toInt(), 42);
        QCOMPARE(login.value("code").toInt(), 0);
    }
};

CAPDECK_TEST_MAIN_CORE(TestGlobalSignal)
#include "tst_globalsignal.moc"
