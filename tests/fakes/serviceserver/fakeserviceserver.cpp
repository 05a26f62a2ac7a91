#include "serviceserver/fakeserviceserver.h"

#include "serviceserver/testcertificates.h"

#include <QAbstractHttpServer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace CapdeckFake {

// --- Request -----------------------------------------------------------------

QByteArray Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QUrlQuery Request::query() const
{
    return QUrlQuery(rawQuery);
}

QString Request::queryValue(const QString &key) const
{
    return query().queryItemValue(key, QUrl::FullyDecoded);
}

QUrlQuery Request::form() const
{
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

QString Request::formValue(const QString &key) const
{
    return form().queryItemValue(key, QUrl::FullyDecoded);
}

QJsonObject Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QHash<QByteArray, QByteArray> Request::cookies() const
{
    QHash<QByteArray, QByteArray> result;
    for (const auto &h : headers) {
        if (h.first.compare("Cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &part : h.second.split(';')) {
            const QByteArray item = part.trimmed();
            const qsizetype eq = item.indexOf('=');
            if (eq > 0)
                result.insert(item.left(eq), item.mid(eq + 1));
        }
    }
    return result;
}

// --- Reply -------------------------------------------------------------------

Reply Reply::json(const QJsonObject &object, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    return reply;
}

Reply Reply::envelope(int code, const QString &msg, const QJsonValue &data)
{
    QJsonObject object{{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}};
    if (!data.isUndefined())
        object.insert(QStringLiteral("data"), data);
    return json(object);
}

Reply Reply::text(const QByteArray &body, int status, const QByteArray &contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append({QByteArrayLiteral("Content-Type"), contentType});
    return reply;
}

Reply Reply::redirect(const QString &location, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers.append({QByteArrayLiteral("Location"), location.toUtf8()});
    return reply;
}

Reply Reply::never()
{
    Reply reply;
    reply.hold = true;
    return reply;
}

Reply &Reply::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

Reply &Reply::withCookie(const QNetworkCookie &cookie)
{
    return withHeader(QByteArrayLiteral("Set-Cookie"), cookie.toRawForm(QNetworkCookie::Full));
}

Reply &Reply::withDelay(int milliseconds)
{
    delayMs = milliseconds;
    return *this;
}

Reply &Reply::withClose()
{
    close = true;
    return *this;
}

// --- Server ------------------------------------------------------------------

class ServiceServer::Engine : public QAbstractHttpServer
{
public:
    explicit Engine(ServiceServer *owner)
        : m_owner(owner)
    {
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        m_owner->_handle(request, makeResponder(request, socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    ServiceServer *m_owner;
};

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

void writeReply(QHttpServerResponder &responder, const Reply &reply)
{
    if (!responder.socket()) // the client went away meanwhile
        return;
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    for (const auto &h : reply.headers)
        responder.writeHeader(h.first, h.second);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
    if (reply.close)
        responder.socket()->disconnectFromHost();
}

} // namespace

ServiceServer::ServiceServer(QObject *parent)
    : QObject(parent)
{
    m_fallback = Reply::envelope(404, QStringLiteral("no reply scripted for this path"));
    m_fallback.status = 404;
}

ServiceServer::~ServiceServer()
{
    stop();
}

bool ServiceServer::_listen()
{
    m_engine = std::make_unique<Engine>(this);
    if (m_https)
        m_engine->sslSetup(m_certificates->serverCertificate(), m_certificates->serverKey());
    m_port = m_engine->listen(QHostAddress::LocalHost, 0);
    if (m_port == 0) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1");
        m_engine.reset();
        return false;
    }
    return true;
}

bool ServiceServer::start()
{
    stop();
    m_https = false;
    return _listen();
}

bool ServiceServer::startHttps()
{
    stop();
    m_certificates = std::make_unique<TestCertificates>();
    if (!m_certificates->create()) {
        m_error = m_certificates->errorText();
        return false;
    }
    m_https = true;
    return _listen();
}

void ServiceServer::stop()
{
    m_held.clear();
    m_engine.reset();
    m_port = 0;
}

QString ServiceServer::errorText() const { return m_error; }
bool ServiceServer::isHttps() const { return m_https; }
quint16 ServiceServer::port() const { return m_port; }

QUrl ServiceServer::baseUrl() const
{
    QUrl url;
    url.setScheme(m_https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    return url;
}

QUrl ServiceServer::url(const QString &pathAndQuery) const
{
    return QUrl(baseUrl().toString() + pathAndQuery);
}

void ServiceServer::exportServiceBase() const
{
    qputenv("CAPDECK_SERVICE_BASE", baseUrl().toString().toUtf8());
}

const TestCertificates *ServiceServer::certificates() const
{
    return m_certificates.get();
}

void ServiceServer::setReply(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }
void ServiceServer::queueReply(const QString &path, const Reply &reply) { m_queued[path].append(reply); }
void ServiceServer::setHandler(const QString &path, Handler handler) { m_handlers.insert(path, std::move(handler)); }
void ServiceServer::setFallbackReply(const Reply &reply) { m_fallback = reply; }

void ServiceServer::clearReplies()
{
    m_replies.clear();
    m_queued.clear();
    m_handlers.clear();
}

QList<Request> ServiceServer::requests() const { return m_requests; }

QList<Request> ServiceServer::requests(const QString &path) const
{
    QList<Request> result;
    for (const Request &r : m_requests) {
        if (r.path == path)
            result.append(r);
    }
    return result;
}

Request ServiceServer::lastRequest() const
{
    return m_requests.isEmpty() ? Request() : m_requests.constLast();
}

int ServiceServer::requestCount() const { return int(m_requests.size()); }
int ServiceServer::requestCount(const QString &path) const { return int(requests(path).size()); }
void ServiceServer::clearRequests() { m_requests.clear(); }

bool ServiceServer::waitForRequests(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (requestCount() < count && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        connect(this, &ServiceServer::requestReceived, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return requestCount() >= count;
}

Reply ServiceServer::_replyFor(const Request &request)
{
    auto queued = m_queued.find(request.path);
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->takeFirst();
    auto handler = m_handlers.constFind(request.path);
    if (handler != m_handlers.constEnd())
        return (*handler)(request);
    auto reply = m_replies.constFind(request.path);
    if (reply != m_replies.constEnd())
        return *reply;
    return m_fallback;
}

void ServiceServer::_handle(const QHttpServerRequest &httpRequest, QHttpServerResponder &&responder)
{
    Request request;
    request.method = methodName(httpRequest.method());
    const QUrl url = httpRequest.url();
    request.path = url.path(QUrl::FullyDecoded);
    request.rawQuery = url.query(QUrl::FullyEncoded);
    request.headers = httpRequest.headers();
    request.body = httpRequest.body();
    m_requests.append(request);

    const Reply reply = _replyFor(request);
    emit requestReceived(request);

    if (reply.hold) {
        m_held.append(std::make_shared<QHttpServerResponder>(std::move(responder)));
        return;
    }
    if (reply.delayMs > 0) {
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        m_held.append(held);
        QTimer::singleShot(reply.delayMs, this, [this, held, reply] {
            if (!m_held.contains(held)) // the server stopped meanwhile
                return;
            writeReply(*held, reply);
            m_held.removeAll(held);
        });
        return;
    }
    writeReply(responder, reply);
}

} // namespace CapdeckFake
