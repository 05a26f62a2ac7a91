#include "services/networkhelper.h"

#include "services/environmentseam.h"
#include "services/networkcookie.h"
#include "services/textuitility.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace {

const QByteArray kGetUserAgent = QByteArrayLiteral("tolvo/pc/lurmaso/lurmaso");

bool isHttpScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

NetworkHelper *g_shared = nullptr;

void deleteShared()
{
    delete g_shared;
    g_shared = nullptr;
}

} // namespace

PQEventLoop::PQEventLoop(QObject *parent)
    : QEventLoop(parent)
{
}

void PQEventLoop::finished()
{
    quit();
}

NetworkHelper::NetworkHelper(QObject *parent)
    : QObject(parent)
    , m_timeOut(EnvironmentSeam::interval("CAPDECK_NETWORK_TIMEOUT_MS", NetworkHelper::DefaultTimeOut))
    , m_manager(new QNetworkAccessManager)
    , m_cookies(new NetworkCookie)
    , m_proxy(QNetworkProxy::NoProxy)
{
    m_manager->setCookieJar(m_cookies); // the manager owns the jar from here on
    m_manager->setProxy(m_proxy);
    // Redirects are followed by _followRedirect, under our own rules.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkHelper::~NetworkHelper()
{
    delete m_manager;
}

NetworkHelper *NetworkHelper::Obj()
{
    // A function-local static makes concurrent first calls safe. The helper
    // must go before the application object (its manager needs it), so it is
    // deleted by a post routine rather than at static destruction.
    static NetworkHelper *instance = [] {
        g_shared = new NetworkHelper;
        if (QCoreApplication::instance())
            qAddPostRoutine(deleteShared);
        return g_shared;
    }();
    Q_UNUSED(instance);
    return g_shared;
}

QString NetworkHelper::loggableUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

int NetworkHelper::_effectiveTimeOut() const
{
    return m_timeOut > 0 ? m_timeOut : DefaultTimeOut;
}

QByteArray NetworkHelper::downloadData(const QUrl &url, const QString &body, bool post)
{
    return _request(url, body, post, 0);
}

QByteArray NetworkHelper::_request(const QUrl &url, const QString &body, bool post, int hop)
{
    // Addresses come from services and pages too; Qt would read file:, qrc:
    // and data: addresses as well as web ones.
    if (!isHttpScheme(url.scheme()) || url.host().isEmpty()) {
        qWarning().noquote() << "NetworkHelper::downloadData skip: not an http(s) address:" << loggableUrl(url);
        m_httpStateCode = 0;
        m_rawHeaders.clear();
        return QByteArray();
    }
    QNetworkRequest request(url);
    // The default configuration verifies the server's certificate; tests add
    // their own authority to it rather than switching checks off.
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_referer.isEmpty())
        request.setRawHeader("Referer", m_referer.toUtf8());
    if (!m_contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_contentType);

    QPointer<QNetworkReply> reply;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        reply = m_manager->post(request, TextUitility::toQByteArray(body, m_encoding));
    } else {
        request.setRawHeader("User-Agent", kGetUserAgent);
        reply = m_manager->get(request);
    }

    const int timeOut = _effectiveTimeOut();
    const qint64 maxBytes = m_maxReplyBytes > 0 ? m_maxReplyBytes : DefaultMaxReplyBytes;
    bool tooLong = false;
    PQEventLoop loop;
    connect(reply.data(), &QNetworkReply::finished, &loop, &PQEventLoop::finished);
    // The announced length is checked as soon as the headers are in, what
    // arrived with every chunk: a reply never fills memory past the limit.
    const auto cutIfTooLong = [&reply, &tooLong, maxBytes](qint64 received, qint64 total) {
        if (tooLong || !reply || (received <= maxBytes && total <= maxBytes))
            return;
        tooLong = true;
        reply->abort();
    };
    connect(reply.data(), &QNetworkReply::metaDataChanged, &loop, [&reply, cutIfTooLong]() {
        if (reply)
            cutIfTooLong(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply.data(), &QNetworkReply::downloadProgress, &loop, cutIfTooLong);
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeOut);
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    if (!reply) { // the manager went away while we waited
        m_httpStateCode = 0;
        m_rawHeaders.clear();
        return QByteArray();
    }

    const bool timedOut = !reply->isFinished();
    m_httpStateCode = timedOut ? 0 : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray result = reply->readAll();

    if (tooLong) {
        // No answer at all: a cut body would parse as something it is not.
        result.clear();
        m_httpStateCode = 0;
        m_rawHeaders.clear();
        m_referer = loggableUrl(url);
        qWarning().noquote() << "NetworkHelper::downloadData skip: the reply of" << loggableUrl(url)
                             << "is longer than" << maxBytes << "bytes; aborted";
        delete reply.data();
        return result;
    }

    if (!timedOut && reply->error() != QNetworkReply::NoError) {
        // Bodies are capped: an error page can be long, and it is the
        // server's text, not ours.
        QString shown = TextUitility::toString(result, m_encoding);
        if (shown.size() > LoggedBodyLimit)
            shown = shown.left(LoggedBodyLimit) + QStringLiteral("...");
        qDebug().noquote() << "NetworkHelper::downloadData" << loggableUrl(url) + QStringLiteral("  Error Code:")
                                  + QString::number(m_httpStateCode) + QStringLiteral("  Response:") + shown;
    } else if (timedOut) {
        const QString text = tr("TimeOut@") + QString::number(timeOut) + QStringLiteral("ms");
        result = TextUitility::toQByteArray(text, m_encoding);
        qDebug().noquote() << "NetworkHelper::downloadData" << loggableUrl(url) + QStringLiteral("  ") + text;
    }

    m_rawHeaders = timedOut ? QList<QPair<QByteArray, QByteArray>>() : reply->rawHeaderPairs();
    // The next request names this one as its Referer. Query, fragment and
    // user info stay behind: they can hold tokens meant for this host only.
    m_referer = loggableUrl(url);

    reply->abort();
    delete reply.data();

    return _followRedirect(url, result, hop);
}

