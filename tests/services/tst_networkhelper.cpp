// The blocking HTTP client and its cookie jar, against the fake service
// server on 127.0.0.1.

#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "serviceserver/fakeserviceserver.h"
#include "serviceserver/testcertificates.h"
#include "services/networkcookie.h"
#include "services/networkhelper.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkCookie>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {

// Every log line of the code under test, to check what it says and what it
// must never say.
QMutex g_logLock;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&g_logLock);
        g_log.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

QStringList takeLog()
{
    QMutexLocker locker(&g_logLock);
    QStringList lines = g_log;
    g_log.clear();
    return lines;
}

QStringList helperLines(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("NetworkHelper::")))
            result.append(line);
    }
    return result;
}

QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &domain)
{
    QNetworkCookie c(name, value);
    c.setDomain(domain);
    c.setPath(QStringLiteral("/"));
    return c;
}

} // namespace

class TestNetworkHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cookieTextForms_data();
    void cookieTextForms();
    void cookieClearAndReplace();

    void getParameterEncoding_data();
    void getParameterEncoding();
    void postParameterEncoding();
    void requestHeaders();
    void refererChainsWithoutQueryOrCredentials();
    void timeOutKeepsEventLoopRunning();
    void requestStartedWhileWaitingNests();
    void errorStatuses_data();
    void errorStatuses();
    void logsNeverShowQueriesBodiesOrLongReplies();
    void redirects_data();
    void redirects();
    void redirectLoopEndsAfterFiveHops();
    void onlyWebAddressesAreRequested_data();
    void onlyWebAddressesAreRequested();
    void httpsRedirectNeverDowngrades();
    void replyBodiesAreCapped_data();
    void replyBodiesAreCapped();
    void endlessRepliesAreCutShort_data();
    void endlessRepliesAreCutShort();
    void cookiesSetAndSentBack();
    void httpsVerifiesAgainstTestAuthority();
    void sharedInstance();

private:
    ServiceServer m_server;
};

void TestNetworkHelper::initTestCase()
{
    g_previous = qInstallMessageHandler(captureMessage);
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
}

void TestNetworkHelper::init()
{
    m_server.clearReplies();
    m_server.clearRequests();
    takeLog();
}

void TestNetworkHelper::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestNetworkHelper::cookieTextForms_data()
{
    QTest::addColumn<QList<QNetworkCookie>>("cookies");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formText");

    QTest::newRow("empty jar") << QList<QNetworkCookie>() << QString() << QStringLiteral("[]");
    QTest::newRow("two cookies of one domain")
        << QList<QNetworkCookie>{cookie("a", "1", ".example.invalid"), cookie("b", "2", ".example.invalid")}
        << QStringLiteral(".example.invalid : a=1;\n.example.invalid : b=2;")
        << QStringLiteral("[{\"c\":\"a=1; domain=.example.invalid; path=/\"},"
                          "{\"c\":\"b=2; domain=.example.invalid; path=/\"}]");
    const QNetworkCookie one = cookie("s", "v\"1", ".example.invalid");
    QTest::newRow("one cookie, nothing escaped")
        << QList<QNetworkCookie>{one} << QStringLiteral(".example.invalid : s=v\"1;")
        << QStringLiteral("[{\"c\":\"") + QString::fromUtf8(one.toRawForm()) + QStringLiteral("\"}]");
}

void TestNetworkHelper::cookieTextForms()
{
    QFETCH(QList<QNetworkCookie>, cookies);
    QFETCH(QString, text);
    QFETCH(QString, formText);

    NetworkCookie jar;
    jar.setCookies(cookies);
    QCOMPARE(jar.getCookies().size(), cookies.size());
    QCOMPARE(jar.getCookieText(QString()), text);
    QCOMPARE(jar.getCookieFormText(QString(), QStringLiteral("c")), formText);
}

void TestNetworkHelper::cookieClearAndReplace()
{
    NetworkCookie jar;
    jar.setCookies({cookie("a", "1", ".one.invalid"), cookie("b", "2", ".two.invalid"),
                    cookie("c", "3", ".one.invalid")});

    // Only what the jar would send to the address goes.
    QCOMPARE(jar.getCookieText(QStringLiteral("http://www.one.invalid/")),
             QStringLiteral(".one.invalid : a=1;\n.one.invalid : c=3;"));
    jar.clearCookies(QStringLiteral("http://www.one.invalid/"));
    QCOMPARE(jar.getCookieText(QString()), QStringLiteral(".two.invalid : b=2;"));

    jar.clearCookies(QString());
    QVERIFY(jar.getCookies().isEmpty());

    jar.setCookies({cookie("a", "1", ".one.invalid")});
    jar.setCookies({});
    QVERIFY(jar.getCookies().isEmpty());
}

