// The engine's secrets in the credential store: a call made on the same
// thread while another waits for the store (from a timer the wait's event
// loop delivers) neither deadlocks nor loses the newer value.
#include "enginesecrets.h"
#include "testmain.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {
QString engineService()
{
    return qEnvironmentVariable("CAPDECK_KEYRING_SERVICE", QStringLiteral("capdeck")) + QStringLiteral("-engine");
}

// Runs one job of the store directly, bypassing the engine's copy.
bool runStoreJob(QKeychain::Job *job)
{
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(25000, &loop, &QEventLoop::quit);
    job->setAutoDelete(false);
    job->start();
    loop.exec();
    return job->error() == QKeychain::NoError;
}

QString storedValue(const QString &key)
{
    QKeychain::ReadPasswordJob job(engineService());
    job.setKey(key);
    return runStoreJob(&job) ? job.textData() : QStringLiteral("<missing>");
}

bool storeValue(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(engineService());
    job.setKey(key);
    job.setTextData(value);
    return runStoreJob(&job);
}

// A deadlocked test would only end at ctest's time-out: this ends it at once
// with a message.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
        : thread([this, seconds] {
            std::unique_lock<std::mutex> guard(lock);
            if (!done.wait_for(guard, std::chrono::seconds(seconds), [this] { return disarmed; })) {
                fprintf(stderr, "FAIL: the nested call did not return within %d s (deadlock)\n", seconds);
                std::_Exit(1);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            disarmed = true;
        }
        done.notify_all();
        thread.join();
    }

private:
    std::mutex lock;
    std::condition_variable done;
    bool disarmed = false;
    std::thread thread;
};
} // namespace

class EngineSecretsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!storeValue(QStringLiteral("probe/probe"), QStringLiteral("x")))
            QSKIP("no credential store answers on this D-Bus session");
    }

    // outer runs first; inner is run by a timer while outer waits for the
    // store. Rows: which calls nest, and the value the item ends with.
    void nestedCallDuringStoreWait_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("innerAnswer");
        QTest::addColumn<QString>("finalValue");
        QTest::newRow("read during write") << "write first" << "read" << "first" << "first";
        QTest::newRow("write during write") << "write first" << "write second" << "" << "second";
        // The item is only in the store, so the outer read waits for it.
        QTest::newRow("write during read") << "read" << "write second" << "" << "second";
        QTest::newRow("removal during read") << "read" << "write " << "" << "";
    }

    void nestedCallDuringStoreWait()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(QString, innerAnswer);
        QFETCH(QString, finalValue);
        const std::string item = "Nested/" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').toStdString();
        QVERIFY(storeValue(QString::fromStdString(item), QStringLiteral("stored")));

        auto run = [&item](const QString &call) {
            if (call == QLatin1String("read"))
                return QString::fromStdString(EngineSecrets::read(item));
            EngineSecrets::write(item, call.mid(6).toStdString());
            return QString();
        };
        bool outerDone = false;
        bool innerRan = false;
        bool innerInsideWait = false;
        QString innerResult;
        QTimer::singleShot(0, [&] {
            innerInsideWait = !outerDone;
            innerResult = run(inner);
            innerRan = true;
        });
        {
            Watchdog watchdog(60);
            run(outer);
            outerDone = true;
        }
        QTRY_VERIFY_WITH_TIMEOUT(innerRan, 30000);
        QVERIFY2(innerInsideWait, "the nested call came after the wait; nothing was tested");
        if (inner == QLatin1String("read"))
            QCOMPARE(innerResult, innerAnswer);

        // The engine's copy and the store both hold the newer value.
        QCOMPARE(QString::fromStdString(EngineSecrets::read(item)), finalValue);
        QCOMPARE(storedValue(QString::fromStdString(item)), finalValue.isEmpty() ? QStringLiteral("<missing>") : finalValue);
    }
};

CAPDECK_TEST_MAIN_CORE(EngineSecretsTest)
#include "tst_enginesecrets.moc"
