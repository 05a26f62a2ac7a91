// The event transports of DataStatisticsManager: event beacons, event pushes,
// the query reports, the ad-attribution callback, the start-up beacon and the
// analytics event. Each builds its request from the manager's members and the
// process-wide statics at the time of the call, and forgets it.

#include "online/datastatisticsmanager.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "online/statisticsconfig.h"
#include "services/korsystem.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

namespace {

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// "k1=v1&k2=v2" in the given order, keys and values percent-encoded as UTF-8,
// so that a "+" or "&" in a value (an attribution key from the clipboard)
// reaches the service as itself.
QString queryText(const QList<QPair<QString, QString>> &items)
{
    QStringList pairs;
    for (const auto &item : items) {
        pairs.append(QString::fromLatin1(DataStatisticsManager::percentEncode(item.first.toUtf8()) + '='
                                         + DataStatisticsManager::percentEncode(item.second.toUtf8())));
    }
    return pairs.join(QLatin1Char('&'));
}

QString appendQuery(const QString &endpoint, const QList<QPair<QString, QString>> &items)
{
    return endpoint + QLatin1Char('?') + queryText(items);
}

} // namespace

QVariantHash DataStatisticsManager::_commonFields(const QString &eventType, const QString &eventId,
                                                  const QString &firstAction) const
{
    QVariantHash fields;
    fields.insert(QStringLiteral("kwint_plat"), QStringLiteral("pc"));
    fields.insert(QStringLiteral("kwint_ak"), m_appKey);
    fields.insert(QStringLiteral("kwint_ch"), KORInfo::PINDO_CHANNEL);
    fields.insert(QStringLiteral("kwint_uid"), KOR::getMacAddress());
    fields.insert(QStringLiteral("kwint_sdkv"), QStringLiteral("1"));
    fields.insert(QStringLiteral("kwint_appver"), KORInfo::PINDO_VERSION);
    fields.insert(QStringLiteral("kwint_et"), eventType);
    fields.insert(QStringLiteral("kwint_eid"), eventId);
    fields.insert(QStringLiteral("kwint_fa"), firstAction);
    fields.insert(QStringLiteral("kwint_sid"), m_sessionId);
    fields.insert(QStringLiteral("kwint_ts"), QVariant::fromValue<qint64>(QDateTime::currentMSecsSinceEpoch()));
    return fields;
}

void DataStatisticsManager::init()
{
    if (!m_beaconsEnabled)
        return;
    _sendMsg(_commonFields(QStringLiteral("cus"), QStringLiteral("init"), QStringLiteral("1")));
}

void DataStatisticsManager::sendLoginEvent(QString bid)
{
    if (!m_beaconsEnabled)
        return;
    QVariantHash fields = _commonFields(QStringLiteral("idf"), QStringLiteral("login"), QStringLiteral("0"));
    fields.insert(QStringLiteral("kwint_userid"), bid);
    _sendMsg(fields);
}

void DataStatisticsManager::sendDataEvent(QString eventId)
{
    _sendMsg(_commonFields(QStringLiteral("cus"), eventId, QStringLiteral("0")));
}

void DataStatisticsManager::sendEvent(QString eventId, QVariantHash data)
{
    QVariantHash fields = _commonFields(QStringLiteral("cus"), eventId, QStringLiteral("0"));
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        fields.insert(it.key(), it.value());
    _sendMsg(fields);
}

void DataStatisticsManager::sendError(QString eventId, QVariant errorType, QVariant errorValue, QVariant errorMsg)
{
    if (!m_beaconsEnabled)
        return;
    QVariantHash fields = _commonFields(QStringLiteral("cus"), eventId, QStringLiteral("0"));
    fields.insert(QStringLiteral("error_type"), errorType.toString());
    fields.insert(QStringLiteral("error_value"), errorValue.toString());
    fields.insert(QStringLiteral("error_msg"), errorMsg.toString());
    _sendMsg(fields);
}

void DataStatisticsManager::sendSystemVersion()
{
    sendEvent(QStringLiteral("system_version"), {{QStringLiteral("version"), KOR::getSystenVersion()}});
}

void DataStatisticsManager::_sendMsg(QVariantHash fields)
{
    qDebug().noquote() << "DataStatisticsManager::_sendMsg";
    const QByteArray payload = encodePayload(indentedJson(QJsonObject::fromVariantHash(fields)));
    _get(QStringLiteral("%1?%2").arg(m_beaconUrl, QString::fromLatin1(payload)));
}