void TestNetworkHelper::getParameterEncoding_data()
{
    QTest::addColumn<QString>("pathAndQuery");
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("expectedQuery");

    QTest::newRow("key order, blank as %20")
        << QStringLiteral("/q") << QVariantMap{{"b", 2}, {"a", "x y"}} << QStringLiteral("a=x%20y&b=2");
    QTest::newRow("reserved characters encoded")
        << QStringLiteral("/q") << QVariantMap{{"k&=", "a+b/c?d=e&f"}, {"t", "-._~"}}
        << QStringLiteral("k%26%3D=a%2Bb%2Fc%3Fd%3De%26f&t=-._~");
    QTest::newRow("non-ASCII as UTF-8")
        << QStringLiteral("/q") << QVariantMap{{"name", QStringLiteral("录屏")}}
        << QStringLiteral("name=%E5%BD%95%E5%B1%8F");
    QTest::newRow("existing query joined with &")
        << QStringLiteral("/q?x=1") << QVariantMap{{"a", "1"}} << QStringLiteral("x=1&a=1");
    QTest::newRow("fragment stays behind the query")
        << QStringLiteral("/q?x=1#top") << QVariantMap{{"a", "1"}} << QStringLiteral("x=1&a=1");
    QTest::newRow("no parameters leave the address")
        << QStringLiteral("/q?x=1") << QVariantMap() << QStringLiteral("x=1");
}

void TestNetworkHelper::getParameterEncoding()
{
    QFETCH(QString, pathAndQuery);
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, expectedQuery);

    m_server.setReply(QStringLiteral("/q"), Reply::envelope(0, QStringLiteral("ok")));
    NetworkHelper helper;
    const QString reply = helper.get(m_server.url(pathAndQuery).toString(), parameters);
    QCOMPARE(m_server.requestCount(), 1);
    const auto request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/q"));
    QCOMPARE(request.rawQuery, expectedQuery);
    QCOMPARE(reply, QStringLiteral("{\"code\":0,\"msg\":\"ok\"}"));
    QCOMPARE(helper.getHttpStateCode(), 200);
}

void TestNetworkHelper::postParameterEncoding()
{
    m_server.setReply(QStringLiteral("/form"), Reply::envelope(0));
    NetworkHelper helper;
    helper.post(m_server.url(QStringLiteral("/form")).toString(),
                QVariantMap{{"user", QStringLiteral("张 三")}, {"pwd", "a&b=c"}});
    const auto request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.rawQuery, QString());
    QCOMPARE(request.body, QByteArray("pwd=a%26b%3Dc&user=%E5%BC%A0%20%E4%B8%89"));
    QCOMPARE(request.formValue(QStringLiteral("user")), QStringLiteral("张 三"));
}

void TestNetworkHelper::requestHeaders()
{
    m_server.setReply(QStringLiteral("/h"), Reply::envelope(0));
    NetworkHelper helper;
    helper.setJsonContentType();

    helper.get(m_server.url(QStringLiteral("/h")));
    auto request = m_server.lastRequest();
    QCOMPARE(request.header("User-Agent"), QByteArray("tolvo/pc/lurmaso/lurmaso"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));

    // A POST is always a form, whatever content type was set.
    helper.post(m_server.url(QStringLiteral("/h")), QStringLiteral("a=1"));
    request = m_server.lastRequest();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(request.header("User-Agent") != QByteArray("tolvo/pc/lurmaso/lurmaso"));
    QCOMPARE(request.body, QByteArray("a=1"));

    helper.clearContentType();
    helper.get(m_server.url(QStringLiteral("/h")));
    QVERIFY(!m_server.lastRequest().hasHeader("Content-Type"));

    // The reply's raw headers, names compared exactly.
    QVERIFY(helper.replyRawHeadersContants(QStringLiteral("Content-Type")));
    QVERIFY(!helper.replyRawHeadersContants(QStringLiteral("content-type")));
    QCOMPARE(helper.getReplyContentType(), QStringLiteral("application/json"));
    QCOMPARE(helper.getReplyRawHeaderSecondValue(QStringLiteral("X-None")), QString());
}

