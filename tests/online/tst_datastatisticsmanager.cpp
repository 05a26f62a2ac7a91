// The statistics manager's operation queue: record fields, the backlog file
// and its debounced, atomic writes, batches with their limit, the upload at a
// normal exit, the resend of a previous run's backlog, and the configuration
// (keys, timer seam), against the fake service server.

#include "sysdeviceid.h"
#include "testmain.h"

#include "statisticstestsupport.h"

#include "core/api.h"
#include "core/korglobalvariant.h"
#include "online/datastatisticsmanager.h"
#include "online/statisticsconfig.h"
#include "serviceserver/fakeserviceserver.h"
#include "services/korweb.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

using CapdeckFake::Request;
using CapdeckFake::ServiceServer;
using namespace StatisticsTest;

namespace {

const QString kOperationsPath = QStringLiteral("/api/events/push");
// Records per upload at most.
constexpr int kBatchLimit = 10000;

QByteArray readBacklog()
{
    QFile file(backlogPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBacklog(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(backlogPath()).absolutePath());
    QFile file(backlogPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QJsonArray backlogArray()
{
    return QJsonDocument::fromJson(readBacklog()).array();
}

// The records of one operations upload, decoded as the service does.
QJsonArray uploadedRecords(const Request &request, QString *problem)
{
    const QByteArray body = request.body;
    if (!body.startsWith("param=")) {
        *problem = QStringLiteral("body does not start with param=");
        return QJsonArray();
    }
    const QJsonDocument document = decodePayload(body.mid(6), problem);
    if (document.isObject())
        return QJsonArray{document.object()};
    return document.array();
}

QVariantHash record(int n)
{
    return {{QStringLiteral("event"), QStringLiteral("点击")}, {QStringLiteral("page_no"), QStringLiteral("1.2.3")},
            {QStringLiteral("n"), QString::number(n)}};
}

bool isTimeText(const QString &text)
{
    return QDateTime::fromString(text, DataStatisticsManager::TimeFormat).isValid();
}

} // namespace

class TestDataStatisticsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payloadEncoding_data();
    void payloadEncoding();

    void recordFieldsAndBacklogForm();
    void burstIsSavedOnceAfterTheLastRecord();
    void exitUploadsQueueAndEmptiesBacklog();
    void emptyUploadSendsNothingAndWritesEmptyArray();
    void batchesKeepOrderAndLimit();
    void batchTimerUploadsAgainAndAgain();
    void uploadFailureDropsBatchAndIsLogged_data();
    void uploadFailureDropsBatchAndIsLogged();

    void backlogSurvivesRestart();
    void backlogResentWhateverItHeld_data();
    void backlogResentWhateverItHeld();
    void largeBacklogIsResentInBatches();
    void dataFolderIsCreatedAndWritesAreWhole();
    void unwritableBacklogKeepsTheQueue();

    void identityPublished();
    void applicationKeyByEditionAndDebugFlag_data();
    void applicationKeyByEditionAndDebugFlag();
    void keyOverrides_data();
    void keyOverrides();
    void timerSeam_data();
    void timerSeam();

private:
    std::unique_ptr<DataStatisticsManager> makeManager();

    ServiceServer m_server;
    QTemporaryDir m_workDir;
};

void TestDataStatisticsManager::initTestCase()
{
    QVERIFY(startServices(m_server, m_workDir));
}

void TestDataStatisticsManager::init()
{
    resetStatics();
    KORGlobalVariant::Obj()->debugMode = false;
    qunsetenv(StatisticsConfig::BatchIntervalEnv);
    qunsetenv(StatisticsConfig::SaveIntervalEnv);
    QFile::remove(backlogPath());
    m_server.clearRequests();
    m_server.clearReplies();
    m_server.setFallbackReply(CapdeckFake::Reply::text("ok"));
    takeLog();
}

void TestDataStatisticsManager::cleanup()
{
    m_server.exportServiceBase();
}

std::unique_ptr<DataStatisticsManager> TestDataStatisticsManager::makeManager()
{
    return std::make_unique<DataStatisticsManager>();
}

void TestDataStatisticsManager::payloadEncoding_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");
    // Base64 "+/8=" holds all three characters that must not pass as such.
    QTest::newRow("plus slash equals") << QByteArray("\xfb\xff") << QByteArray("%2B%2F8%3D");
    QTest::newRow("plain") << QByteArray("{}") << QByteArray("e30%3D");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("utf-8") << QByteArray("\"岚\"") << QByteArray("IuWymiI%3D");
}

void TestDataStatisticsManager::payloadEncoding()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const QByteArray encoded = DataStatisticsManager::encodePayload(json);
    QCOMPARE(encoded, expected);
    QVERIFY(isStrictlyPercentEncoded(encoded));
    QCOMPARE(QByteArray::fromBase64(QByteArray::fromPercentEncoding(encoded)), json);
}

