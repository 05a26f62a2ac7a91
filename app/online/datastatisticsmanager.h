#pragma once
// Usage statistics: the one object through which the application reports what
// happens. The application object creates it at start-up as its own child and
// keeps it until exit.
//
// Two kinds of report leave here. Single events (beacons, pushes, the start-up
// beacon, analytics events, query reports, the device report) are sent at once.
// Operation records (what the user clicked, opened or left) are queued, saved
// to the backlog file "tolvo.opration.log" a few seconds after the latest one,
// and uploaded as one batch every five minutes and at a normal exit; a backlog
// left by a previous run (a crash, a forced exit) is uploaded at the next start.
//
// Statistics never hold up the user's work: every request is sent and
// forgotten on the manager's own network manager, failures are only logged and
// nothing is retried. The manager's requests carry no cookie, password or
// token, and HTTPS certificates are always verified.
//
// Everything runs on the GUI thread; replies arrive there as signals.

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

class DataStatisticsManager : public QObject
{
    Q_OBJECT

public:
    // Name of the backlog file in the application's data folder.
    static constexpr char BacklogFileName[] = "tolvo.opration.log";
    // Records taken from the queue for one upload at most; the rest waits for
    // the next one.
    static constexpr int MaxBatchSize = 10000;
    // "yyyy-MM-dd hh:mm:ss" (24-hour), the time format of the records.
    static const QString TimeFormat;

    // Resends the previous run's backlog and starts the batch timer.
    explicit DataStatisticsManager(QObject *parent = nullptr);
    // Stops both timers; neither uploads nor saves, so the last save stays in
    // the backlog file for the next start.
    ~DataStatisticsManager() override;

    // Sends the "init" event beacon (only when beacons are enabled).
    void init();

    // Queues one operation record: a copy of data with the device, login
    // type, queueing time, version and channel set by the manager. The backlog
    // file is rewritten one save interval after the latest record.
    void reportOperation(const QVariantHash &data);

    void startOperationTimer();
    void stopOperationTimer();

    // Whether "update.xml" was in the working folder at construction.
    bool beaconsEnabled() const { return m_beaconsEnabled; }
    QString sessionId() const { return m_sessionId; }
    QString applicationKey() const { return m_appKey; }

    // A new random identifier: 32 lower-case hexadecimal digits.
    static QString newUUid();

    // The payload encoding every statistics request shares, from the UTF-8
    // bytes of an indented JSON text: Base64 (standard alphabet, padded),
    // then every byte but letters, digits and "-._~" as %XX.
    static QByteArray encodePayload(const QByteArray &jsonText);
    // %XX for every byte but letters, digits and "-._~".
    static QByteArray percentEncode(const QByteArray &bytes);

    // --- Device information (GUI thread: the resolution probe reads screens) ---
    QString getPcManufacture();
    // Width "*" height of the primary screen in physical pixels; "0*0" without a screen.
    QString getMonintorResolutionInfo();
    // Integer parts of the size times the ratio, as "W*H".
    static QString resolutionText(const QSize &geometry, qreal ratio);
    // Built on the first call, then the same list for the process.
    QStringList getGPUCardModel();
    // Read on the first call, then the same text for the process.
    QString getCpuType();
    QString getRamMemory();
    QString getMacAddress();
    // "brand", "screen_resolution", "GPU", "CPU", "MEMORY".
    QVariantHash getDeviceInfo();
    void reportDeviceInfo();

public slots:
    void sendLoginEvent(QString bid);
    void sendDataEvent(QString eventId);
    void sendEvent(QString eventId, QVariantHash data = QVariantHash());
    void sendError(QString eventId, QVariant errorType, QVariant errorValue, QVariant errorMsg);
    void sendDataEventNew(QString bid, QString eventId, QVariantHash data = QVariantHash());
    void reportLuanchAndLogin(QString eventId, QString bid = QStringLiteral("0"));
    void sendSystemVersion();
    void sendFirstOpenCount(QString bid = QStringLiteral("-1"));
    void sendUserBigData(QString bid = QStringLiteral("0"));
    void sendQuellbyLuanch();
    void sendDataCount();
    void sendGoogleAnalysisEvent(QString event, QJsonObject params);

    // Uploads up to MaxBatchSize records from the front of the queue, rewrites
    // the backlog with what stays queued and restarts the batch timer. The
    // batch timer runs it; the application object also calls it at a normal exit.
    void onOperationTimerTimeout();

signals:
    // After an event push sent with notification: the request URL and the
    // HTTP status code.
    void replyFinish(QString url, int code);

private slots:
    void onSaveOperationTimerTimeout();
    void onReplyFinish(QNetworkReply *reply);

private:
    void _startSaveOprationTimer();
    void _stopSaveOperationTimer();

    void _sendOpration(const QList<QVariantMap> &list);
    void _sendOpration(QVariantMap record);
    void _postOperations(const QByteArray &jsonText);
    QString _getLastOprationFilename();
    void _saveOprationToFile();
    void _reportLastOprations();

    QVariantHash _commonFields(const QString &eventType, const QString &eventId, const QString &firstAction) const;
    void _sendMsg(QVariantHash fields);
    void _sendMsgNew(QVariantHash fields, bool notify);
    void _get(const QString &urlText);
    QNetworkReply *_send(const QString &urlText, const QByteArray &contentType, const QByteArray *body);

    QString m_beaconUrl;
    QString m_eventPushUrl;
    QString m_collectUrl;
    QString m_sessionId;
    bool m_beaconsEnabled = false;
    QString m_appKey;
    QString m_startupBeaconUrl;
    QString m_startupBeaconKey;
    QString m_operationsUrl;
    QString m_deviceUrl;
    QNetworkAccessManager *m_manager = nullptr;
    // Guarded by m_lock, as is every write of the backlog file.
    QList<QVariantMap> m_pendingOperations;
    QTimer *m_operationTimer = nullptr;
    QTimer *m_saveOperationTimer = nullptr;
    QMutex m_lock;
};
