#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QHttpServerRequest;
class QHttpServerResponder;

namespace CapdeckFake {

class TestCertificates;

// One request as the fake received it.
struct Request
{
    QByteArray method;  // "GET", "POST", ...
    QString path;       // decoded
    QString rawQuery;   // as sent, still percent-encoded; empty without a query
    QList<QPair<QByteArray, QByteArray>> headers; // as received, in order
    QByteArray body;

    // First header of that name, compared without regard to case; null when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QUrlQuery query() const;
    QString queryValue(const QString &key) const;       // fully decoded
    // The body read as an application/x-www-form-urlencoded form.
    QUrlQuery form() const;
    QString formValue(const QString &key) const;        // fully decoded, "+" as a blank
    QJsonObject json() const;                           // the body as a JSON object
    // Cookie header parsed into name -> value.
    QHash<QByteArray, QByteArray> cookies() const;
};

// What the fake answers. Header names are written exactly as given.
struct Reply
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;    // answer this much later
    bool hold = false;  // never answer (the connection stays open until the server stops)
    // Close the connection once the reply is written: for clients that read
    // a reply up to the end of the connection (HTTP/1.0 style, as nginx's
    // RTMP module does), since the server otherwise keeps it open.
    bool close = false;

    static Reply json(const QJsonObject &object, int status = 200);
    // The services' envelope {"code": code, "msg": msg, "data": data}.
    // "data" is left out while `data` is undefined.
    static Reply envelope(int code, const QString &msg = QString(),
                          const QJsonValue &data = QJsonValue(QJsonValue::Undefined));
    static Reply text(const QByteArray &body, int status = 200,
                      const QByteArray &contentType = QByteArrayLiteral("text/plain; charset=utf-8"));
    static Reply redirect(const QString &location, int status = 302);
    static Reply never();

    Reply &withHeader(const QByteArray &name, const QByteArray &value);
    Reply &withCookie(const QNetworkCookie &cookie);
    Reply &withDelay(int milliseconds);
    Reply &withClose();
};

// The maker's services, played on 127.0.0.1 for one test. Start it, point
// the program at it (exportServiceBase, or a URL from url()), script replies
// per path and read back what arrived.
//
// Replies are looked up by path, whatever the method: first the one-shot
// replies queued for that path (oldest first), then its handler, then its
// standing reply, then the fallback (404 with an error envelope).
//
// The server answers on the thread that created it; a blocking request made
// on that thread is served while it waits in its nested event loop.
//
//     CapdeckFake::ServiceServer server;
//     QVERIFY(server.start());
//     server.exportServiceBase();   // then API::loadDefaults() for the table's statics
//     server.setReply("/pc/login", CapdeckFake::Reply::envelope(0, "ok", QJsonObject{{"token", "t"}}));
//     server.queueReply("/api/login/check", CapdeckFake::Reply::text("", 500));   // once, then the next rule
//     ... run the code under test ...
//     QCOMPARE(server.lastRequest().formValue("username"), "someone");
//
// For HTTPS, startHttps() and certificates()->trustInDefaultConfiguration();
// the values shared with the services (nonce, verification table) are in
// servicevalues.h.
class ServiceServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<Reply(const Request &)>;

    explicit ServiceServer(QObject *parent = nullptr);
    ~ServiceServer() override;

    // Plain HTTP on a free port of 127.0.0.1.
    bool start();
    // HTTPS with a server certificate of a test authority made now with the
    // openssl program; see certificates() for what to trust.
    bool startHttps();
    void stop();
    QString errorText() const;

    bool isHttps() const;
    quint16 port() const;
    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    QUrl baseUrl() const;
    // The base followed by a path (and query), e.g. url("/pc/login?x=1").
    QUrl url(const QString &pathAndQuery) const;
    // Sets CAPDECK_SERVICE_BASE to baseUrl() for this process and the
    // processes it starts.
    void exportServiceBase() const;
    // Only after startHttps().
    const TestCertificates *certificates() const;

    void setReply(const QString &path, const Reply &reply);
    void queueReply(const QString &path, const Reply &reply);
    void setHandler(const QString &path, Handler handler);
    void setFallbackReply(const Reply &reply);
    void clearReplies();

    QList<Request> requests() const;
    QList<Request> requests(const QString &path) const;
    Request lastRequest() const;
    int requestCount() const;
    int requestCount(const QString &path) const;
    void clearRequests();
    // Runs the event loop until `count` requests in all have arrived.
    bool waitForRequests(int count, int timeoutMs = 15000);

signals:
    void requestReceived(const CapdeckFake::Request &request);

private:
    class Engine;
    friend class Engine;
    void _handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    Reply _replyFor(const Request &request);
    bool _listen();

    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<TestCertificates> m_certificates;
    quint16 m_port = 0;
    bool m_https = false;
    QString m_error;
    QList<Request> m_requests;
    QHash<QString, QList<Reply>> m_queued;
    QHash<QString, Handler> m_handlers;
    QHash<QString, Reply> m_replies;
    Reply m_fallback;
    QList<std::shared_ptr<QHttpServerResponder>> m_held;
};

} // namespace CapdeckFake
