#include "online/datastatisticsmanager.h"

#include "core/api.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "online/statisticsconfig.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/privatefile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

const QString DataStatisticsManager::TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

namespace {

// Statistics requests must carry no cookie value: a jar that keeps nothing
// stops a Set-Cookie of one reply from riding along with the next request.
class NoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

} // namespace

DataStatisticsManager::DataStatisticsManager(QObject *parent)
    : QObject(parent)
{
    m_manager = new QNetworkAccessManager(this);
    // The application-wide proxy setting applies. Certificate checks stay at
    // the library's default (on).
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    m_manager->setCookieJar(new NoCookieJar(m_manager));
    // Nothing here reads a reply, so a redirect is never worth following (and
    // could lead a report to a host the deployment did not name).
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    using Host = StatisticsConfig::Host;
    const QString http = QStringLiteral("http");
    m_beaconUrl = StatisticsConfig::url(http, Host::Beacon, QStringLiteral("/a.gif"));
    m_eventPushUrl = StatisticsConfig::url(http, Host::Statistics, QStringLiteral("/api/event/push"));
    m_operationsUrl = StatisticsConfig::url(http, Host::Statistics, QStringLiteral("/api/events/push"));
    m_deviceUrl = StatisticsConfig::url(http, Host::Statistics, QStringLiteral("/api/device/push"));
    m_collectUrl = StatisticsConfig::url(QStringLiteral("https"), Host::Statistics, QStringLiteral("/api/event/collect"));
    if (KORInfo::IS_VENDLE) {
        const QString vendleApi = StatisticsConfig::hostOf(API::url(API::Host::VendleApi, QStringLiteral("/")));
        m_eventPushUrl = StatisticsConfig::url(http, vendleApi, QStringLiteral("/api/event/push"));
        m_operationsUrl = StatisticsConfig::url(http, vendleApi, QStringLiteral("/api/events/push"));
        m_deviceUrl = StatisticsConfig::url(http, vendleApi, QStringLiteral("/api/device/push"));
    }

    m_sessionId = newUUid();
    m_beaconsEnabled = QFile::exists(QStringLiteral("update.xml"));

    m_operationTimer = new QTimer(this);
    m_operationTimer->setSingleShot(true);
    m_operationTimer->setInterval(StatisticsConfig::batchIntervalMs());
    m_saveOperationTimer = new QTimer(this);
    m_saveOperationTimer->setSingleShot(true);
    m_saveOperationTimer->setInterval(StatisticsConfig::saveIntervalMs());

    const bool debugMode = KORGlobalVariant::Obj()->debugMode;
    qDebug().noquote() << "DataStatisticsManager debug mode:" << (debugMode ? "true" : "false");
    m_appKey = StatisticsConfig::applicationKey(KORInfo::IS_VENDLE, debugMode);
    m_startupBeaconUrl = StatisticsConfig::url(http, Host::StartupBeacon, QStringLiteral("/i.gif"));
    m_startupBeaconKey = StatisticsConfig::startupBeaconKey();

    connect(m_manager, &QNetworkAccessManager::finished, this, &DataStatisticsManager::onReplyFinish);
    connect(m_operationTimer, &QTimer::timeout, this, &DataStatisticsManager::onOperationTimerTimeout);
    connect(m_saveOperationTimer, &QTimer::timeout, this, &DataStatisticsManager::onSaveOperationTimerTimeout);

    _reportLastOprations();
    startOperationTimer();

    KORInfo::channelReportKey = m_appKey;
    KORInfo::reportSessionId = m_sessionId;
}

DataStatisticsManager::~DataStatisticsManager()
{
    stopOperationTimer();
    _stopSaveOperationTimer();
    // Replies still on their way are aborted now, while the handlers they
    // finish into can still run on a whole object.
    delete m_manager;
    m_manager = nullptr;
}

QString DataStatisticsManager::newUUid()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray DataStatisticsManager::percentEncode(const QByteArray &bytes)
{
    // QByteArray::toPercentEncoding leaves exactly the unreserved characters
    // of RFC 3986 alone and writes upper-case hex digits.
    return bytes.toPercentEncoding();
}

QByteArray DataStatisticsManager::encodePayload(const QByteArray &jsonText)
{
    return percentEncode(jsonText.toBase64());
}

void DataStatisticsManager::reportOperation(const QVariantHash &data)
{
    QVariantHash record = data;
    record.insert(QStringLiteral("uid"), KOR::getMacAddress());
    record.insert(QStringLiteral("loginType"), QStringLiteral("6"));
    record.insert(QStringLiteral("created_at"), QDateTime::currentDateTime().toString(TimeFormat));
    record.insert(QStringLiteral("ver"), KORInfo::PINDO_VERSION);
    record.insert(QStringLiteral("ch"), KORInfo::PINDO_CHANNEL);

    QVariantMap ordered;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        ordered.insert(it.key(), it.value());
    {
        const QMutexLocker locker(&m_lock);
        m_pendingOperations.append(ordered);
    }
    // One write per burst: the file follows the latest record by one interval.
    _startSaveOprationTimer();
}

void DataStatisticsManager::startOperationTimer()
{
    if (m_operationTimer->isActive())
        m_operationTimer->stop();
    m_operationTimer->start();
}

void DataStatisticsManager::stopOperationTimer()
{
    if (m_operationTimer->isActive())
        m_operationTimer->stop();
}

