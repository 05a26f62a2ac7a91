// A server that checks its peers on accept hands out connections whose
// client wrote and closed before the connection was taken from the queue,
// with the text they sent.

#include "testmain.h"

#include "services/localsockethelper.h"
#include "services/sameuserlocalserver.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

class TestSameUserLocalServer : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndGoneBeforeTaken_data();
    void writtenAndGoneBeforeTaken();
};

void TestSameUserLocalServer::writtenAndGoneBeforeTaken_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("open") << QByteArray("open");
    QTest::newRow("url") << QByteArray("url:capdeck://open?a=1");
    QTest::newRow("nothing") << QByteArray();
}

void TestSameUserLocalServer::writtenAndGoneBeforeTaken()
{
    QFETCH(QByteArray, text);
    SameUserLocalServer server;
    QVERIFY(LocalSocketHelper::listen(&server, QStringLiteral("sameuser-%1").arg(QTest::currentDataTag())));

    QLocalSocket client;
    QVERIFY(LocalSocketHelper::connectToServer(&client, server.serverName(), 5000));
    client.write(text);
    client.flush();
    client.disconnectFromServer();
    if (client.state() != QLocalSocket::UnconnectedState)
        QVERIFY(client.waitForDisconnected(5000));

    // Let the server's socket see the end of its peer before it is taken.
    QVERIFY(server.waitForNewConnection(10000));
    QTest::qWait(200);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);

    QLocalSocket *socket = LocalSocketHelper::nextSameUserConnection(&server);
    QVERIFY(socket);
    QByteArray received = socket->readAll();
    while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(2000))
        received += socket->readAll();
    received += socket->readAll();
    QCOMPARE(received, text);
    QVERIFY(!LocalSocketHelper::nextSameUserConnection(&server));
}

CAPDECK_TEST_MAIN_CORE(TestSameUserLocalServer)
#include "tst_sameuserlocalserver.moc"
