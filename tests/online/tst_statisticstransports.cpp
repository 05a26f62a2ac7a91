// The statistics manager's event transports and device report: endpoints of
// each edition, the fields of every payload decoded as the services decode
// them, the start-up beacon's form, the query reports, the ad-attribution
// callback, certificate checks and the absence of cookies, against the fake
// service server. Runs on a private 1280x720 screen.

#include "sysdeviceid.h"
#include "testmain.h"

#include "statisticstestsupport.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korglobalvariant.h"
#include "online/datastatisticsmanager.h"
#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/testcertificates.h"
#include "services/korsystem.h"
#include "services/korweb.h"

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkCookie>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <functional>
#include <memory>

using CapdeckFake::Reply;
using CapdeckFake::Request;
using CapdeckFake::ServiceServer;
using namespace StatisticsTest;

namespace {

const QString kMemoryText = QStringLiteral("unknow ram memory size on other device");

QString hostOfTable(API::Host role)
{
    const QUrl url(API::url(role, QStringLiteral("/")));
    return url.host();
}

// The payload of an event beacon: the whole query, no parameter name.
QJsonObject beaconFields(const Request &request, QString *problem)
{
    return decodePayload(request.rawQuery.toLatin1(), problem).object();
}

// The payload of a request of the "?param=" form.
QJsonObject paramFields(const QByteArray &query, QString *problem)
{
    if (!query.startsWith("param=")) {
        *problem = QStringLiteral("no param=");
        return QJsonObject();
    }
    return decodePayload(query.mid(6), problem).object();
}

// Items of a query in the order they were sent, fully decoded.
QList<QPair<QString, QString>> orderedItems(const QString &query)
{
    QList<QPair<QString, QString>> items;
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(equals);
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(key.toLatin1()), QUrl::fromPercentEncoding(value.toLatin1())});
    }
    return items;
}

QStringList keysOf(const QList<QPair<QString, QString>> &items)
{
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    return keys;
}

QString valueOf(const QList<QPair<QString, QString>> &items, const QString &key)
{
    for (const auto &item : items) {
        if (item.first == key)
            return item.second;
    }
    return QStringLiteral("<missing>");
}

void verifyDeviceInfo(const QJsonObject &info)
{
    QCOMPARE(info.keys(), (QStringList{"CPU", "GPU", "MEMORY", "brand", "screen_resolution"}));
    QCOMPARE(info.value("brand").toString(), QStringLiteral("null"));
    QCOMPARE(info.value("GPU").toString(), QStringLiteral("null"));
    QCOMPARE(info.value("CPU").toString(), QStringLiteral("null"));
    QCOMPARE(info.value("MEMORY").toString(), kMemoryText);
    QCOMPARE(info.value("screen_resolution").toString(), QStringLiteral("1280*720"));
}

} // namespace

class TestStatisticsTransports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void endpointsByEdition_data();
    void endpointsByEdition();

    void eventBeaconFields_data();
    void eventBeaconFields();
    void beaconsNeedUpdateXml();
    void eventPushFields();
    void embeddedEditionSendsOnlyBeacons();
    void queryReportsKeepOrderAndValues();
    void attributionCallback_data();
    void attributionCallback();
    void startupBeaconForm();
    void analyticsEvent_data();
    void analyticsEvent();
    void eventPushResultAndErrorLoggedOnce();
    void logsShowNoReportContent();

    void collectChecksCertificates();
    void noCookieReachesTheServices();

    void resolutionText_data();
    void resolutionText();
    void deviceReport();
    void brandFromNativeStore();
    void cpuTypeReadOnce();

private:
    std::unique_ptr<DataStatisticsManager> makeManager();
    // The URL of the one request that `call` started.
    QUrl startedUrl(DataStatisticsManager *manager, const std::function<void()> &call);

    ServiceServer m_server;
    QTemporaryDir m_workDir;
};

void TestStatisticsTransports::initTestCase()
{
    QVERIFY(startServices(m_server, m_workDir));
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 720));
}

void TestStatisticsTransports::init()
{
    resetStatics();
    KORGlobalVariant::Obj()->debugMode = false;
    KORUser::Obj()->isLogin = false;
    KORUser::Obj()->setBid(QString());
    QFile::remove(backlogPath());
    // Beacons on: "update.xml" in the working folder.
    QFile updateXml(QStringLiteral("update.xml"));
    QVERIFY(updateXml.open(QIODevice::WriteOnly));
    m_server.clearRequests();
    m_server.clearReplies();
    m_server.setFallbackReply(Reply::text("ok"));
    takeLog();
}

void TestStatisticsTransports::cleanup()
{
    m_server.exportServiceBase();
    QFile::remove(QStringLiteral("update.xml"));
}

