// The fake service server itself: later tests rely on its scripting rules
// (queued before handler before standing reply before fallback), its
// recording and its delays.

#include "testmain.h"

#include "serviceserver/fakeserviceserver.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

using CapdeckFake::Reply;
using CapdeckFake::Request;
using CapdeckFake::ServiceServer;

namespace {
struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Answer fetch(QNetworkAccessManager &manager, const QUrl &url, const QByteArray &postBody = QByteArray())
{
    QNetworkRequest request(url);
    request.setRawHeader("X-Test", "yes");
    QNetworkReply *reply = postBody.isNull() ? manager.get(request) : manager.post(request, postBody);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(20000);
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->error()};
    delete reply;
    return answer;
}
} // namespace

class TestFakeServiceServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }
    void init()
    {
        m_server.clearReplies();
        m_server.clearRequests();
    }

    void lookupOrder()
    {
        m_server.setReply("/p", Reply::text("standing"));
        m_server.queueReply("/p", Reply::text("first"));
        m_server.queueReply("/p", Reply::text("second", 500));
        QCOMPARE(fetch(m_manager, m_server.url("/p")).body, QByteArray("first"));
        const Answer second = fetch(m_manager, m_server.url("/p"));
        QCOMPARE(second.body, QByteArray("second"));
        QCOMPARE(second.status, 500);
        m_server.setHandler("/p", [](const Request &r) { return Reply::text("handled " + r.method); });
        QCOMPARE(fetch(m_manager, m_server.url("/p")).body, QByteArray("handled GET"));
        const Answer missing = fetch(m_manager, m_server.url("/unknown"));
        QCOMPARE(missing.status, 404);
        QVERIFY(missing.body.contains("\"code\":404"));
    }

    void recordsRequests()
    {
        m_server.setReply("/r", Reply::envelope(0, "ok", QJsonObject{{"a", 1}}));
        const Answer answer = fetch(m_manager, m_server.url("/r?x=1&y=a%20b"), "k=v&n=%E5%BD%95");
        QCOMPARE(answer.body, QByteArray("{\"code\":0,\"data\":{\"a\":1},\"msg\":\"ok\"}"));
        const Request r = m_server.lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/r"));
        QCOMPARE(r.rawQuery, QStringLiteral("x=1&y=a%20b"));
        QCOMPARE(r.queryValue("y"), QStringLiteral("a b"));
        QCOMPARE(r.header("x-test"), QByteArray("yes"));
        QCOMPARE(r.formValue("n"), QStringLiteral("录"));
        QCOMPARE(m_server.requestCount("/r"), 1);
    }

    void delaysAndHeldReplies()
    {
        m_server.setReply("/slow", Reply::text("late").withDelay(300));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch(m_manager, m_server.url("/slow")).body, QByteArray("late"));
        QVERIFY(clock.elapsed() >= 250);

        // A held reply never comes; stopping the server drops the connection.
        m_server.setReply("/held", Reply::never());
        QNetworkReply *reply = m_manager.get(QNetworkRequest(m_server.url("/held")));
        QVERIFY(m_server.waitForRequests(m_server.requestCount() + 1));
        QTest::qWait(100);
        QVERIFY(!reply->isFinished());
        reply->abort();
        delete reply;
    }

private:
    ServiceServer m_server;
    QNetworkAccessManager m_manager;
};

CAPDECK_TEST_MAIN_CORE(TestFakeServiceServer)
#include "tst_fakeserviceserver.moc"