void TestDataStatisticsManager::recordFieldsAndBacklogForm()
{
    qputenv(StatisticsConfig::SaveIntervalEnv, "200");
    KORInfo::PINDO_VERSION = QStringLiteral("5.6.7");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    auto manager = makeManager();

    const QString before = QDateTime::currentDateTime().addSecs(-1).toString(DataStatisticsManager::TimeFormat);
    // The caller's values under the manager's keys are replaced.
    manager->reportOperation({{QStringLiteral("event"), QStringLiteral("启动")},
                              {QStringLiteral("page_no"), QStringLiteral("1.0.1")},
                              {QStringLiteral("uid"), QStringLiteral("caller-uid")},
                              {QStringLiteral("created_at"), QStringLiteral("1999-01-01 00:00:00")},
                              {QStringLiteral("ver"), QStringLiteral("0")}});
    QTRY_VERIFY_WITH_TIMEOUT(!readBacklog().isEmpty(), 15000);
    const QString after = QDateTime::currentDateTime().addSecs(1).toString(DataStatisticsManager::TimeFormat);

    const QByteArray text = readBacklog();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QVERIFY(document.isArray());
    QCOMPARE(document.toJson(QJsonDocument::Indented), text);
    QCOMPARE(document.array().size(), 1);
    const QJsonObject saved = document.array().at(0).toObject();
    QCOMPARE(saved.keys(), (QStringList{"ch", "created_at", "event", "loginType", "page_no", "uid", "ver"}));
    QCOMPARE(saved.value("event").toString(), QStringLiteral("启动"));
    QCOMPARE(saved.value("page_no").toString(), QStringLiteral("1.0.1"));
    QCOMPARE(saved.value("uid").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(saved.value("loginType").toString(), QStringLiteral("6"));
    QCOMPARE(saved.value("ver").toString(), QStringLiteral("5.6.7"));
    QCOMPARE(saved.value("ch").toString(), QStringLiteral("store"));
    const QString created = saved.value("created_at").toString();
    QVERIFY2(isTimeText(created), qPrintable(created));
    QVERIFY2(created >= before && created <= after, qPrintable(created));
    // The keys of the text itself are in ascending order.
    QVERIFY(text.indexOf("\"ch\"") < text.indexOf("\"created_at\""));
    QVERIFY(text.indexOf("\"page_no\"") < text.indexOf("\"uid\""));
}

void TestDataStatisticsManager::burstIsSavedOnceAfterTheLastRecord()
{
    qputenv(StatisticsConfig::SaveIntervalEnv, "300");
    auto manager = makeManager();
    QVERIFY(!QFile::exists(backlogPath()));

    manager->reportOperation(record(1));
    manager->reportOperation(record(2));
    manager->reportOperation(record(3));
    // Nothing is written while the records arrive...
    QVERIFY(!QFile::exists(backlogPath()));
    // ...and the one write holds all of them.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(backlogPath()), 15000);
    const QJsonArray saved = backlogArray();
    QCOMPARE(saved.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(saved.at(i).toObject().value("n").toString(), QString::number(i + 1));

    // A record after the save leads to another save of the whole queue.
    manager->reportOperation(record(4));
    QCOMPARE(backlogArray().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(backlogArray().size(), 4, 15000);
}

void TestDataStatisticsManager::exitUploadsQueueAndEmptiesBacklog()
{
    qputenv(StatisticsConfig::SaveIntervalEnv, "100");
    auto manager = makeManager();
    manager->reportOperation(record(1));
    QTRY_COMPARE_WITH_TIMEOUT(backlogArray().size(), 1, 15000);

    // What the application object does at a normal exit.
    const QString queuedBefore = QDateTime::currentDateTime().addSecs(-1).toString(DataStatisticsManager::TimeFormat);
    manager->reportOperation({{QStringLiteral("event"), QStringLiteral("退出")},
                              {QStringLiteral("page_no"), QStringLiteral("1.0.2")}});
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);

    // The backlog is emptied at once, before any reply.
    QCOMPARE(QJsonDocument::fromJson(readBacklog()).isArray(), true);
    QCOMPARE(backlogArray().size(), 0);

    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, kOperationsPath);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
    QString problem;
    const QJsonArray sent = uploadedRecords(request, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).toObject().value("n").toString(), QStringLiteral("1"));
    const QJsonObject exitRecord = sent.at(1).toObject();
    QCOMPARE(exitRecord.value("event").toString(), QStringLiteral("退出"));
    QCOMPARE(exitRecord.value("page_no").toString(), QStringLiteral("1.0.2"));
    QCOMPARE(exitRecord.value("loginType").toString(), QStringLiteral("6"));
    const QString updated = exitRecord.value("updated_at").toString();
    QVERIFY2(isTimeText(updated), qPrintable(updated));
    QVERIFY(updated >= exitRecord.value("created_at").toString());
    QVERIFY(exitRecord.value("created_at").toString() >= queuedBefore);

    // Logged: the count between its rules, and the reply body once it is in.
    const QStringList log = peekLog();
    QVERIFY(log.contains(QStringLiteral("send opration 本次数量: 2")));
    QVERIFY(log.contains(QStringLiteral("DataStatisticsManager::onOperationTimerTimeout done")));
    QTRY_VERIFY_WITH_TIMEOUT(peekLog().contains(QStringLiteral("DataStatisticsManager::_sendOpration result: ok")),
                             15000);
}