std::unique_ptr<DataStatisticsManager> TestStatisticsTransports::makeManager()
{
    return std::make_unique<DataStatisticsManager>();
}

QUrl TestStatisticsTransports::startedUrl(DataStatisticsManager *manager, const std::function<void()> &call)
{
    const QList<QNetworkReply *> before = liveReplies(manager);
    call();
    QList<QNetworkReply *> started;
    for (QNetworkReply *reply : liveReplies(manager)) {
        if (!before.contains(reply))
            started.append(reply);
    }
    if (started.size() != 1)
        return QUrl(QStringLiteral("about:%1-requests").arg(started.size()));
    return started.first()->url();
}

void TestStatisticsTransports::endpointsByEdition_data()
{
    QTest::addColumn<bool>("vendle");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("expected");
    // Every report goes out in https: they name the machine and the session.

    const QString stats = QStringLiteral(CAPDECK_TEST_STATISTICS_HOST);
    const QString beacon = QStringLiteral("https://" CAPDECK_TEST_STATISTICS_BEACON_HOST "/a.gif");
    const QString startup = QStringLiteral("https://" CAPDECK_TEST_STATISTICS_STARTUP_BEACON_HOST "/i.gif");
    const QString collect = QStringLiteral("https://%1/api/event/collect").arg(stats);
    // Hosts of the endpoint table, filled in once the override is gone.
    const QString vendleApi = QStringLiteral("{vendleApi}");
    const QString accountApi = QStringLiteral("{accountApi}");

    QTest::newRow("main beacon") << false << "beacon" << beacon;
    QTest::newRow("main push") << false << "push" << QStringLiteral("https://%1/api/event/push").arg(stats);
    QTest::newRow("main operations") << false << "operations" << QStringLiteral("https://%1/api/events/push").arg(stats);
    QTest::newRow("main device") << false << "device" << QStringLiteral("https://%1/api/device/push").arg(stats);
    QTest::newRow("main collect") << false << "collect" << collect;
    QTest::newRow("main startup") << false << "startup" << startup;
    QTest::newRow("main first open") << false << "firstOpen"
                                     << QStringLiteral("https://%1/api/Lurmaso/log/device").arg(accountApi);
    QTest::newRow("main user report") << false << "userReport"
                                      << QStringLiteral("https://%1/api/tools/statics/reportUserBigData").arg(stats);
    QTest::newRow("main attribution") << false << "attribution"
                                      << QStringLiteral("https://" CAPDECK_TEST_STATISTICS_ATTRIBUTION_HOST
                                                        "/dataCallbackGet.php");

    QTest::newRow("vendle beacon") << true << "beacon" << beacon;
    QTest::newRow("vendle push") << true << "push" << QStringLiteral("https://%1/api/event/push").arg(vendleApi);
    QTest::newRow("vendle operations") << true << "operations"
                                       << QStringLiteral("https://%1/api/events/push").arg(vendleApi);
    QTest::newRow("vendle device") << true << "device" << QStringLiteral("https://%1/api/device/push").arg(vendleApi);
    QTest::newRow("vendle collect") << true << "collect" << collect;
    QTest::newRow("vendle startup") << true << "startup" << startup;
    QTest::newRow("vendle first open") << true << "firstOpen"
                                       << QStringLiteral("https://%1/api/Zenrit/log/device").arg(vendleApi);
    QTest::newRow("vendle user report") << true << "userReport"
                                        << QStringLiteral("https://%1/api/tools/statics/reportUserBigData").arg(vendleApi);
}

void TestStatisticsTransports::endpointsByEdition()
{
    QFETCH(bool, vendle);
    QFETCH(QString, transport);
    QFETCH(QString, expected);
    // The edition's own hosts: no service-base override. Nothing reaches
    // them; every request is aborted before its host name is even resolved.
    qunsetenv(API::SERVICE_BASE_ENV);
    expected.replace(QStringLiteral("{vendleApi}"), hostOfTable(API::Host::VendleApi));
    expected.replace(QStringLiteral("{accountApi}"), hostOfTable(API::Host::PlatformApi));
    QVERIFY(!expected.contains(QLatin1String("127.0.0.1")));
    KORInfo::IS_VENDLE = vendle;
    KORInfo::PINDO_CHANNEL = QStringLiteral("adv_store");
    auto manager = makeManager();
    DataStatisticsManager *m = manager.get();

    const QHash<QString, std::function<void()>> calls{
        {"beacon", [m] { m->sendDataEvent("x"); }},
        {"push", [m] { m->sendDataEventNew("1", "x"); }},
        {"operations",
         [m] {
             m->reportOperation({{"event", "e"}});
             QMetaObject::invokeMethod(m, "onOperationTimerTimeout", Qt::DirectConnection);
         }},
        {"device", [m] { m->reportDeviceInfo(); }},
        {"collect", [m] { m->sendGoogleAnalysisEvent("login", {}); }},
        {"startup", [m] { m->sendDataCount(); }},
        {"firstOpen", [m] { m->sendFirstOpenCount(); }},
        {"userReport", [m] { m->sendUserBigData(); }},
        {"attribution", [m] { m->sendQuellbyLuanch(); }},
    };
    const QUrl url = startedUrl(m, calls.value(transport));
    for (QNetworkReply *reply : liveReplies(m))
        reply->abort();
    QCOMPARE(url.toString(QUrl::RemoveQuery), expected);
}

