#include "rtmpreceiver.h"

#include <QFile>
#include <QTcpServer>
#include <QTest>

namespace CapdeckTest {

quint16 freeLocalPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool listeningOnLocalPort(quint16 port)
{
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    if (!tcp.open(QIODevice::ReadOnly))
        return false;
    const QString local = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : tcp.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[1].endsWith(local.toLatin1()) && fields[3] == "0A")
            return true;
    }
    return false;
}

bool startRtmpReceiver(QProcess &receiver, quint16 port, const QString &app, const QString &file)
{
    receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    receiver.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("warning"),
                    QStringLiteral("-listen"), QStringLiteral("1"), QStringLiteral("-i"),
                    QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port).arg(app), QStringLiteral("-c"),
                    QStringLiteral("copy"), QStringLiteral("-y"), file});
    if (!receiver.waitForStarted(30000))
        return false;
    return QTest::qWaitFor([port] { return listeningOnLocalPort(port); }, 30000);
}

} // namespace CapdeckTest