void DataStatisticsManager::_startSaveOprationTimer()
{
    if (m_saveOperationTimer->isActive())
        m_saveOperationTimer->stop();
    m_saveOperationTimer->start();
}

void DataStatisticsManager::_stopSaveOperationTimer()
{
    if (m_saveOperationTimer->isActive())
        m_saveOperationTimer->stop();
}

void DataStatisticsManager::onSaveOperationTimerTimeout()
{
    _saveOprationToFile();
}

void DataStatisticsManager::onOperationTimerTimeout()
{
    qDebug().noquote() << "DataStatisticsManager::onOperationTimerTimeout";
    QList<QVariantMap> batch;
    {
        const QMutexLocker locker(&m_lock);
        const qsizetype count = qMin<qsizetype>(m_pendingOperations.size(), MaxBatchSize);
        batch = m_pendingOperations.mid(0, count);
        m_pendingOperations.remove(0, count);
    }
    if (!batch.isEmpty())
        _sendOpration(batch);
    // The lock is free again here: the save takes it itself (it is not recursive).
    _saveOprationToFile();
    startOperationTimer();
    qDebug().noquote() << "DataStatisticsManager::onOperationTimerTimeout done";
}

QString DataStatisticsManager::_getLastOprationFilename()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!PrivateFile::makeFolder(folder))
        qWarning().noquote() << "DataStatisticsManager::_getLastOprationFilename skip: cannot create" << folder;
    return folder + QLatin1Char('/') + QLatin1String(BacklogFileName);
}

void DataStatisticsManager::_saveOprationToFile()
{
    const QString path = _getLastOprationFilename();
    const QMutexLocker locker(&m_lock);
    // Written whole through a temporary file, so a crash during the write
    // leaves the previous backlog rather than half of a new one.
    // 0600, never through a link.
    QString why;
    if (!PrivateFile::write(path, JsonHelper::maplistToString(m_pendingOperations).toUtf8(), &why))
        qWarning().noquote() << "DataStatisticsManager::_saveOprationToFile skip:" << path << why;
}

void DataStatisticsManager::_reportLastOprations()
{
    const QString path = _getLastOprationFilename();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return;
    const QByteArray content = file.readAll();
    file.resize(0);
    file.close();

    QList<QVariantMap> records;
    for (const QVariantMap &record : JsonHelper::toMapList(QString::fromUtf8(content))) {
        // Array elements that are not objects come back as empty maps; a
        // record of ours always has its five keys, so these are no records.
        if (!record.isEmpty())
            records.append(record);
    }
    // The same upload limit as the queue's, oldest first.
    for (qsizetype from = 0; from < records.size(); from += MaxBatchSize)
        _sendOpration(records.mid(from, MaxBatchSize));
}

void DataStatisticsManager::_sendOpration(const QList<QVariantMap> &list)
{
    const QString rule = QStringLiteral("##### ##### ##### ##### ##### #####");
    qDebug().noquote() << rule;
    qDebug().noquote() << "send opration 本次数量:" << list.size();
    qDebug().noquote() << rule;

    const QString now = QDateTime::currentDateTime().toString(TimeFormat);
    QList<QVariantMap> batch;
    batch.reserve(list.size());
    for (QVariantMap record : list) {
        record.insert(QStringLiteral("updated_at"), now);
        batch.append(record);
    }
    _postOperations(JsonHelper::maplistToString(batch).toUtf8());
}

void DataStatisticsManager::_sendOpration(QVariantMap record)
{
    qDebug().noquote() << "_sendOpration";
    record.insert(QStringLiteral("updated_at"), QDateTime::currentDateTime().toString(TimeFormat));
    _postOperations(JsonHelper::mapToString(record).toUtf8());
}

void DataStatisticsManager::_postOperations(const QByteArray &jsonText)
{
    const QByteArray body = QByteArrayLiteral("param=") + encodePayload(jsonText);
    QNetworkReply *reply =
        _send(m_operationsUrl, QByteArrayLiteral("application/x-www-form-urlencoded;charset=UTF-8"), &body);
    connect(reply, &QNetworkReply::finished, this, [reply]() {
        qDebug().noquote() << QStringLiteral("DataStatisticsManager::_sendOpration result: %1")
                                  .arg(QString::fromUtf8(reply->peek(reply->bytesAvailable())));
    });
}

QNetworkReply *DataStatisticsManager::_send(const QString &urlText, const QByteArray &contentType,
                                            const QByteArray *body)
{
    // Built as text and parsed leniently, so the encoded parts pass unchanged.
    QNetworkRequest request(QUrl(urlText, QUrl::TolerantMode));
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (body)
        return m_manager->post(request, *body);
    return m_manager->get(request);
}

void DataStatisticsManager::_get(const QString &urlText)
{
    _send(urlText, QByteArray(), nullptr);
}

void DataStatisticsManager::onReplyFinish(QNetworkReply *reply)
{
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        // peek, not read: the per-request handlers of the same reply run after
        // this one and log the body too.
        qWarning().noquote() << QStringLiteral("DataStatisticsManager::onReplyFinish Error Code: %1  Response: %2")
                                    .arg(code)
                                    .arg(QString::fromUtf8(reply->peek(reply->bytesAvailable())));
    }
    reply->abort();
    reply->deleteLater();
}