void TestNetworkHelper::refererChainsWithoutQueryOrCredentials()
{
    m_server.setReply(QStringLiteral("/first"), Reply::envelope(0));
    m_server.setReply(QStringLiteral("/second"), Reply::envelope(0));
    NetworkHelper helper;

    QUrl first = m_server.url(QStringLiteral("/first?token=secret#frag"));
    first.setUserInfo(QStringLiteral("user:pw"));
    helper.get(first);
    QVERIFY(m_server.lastRequest().header("Referer").isEmpty());

    helper.get(m_server.url(QStringLiteral("/second")));
    QCOMPARE(QString::fromUtf8(m_server.lastRequest().header("Referer")),
             m_server.url(QStringLiteral("/first")).toString());
    QCOMPARE(helper.getReferer(), m_server.url(QStringLiteral("/second")).toString());
}

void TestNetworkHelper::timeOutKeepsEventLoopRunning()
{
    m_server.setReply(QStringLiteral("/silent"), Reply::never());
    NetworkHelper helper;
    helper.setTimeOut(400);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(20);

    QElapsedTimer clock;
    clock.start();
    const QByteArray body = helper.downloadData(m_server.url(QStringLiteral("/silent?k=v")));
    const qint64 waited = clock.elapsed();
    ticker.stop();

    QCOMPARE(body, QByteArray("TimeOut@400ms"));
    QCOMPARE(helper.getHttpStateCode(), 0);
    // Coarse timers may fire up to 5% early.
    QVERIFY2(waited >= 350, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= 3, "timers of the waiting thread must keep firing");
    const QStringList lines = helperLines(takeLog());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QLatin1String("/silent  TimeOut@400ms")));

    // Zero means the default, never an endless wait.
    helper.setTimeOut(0);
    QCOMPARE(helper.getTimeOut(), 0);
}

void TestNetworkHelper::requestStartedWhileWaitingNests()
{
    // A timer firing during the wait may use the same instance; the inner
    // request completes first and the outer one still gets its own body.
    m_server.setReply(QStringLiteral("/outer"), Reply::text("outer").withDelay(400));
    m_server.setReply(QStringLiteral("/inner"), Reply::text("inner", 201));
    NetworkHelper helper;

    QByteArray inner;
    QTimer::singleShot(50, this, [&] { inner = helper.downloadData(m_server.url(QStringLiteral("/inner"))); });
    const QByteArray outer = helper.downloadData(m_server.url(QStringLiteral("/outer")));

    QCOMPARE(inner, QByteArray("inner"));
    QCOMPARE(outer, QByteArray("outer"));
    // The last-reply state is the outer request's, which finished last.
    QCOMPARE(helper.getHttpStateCode(), 200);
    QCOMPARE(helper.getReferer(), m_server.url(QStringLiteral("/outer")).toString());
}

void TestNetworkHelper::errorStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("logLines");

    QTest::newRow("200") << 200 << QByteArray("{\"code\":0}") << 0;
    QTest::newRow("404 with JSON") << 404 << QByteArray("{\"code\":404,\"msg\":\"gone\"}") << 1;
    QTest::newRow("500 empty") << 500 << QByteArray() << 1;
    QTest::newRow("403 text") << 403 << QByteArray("forbidden") << 1;
}

void TestNetworkHelper::errorStatuses()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, logLines);

    m_server.setReply(QStringLiteral("/e"), Reply::text(body, status, "application/json"));
    NetworkHelper helper;
    QCOMPARE(helper.downloadData(m_server.url(QStringLiteral("/e"))), body);
    QCOMPARE(helper.getHttpStateCode(), status);
    const QStringList lines = helperLines(takeLog());
    QCOMPARE(lines.size(), logLines);
    if (logLines)
        QVERIFY(lines.first().contains(QStringLiteral("Error Code:%1  Response:").arg(status)));
}