void TestDataStatisticsManager::emptyUploadSendsNothingAndWritesEmptyArray()
{
    writeBacklog("[]");
    auto manager = makeManager();
    QFile::remove(backlogPath());
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QCOMPARE(liveReplies(manager.get()).size(), 0);
    QVERIFY(QFile::exists(backlogPath()));
    QVERIFY(QJsonDocument::fromJson(readBacklog()).isArray());
    QCOMPARE(backlogArray().size(), 0);
    QVERIFY(!peekLog().contains(QStringLiteral("send opration 本次数量: 0")));
}

void TestDataStatisticsManager::batchesKeepOrderAndLimit()
{
    auto manager = makeManager();
    const int total = kBatchLimit + 1;
    for (int i = 0; i < total; ++i)
        manager->reportOperation(record(i));

    // The call returns (the save after the batch takes the lock again).
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QJsonArray left = backlogArray();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).toObject().value("n").toString(), QString::number(total - 1));

    QVERIFY(m_server.waitForRequests(1, 60000));
    QString problem;
    QJsonArray sent = uploadedRecords(m_server.lastRequest(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sent.size(), kBatchLimit);
    for (int i = 0; i < sent.size(); ++i) {
        if (sent.at(i).toObject().value("n").toString() != QString::number(i))
            QFAIL(qPrintable(QStringLiteral("record %1 out of order").arg(i)));
    }

    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QCOMPARE(backlogArray().size(), 0);
    QVERIFY(m_server.waitForRequests(2, 60000));
    sent = uploadedRecords(m_server.lastRequest(), &problem);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).toObject().value("n").toString(), QString::number(total - 1));
}

void TestDataStatisticsManager::batchTimerUploadsAgainAndAgain()
{
    qputenv(StatisticsConfig::BatchIntervalEnv, "300");
    auto manager = makeManager();
    manager->reportOperation(record(1));
    QVERIFY(m_server.waitForRequests(1));
    // The single-shot timer was started again by the upload itself.
    manager->reportOperation(record(2));
    QVERIFY(m_server.waitForRequests(2));
    const QList<Request> uploads = m_server.requests(kOperationsPath);
    QCOMPARE(uploads.size(), 2);
    QString problem;
    QCOMPARE(uploadedRecords(uploads.at(0), &problem).at(0).toObject().value("n").toString(), QStringLiteral("1"));
    QCOMPARE(uploadedRecords(uploads.at(1), &problem).at(0).toObject().value("n").toString(), QStringLiteral("2"));

    // A stopped timer uploads nothing more.
    manager->stopOperationTimer();
    manager->reportOperation(record(3));
    QTest::qWait(900);
    QCOMPARE(m_server.requestCount(kOperationsPath), 2);
}