void DataStatisticsManager::sendDataEventNew(QString bid, QString eventId, QVariantHash data)
{
    QVariantHash fields = data;
    fields.insert(QStringLiteral("kwint_plat"), QStringLiteral("pc"));
    fields.insert(QStringLiteral("kwint_bid"), bid);
    fields.insert(QStringLiteral("kwint_ak"), m_appKey);
    fields.insert(QStringLiteral("kwint_ch"), KORInfo::PINDO_CHANNEL);
    fields.insert(QStringLiteral("kwint_uid"), KOR::getMacAddress());
    fields.insert(QStringLiteral("kwint_appver"), KORInfo::PINDO_VERSION);
    fields.insert(QStringLiteral("kwint_eid"), eventId);
    fields.insert(QStringLiteral("kwint_sid"), m_sessionId);
    fields.insert(QStringLiteral("kwint_ts"), QVariant::fromValue<qint64>(QDateTime::currentMSecsSinceEpoch()));
    fields.insert(QStringLiteral("appname"), KORInfo::IS_TOLVO ? QStringLiteral("Tolvo") : KORInfo::PINDO_APPNAME);
    fields.insert(QStringLiteral("os_bit"), QSysInfo::buildCpuArchitecture());
    fields.insert(QStringLiteral("os_ver"), QSysInfo::prettyProductName());
    fields.insert(QStringLiteral("device_info"), getDeviceInfo());
    _sendMsgNew(fields, false);
}

void DataStatisticsManager::reportLuanchAndLogin(QString eventId, QString bid)
{
    // The host application reports its own launches and logins.
    if (KORInfo::IS_TOLVO)
        return;
    sendDataEventNew(bid, eventId, QVariantHash());
}

void DataStatisticsManager::_sendMsgNew(QVariantHash fields, bool notify)
{
    qDebug().noquote() << "DataStatisticsManager::_sendMsgNew";
    const QByteArray payload = encodePayload(indentedJson(QJsonObject::fromVariantHash(fields)));
    QNetworkReply *reply = _send(QStringLiteral("%1?param=%2").arg(m_eventPushUrl, QString::fromLatin1(payload)),
                                 QByteArray(), nullptr);
    connect(reply, &QNetworkReply::finished, this, [this, reply, notify]() {
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl sent = reply->request().url();
        const QString url = sent.toString();
        // The payload holds the machine's id, the session and the channel
        // key: the line shows where it went and how big it was, never what.
        QString answer = QString::fromUtf8(reply->peek(NetworkHelper::LoggedBodyLimit + 1));
        if (answer.size() > NetworkHelper::LoggedBodyLimit)
            answer = answer.left(NetworkHelper::LoggedBodyLimit) + QStringLiteral("...");
        qDebug().noquote() << "DataStatisticsManager::_sendMsgNew Result:" << code << NetworkHelper::loggableUrl(sent)
                           << "query of" << sent.query(QUrl::FullyEncoded).size() << "bytes;" << answer;
        if (notify)
            emit replyFinish(url, code);
    });
}

void DataStatisticsManager::sendFirstOpenCount(QString bid)
{
    qDebug().noquote() << "DataStatisticsManager::sendFirstOpenCount";
    const QString endpoint =
        KORInfo::IS_VENDLE
            ? StatisticsConfig::url(QStringLiteral("https"),
                                    StatisticsConfig::hostOf(API::url(API::Host::VendleApi, QStringLiteral("/"))),
                                    QStringLiteral("/api/Zenrit/log/device"))
            : StatisticsConfig::url(QStringLiteral("http"),
                                    StatisticsConfig::hostOf(API::url(API::Host::PlatformApi, QStringLiteral("/"))),
                                    QStringLiteral("/api/Lurmaso/log/device"));
    _get(appendQuery(endpoint, {
                                   {QStringLiteral("device"), KOR::getMacAddress()},
                                   {QStringLiteral("versionCode"), KORInfo::PINDO_VERSION},
                                   {QStringLiteral("bid"), bid},
                               }));
}

void DataStatisticsManager::sendUserBigData(QString bid)
{
    if (KORInfo::IS_TOLVO)
        return;
    qDebug().noquote() << "DataStatisticsManager::sendUserBigData";
    const QString path = QStringLiteral("/api/tools/statics/reportUserBigData");
    const QString endpoint =
        KORInfo::IS_VENDLE
            ? StatisticsConfig::url(QStringLiteral("https"),
                                    StatisticsConfig::hostOf(API::url(API::Host::VendleApi, QStringLiteral("/"))), path)
            : StatisticsConfig::url(QStringLiteral("http"), StatisticsConfig::Host::Statistics, path);
    _get(appendQuery(endpoint, {
                                   {QStringLiteral("os"), QStringLiteral("3")},
                                   {QStringLiteral("device"), KOR::getMacAddress()},
                                   {QStringLiteral("appName"), KORInfo::PINDO_APPNAME},
                                   {QStringLiteral("appver"), KORInfo::PINDO_VERSION},
                                   {QStringLiteral("packageChannel"), KORInfo::PINDO_CHANNEL},
                                   {QStringLiteral("logidUrl"), KORInfo::TOLVOKEY},
                                   {QStringLiteral("lang"), KORInfo::APP_LANGUAGE},
                                   {QStringLiteral("bid"), bid},
                               }));
}