QByteArray NetworkHelper::_followRedirect(const QUrl &url, const QByteArray &body, int hop)
{
    QByteArray location;
    bool found = false;
    for (const auto &header : std::as_const(m_rawHeaders)) {
        // The services spell it "Location"; the name is matched exactly.
        if (header.first == "Location") {
            location = header.second;
            found = true;
            break;
        }
    }
    if (!found)
        return body;
    if (m_httpStateCode < 300 || m_httpStateCode > 399)
        return body;

    const QString shownFrom = loggableUrl(url);
    if (hop >= MaxRedirects) {
        qDebug().noquote() << "NetworkHelper::downloadData skip: more than" << MaxRedirects
                           << "redirects in a row from" << shownFrom;
        return body;
    }

    const QUrl reference(QString::fromUtf8(location), QUrl::TolerantMode);
    QUrl target = url.resolved(reference);
    if (reference.isRelative()) // a path on the same server, port included, no credentials
        target = target.adjusted(QUrl::RemoveUserInfo);

    if (!target.isValid() || !isHttpScheme(target.scheme()) || target.host().isEmpty()) {
        qDebug().noquote() << "NetworkHelper::downloadData skip: redirect to an address that is not http(s) from"
                           << shownFrom;
        return body;
    }
    if (url.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http")) {
        qDebug().noquote() << "NetworkHelper::downloadData skip: redirect from https to http refused:" << shownFrom
                           << "->" << loggableUrl(target);
        return body;
    }
    return _request(target, QString(), false, hop + 1);
}

QByteArray NetworkHelper::downloadData(const QUrl &url)
{
    return downloadData(url, QString(), false);
}

QByteArray NetworkHelper::getData(const QUrl &url)
{
    return downloadData(url);
}

QByteArray NetworkHelper::downloadDataByPost(const QUrl &url, const QString &body)
{
    return downloadData(url, body, true);
}

QString NetworkHelper::get(const QUrl &url)
{
    return TextUitility::toString(downloadData(url, QString(), false), m_encoding);
}