void TestDataStatisticsManager::uploadFailureDropsBatchAndIsLogged_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("404") << false;
    QTest::newRow("connection refused") << true;
}

void TestDataStatisticsManager::uploadFailureDropsBatchAndIsLogged()
{
    QFETCH(bool, refused);
    if (refused) {
        // A port that was free a moment ago: nothing listens there.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        qputenv(API::SERVICE_BASE_ENV, QByteArray("http://127.0.0.1:") + QByteArray::number(port));
    } else {
        m_server.setReply(kOperationsPath, CapdeckFake::Reply::text("no such page", 404));
    }
    auto manager = makeManager();
    manager->reportOperation(record(1));
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);

    const QString errorLine = refused ? QStringLiteral("DataStatisticsManager::onReplyFinish Error Code: 0  Response: ")
                                      : QStringLiteral("DataStatisticsManager::onReplyFinish Error Code: 404  Response: no such page");
    QTRY_VERIFY_WITH_TIMEOUT(peekLog().contains(errorLine), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(countLines(peekLog(), QStringLiteral("DataStatisticsManager::_sendOpration result:")) == 1,
                             15000);
    QCOMPARE(countLines(peekLog(), QStringLiteral("DataStatisticsManager::onReplyFinish Error Code:")), 1);
    // The batch is gone: not retried, not back in the backlog.
    QCOMPARE(backlogArray().size(), 0);
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QCOMPARE(liveReplies(manager.get()).size(), 0);
}