void TestStatisticsTransports::eventBeaconFields_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("eventType");
    QTest::addColumn<QString>("eventId");
    QTest::addColumn<QString>("firstAction");
    QTest::addColumn<QVariantMap>("extra");

    QTest::newRow("init") << "init" << "cus" << "init" << "1" << QVariantMap();
    QTest::newRow("data event") << "dataEvent" << "cus" << "record_start" << "0" << QVariantMap();
    QTest::newRow("login") << "login" << "idf" << "login" << "0" << QVariantMap{{"kwint_userid", "u-42"}};
    QTest::newRow("event with data") << "event" << "cus" << "replaced_id" << "0"
                                     << QVariantMap{{"count", 3.0}, {"flag", true}, {"label", "标签"}};
    QTest::newRow("error") << "error" << "cus" << "crash" << "0"
                           << QVariantMap{{"error_type", "7"}, {"error_value", "2.5"}, {"error_msg", "boom"}};
    QTest::newRow("system version") << "systemVersion" << "cus" << "system_version" << "0"
                                    << QVariantMap{{"version", KOR::getSystenVersion()}};
}

void TestStatisticsTransports::eventBeaconFields()
{
    QFETCH(QString, call);
    QFETCH(QString, eventType);
    QFETCH(QString, eventId);
    QFETCH(QString, firstAction);
    QFETCH(QVariantMap, extra);
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    auto manager = makeManager();

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    if (call == "init") {
        manager->init();
    } else if (call == "dataEvent") {
        manager->sendDataEvent(eventId);
    } else if (call == "login") {
        manager->sendLoginEvent(QStringLiteral("u-42"));
    } else if (call == "event") {
        // A "kwint_eid" in the data replaces the identifier; values keep their types.
        manager->sendEvent(QStringLiteral("first_id"), {{"kwint_eid", eventId}, {"count", 3}, {"flag", true},
                                                        {"label", QStringLiteral("标签")}});
    } else if (call == "error") {
        manager->sendError(eventId, 7, 2.5, QStringLiteral("boom"));
    } else if (call == "systemVersion") {
        manager->sendSystemVersion();
    }
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/a.gif"));
    QString problem;
    const QJsonObject fields = beaconFields(request, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QStringList expectedKeys{"kwint_ak",  "kwint_appver", "kwint_ch", "kwint_eid", "kwint_et", "kwint_fa",
                             "kwint_plat", "kwint_sdkv",  "kwint_sid", "kwint_ts", "kwint_uid"};
    expectedKeys.append(extra.keys());
    expectedKeys.sort();
    QCOMPARE(fields.keys(), expectedKeys);
    QCOMPARE(fields.value("kwint_plat").toString(), QStringLiteral("pc"));
    QCOMPARE(fields.value("kwint_ak").toString(), QStringLiteral(CAPDECK_TEST_STATISTICS_APP_KEY));
    QCOMPARE(fields.value("kwint_ch").toString(), QStringLiteral("store"));
    QCOMPARE(fields.value("kwint_uid").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(fields.value("kwint_sdkv").toString(), QStringLiteral("1"));
    QCOMPARE(fields.value("kwint_appver").toString(), QStringLiteral("2.0.1"));
    QCOMPARE(fields.value("kwint_et").toString(), eventType);
    QCOMPARE(fields.value("kwint_eid").toString(), eventId);
    QCOMPARE(fields.value("kwint_fa").toString(), firstAction);
    QCOMPARE(fields.value("kwint_sid").toString(), manager->sessionId());
    QVERIFY(fields.value("kwint_ts").isDouble());
    const qint64 ts = fields.value("kwint_ts").toInteger();
    QVERIFY(ts >= before && ts <= after);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        QCOMPARE(fields.value(it.key()).toVariant(), it.value());
}

void TestStatisticsTransports::beaconsNeedUpdateXml()
{
    QVERIFY(QFile::remove(QStringLiteral("update.xml")));
    auto manager = makeManager();
    QVERIFY(!manager->beaconsEnabled());
    const QList<QNetworkReply *> before = liveReplies(manager.get());
    manager->init();
    manager->sendLoginEvent(QStringLiteral("u"));
    manager->sendError(QStringLiteral("e"), 1, 2, 3);
    QCOMPARE(liveReplies(manager.get()).size(), before.size());
    // The other beacons do not depend on it.
    manager->sendDataEvent(QStringLiteral("screenshot"));
    manager->sendEvent(QStringLiteral("save"));
    QCOMPARE(liveReplies(manager.get()).size(), before.size() + 2);
    QVERIFY(m_server.waitForRequests(2));
}

void TestStatisticsTransports::eventPushFields()
{
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_APPNAME = QStringLiteral("Tolvo_Vovizodi");
    auto manager = makeManager();
    manager->sendDataEventNew(QStringLiteral("b-7"), QStringLiteral("enter_record"),
                              {{"kwint_eid", "ignored"}, {"kwint_plat", "mac"}, {"extra", 5}});
    QVERIFY(m_server.waitForRequests(1));
    Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/api/event/push"));
    QString problem;
    QJsonObject fields = paramFields(request.rawQuery.toLatin1(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(fields.keys(), (QStringList{"appname", "device_info", "extra", "kwint_ak", "kwint_appver", "kwint_bid",
                                         "kwint_ch", "kwint_eid", "kwint_plat", "kwint_sid", "kwint_ts", "kwint_uid",
                                         "os_bit", "os_ver"}));
    QCOMPARE(fields.value("kwint_plat").toString(), QStringLiteral("pc"));
    QCOMPARE(fields.value("kwint_bid").toString(), QStringLiteral("b-7"));
    QCOMPARE(fields.value("kwint_eid").toString(), QStringLiteral("enter_record"));
    QCOMPARE(fields.value("kwint_ak").toString(), manager->applicationKey());
    QCOMPARE(fields.value("kwint_uid").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(fields.value("kwint_sid").toString(), manager->sessionId());
    QCOMPARE(fields.value("kwint_appver").toString(), QStringLiteral("2.0.1"));
    QVERIFY(fields.value("kwint_ts").isDouble());
    QCOMPARE(fields.value("extra").toInt(), 5);
    QCOMPARE(fields.value("appname").toString(), QStringLiteral("Tolvo_Vovizodi"));
    QCOMPARE(fields.value("os_bit").toString(), QStringLiteral("x86_64"));
    QCOMPARE(fields.value("os_ver").toString(), QSysInfo::prettyProductName());
    verifyDeviceInfo(fields.value("device_info").toObject());

    // Launch, login and exit go the same way, bid and identifier swapped.
    manager->reportLuanchAndLogin(QStringLiteral("exit"), QStringLiteral("b-9"));
    QVERIFY(m_server.waitForRequests(2));
    fields = paramFields(m_server.lastRequest().rawQuery.toLatin1(), &problem);
    QCOMPARE(fields.value("kwint_eid").toString(), QStringLiteral("exit"));
    QCOMPARE(fields.value("kwint_bid").toString(), QStringLiteral("b-9"));
    manager->reportLuanchAndLogin(QStringLiteral("start"));
    QVERIFY(m_server.waitForRequests(3));
    fields = paramFields(m_server.lastRequest().rawQuery.toLatin1(), &problem);
    QCOMPARE(fields.value("kwint_bid").toString(), QStringLiteral("0"));
}

void TestStatisticsTransports::embeddedEditionSendsOnlyBeacons()
{
    KORInfo::IS_TOLVO = true;
    KORInfo::PINDO_CHANNEL = QStringLiteral("adv_x");
    auto manager = makeManager();
    const int before = liveReplies(manager.get()).size();
    manager->reportLuanchAndLogin(QStringLiteral("start"), QStringLiteral("0"));
    manager->sendUserBigData(QStringLiteral("0"));
    manager->sendQuellbyLuanch();
    QCOMPARE(liveReplies(manager.get()).size(), before);

    manager->sendDataEvent(QStringLiteral("enter_record"));
    manager->sendDataEventNew(QStringLiteral(""), QStringLiteral("msg_click"));
    QVERIFY(m_server.waitForRequests(2));
    QCOMPARE(m_server.requestCount(QStringLiteral("/a.gif")), 1);
    QString problem;
    const QJsonObject push = paramFields(m_server.requests(QStringLiteral("/api/event/push")).value(0).rawQuery.toLatin1(),
                                         &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(push.value("appname").toString(), QStringLiteral("Tolvo"));
}

void TestStatisticsTransports::queryReportsKeepOrderAndValues()
{
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    KORInfo::APP_LANGUAGE = QStringLiteral("en");
    // Outside input from the clipboard: every character reaches the service as itself.
    KORInfo::setTolvoKey(QStringLiteral("k+1&x=2/ü %"));
    auto manager = makeManager();

    manager->sendFirstOpenCount();
    QVERIFY(m_server.waitForRequests(1));
    Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/api/Lurmaso/log/device"));
    auto items = orderedItems(request.rawQuery);
    QCOMPARE(keysOf(items), (QStringList{"device", "versionCode", "bid"}));
    QCOMPARE(valueOf(items, "device"), CapdeckTest::sysDeviceId());
    QCOMPARE(valueOf(items, "versionCode"), QStringLiteral("2.0.1"));
    QCOMPARE(valueOf(items, "bid"), QStringLiteral("-1"));

    manager->sendUserBigData(QStringLiteral("b-3"));
    QVERIFY(m_server.waitForRequests(2));
    request = m_server.lastRequest();
    QCOMPARE(request.path, QStringLiteral("/api/tools/statics/reportUserBigData"));
    items = orderedItems(request.rawQuery);
    QCOMPARE(keysOf(items), (QStringList{"os", "device", "appName", "appver", "packageChannel", "logidUrl", "lang", "bid"}));
    QCOMPARE(valueOf(items, "os"), QStringLiteral("3"));
    QCOMPARE(valueOf(items, "appName"), KORInfo::PINDO_APPNAME);
    QCOMPARE(valueOf(items, "packageChannel"), QStringLiteral("store"));
    QCOMPARE(valueOf(items, "logidUrl"), QStringLiteral("k+1&x=2/ü %"));
    QCOMPARE(request.queryValue("logidUrl"), QStringLiteral("k+1&x=2/ü %"));
    QCOMPARE(valueOf(items, "lang"), QStringLiteral("en"));
    QCOMPARE(valueOf(items, "bid"), QStringLiteral("b-3"));

    KORInfo::IS_VENDLE = true;
    manager->sendFirstOpenCount(QStringLiteral("5"));
    QVERIFY(m_server.waitForRequests(3));
    QCOMPARE(m_server.lastRequest().path, QStringLiteral("/api/Zenrit/log/device"));
}

void TestStatisticsTransports::attributionCallback_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("vendle");
    QTest::addColumn<bool>("sent");
    QTest::newRow("adv lower case") << "adv_baidu" << false << false << true;
    QTest::newRow("ADV upper case") << "ADV_Baidu" << false << false << true;
    QTest::newRow("official") << "official" << false << false << false;
    QTest::newRow("adv in debug mode") << "adv_baidu" << true << false << false;
    QTest::newRow("adv in vendle") << "adv_baidu" << false << true << false;
}

void TestStatisticsTransports::attributionCallback()
{
    QFETCH(QString, channel);
    QFETCH(bool, debug);
    QFETCH(bool, vendle);
    QFETCH(bool, sent);
    KORInfo::IS_DEBUG = debug;
    KORInfo::IS_VENDLE = vendle;
    KORInfo::PINDO_APPNAME = QStringLiteral("Tolvo_Vovizodi");
    // A channel whose Base64 form holds a "+": it must reach the partner
    // unescaped.
    QString suffixed;
    // ('~' is the one printable character that can give a "+", at a position
    // that ends a group of three bytes.)
    for (int i = 0; i < 3 && suffixed.isEmpty(); ++i) {
        const QString candidate = channel + QString(i, QLatin1Char('x')) + QLatin1Char('~');
        const QJsonObject object{{"wordId", "Tolvo_Vovizodi_" + candidate}, {"productId", 10004}, {"type", 3}};
        if (QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64().contains('+'))
            suffixed = candidate;
    }
    QVERIFY(!suffixed.isEmpty());
    KORInfo::PINDO_CHANNEL = suffixed;
    auto manager = makeManager();
    const int before = liveReplies(manager.get()).size();
    manager->sendQuellbyLuanch();
    QCOMPARE(liveReplies(manager.get()).size(), before + (sent ? 1 : 0));
    if (!sent)
        return;
    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.path, QStringLiteral("/dataCallbackGet.php"));
    QVERIFY(request.rawQuery.startsWith(QLatin1String("dt=")));
    const QByteArray base64 = request.rawQuery.mid(3).toLatin1();
    QVERIFY2(base64.contains('+'), base64.constData());
    const QByteArray json = QByteArray::fromBase64(base64);
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Indented), json);
    QCOMPARE(object.value("wordId").toString(), QStringLiteral("Tolvo_Vovizodi_") + suffixed);
    QVERIFY(object.value("productId").isDouble());
    QCOMPARE(object.value("productId").toInt(), 10004);
    QCOMPARE(object.value("type").toInt(), 3);
}

void TestStatisticsTransports::startupBeaconForm()
{
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    auto manager = makeManager();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    manager->sendDataCount();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/i.gif"));

    // Every key and value strictly percent-encoded.
    for (const QByteArray &pair : request.body.split('&')) {
        const QList<QByteArray> parts = pair.split('=');
        QCOMPARE(parts.size(), 2);
        QVERIFY2(isStrictlyPercentEncoded(parts.at(0)) && isStrictlyPercentEncoded(parts.at(1)), pair.constData());
    }
    const auto items = orderedItems(QString::fromLatin1(request.body));
    const QStringList keys{"action",  "addonver",    "appkey", "appver", "channel", "clitime", "gameid",
                           "guid",    "loaderver",   "logid",  "machineid", "networktype", "ostype",
                           "osver",   "phone",       "userid", "v",      "vendor"};
    QCOMPARE(keysOf(items), keys);
    const auto base64 = [](const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); };
    QCOMPARE(valueOf(items, "action"), QStringLiteral("pcstartup"));
    QCOMPARE(valueOf(items, "appkey"), QStringLiteral(CAPDECK_TEST_STATISTICS_STARTUP_KEY));
    QCOMPARE(valueOf(items, "appver"), base64("2.0.1"));
    QCOMPARE(valueOf(items, "channel"), base64("store"));
    const qint64 clitime = valueOf(items, "clitime").toLongLong();
    QVERIFY(clitime >= before && clitime <= after);
    for (const char *one : {"addonver", "gameid", "loaderver", "logid", "networktype", "phone", "v"})
        QCOMPARE(valueOf(items, one), base64("1"));
    QCOMPARE(valueOf(items, "machineid"), base64(CapdeckTest::sysDeviceId()));
    QCOMPARE(valueOf(items, "ostype"), base64(QStringLiteral("32位")));
    QCOMPARE(valueOf(items, "osver"), base64(KOR::getSystenVersion()));
    QCOMPARE(valueOf(items, "vendor"), base64(QStringLiteral("岚栎")));
    // Present, with nothing after the "=".
    QVERIFY(request.body.contains("&guid=&"));
    QVERIFY(request.body.contains("&userid=&"));
}

void TestStatisticsTransports::analyticsEvent_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed out") << false;
    QTest::newRow("signed in") << true;
}

