#include "services/remotedevice.h"

#include <QLocalSocket>
#include <QUrl>

namespace {
const QByteArray kSeparator("\n\t");
constexpr int kWriteTimeoutMs = 30000;
} // namespace

RemoteDevice::RemoteDevice(QObject *parent)
    : QObject(parent)
{
}

QByteArray RemoteDevice::encodeMessage(const QString &msg)
{
    return QUrl::toPercentEncoding(msg) + kSeparator;
}

QList<QString> RemoteDevice::takeMessages(QByteArray &buffer)
{
    QList<QString> messages;
    qsizetype pos = 0;
    qsizetype sep = buffer.indexOf(kSeparator, pos);
    while (sep >= pos) {
        if (sep > pos)
            messages.append(QString::fromUtf8(QByteArray::fromPercentEncoding(buffer.mid(pos, sep - pos))));
        pos = sep + kSeparator.size();
        sep = buffer.indexOf(kSeparator, pos);
    }
    buffer.remove(0, pos);
    return messages;
}

void RemoteDevice::sendMessage(QLocalSocket *socket, const QString &msg)
{
    socket->write(encodeMessage(msg));
    socket->flush();
    socket->waitForBytesWritten(kWriteTimeoutMs);
}

QList<QString> RemoteDevice::readMessages(QLocalSocket *socket, QByteArray &buffer, bool *overflow)
{
    buffer.append(socket->readAll());
    QList<QString> messages = takeMessages(buffer);
    *overflow = buffer.size() > MaxPendingBytes;
    if (*overflow)
        buffer.clear();
    return messages;
}