void TestDataStatisticsManager::backlogSurvivesRestart()
{
    qputenv(StatisticsConfig::SaveIntervalEnv, "100");
    QString created;
    {
        auto first = makeManager();
        first->reportOperation(record(1));
        first->reportOperation(record(2));
        first->reportOperation(record(3));
        QTRY_COMPARE_WITH_TIMEOUT(backlogArray().size(), 3, 15000);
        created = backlogArray().at(0).toObject().value("created_at").toString();
        // Queued after the last save: going down neither saves nor uploads it.
        first->reportOperation(record(4));
    }
    QCOMPARE(backlogArray().size(), 3);
    QCOMPARE(m_server.requestCount(kOperationsPath), 0);

    auto second = makeManager();
    // Read and emptied during construction.
    QVERIFY(QFile::exists(backlogPath()));
    QCOMPARE(QFileInfo(backlogPath()).size(), 0);
    QVERIFY(m_server.waitForRequests(1));
    QString problem;
    const QJsonArray sent = uploadedRecords(m_server.lastRequest(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sent.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject one = sent.at(i).toObject();
        QCOMPARE(one.value("n").toString(), QString::number(i + 1));
        QVERIFY(isTimeText(one.value("updated_at").toString()));
    }
    QCOMPARE(sent.at(0).toObject().value("created_at").toString(), created);
    // The resent records do not join the queue.
    QTRY_COMPARE_WITH_TIMEOUT(liveReplies(second.get()).size(), 0, 15000);
    QMetaObject::invokeMethod(second.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QCOMPARE(liveReplies(second.get()).size(), 0);
}

void TestDataStatisticsManager::backlogResentWhateverItHeld_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("sentNumbers");
    const QByteArray one = R"({"created_at": "2024-01-02 03:04:05", "event": "e", "n": "7"})";
    QTest::newRow("array") << QByteArray("[" + one + ", {\"n\": \"8\"}]") << QStringList{"7", "8"};
    QTest::newRow("object") << one << QStringList{"7"};
    QTest::newRow("empty array") << QByteArray("[]") << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not json {[") << QStringList();
    QTest::newRow("cut off") << QByteArray("[" + one.left(20)) << QStringList();
    QTest::newRow("non-object elements") << QByteArray("[1, \"x\", null, " + one + "]") << QStringList{"7"};
}

void TestDataStatisticsManager::backlogResentWhateverItHeld()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, sentNumbers);
    writeBacklog(content);

    auto manager = makeManager();
    QCOMPARE(QFileInfo(backlogPath()).size(), 0);
    QCOMPARE(liveReplies(manager.get()).size(), sentNumbers.isEmpty() ? 0 : 1);
    if (sentNumbers.isEmpty())
        return;
    QVERIFY(m_server.waitForRequests(1));
    QString problem;
    const QJsonArray sent = uploadedRecords(m_server.lastRequest(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QStringList numbers;
    for (const QJsonValue &value : sent) {
        numbers.append(value.toObject().value("n").toString());
        QVERIFY(isTimeText(value.toObject().value("updated_at").toString()));
    }
    QCOMPARE(numbers, sentNumbers);
    if (sentNumbers.first() == QLatin1String("7"))
        QCOMPARE(sent.at(0).toObject().value("created_at").toString(), QStringLiteral("2024-01-02 03:04:05"));
}

void TestDataStatisticsManager::largeBacklogIsResentInBatches()
{
    // A previous run that could not upload for a long time left more than
    // one batch behind.
    const int total = kBatchLimit + 2;
    QJsonArray array;
    for (int i = 0; i < total; ++i)
        array.append(QJsonObject{{"n", QString::number(i)}});
    writeBacklog(QJsonDocument(array).toJson());

    auto manager = makeManager();
    QCOMPARE(liveReplies(manager.get()).size(), 2);
    QVERIFY(m_server.waitForRequests(2, 60000));
    QList<QJsonArray> batches;
    QString problem;
    for (const Request &request : m_server.requests(kOperationsPath))
        batches.append(uploadedRecords(request, &problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The two may arrive in either order; together they are the backlog.
    std::sort(batches.begin(), batches.end(), [](const QJsonArray &a, const QJsonArray &b) { return a.size() > b.size(); });
    QCOMPARE(batches.at(0).size(), kBatchLimit);
    QCOMPARE(batches.at(1).size(), 2);
    QCOMPARE(batches.at(0).first().toObject().value("n").toString(), QStringLiteral("0"));
    QCOMPARE(batches.at(1).first().toObject().value("n").toString(), QString::number(kBatchLimit));
}

void TestDataStatisticsManager::dataFolderIsCreatedAndWritesAreWhole()
{
    const QString folder = QFileInfo(backlogPath()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    qputenv(StatisticsConfig::SaveIntervalEnv, "100");
    auto manager = makeManager();
    manager->reportOperation(record(1));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(backlogPath()), 15000);
    QCOMPARE(backlogArray().size(), 1);
    for (int i = 2; i <= 5; ++i) {
        manager->reportOperation(record(i));
        QTRY_COMPARE_WITH_TIMEOUT(backlogArray().size(), i, 15000);
    }
    // Only the backlog itself remains: no temporary file of a write.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tolvo.opration.log")});
}

void TestDataStatisticsManager::unwritableBacklogKeepsTheQueue()
{
    // A file where the data folder should be: neither the folder nor the
    // backlog can be made (whatever the user's rights).
    const QString folder = QFileInfo(backlogPath()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    qputenv(StatisticsConfig::SaveIntervalEnv, "100");
    auto manager = makeManager();
    manager->reportOperation(record(1));
    manager->reportOperation(record(2));
    QTRY_VERIFY_WITH_TIMEOUT(countLines(peekLog(), QStringLiteral("DataStatisticsManager::_saveOprationToFile skip:")) >= 1,
                             15000);
    QVERIFY(QFile::remove(folder));

    // Nothing was lost: the next upload sends both.
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QVERIFY(m_server.waitForRequests(1));
    QString problem;
    QCOMPARE(uploadedRecords(m_server.lastRequest(), &problem).size(), 2);
    QCOMPARE(backlogArray().size(), 0);
}

void TestDataStatisticsManager::identityPublished()
{
    auto first = makeManager();
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY(hex32.match(first->sessionId()).hasMatch());
    QVERIFY(hex32.match(DataStatisticsManager::newUUid()).hasMatch());
    QCOMPARE(KORInfo::reportSessionId, first->sessionId());
    QCOMPARE(KORInfo::channelReportKey, first->applicationKey());
    auto second = makeManager();
    QVERIFY(second->sessionId() != first->sessionId());
    QCOMPARE(KORInfo::reportSessionId, second->sessionId());
}

void TestDataStatisticsManager::applicationKeyByEditionAndDebugFlag_data()
{
    QTest::addColumn<bool>("vendle");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("key");
    QTest::newRow("main") << false << false << QStringLiteral(CAPDECK_TEST_STATISTICS_APP_KEY);
    QTest::newRow("main debug") << false << true << QStringLiteral(CAPDECK_TEST_STATISTICS_APP_KEY_DEBUG);
    QTest::newRow("vendle") << true << false << QStringLiteral(CAPDECK_TEST_STATISTICS_VENDLE_APP_KEY);
    QTest::newRow("vendle debug") << true << true << QStringLiteral(CAPDECK_TEST_STATISTICS_VENDLE_APP_KEY_DEBUG);
}

void TestDataStatisticsManager::applicationKeyByEditionAndDebugFlag()
{
    QFETCH(bool, vendle);
    QFETCH(bool, debug);
    QFETCH(QString, key);
    KORInfo::IS_VENDLE = vendle;
    KORGlobalVariant::Obj()->debugMode = debug;
    auto manager = makeManager();
    QCOMPARE(manager->applicationKey(), key);
    QVERIFY(peekLog().contains(QStringLiteral("DataStatisticsManager debug mode: ") + (debug ? "true" : "false")));
}

void TestDataStatisticsManager::keyOverrides_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("app key") << QByteArray("CAPDECK_STATISTICS_APP_KEY") << QByteArray(36, 'a') << true;
    QTest::newRow("app key too short") << QByteArray("CAPDECK_STATISTICS_APP_KEY") << QByteArray(35, 'a') << false;
    QTest::newRow("app key upper case") << QByteArray("CAPDECK_STATISTICS_APP_KEY") << QByteArray(36, 'A') << false;
    QTest::newRow("startup key") << QByteArray("CAPDECK_STATISTICS_STARTUP_KEY") << QByteArray(32, '0') << true;
    QTest::newRow("startup key not hex") << QByteArray("CAPDECK_STATISTICS_STARTUP_KEY") << QByteArray(32, 'g') << false;
}

void TestDataStatisticsManager::keyOverrides()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, taken);
    const bool startup = variable.contains("STARTUP");
    const QString built = startup ? QStringLiteral(CAPDECK_TEST_STATISTICS_STARTUP_KEY)
                                  : QStringLiteral(CAPDECK_TEST_STATISTICS_APP_KEY);
    qputenv(variable.constData(), value);
    const QString key = startup ? StatisticsConfig::startupBeaconKey() : StatisticsConfig::applicationKey(false, false);
    qunsetenv(variable.constData());
    QCOMPARE(key, taken ? QString::fromLatin1(value) : built);
    // A malformed override is said once per variable, at its first use.
    static QSet<QByteArray> said;
    if (!taken) {
        const int expected = said.contains(variable) ? 0 : 1;
        said.insert(variable);
        QCOMPARE(countLines(peekLog(), QStringLiteral("StatisticsConfig::keyOrOverride skip:")), expected);
    }
}

void TestDataStatisticsManager::timerSeam_data()
{
    QTest::addColumn<QByteArray>("batch");
    QTest::addColumn<QByteArray>("save");
    QTest::addColumn<int>("batchMs");
    QTest::addColumn<int>("saveMs");
    QTest::newRow("defaults") << QByteArray() << QByteArray() << 300000 << 3000;
    QTest::newRow("shortened") << QByteArray("50") << QByteArray("20") << 50 << 20;
    QTest::newRow("unusable") << QByteArray("0") << QByteArray("soon") << 300000 << 3000;
}

void TestDataStatisticsManager::timerSeam()
{
    QFETCH(QByteArray, batch);
    QFETCH(QByteArray, save);
    QFETCH(int, batchMs);
    QFETCH(int, saveMs);
    if (!batch.isEmpty())
        qputenv(StatisticsConfig::BatchIntervalEnv, batch);
    if (!save.isEmpty())
        qputenv(StatisticsConfig::SaveIntervalEnv, save);
    QCOMPARE(StatisticsConfig::batchIntervalMs(), batchMs);
    QCOMPARE(StatisticsConfig::saveIntervalMs(), saveMs);
}

CAPDECK_TEST_MAIN_CORE(TestDataStatisticsManager)
#include "tst_datastatisticsmanager.moc"
