#include "subtitles/uploadvoicejob.h"

#include "core/api.h"
#include "media/ffmpeghelper.h"
#include "services/filehelper.h"
#include "services/jsonhelper.h"
#include "services/korsign.h"
#include "services/networkhelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kRequestPath = QStringLiteral("/api/voice/request");
const QString kResultPath = QStringLiteral("/api/voice/result");
const QString kTencentType = QStringLiteral("ten");

// The recognition states of a result reply; any other value, or none, means
// still running too.
enum RecognitionStatus { Finished = 1, Running = 2, Failed = 3, Waiting = 4 };

// A header parameter written the way browsers write file names into form
// data: quotes and line breaks percent-encoded, so a file's name cannot end
// the parameter or start a header of its own.
QByteArray headerParameter(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return bytes;
}

// A reply body as a log line shows it: a result is a whole transcript.
QString loggedBody(const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    if (text.size() > NetworkHelper::LoggedBodyLimit)
        text = text.left(NetworkHelper::LoggedBodyLimit) + QStringLiteral("...");
    return text;
}

// The service's "code": 0 means success, and a value that is not a whole
// number reads as 0.
bool succeeded(const QJsonObject &answer)
{
    return answer.contains(QStringLiteral("code")) && answer.value(QStringLiteral("code")).toInteger() == 0;
}

// A query value exactly as given: QUrlQuery takes "%XX" for a character
// already encoded, and many servers read "+" as a space.
QString literal(QString value)
{
    return value.replace(QLatin1Char('%'), QStringLiteral("%25")).replace(QLatin1Char('+'), QStringLiteral("%2B"));
}

QNetworkRequest serviceRequest(const QString &path, const QUrlQuery &query)
{
    QUrl url(API::url(API::Host::SpeechService, path));
    url.setQuery(query);
    QNetworkRequest request(url);
    // Nothing of the user's but what the query says travels with a request.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return request;
}
} // namespace

