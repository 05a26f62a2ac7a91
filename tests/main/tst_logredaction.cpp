// Log forms of launch URLs and received texts: secrets never show.

#include "testmain.h"

#include "main/logredaction.h"

#include <QtTest>

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void url_data();
    void url();
    void text_data();
    void text();
    void items();
    void shortText();
    void hideInArgument_data();
    void hideInArgument();
    void streamServer_data();
    void streamServer();
};

void TestLogRedaction::url_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no query") << "tolvo://open/page" << "tolvo://open/page";
    QTest::newRow("harmless items") << "tolvo://open?lang=jp&page=2" << "tolvo://open?lang=jp&page=2";
    QTest::newRow("token") << "tolvo://login?token=abc%3D%3D&lang=en" << "tolvo://login?token=***&lang=en";
    QTest::newRow("names in any case") << "tolvo://x?Access_Token=a&PASSWORD=b&userKey=c&sign=d"
                                       << "tolvo://x?Access_Token=***&PASSWORD=***&userKey=***&sign=***";
    QTest::newRow("password of the user part") << "https://me:hunter2@host.invalid/p" << "https://me:***@host.invalid/p";
}

void TestLogRedaction::url()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::url(QUrl(input)), expected);
}

void TestLogRedaction::text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("open") << "open" << "open";
    QTest::newRow("url message") << "url:tolvo://login?bid=1&token=zzz" << "url:tolvo://login?bid=1&token=***";
    QTest::newRow("URL message in capitals") << "URL:tolvo://login?token=zzz" << "URL:tolvo://login?token=***";
    QTest::newRow("query-like text") << "uid=7&token=INNER&x=1" << "uid=7&token=***&x=1";
    QTest::newRow("json text") << R"({"code": 1, "access_token": "s3cr3t", "name": "n"})"
                               << R"({"code": 1, "access_token": "***", "name": "n"})";
    QTest::newRow("project path") << "/home/me/demo.kor" << "/home/me/demo.kor";
}

void TestLogRedaction::text()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::text(input), expected);
}

void TestLogRedaction::items()
{
    const QList<QPair<QString, QString>> pairs = {{"uid", "7"}, {"token", "abc"}, {"lang", "en"}};
    QCOMPARE(LogRedaction::items(pairs), QStringLiteral("uid=7, token=***, lang=en"));
}

// A text of any size is logged by its start, secrets hidden first.
void TestLogRedaction::shortText()
{
    QCOMPARE(LogRedaction::shortText("open"), QString("open"));
    const QString url = "url:tolvo://a?token=" + QString(100, 't') + "&x=" + QString(1 << 20, 'x');
    const QString shown = LogRedaction::shortText(url);
    QCOMPARE(shown, ("url:tolvo://a?token=***&x=" + QString(80, 'x')).left(80) + "... (" + QString::number(url.size())
                        + " characters)");
}

void TestLogRedaction::hideInArgument_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("token in the query") << QByteArray("tolvo://login?page=home&loginToken=abc123&lang=jp")
                                        << QByteArray("tolvo://login?page=home&loginToken=******&lang=jp");
    QTest::newRow("encoded key, ';' separator") << QByteArray("tolvo://x?a=1;pass%77ord=hunter2")
                                                << QByteArray("tolvo://x?a=1;pass%77ord=*******");
    QTest::newRow("password of the user part") << QByteArray("tolvo://me:s3cret@host/p?q=1")
                                               << QByteArray("tolvo://me:******@host/p?q=1");
    QTest::newRow("fragment items") << QByteArray("tolvo://cb#state=1&access_token=zz9")
                                    << QByteArray("tolvo://cb#state=1&access_token=***");
    QTest::newRow("query after the fragment is the fragment's")
        << QByteArray("tolvo://cb#frag?token=keep") << QByteArray("tolvo://cb#frag?token=****");
    QTest::newRow("nothing secret") << QByteArray("tolvo://open?page=record&lang=en")
                                    << QByteArray("tolvo://open?page=record&lang=en");
    QTest::newRow("no URL") << QByteArray("/home/me/a.kor") << QByteArray("/home/me/a.kor");
}

// The bytes of the argument itself change, and only the secrets' bytes.
void TestLogRedaction::hideInArgument()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, expected);
    QByteArray bytes = argument;
    char *const data = bytes.data();
    LogRedaction::hideInArgument(data);
    QCOMPARE(QByteArray(data), expected);
    QCOMPARE(bytes.size(), argument.size());
}

// Stream keys pasted into the address (path, query, user part) never show.
void TestLogRedaction::streamServer_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key in the path") << "rtmp://live.example.invalid:1935/app/sk-123" << "rtmp://live.example.invalid:1935";
    QTest::newRow("no port") << "rtmps://live.example.invalid/app?key=sk-123" << "rtmps://live.example.invalid";
    QTest::newRow("user part") << "rtmp://me:pw@127.0.0.1:1936/live" << "rtmp://127.0.0.1:1936";
    QTest::newRow("IPv6") << "rtmp://[::1]:1935/live/sk" << "rtmp://[::1]:1935";
    QTest::newRow("blanks around") << "  rtmp://host.invalid/live/sk " << "rtmp://host.invalid";
    QTest::newRow("no host") << "live/sk-123" << "(no host)";
    QTest::newRow("empty") << "" << "";
}

void TestLogRedaction::streamServer()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::streamServer(input), expected);
}

CAPDECK_TEST_MAIN_CORE(TestLogRedaction)
#include "tst_logredaction.moc"