void TestNetworkHelper::logsNeverShowQueriesBodiesOrLongReplies()
{
    const QByteArray longBody(5000, 'x');
    m_server.setReply(QStringLiteral("/fail"), Reply::text(longBody, 500));
    m_server.setReply(QStringLiteral("/slow"), Reply::never());
    NetworkHelper helper;
    helper.setTimeOut(200);

    QUrl withCredentials = m_server.url(QStringLiteral("/fail?token=secretToken"));
    withCredentials.setUserInfo(QStringLiteral("name:secretPassword"));
    helper.get(withCredentials);
    helper.post(m_server.url(QStringLiteral("/fail?sid=secretSid")), QStringLiteral("password=secretBody"));
    helper.get(m_server.url(QStringLiteral("/slow?token=secretSlow")));

    const QStringList lines = helperLines(takeLog());
    QCOMPARE(lines.size(), 3);
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
        QVERIFY2(line.size() < NetworkHelper::LoggedBodyLimit + 200, qPrintable(QString::number(line.size())));
    }
}

void TestNetworkHelper::redirects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("headerName");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("followed");

    QTest::newRow("302 to a path keeps scheme, host and port") << 302 << QByteArray("Location") << "/next" << true;
    QTest::newRow("301 to a full address") << 301 << QByteArray("Location") << "FULL" << true;
    QTest::newRow("303") << 303 << QByteArray("Location") << "/next" << true;
    QTest::newRow("307 relative path") << 307 << QByteArray("Location") << "next" << true;
    QTest::newRow("Location on a 200 stays") << 200 << QByteArray("Location") << "/next" << false;
    QTest::newRow("Location on a 201 stays") << 201 << QByteArray("Location") << "/next" << false;
    QTest::newRow("lower-case location stays") << 302 << QByteArray("location") << "/next" << false;
    QTest::newRow("file address refused") << 302 << QByteArray("Location") << "file:///etc/passwd" << false;
}

void TestNetworkHelper::redirects()
{
    QFETCH(int, status);
    QFETCH(QByteArray, headerName);
    QFETCH(QString, location);
    QFETCH(bool, followed);

    if (location == QLatin1String("FULL"))
        location = m_server.url(QStringLiteral("/next")).toString();
    Reply start = Reply::text("start", status);
    start.withHeader(headerName, location.toUtf8());
    m_server.setReply(QStringLiteral("/start"), start);
    m_server.setReply(QStringLiteral("/next"), Reply::text("arrived"));

    NetworkHelper helper;
    const QByteArray body = helper.downloadData(m_server.url(QStringLiteral("/start?token=t")));
    if (followed) {
        QCOMPARE(body, QByteArray("arrived"));
        QCOMPARE(helper.getHttpStateCode(), 200);
        QCOMPARE(m_server.requestCount(), 2);
        const auto second = m_server.lastRequest();
        QCOMPARE(second.path, QStringLiteral("/next"));
        QCOMPARE(second.method, QByteArray("GET"));
        // The followed request names the first one, without its query.
        QCOMPARE(QString::fromUtf8(second.header("Referer")), m_server.url(QStringLiteral("/start")).toString());
    } else {
        QCOMPARE(body, QByteArray("start"));
        QCOMPARE(helper.getHttpStateCode(), status);
        QCOMPARE(m_server.requestCount(), 1);
    }
}

void TestNetworkHelper::redirectLoopEndsAfterFiveHops()
{
    m_server.setReply(QStringLiteral("/loop"), Reply::redirect(QStringLiteral("/loop")));
    NetworkHelper helper;
    helper.downloadData(m_server.url(QStringLiteral("/loop")));
    QCOMPARE(m_server.requestCount(), 1 + NetworkHelper::MaxRedirects);
    QCOMPARE(helper.getHttpStateCode(), 302);
}

// A caller may pass an address a service or a page gave: only http and
// https are fetched, in the first request as in redirects, and the refusal
// is logged.
void TestNetworkHelper::onlyWebAddressesAreRequested_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << QStringLiteral("file://%SECRET%");
    QTest::newRow("file, capitals") << QStringLiteral("FILE://%SECRET%");
    QTest::newRow("data") << QStringLiteral("data:text/plain,SECRET-IN-DATA-77");
    QTest::newRow("qrc") << QStringLiteral("qrc:/secret");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/x");
    QTest::newRow("no host") << QStringLiteral("http:///etc/passwd");
}