void TestStatisticsTransports::analyticsEvent()
{
    QFETCH(bool, signedIn);
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    KORUser::Obj()->setBid(QStringLiteral("b-11"));
    KORUser::Obj()->isLogin = signedIn;
    auto manager = makeManager();
    manager->sendGoogleAnalysisEvent(QStringLiteral("login"),
                                     {{"method", "wechat"}, {"appver", "caller"}, {"count", 2}});
    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/api/event/collect"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    QCOMPARE(document.toJson(QJsonDocument::Indented), request.body);
    const QJsonObject body = document.object();
    QCOMPARE(body.keys(), (QStringList{"client_id", "events", "non_personalized_ads", "user_id"}));
    QCOMPARE(body.value("client_id").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(body.value("user_id").toString(), signedIn ? QStringLiteral("b-11") : QString());
    QCOMPARE(body.value("non_personalized_ads"), QJsonValue(false));
    const QJsonArray events = body.value("events").toArray();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).toObject().value("name").toString(), QStringLiteral("login"));
    const QJsonObject params = events.at(0).toObject().value("params").toObject();
    QCOMPARE(params.value("method").toString(), QStringLiteral("wechat"));
    QCOMPARE(params.value("count").toInt(), 2);
    QCOMPARE(params.value("appver").toString(), QStringLiteral("2.0.1"));
    QCOMPARE(params.value("cs").toString(), QStringLiteral("store"));
    QVERIFY(QDateTime::fromString(params.value("createtime").toString(), DataStatisticsManager::TimeFormat).isValid());
    QCOMPARE(params.value("memory_type").toString(), kMemoryText);
    QCOMPARE(params.value("graphic_card").toString(), QStringLiteral("null"));
    QCOMPARE(params.value("processor_type").toString(), QStringLiteral("null"));
    QCOMPARE(params.value("sr").toString(), QStringLiteral("1280*720"));
    QCOMPARE(params.value("system_type").toString(), KOR::getSystenVersion());
    QCOMPARE(params.value("engagement_time_msec").toString(), QStringLiteral("100"));
    QCOMPARE(params.value("session_id").toString(), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(
        peekLog().contains(QStringLiteral("DataStatisticsManager::sendGoogleAnalysisEvent result: ok")), 15000);
}