UploadVoiceJob::UploadVoiceJob(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_retryTimer(new QTimer(this))
{
    // The service is ours; an answer that sends us elsewhere is no answer.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_retryTimer->setSingleShot(true);
    // Never sooner than the interval: a coarse timer may fire a little early.
    m_retryTimer->setTimerType(Qt::PreciseTimer);
    connect(m_retryTimer, &QTimer::timeout, this, [this]() {
        qInfo().noquote() << "checkResult: 识别未完成，重新获取结果 id" << m_retryId << m_retryStatus << m_retryMessage;
        _checkResult(m_retryId);
    });
    connect(this, &UploadVoiceJob::readyStartNext, this, &UploadVoiceJob::onStartNext);
    connect(this, &UploadVoiceJob::allUploadFinish, this, &UploadVoiceJob::onAllUploadFinish);
    connect(this, &UploadVoiceJob::checkResultFinish, this, &UploadVoiceJob::onCheckResultFinish);
}

UploadVoiceJob::~UploadVoiceJob()
{
    m_closing = true;
    m_retryTimer->stop();
    // Aborting finishes the reply at once: its handlers must be gone first.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
    delete m_manager;
    m_manager = nullptr;
}

void UploadVoiceJob::appendVoiceFile(const QString &path)
{
    m_voiceFiles.append(path);
}

void UploadVoiceJob::startUpload(const QString &bid)
{
    m_cancelRequested = false;
    m_bid = bid;
    m_uploadIndex = 0;
    m_uploadTotal = m_voiceFiles.size();
    if (m_voiceFiles.isEmpty()) {
        emit uploadIFinish(1, 1, QString());
        return;
    }
    onStartNext();
}

void UploadVoiceJob::cancel()
{
    m_cancelRequested = true;
}

QList<QVariantMap> UploadVoiceJob::getVoiceToTextResult() const
{
    return m_results;
}

void UploadVoiceJob::onStartNext()
{
    if (m_voiceFiles.isEmpty()) {
        emit allUploadFinish();
        return;
    }
    const QString path = m_voiceFiles.takeFirst();
    ++m_uploadIndex;
    const QPointer<UploadVoiceJob> self(this);
    emit uploadIndexChanged(m_uploadIndex, m_uploadTotal);
    if (!self)
        return;
    if (m_closing) {
        qInfo() << " UploadVoiceJob::uploadVoice skip" << "正在关闭";
        return;
    }
    _uploadFile(path);
}

void UploadVoiceJob::_uploadFile(const QString &path)
{
    auto *file = new QFile(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        // Skipped without an id: the other files still go.
        delete file;
        const QPointer<UploadVoiceJob> self(this);
        emit uploadIFinish(m_uploadIndex, m_uploadTotal, QString());
        if (self)
            emit readyStartNext();
        return;
    }

    // Both wait here, in the GUI thread, as the service needs them first.
    const QString time = QString::number(static_cast<qint64>(FFmpegHelper().getVideoLengthBlock(path)));
    const QString digest = FileHelper::getFileFullHash(path);
    QStringList &sameDigest = m_hashToFiles[digest];
    if (!sameDigest.contains(path))
        sameDigest.append(path);

    // Built item by item, so that no value (the bid comes from a reply of
    // the account service) can add a parameter or end the query.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("bid"), literal(m_bid));
    query.addQueryItem(QStringLiteral("time"), time);
    query.addQueryItem(QStringLiteral("hash"), digest);
    query.addQueryItem(QStringLiteral("nonceHash"), KOR::buildNonceHash(m_bid, digest, time));
    query.addQueryItem(QStringLiteral("loginType"), QString::number(API::WECHAT_LOGIN_TYPE));

    const QFileInfo info(path);
    QHttpPart part;
    part.setRawHeader("Content-Type", "audio/x-" + headerParameter(info.suffix()));
    part.setRawHeader("Content-Disposition",
                      "form-data; name=\"file\"; filename=\"" + headerParameter(info.fileName()) + "\"");
    part.setBodyDevice(file); // streamed from disk
    auto *message = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    file->setParent(message);
    message->append(part);

    QNetworkReply *reply = m_manager->post(serviceRequest(kRequestPath, query), message);
    message->setParent(reply);
    _watch(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64 total) {
        // An interrupted upload reports (0, 0) on its way out: no progress.
        if (total <= 0)
            return;
        qDebug().noquote() << QStringLiteral("uploadVoice: %1/%2").arg(sent).arg(total);
        const QPointer<UploadVoiceJob> self(this);
        emit uploadProgressChanged(static_cast<int>(sent), static_cast<int>(total));
        if (self && m_cancelRequested && reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, digest, file = QPointer<QFile>(file)]() {
        if (file)
            file->close();
        _onUploadFinished(reply, digest);
    });
}

void UploadVoiceJob::_onUploadFinished(QNetworkReply *reply, const QString &digest)
{
    if (m_reply == reply)
        m_reply = nullptr;
    reply->deleteLater(); // the message and its file go with it
    const QByteArray body = _answerOf(reply);
    qInfo().noquote() << "uploadVoice reply:" << loggedBody(body);
    const QJsonObject answer = JsonHelper::toObject(QString::fromUtf8(body));
    if (!succeeded(answer)) {
        qWarning() << "uploadVoice reply: 上传失败了";
        emit uploadError();
        return;
    }
    const QString id = QString::number(answer.value(QStringLiteral("data")).toInteger());
    m_idsToCheck.append(id);
    m_idToHash.insert(id, digest);
    const QPointer<UploadVoiceJob> self(this);
    emit uploadIFinish(m_uploadIndex, m_uploadTotal, QString::fromUtf8(body));
    if (self)
        emit readyStartNext();
}

void UploadVoiceJob::onAllUploadFinish()
{
    m_answered = 0;
    m_checkTotal = m_idsToCheck.size();
    m_results.clear();
    const QPointer<UploadVoiceJob> self(this);
    emit readyCheckResult();
    if (self)
        onCheckResultFinish();
}

void UploadVoiceJob::onCheckResultFinish()
{
    if (m_idsToCheck.isEmpty()) {
        emit allCheckResultFinish();
        return;
    }
    const QString id = m_idsToCheck.takeFirst();
    const QPointer<UploadVoiceJob> self(this);
    emit checkResultIndexChanged(m_answered, m_checkTotal);
    if (self)
        _checkResult(id);
}

void UploadVoiceJob::_checkResult(const QString &id)
{
    if (m_closing) {
        qInfo() << " UploadVoiceJob::checkResult skip" << "正在关闭";
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), literal(id));
    QNetworkReply *reply = m_manager->get(serviceRequest(kResultPath, query));
    _watch(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, id]() { _onResultFinished(reply, id); });
}