void TestNetworkHelper::onlyWebAddressesAreRequested()
{
    QFETCH(QString, address);
    const QString secret = CapdeckTest::testDir() + QStringLiteral("/secret-notes.txt");
    QVERIFY(CapdeckTest::writeFile(secret, "SECRET-IN-FILE-31"));
    address.replace(QStringLiteral("%SECRET%"), secret);
    NetworkHelper helper;
    takeLog();
    for (const bool post : {false, true}) {
        const QByteArray answer = helper.downloadData(QUrl(address), QString(), post);
        QVERIFY2(answer.isEmpty(), answer.constData());
        QCOMPARE(helper.getHttpStateCode(), 0);
        QVERIFY(helper.getReplyRawHeaders().isEmpty());
    }
    QVERIFY(helper.get(QUrl(address)).isEmpty());
    const QStringList lines = helperLines(takeLog());
    QVERIFY2(!lines.isEmpty() && lines.first().contains(QStringLiteral("not an http(s) address")),
             qPrintable(lines.join('\n')));
    QCOMPARE(m_server.requestCount(), 0);
}

void TestNetworkHelper::httpsRedirectNeverDowngrades()
{
    ServiceServer secure;
    QVERIFY2(secure.startHttps(), qPrintable(secure.errorText()));
    secure.certificates()->trustInDefaultConfiguration();

    m_server.setReply(QStringLiteral("/plain"), Reply::text("plain"));
    secure.setReply(QStringLiteral("/down"), Reply::redirect(m_server.url(QStringLiteral("/plain")).toString()));
    secure.setReply(QStringLiteral("/same"), Reply::redirect(QStringLiteral("/final")));
    secure.setReply(QStringLiteral("/final"), Reply::text("secure"));

    NetworkHelper helper;
    QCOMPARE(helper.downloadData(secure.url(QStringLiteral("/same"))), QByteArray("secure"));
    QCOMPARE(secure.lastRequest().path, QStringLiteral("/final"));

    helper.downloadData(secure.url(QStringLiteral("/down")));
    QCOMPARE(helper.getHttpStateCode(), 302);
    QCOMPARE(m_server.requestCount(), 0);

    secure.certificates()->distrustInDefaultConfiguration();
}

void TestNetworkHelper::replyBodiesAreCapped_data()
{
    QTest::addColumn<qint64>("limit"); // 0: the default
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("delivered");
    const qint64 standard = NetworkHelper::DefaultMaxReplyBytes;
    QTest::newRow("default, at the limit") << qint64(0) << standard << true;
    QTest::newRow("default, one byte over") << qint64(0) << standard + 1 << false;
    QTest::newRow("raised for a big download") << 3 * standard << 2 * standard << true;
    QTest::newRow("lowered") << qint64(1000) << qint64(1001) << false;
}

void TestNetworkHelper::replyBodiesAreCapped()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, size);
    QFETCH(bool, delivered);
    const QByteArray body(size, 'b');
    m_server.setReply(QStringLiteral("/big"), Reply::text(body));
    NetworkHelper helper;
    if (limit > 0)
        helper.setMaxReplyBytes(limit);
    const QByteArray result = helper.downloadData(m_server.url(QStringLiteral("/big?token=secretBig")));
    const QStringList lines = helperLines(takeLog());
    if (delivered) {
        QCOMPARE(result.size(), body.size());
        QCOMPARE(helper.getHttpStateCode(), 200);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(result.isEmpty(), qPrintable(QString::number(result.size())));
    QCOMPARE(helper.getHttpStateCode(), 0);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("NetworkHelper::downloadData skip: the reply of %1 is longer than")
                                          .arg(m_server.url(QStringLiteral("/big")).toString())),
             qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(QLatin1String("secret")));
}

// A server that never stops sending, with or without announcing a length:
// the request ends as soon as the limit is known to be passed, long before
// its time-out, and memory never holds the whole body.
void TestNetworkHelper::endlessRepliesAreCutShort_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("announces 300 MiB") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 314572800\r\n\r\n");
    QTest::newRow("no length, streams") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
}