QString NetworkHelper::encodeParameters(const QMap<QString, QVariant> &parameters)
{
    QString text;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        text += QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=')
                + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
    }
    return text;
}

QString NetworkHelper::get(const QString &url, const QMap<QString, QVariant> &parameters)
{
    QString text = url;
    if (!parameters.isEmpty()) {
        // The parameters join a query the address may already hold, and
        // stay in front of a fragment.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        const QString fragment = hash >= 0 ? text.mid(hash) : QString();
        QString head = hash >= 0 ? text.left(hash) : text;
        if (!head.contains(QLatin1Char('?')))
            head += QLatin1Char('?');
        else if (!head.endsWith(QLatin1Char('?')) && !head.endsWith(QLatin1Char('&')))
            head += QLatin1Char('&');
        text = head + encodeParameters(parameters) + fragment;
    }
    return get(QUrl(text, QUrl::TolerantMode));
}

QString NetworkHelper::post(const QUrl &url, const QString &body)
{
    return TextUitility::toString(downloadData(url, body, true), m_encoding);
}

QString NetworkHelper::post(const QString &url, const QMap<QString, QVariant> &parameters)
{
    return post(QUrl(url, QUrl::TolerantMode), encodeParameters(parameters));
}

void NetworkHelper::setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
qint64 NetworkHelper::getMaxReplyBytes() const { return m_maxReplyBytes > 0 ? m_maxReplyBytes : DefaultMaxReplyBytes; }
int NetworkHelper::getTimeOut() const { return m_timeOut; }
void NetworkHelper::setTimeOut(int milliseconds) { m_timeOut = milliseconds; }
QNetworkProxy NetworkHelper::getProxy() const { return m_proxy; }

void NetworkHelper::setProxy(const QNetworkProxy &proxy)
{
    m_proxy = proxy;
    m_manager->setProxy(proxy);
}

QString NetworkHelper::getEncoding() const { return m_encoding; }
void NetworkHelper::setEncoding(const QString &encoding) { m_encoding = encoding; }
QString NetworkHelper::getReferer() const { return m_referer; }
void NetworkHelper::setReferer(const QString &referer) { m_referer = referer; }
void NetworkHelper::setJsonContentType() { m_contentType = QStringLiteral("application/json"); }
void NetworkHelper::clearContentType() { m_contentType.clear(); }
int NetworkHelper::getHttpStateCode() const { return m_httpStateCode; }

QList<QPair<QByteArray, QByteArray>> NetworkHelper::getReplyRawHeaders() const
{
    return m_rawHeaders;
}

bool NetworkHelper::replyRawHeadersContants(const QString &name) const
{
    const QByteArray key = name.toUtf8();
    for (const auto &header : m_rawHeaders) {
        if (header.first == key)
            return true;
    }
    return false;
}

QString NetworkHelper::getReplyRawHeaderSecondValue(const QString &name) const
{
    const QByteArray key = name.toUtf8();
    for (const auto &header : m_rawHeaders) {
        if (header.first == key)
            return QString::fromUtf8(header.second);
    }
    return QString();
}

QString NetworkHelper::getReplyContentType() const
{
    return getReplyRawHeaderSecondValue(QStringLiteral("Content-Type"));
}

QNetworkAccessManager *NetworkHelper::getManager() const { return m_manager; }
NetworkCookie *NetworkHelper::getNetCookies() const { return m_cookies; }
QList<QNetworkCookie> NetworkHelper::getCookies() const { return m_cookies->getCookies(); }
void NetworkHelper::setCookies(const QList<QNetworkCookie> &cookies) { m_cookies->setCookies(cookies); }
void NetworkHelper::clearCookie(const QString &address) { m_cookies->clearCookies(address); }

QString NetworkHelper::getCookieText(const QString &address) const
{
    return m_cookies->getCookieText(address);
}

QString NetworkHelper::getCookieFormText(const QString &address, const QString &key) const
{
    return m_cookies->getCookieFormText(address, key);
}