void UploadVoiceJob::_onResultFinished(QNetworkReply *reply, const QString &id)
{
    if (m_reply == reply)
        m_reply = nullptr;
    reply->deleteLater();
    const QByteArray body = _answerOf(reply);
    qInfo().noquote() << "uploadVoice reply:" << loggedBody(body);
    const QJsonObject answer = JsonHelper::toObject(QString::fromUtf8(body));
    if (!succeeded(answer)) {
        ++m_answered;
        emit checkResultError();
        return;
    }
    const QString message = answer.value(QStringLiteral("msg")).toString();
    const QJsonValue dataValue = answer.value(QStringLiteral("data"));
    const QJsonObject data = dataValue.toObject();
    if (!dataValue.isObject() || !data.contains(QStringLiteral("status"))) {
        _retry(id, -1, message);
        return;
    }
    const int status = data.value(QStringLiteral("status")).toInt(-1);
    switch (status) {
    case Running:
    case Waiting:
        qInfo().noquote() << "checkResult: 识别未完成，1秒后重新获取结果 id" << id << status << message;
        _retry(id, status, message);
        return;
    case Failed:
        emit checkResultError();
        return;
    case Finished: {
        const QString text = data.value(QStringLiteral("text")).toString();
        qInfo().noquote() << " UploadVoiceJob::checkResult check result, finish" << loggedBody(text.toUtf8());
        const QString hash = m_idToHash.value(id);
        m_results.append(QVariantMap{{QStringLiteral("id"), id},
                                     {QStringLiteral("filename"), data.value(QStringLiteral("fileName")).toString()},
                                     {QStringLiteral("text"), text},
                                     {QStringLiteral("hash"), hash},
                                     {QStringLiteral("localFilename"), m_hashToFiles.value(hash)},
                                     {QStringLiteral("type"), kTencentType},
                                     {QStringLiteral("resultDetail"),
                                      data.value(QStringLiteral("resultDetail")).toString()}});
        ++m_answered;
        emit checkResultFinish();
        return;
    }
    default:
        _retry(id, status, message);
    }
}

void UploadVoiceJob::_retry(const QString &id, int status, const QString &message)
{
    m_retryId = id;
    m_retryStatus = status;
    m_retryMessage = message;
    m_retryTimer->start(RetryIntervalMs);
}

void UploadVoiceJob::_watch(QNetworkReply *reply)
{
    m_reply = reply;
    // The announced length is checked as soon as the headers are in, what
    // arrived with every chunk: a reply never fills memory past the bound.
    const auto cutIfTooLong = [reply](qint64 received, qint64 total) {
        if ((received <= MaxReplyBytes && total <= MaxReplyBytes) || !reply->isRunning())
            return;
        qWarning().noquote() << "UploadVoiceJob skip: the reply of" << NetworkHelper::loggableUrl(reply->url())
                             << "is longer than" << MaxReplyBytes << "bytes; aborted";
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, cutIfTooLong]() {
        cutIfTooLong(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, cutIfTooLong);
}

QByteArray UploadVoiceJob::_answerOf(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        // Not errorString: it names the whole address, query and all.
        qWarning().noquote() << "UploadVoiceJob skip: no answer from" << NetworkHelper::loggableUrl(reply->url())
                             << "status" << status << "error" << reply->error();
        return QByteArray();
    }
    return reply->readAll();
}