void TestNetworkHelper::endlessRepliesAreCutShort()
{
    QFETCH(QByteArray, head);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    qint64 sent = 0;
    QTimer pump;
    QPointer<QTcpSocket> peer;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        peer = server.nextPendingConnection();
        connect(peer.data(), &QTcpSocket::readyRead, this, [&] {
            if (!peer || sent > 0)
                return;
            peer->readAll();
            peer->write(head);
            sent = 1;
            pump.start(1);
        });
    });
    const QByteArray chunk(64 * 1024, 'z');
    connect(&pump, &QTimer::timeout, this, [&] {
        // Keeps a few chunks in flight; stops once the client has gone, or
        // (for a client that would take it all) after 32 MiB.
        if (!peer || peer->state() != QAbstractSocket::ConnectedState) {
            pump.stop();
            return;
        }
        if (sent > 32 * 1024 * 1024) {
            pump.stop();
            peer->disconnectFromHost();
            return;
        }
        // One chunk a tick at most: the client, on this same thread, gets
        // its turns to read and to give up.
        if (peer->bytesToWrite() < 4 * chunk.size()) {
            peer->write(chunk);
            sent += chunk.size();
        }
    });

    NetworkHelper helper;
    helper.setTimeOut(60000);
    helper.setMaxReplyBytes(1024 * 1024);
    QElapsedTimer clock;
    clock.start();
    const QByteArray result =
        helper.downloadData(QUrl(QStringLiteral("http://127.0.0.1:%1/endless").arg(server.serverPort())));
    pump.stop();
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(result.isEmpty(), qPrintable(QString::number(result.size())));
    QVERIFY2(sent < 32 * 1024 * 1024, qPrintable(QString::number(sent)));
    const QStringList lines = helperLines(takeLog());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("is longer than 1048576 bytes; aborted")), qPrintable(lines.first()));
}

void TestNetworkHelper::cookiesSetAndSentBack()
{
    QNetworkCookie session("SID", "abc123");
    session.setPath(QStringLiteral("/"));
    m_server.setReply(QStringLiteral("/login"), Reply::envelope(0).withCookie(session));
    m_server.setReply(QStringLiteral("/profile"), Reply::envelope(0));

    NetworkHelper helper;
    helper.get(m_server.url(QStringLiteral("/login")));
    QVERIFY(!m_server.lastRequest().hasHeader("Cookie"));
    QCOMPARE(helper.getCookies().size(), 1);
    QCOMPARE(helper.getCookies().first().value(), QByteArray("abc123"));

    helper.get(m_server.url(QStringLiteral("/profile")));
    QCOMPARE(m_server.lastRequest().cookies().value("SID"), QByteArray("abc123"));

    // Sign-out empties the jar; restoring a saved sign-in refills it.
    const QList<QNetworkCookie> saved = helper.getCookies();
    helper.clearCookie(QString());
    helper.get(m_server.url(QStringLiteral("/profile")));
    QVERIFY(!m_server.lastRequest().hasHeader("Cookie"));

    NetworkHelper other;
    other.setCookies(saved);
    other.get(m_server.url(QStringLiteral("/profile")));
    QCOMPARE(m_server.lastRequest().cookies().value("SID"), QByteArray("abc123"));
    QVERIFY(other.getCookieText(m_server.baseUrl().toString()).contains(QLatin1String("SID=abc123;")));
}

void TestNetworkHelper::httpsVerifiesAgainstTestAuthority()
{
    ServiceServer secure;
    QVERIFY2(secure.startHttps(), qPrintable(secure.errorText()));
    secure.setReply(QStringLiteral("/api"), Reply::envelope(0, QStringLiteral("tls")));

    {
        // Not trusted yet: the request fails rather than going out unchecked.
        NetworkHelper helper;
        QCOMPARE(helper.downloadData(secure.url(QStringLiteral("/api"))), QByteArray());
        QCOMPARE(helper.getHttpStateCode(), 0);
        QCOMPARE(secure.requestCount(), 0);
        QCOMPARE(helperLines(takeLog()).size(), 1);
    }

    secure.certificates()->trustInDefaultConfiguration();
    NetworkHelper helper;
    QCOMPARE(helper.get(secure.url(QStringLiteral("/api"))), QStringLiteral("{\"code\":0,\"msg\":\"tls\"}"));
    QCOMPARE(helper.getHttpStateCode(), 200);
    QCOMPARE(secure.requestCount(), 1);
    secure.certificates()->distrustInDefaultConfiguration();
}

void TestNetworkHelper::sharedInstance()
{
    NetworkHelper *shared = NetworkHelper::Obj();
    QVERIFY(shared);
    QCOMPARE(NetworkHelper::Obj(), shared);
    QCOMPARE(shared->getTimeOut(), NetworkHelper::DefaultTimeOut);
    QCOMPARE(shared->getEncoding(), QStringLiteral("UTF-8"));
    QCOMPARE(shared->getProxy().type(), QNetworkProxy::NoProxy);
}

CAPDECK_TEST_MAIN_CORE(TestNetworkHelper)
#include "tst_networkhelper.moc"