void DataStatisticsManager::sendQuellbyLuanch()
{
    // Only installs that came through an advertising channel are attributed.
    if (KORInfo::IS_VENDLE || KORInfo::IS_DEBUG || KORInfo::IS_TOLVO)
        return;
    if (!KORInfo::PINDO_CHANNEL.toLower().startsWith(QLatin1String("adv")))
        return;
    qDebug().noquote() << "DataStatisticsManager::sendQuellbyLuanch";
    const QJsonObject object{
        {QStringLiteral("wordId"), QStringLiteral("%1_%2").arg(KORInfo::PINDO_APPNAME, KORInfo::PINDO_CHANNEL)},
        {QStringLiteral("productId"), 10004},
        {QStringLiteral("type"), 3},
    };
    // The partner reads the Base64 text as it stands: it is not percent-encoded.
    const QString base64 = QString::fromLatin1(indentedJson(object).toBase64());
    _get(StatisticsConfig::url(QStringLiteral("http"), StatisticsConfig::Host::Attribution,
                               QStringLiteral("/dataCallbackGet.php?dt=%1").arg(base64)));
}

void DataStatisticsManager::sendDataCount()
{
    const QString mac = KOR::getMacAddress();
    // QMap: the body lists the keys in ascending order.
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("action"), QStringLiteral("pcstartup"));
    fields.insert(QStringLiteral("addonver"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("appkey"), m_startupBeaconKey);
    fields.insert(QStringLiteral("appver"), TextUitility::toBase64(KORInfo::PINDO_VERSION));
    fields.insert(QStringLiteral("channel"), TextUitility::toBase64(KORInfo::PINDO_CHANNEL));
    fields.insert(QStringLiteral("clitime"), QString::number(QDateTime::currentSecsSinceEpoch()));
    fields.insert(QStringLiteral("gameid"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("guid"), TextUitility::toBase64(QString()));
    fields.insert(QStringLiteral("loaderver"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("logid"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("machineid"), TextUitility::toBase64(mac));
    fields.insert(QStringLiteral("networktype"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("ostype"),
                  TextUitility::toBase64(KOR::is64Windows() ? QStringLiteral("64位") : QStringLiteral("32位")));
    fields.insert(QStringLiteral("osver"), TextUitility::toBase64(KOR::getSystenVersion()));
    fields.insert(QStringLiteral("phone"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("userid"), TextUitility::toBase64(QString()));
    fields.insert(QStringLiteral("v"), TextUitility::toBase64(QStringLiteral("1")));
    fields.insert(QStringLiteral("vendor"), TextUitility::toBase64(QStringLiteral("岚栎")));

    QList<QByteArray> pairs;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        pairs.append(percentEncode(it.key().toUtf8()) + '=' + percentEncode(it.value().toUtf8()));
    const QByteArray body = pairs.join('&');
    // A form body: Qt would add this content type itself (with a warning).
    _send(m_startupBeaconUrl, QByteArrayLiteral("application/x-www-form-urlencoded"), &body);
}

void DataStatisticsManager::sendGoogleAnalysisEvent(QString event, QJsonObject params)
{
    const QStringList gpus = getGPUCardModel();
    params.insert(QStringLiteral("appver"), KORInfo::PINDO_VERSION);
    params.insert(QStringLiteral("cs"), KORInfo::PINDO_CHANNEL);
    params.insert(QStringLiteral("createtime"), QDateTime::currentDateTime().toString(TimeFormat));
    params.insert(QStringLiteral("memory_type"), getRamMemory());
    params.insert(QStringLiteral("graphic_card"), gpus.isEmpty() ? QString() : gpus.first());
    params.insert(QStringLiteral("processor_type"), getCpuType());
    params.insert(QStringLiteral("sr"), getMonintorResolutionInfo());
    params.insert(QStringLiteral("system_type"), KOR::getSystenVersion());
    params.insert(QStringLiteral("engagement_time_msec"), QStringLiteral("100"));
    params.insert(QStringLiteral("session_id"), QStringLiteral("1"));

    const KORUser *user = KORUser::Obj();
    QJsonObject body;
    body.insert(QStringLiteral("client_id"), KOR::getMacAddress());
    body.insert(QStringLiteral("user_id"), user->isLogin ? user->bid : QString());
    body.insert(QStringLiteral("non_personalized_ads"), false);
    body.insert(QStringLiteral("events"),
                QJsonArray{QJsonObject{{QStringLiteral("name"), event}, {QStringLiteral("params"), params}}});

    const QByteArray text = indentedJson(body);
    // The body names the machine (client_id) and the user: path and size only.
    qDebug().noquote() << "DataStatisticsManager::sendGoogleAnalysisEvent"
                       << NetworkHelper::loggableUrl(QUrl(m_collectUrl, QUrl::TolerantMode)) << text.size() << "bytes";
    QNetworkReply *reply = _send(m_collectUrl, QByteArrayLiteral("application/json;charset=UTF-8"), &text);
    connect(reply, &QNetworkReply::finished, this, [reply]() {
        qDebug().noquote() << QStringLiteral("DataStatisticsManager::sendGoogleAnalysisEvent result: %1")
                                  .arg(QString::fromUtf8(reply->peek(reply->bytesAvailable())));
    });
}
