// The new-message popup against the fake service server: the notification
// check and its answer, the show time it stores and sends back, the page it
// loads, the repeating check on the thread pool, and a dead server.

#include "testmain.h"

#include "serviceserver/fakeserviceserver.h"

#include "account/koruser.h"
#include "core/api.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "online/kornewmessagedialog.h"

#include <QDateTime>
#include <QJsonObject>
#include <QThreadPool>
#include <QTimer>
#include <QUrlQuery>

#include <unistd.h>

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;

namespace {
const QString NotificationPath = QStringLiteral("/api/message/notification");
const QString PagePath = QStringLiteral("/lastest_tolvo/message.php");
const QString TimestampOption = QStringLiteral("last_show_message_dlg_timestamp");

void setUser(bool signedIn, const QString &bid)
{
    KORUser::Obj()->isLogin = signedIn;
    KORUser::Obj()->bid = bid;
}
} // namespace

Q_DECLARE_METATYPE(Reply)

class TestKORNewMessageDialog : public QObject
{
    Q_OBJECT

private:
    ServiceServer server;

    // Runs the dialog modally until its page has been asked for, then lets
    // the page close it; returns the page request's query.
    QString execUntilPageRequested(KORNewMessageDialog &dialog)
    {
        const int before = server.requestCount(PagePath);
        bool requested = false;
        QTimer::singleShot(0, &dialog, [&] {
            requested = QTest::qWaitFor([&] { return server.requestCount(PagePath) > before; }, 60000);
            dialog.close_dialog();
        });
        dialog.exec();
        if (!requested)
            return QStringLiteral("<no page request>");
        return server.requests(PagePath).last().rawQuery;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorText()));
        server.exportServiceBase();
        API::loadDefaults();
        server.setReply(PagePath, Reply::text("<html><body>messages</body></html>", 200,
                                              "text/html; charset=utf-8"));
        server.setReply(NotificationPath, Reply::envelope(0, QString(), 0));
    }

    void cleanup()
    {
        // Pooled checks are served by this thread's server: keep it running
        // until they are done.
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 60000);
        setUser(false, QString());
        server.setReply(NotificationPath, Reply::envelope(0, QString(), 0));
        server.clearRequests();
    }

    void notificationAnswer_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("answer");
        QTest::newRow("new messages") << Reply::envelope(0, QString(), 1) << false << true;
        QTest::newRow("signed in, new messages") << Reply::envelope(0, QString(), 1) << true << true;
        QTest::newRow("nothing new") << Reply::envelope(0, QString(), 0) << false << false;
        QTest::newRow("data as text") << Reply::envelope(0, QString(), QStringLiteral("1")) << false << false;
        QTest::newRow("no code") << Reply::json(QJsonObject{{"data", 1}}) << false << false;
        QTest::newRow("error code") << Reply::envelope(1, QString(), 1) << false << false;
        QTest::newRow("not json") << Reply::text("<html>busy</html>") << false << false;
        QTest::newRow("server error") << Reply::text("", 500) << false << false;
    }

    // The query carries bid, timestamp and type in that order; the bid goes
    // along whether or not the user is signed in.
    void notificationAnswer()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, signedIn);
        QFETCH(bool, answer);
        setUser(signedIn, QStringLiteral("100200"));
        SettingStore::Obj()->setOption(TimestampOption, QStringLiteral("1700000000123"));
        server.setReply(NotificationPath, reply);
        QCOMPARE(KORNewMessageDialog::_is_has_new_message(), answer);
        QCOMPARE(server.requestCount(NotificationPath), 1);
        QCOMPARE(server.lastRequest().method, QByteArray("GET"));
        QCOMPARE(server.lastRequest().rawQuery, QStringLiteral("bid=100200&timestamp=1700000000123&type=%1")
                                                    .arg(API::URL_AD_TYPE));

        // A stored time that is not text is sent as none.
        SettingStore::Obj()->setOption(TimestampOption, 1700000000123.0);
        KORNewMessageDialog::_is_has_new_message();
        QCOMPARE(server.lastRequest().queryValue(QStringLiteral("timestamp")), QString());
    }

    // Every opening asks once, before the dialog shows; showing stores the
    // moment, which the next opening's check sends; the page address names
    // channel, bid (empty while signed out), version and device.
    void showStoresTimeAndLoadsPage_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("bid");
        // How channel and bid travel in the query.
        QTest::addColumn<QString>("sentChannel");
        QTest::addColumn<QString>("sentBid");
        QTest::newRow("signed out") << false << "official" << "100200" << "official" << "";
        QTest::newRow("signed in") << true << "official" << "100200" << "official" << "100200";
        QTest::newRow("channel with &, blanks, Chinese and +")
            << true << "a&b c 渠道+1" << "100 200" << "a%26b%20c%20%E6%B8%A0%E9%81%93%2B1" << "100%20200";
    }

    void showStoresTimeAndLoadsPage()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, channel);
        QFETCH(QString, bid);
        QFETCH(QString, sentChannel);
        QFETCH(QString, sentBid);
        const QString savedChannel = KORInfo::PINDO_CHANNEL;
        KORInfo::PINDO_CHANNEL = channel;
        setUser(signedIn, bid);
        SettingStore::Obj()->setOption(TimestampOption, QStringLiteral("1660207984150"));

        auto *dialog = new KORNewMessageDialog(nullptr);
        QCOMPARE(server.requestCount(NotificationPath), 1);
        QCOMPARE(server.lastRequest().queryValue(QStringLiteral("timestamp")), QStringLiteral("1660207984150"));
        QCOMPARE(dialog->size(), QSize(1040, 711));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("消息"));

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString query = execUntilPageRequested(*dialog);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        delete dialog;

        KORInfo::PINDO_CHANNEL = savedChannel;
        const QString expected =
            QStringLiteral("c=%1&bid=%2&appver=%3&device=").arg(sentChannel, sentBid, KORInfo::PINDO_VERSION);
        QVERIFY2(query.startsWith(expected), qPrintable(query));
        const QUrlQuery sent(query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("c"), QUrl::FullyDecoded), channel);
        QCOMPARE(sent.queryItemValue(QStringLiteral("bid"), QUrl::FullyDecoded), signedIn ? bid : QString());

        const QString stored = SettingStore::Obj()->getOption(TimestampOption).toString();
        QVERIFY(stored.toLongLong() >= before && stored.toLongLong() <= after);
        SettingStore fromFile;
        QCOMPARE(fromFile.getOption(TimestampOption).toString(), stored);

        KORNewMessageDialog next(nullptr);
        QCOMPARE(server.lastRequest().path, NotificationPath);
        QCOMPARE(server.lastRequest().queryValue(QStringLiteral("timestamp")), stored);
    }

    // The repeating check runs on the pool with what the GUI thread read, and
    // stops with the dialog.
    void repeatingCheck()
    {
        setUser(true, QStringLiteral("100200"));
        SettingStore::Obj()->setOption(TimestampOption, QStringLiteral("1700000000999"));
        auto *dialog = new KORNewMessageDialog(nullptr);
        auto *timer = dialog->findChild<QTimer *>(QStringLiteral("messageCheckTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->interval(), KORNewMessageDialog::CheckIntervalMs);
        QCOMPARE(server.requestCount(NotificationPath), 1);

        timer->setInterval(200);
        QTRY_VERIFY_WITH_TIMEOUT(server.requestCount(NotificationPath) >= 3, 60000);
        for (const CapdeckFake::Request &request : server.requests(NotificationPath)) {
            QCOMPARE(request.queryValue(QStringLiteral("bid")), QStringLiteral("100200"));
            QCOMPARE(request.queryValue(QStringLiteral("timestamp")), QStringLiteral("1700000000999"));
        }

        delete dialog;
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 60000);
        const int count = server.requestCount(NotificationPath);
        QTest::qWait(1000);
        QCOMPARE(server.requestCount(NotificationPath), count);
    }

    // With nothing listening the check answers false at once and the dialog
    // still opens and closes.
    void deadServer()
    {
        const QByteArray base = qgetenv(API::SERVICE_BASE_ENV);
        qputenv(API::SERVICE_BASE_ENV, "http://127.0.0.1:9");
        API::loadDefaults();
        {
            QVERIFY(!KORNewMessageDialog::_is_has_new_message());
            KORNewMessageDialog dialog(nullptr);
            QTimer::singleShot(0, &dialog, [&] {
                QTRY_VERIFY(dialog.isVisible());
                dialog.close_dialog();
            });
            dialog.exec();
            QVERIFY(!dialog.isVisible());
        }
        qputenv(API::SERVICE_BASE_ENV, base);
        API::loadDefaults();
        QCOMPARE(server.requestCount(), 0);
    }
};

CAPDECK_TEST_MAIN_WEB(TestKORNewMessageDialog, QApplication)

#include "tst_kornewmessagedialog.moc"
