#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Talks to the speech-recognition service: uploads audio files one after the
// other, keeps the recognition job id of every accepted file, then asks for
// the result of each id in turn, again every second while recognition runs.
//
// GUI thread only, driven by network replies and one timer; one request at a
// time. One object serves one run: idle, uploading, checking, done
// (allCheckResultFinish); uploadError and checkResultError end the run.
// Requests go through the job's own network manager: no cookie or credential
// is attached, no redirect is followed (a 3xx answer is a refusal), and a
// reply body longer than MaxReplyBytes is aborted and counts as no answer.
// Destroying the job aborts what is outstanding without running a handler.
class UploadVoiceJob : public QObject
{
    Q_OBJECT
public:
    // A result holds the whole transcript and its word timing, which for a
    // long recording passes the HTTP client's usual bound.
    static constexpr qint64 MaxReplyBytes = 16 * 1024 * 1024;
    // Between two result requests of an id still being recognised.
    static constexpr int RetryIntervalMs = 1000;

    explicit UploadVoiceJob(QObject *parent = nullptr);
    ~UploadVoiceJob() override;

    void appendVoiceFile(const QString &path);
    // bid: the signed-in user's account id.
    void startUpload(const QString &bid);
    // The running upload is aborted at its next progress report and ends as
    // a refusal.
    void cancel();
    // One map per finished recognition, in the order the ids finished:
    // "id", "filename", "text", "hash", "localFilename" (the local files
    // uploaded with that digest), "type" ("ten") and "resultDetail".
    QList<QVariantMap> getVoiceToTextResult() const;

public slots:
    void onStartNext();
    void onAllUploadFinish();
    void onCheckResultFinish();

signals:
    void uploadIndexChanged(int currentJobIndex, int totalJobsCount);
    void uploadProgressChanged(int current, int total);
    // httpText: the accepted reply, or empty for a file skipped as missing.
    void uploadIFinish(int currentJobInsex, int totalJobsCount, const QString &httpText);
    void readyStartNext();
    void allUploadFinish();
    void uploadError();
    void readyCheckResult();
    void checkResultIndexChanged(int current, int total);
    void checkResultFinish();
    void allCheckResultFinish();
    void checkResultError();

private:
    void _uploadFile(const QString &path);
    void _onUploadFinished(QNetworkReply *reply, const QString &digest);
    void _checkResult(const QString &id);
    void _onResultFinished(QNetworkReply *reply, const QString &id);
    void _retry(const QString &id, int status, const QString &message);
    // Starts watching a reply's size and remembers it as the outstanding one.
    void _watch(QNetworkReply *reply);
    // The body of a finished reply; empty unless it came back whole with a
    // 2xx status.
    static QByteArray _answerOf(QNetworkReply *reply);

    QNetworkAccessManager *m_manager = nullptr;
    QStringList m_voiceFiles;
    QString m_bid;
    int m_uploadTotal = 0;
    int m_uploadIndex = 0;
    bool m_cancelRequested = false;
    bool m_closing = false;
    QStringList m_idsToCheck;
    int m_answered = 0;
    int m_checkTotal = 0;
    QList<QVariantMap> m_results;
    QMap<QString, QString> m_idToHash;
    QMap<QString, QStringList> m_hashToFiles;

    QPointer<QNetworkReply> m_reply; // the one outstanding request
    QTimer *m_retryTimer = nullptr;
    QString m_retryId;
    int m_retryStatus = -1;
    QString m_retryMessage;
};