void TestStatisticsTransports::eventPushResultAndErrorLoggedOnce()
{
    m_server.setReply(QStringLiteral("/api/event/push"), Reply::text("missing", 404));
    auto manager = makeManager();
    manager->sendDataEventNew(QStringLiteral("b"), QStringLiteral("x"));
    QTRY_VERIFY_WITH_TIMEOUT(countLines(peekLog(), QStringLiteral("DataStatisticsManager::_sendMsgNew Result:")) == 1,
                             15000);
    QTest::qWait(100);
    const QStringList log = peekLog();
    QCOMPARE(countLines(log, QStringLiteral("DataStatisticsManager::onReplyFinish Error Code:")), 1);
    QVERIFY(log.contains(QStringLiteral("DataStatisticsManager::onReplyFinish Error Code: 404  Response: missing")));
    QString result;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("DataStatisticsManager::_sendMsgNew Result:")))
            result = line;
    }
    // Where it went and how big it was; the payload itself stays out.
    QVERIFY2(QRegularExpression(QStringLiteral("^DataStatisticsManager::_sendMsgNew Result: 404 http://127\\.0\\.0\\.1:%1"
                                               "/api/event/push query of [0-9]+ bytes; missing$")
                                    .arg(m_server.port()))
                 .match(result)
                 .hasMatch(),
             qPrintable(result));
}

