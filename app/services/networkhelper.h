#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>

class QNetworkAccessManager;
class NetworkCookie;

// The nested loop a blocking request waits in.
class PQEventLoop : public QEventLoop
{
    Q_OBJECT
public:
    explicit PQEventLoop(QObject *parent = nullptr);

public slots:
    void finished();
};

// The application's HTTP client. Every call blocks its caller but not its
// thread: it waits for the reply in a nested event loop, so timers, sockets
// and windows keep running meanwhile (and may even start a further request,
// which then nests inside the first).
//
// Only http and https addresses with a host are requested, first or
// redirected to; any other (file:, data:, qrc:) is refused, logged, and
// answers empty with status 0.
//
// An instance belongs to the thread that created it. NetworkHelper::Obj() is
// the GUI thread's; work on another thread makes its own.
//
// Service replies are JSON objects {"code": 0 on success, "msg": text for the
// user, "data": payload}; callers parse them with JsonHelper::toObject and
// treat an empty object (no reply, a time-out, text that is not JSON) as a
// failure.
class NetworkHelper : public QObject
{
    Q_OBJECT
public:
    // The longest wait for one reply unless the environment variable
    // CAPDECK_NETWORK_TIMEOUT_MS (read by each new instance) says otherwise,
    // which is how tests shorten it.
    static constexpr int DefaultTimeOut = 30000;
    // Redirect hops followed in a row before the chain is given up.
    static constexpr int MaxRedirects = 5;
    // Characters of a reply body that an error line shows at most.
    static constexpr int LoggedBodyLimit = 256;
    // The largest reply body a request takes unless its caller says more
    // (setMaxReplyBytes): service answers are small JSON texts and pictures,
    // and a body is held in memory whole. A longer reply is aborted as soon
    // as it announces or passes the limit and counts as no answer.
    static constexpr qint64 DefaultMaxReplyBytes = 4 * 1024 * 1024;

    explicit NetworkHelper(QObject *parent = nullptr);
    ~NetworkHelper() override;

    // The GUI thread's shared instance, created on first use; it is deleted
    // while the application object goes down.
    static NetworkHelper *Obj();

    QByteArray downloadData(const QUrl &url, const QString &body, bool post);
    QByteArray downloadData(const QUrl &url);
    QByteArray getData(const QUrl &url);
    QByteArray downloadDataByPost(const QUrl &url, const QString &body);

    QString get(const QUrl &url);
    // The parameters travel as a query, in key order, each key and value
    // percent-encoded as UTF-8.
    QString get(const QString &url, const QMap<QString, QVariant> &parameters);
    QString post(const QUrl &url, const QString &body);
    QString post(const QString &url, const QMap<QString, QVariant> &parameters);

    // Zero or below falls back to DefaultMaxReplyBytes.
    void setMaxReplyBytes(qint64 bytes);
    qint64 getMaxReplyBytes() const;

    int getTimeOut() const;
    // Zero or below falls back to DefaultTimeOut: a request never waits
    // without end.
    void setTimeOut(int milliseconds);
    QNetworkProxy getProxy() const;
    void setProxy(const QNetworkProxy &proxy);
    QString getEncoding() const;
    void setEncoding(const QString &encoding);
    QString getReferer() const;
    void setReferer(const QString &referer);
    void setJsonContentType();
    void clearContentType();

    int getHttpStateCode() const;
    QList<QPair<QByteArray, QByteArray>> getReplyRawHeaders() const;
    bool replyRawHeadersContants(const QString &name) const;
    QString getReplyRawHeaderSecondValue(const QString &name) const;
    QString getReplyContentType() const;

    QNetworkAccessManager *getManager() const;
    NetworkCookie *getNetCookies() const;
    QList<QNetworkCookie> getCookies() const;
    void setCookies(const QList<QNetworkCookie> &cookies);
    void clearCookie(const QString &address);
    QString getCookieText(const QString &address) const;
    QString getCookieFormText(const QString &address, const QString &key) const;

    // "k1=v1&k2=v2" in key order, RFC 3986 unreserved characters left as
    // they are.
    static QString encodeParameters(const QMap<QString, QVariant> &parameters);
    // The URL as a log line may show it: no query, fragment or user info.
    static QString loggableUrl(const QUrl &url);

private:
    QByteArray _request(const QUrl &url, const QString &body, bool post, int hop);
    QByteArray _followRedirect(const QUrl &url, const QByteArray &body, int hop);
    int _effectiveTimeOut() const;

    int m_timeOut = DefaultTimeOut;
    qint64 m_maxReplyBytes = DefaultMaxReplyBytes;
    int m_httpStateCode = 0;
    QNetworkAccessManager *m_manager = nullptr;
    NetworkCookie *m_cookies = nullptr;
    QNetworkProxy m_proxy;
    QString m_encoding = QStringLiteral("UTF-8");
    QList<QPair<QByteArray, QByteArray>> m_rawHeaders;
    QString m_referer;
    QString m_contentType;
};