void TestStatisticsTransports::logsShowNoReportContent()
{
    KORUser::Obj()->isLogin = true;
    KORUser::Obj()->setBid(QStringLiteral("bid-4711"));
    auto manager = makeManager();
    manager->sendDataEventNew(QStringLiteral("bid-4711"), QStringLiteral("x"));
    manager->sendGoogleAnalysisEvent(QStringLiteral("login"), {});
    manager->reportDeviceInfo();
    manager->sendFirstOpenCount(QStringLiteral("bid-4711"));
    manager->sendUserBigData(QStringLiteral("bid-4711"));
    manager->sendDataCount();
    manager->sendDataEvent(QStringLiteral("y"));
    manager->reportOperation({{"event", "e"}});
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QVERIFY(m_server.waitForRequests(8));
    QTRY_COMPARE_WITH_TIMEOUT(liveReplies(manager.get()).size(), 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(countLines(peekLog(), QStringLiteral("DataStatisticsManager::_sendMsgNew Result:")) == 1,
                             15000);

    const QStringList secrets{KOR::getMacAddress(), KORInfo::reportSessionId, KORInfo::channelReportKey,
                              QStringLiteral("bid-4711"), QStringLiteral("param=")};
    for (const QString &line : peekLog()) {
        for (const QString &secret : secrets)
            QVERIFY2(secret.isEmpty() || !line.contains(secret), qPrintable(secret + QStringLiteral(" in: ") + line.left(300)));
    }
    const QRegularExpression analytics(
        QStringLiteral("^DataStatisticsManager::sendGoogleAnalysisEvent http://127\\.0\\.0\\.1:%1/api/event/collect [0-9]+ bytes$")
            .arg(m_server.port()));
    int analyticsLines = 0;
    for (const QString &line : peekLog())
        analyticsLines += analytics.match(line).hasMatch() ? 1 : 0;
    QCOMPARE(analyticsLines, 1);
}

void TestStatisticsTransports::collectChecksCertificates()
{
    ServiceServer https;
    QVERIFY2(https.startHttps(), qPrintable(https.errorText()));
    https.setFallbackReply(Reply::text("ok"));
    https.exportServiceBase();
    auto manager = makeManager();

    // Not trusted: the TLS handshake fails, the service hears nothing.
    manager->sendGoogleAnalysisEvent(QStringLiteral("login"), {});
    QTRY_VERIFY_WITH_TIMEOUT(countLines(peekLog(), QStringLiteral("DataStatisticsManager::onReplyFinish Error Code: 0")) == 1,
                             15000);
    QCOMPARE(https.requestCount(), 0);

    // Trusted (the way a deployment's own authority would be): it arrives.
    // A new manager, as the application would have after the change.
    https.certificates()->trustInDefaultConfiguration();
    manager = makeManager();
    manager->sendGoogleAnalysisEvent(QStringLiteral("login"), {});
    const bool arrived = https.waitForRequests(1);
    https.certificates()->distrustInDefaultConfiguration();
    QVERIFY(arrived);
    QCOMPARE(https.lastRequest().path, QStringLiteral("/api/event/collect"));
}

void TestStatisticsTransports::noCookieReachesTheServices()
{
    // The service hands out a cookie; no later request gives it back.
    QNetworkCookie cookie("session", "secret-value");
    cookie.setPath(QStringLiteral("/"));
    m_server.setFallbackReply(Reply::text("ok").withCookie(cookie));
    auto manager = makeManager();
    manager->sendDataEvent(QStringLiteral("a"));
    QVERIFY(m_server.waitForRequests(1));
    QTRY_COMPARE_WITH_TIMEOUT(liveReplies(manager.get()).size(), 0, 15000);
    manager->sendDataEvent(QStringLiteral("b"));
    manager->sendDataEventNew(QStringLiteral("b"), QStringLiteral("c"));
    manager->sendGoogleAnalysisEvent(QStringLiteral("login"), {});
    manager->sendDataCount();
    manager->reportDeviceInfo();
    manager->reportOperation({{"event", "e"}});
    QMetaObject::invokeMethod(manager.get(), "onOperationTimerTimeout", Qt::DirectConnection);
    QVERIFY(m_server.waitForRequests(7));
    for (const Request &request : m_server.requests()) {
        QVERIFY2(!request.hasHeader("Cookie"), qPrintable(request.path));
        QVERIFY2(!request.hasHeader("Authorization"), qPrintable(request.path));
        QVERIFY(!request.rawQuery.contains(QLatin1String("secret-value")));
        QVERIFY(!request.body.contains("secret-value"));
    }
}

void TestStatisticsTransports::resolutionText_data()
{
    QTest::addColumn<QSize>("geometry");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("retina") << QSize(1440, 900) << 2.0 << "2880*1800";
    QTest::newRow("one and a half") << QSize(1920, 1080) << 1.5 << "2880*1620";
    QTest::newRow("integer part") << QSize(1366, 768) << 1.25 << "1707*960";
    QTest::newRow("plain") << QSize(1280, 720) << 1.0 << "1280*720";
    QTest::newRow("no screen") << QSize(0, 0) << 1.0 << "0*0";
}

void TestStatisticsTransports::resolutionText()
{
    QFETCH(QSize, geometry);
    QFETCH(qreal, ratio);
    QFETCH(QString, text);
    QCOMPARE(DataStatisticsManager::resolutionText(geometry, ratio), text);
}

void TestStatisticsTransports::deviceReport()
{
    KORInfo::PINDO_VERSION = QStringLiteral("2.0.1");
    KORInfo::PINDO_CHANNEL = QStringLiteral("store");
    auto manager = makeManager();
    QCOMPARE(manager->getMonintorResolutionInfo(), QStringLiteral("1280*720"));
    QCOMPARE(manager->getGPUCardModel(), QStringList{QStringLiteral("null")});
    QCOMPARE(manager->getRamMemory(), kMemoryText);
    QCOMPARE(manager->getMacAddress(), CapdeckTest::sysDeviceId());

    manager->reportDeviceInfo();
    QVERIFY(m_server.waitForRequests(1));
    const Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/api/device/push"));
    QString problem;
    const QJsonObject fields = paramFields(request.rawQuery.toLatin1(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(fields.keys(), (QStringList{"appname", "ch", "device_info", "os_bit", "os_ver", "uid", "ver"}));
    QCOMPARE(fields.value("uid").toString(), CapdeckTest::sysDeviceId());
    QCOMPARE(fields.value("appname").toString(), KORInfo::PINDO_APPNAME);
    QCOMPARE(fields.value("ver").toString(), QStringLiteral("2.0.1"));
    QCOMPARE(fields.value("ch").toString(), QStringLiteral("store"));
    QCOMPARE(fields.value("os_bit").toString(), QSysInfo::buildCpuArchitecture());
    QCOMPARE(fields.value("os_ver").toString(), QSysInfo::prettyProductName());
    verifyDeviceInfo(fields.value("device_info").toObject());
}

void TestStatisticsTransports::brandFromNativeStore()
{
    // This platform's native store for the path the services name: an INI
    // file of that name in the working folder.
    const QString path = QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\BIOS");
    auto manager = makeManager();
    QCOMPARE(manager->getPcManufacture(), QStringLiteral("null"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nSystemManufacturer=Acme Computers\nBaseBoardProduct=Board 9\n");
    }
    QCOMPARE(manager->getPcManufacture(), QStringLiteral("Acme Computers"));
    QVERIFY(peekLog().contains(QStringLiteral("DataStatisticsManager::getPcManufacture BaseBoardProduct: Board 9")));
    QVERIFY(QFile::remove(path));
}

void TestStatisticsTransports::cpuTypeReadOnce()
{
    // The processor text is kept from the first call of the process, so this
    // runs as an entry of its own.
    if (!qEnvironmentVariableIsSet("CAPDECK_TEST_CPU_PROBE"))
        QSKIP("runs in its own entry (tst_statisticstransports_cpu)");
    const QString path = QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nProcessorNameString=Test CPU 3000\n");
    }
    auto manager = makeManager();
    QCOMPARE(manager->getCpuType(), QStringLiteral("Test CPU 3000"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nProcessorNameString=Other CPU\n");
    }
    QCOMPARE(manager->getCpuType(), QStringLiteral("Test CPU 3000"));
    QCOMPARE(manager->getDeviceInfo().value("CPU").toString(), QStringLiteral("Test CPU 3000"));
    QVERIFY(QFile::remove(path));
}

CAPDECK_TEST_MAIN(TestStatisticsTransports)
#include "tst_statisticstransports.moc"
