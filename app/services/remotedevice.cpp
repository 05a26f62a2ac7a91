#include "services/remotedevice.h"

#include <QDebug>
#include <QLocalSocket>
#include <QPointer>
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

namespace {
// Drops the buffer but for a last "\n": it may be the first half of the
// separator that the next read completes.
void dropKeepingSeparatorStart(QByteArray &buffer)
{
    const bool halfSeparator = buffer.endsWith(kSeparator.front());
    buffer.clear();
    if (halfSeparator)
        buffer.append(kSeparator.front());
}
} // namespace

QList<QString> RemoteDevice::takeMessages(QByteArray &buffer, bool &skipping, qsizetype *dropped)
{
    if (dropped)
        *dropped = 0;
    if (skipping) {
        const qsizetype sep = buffer.indexOf(kSeparator);
        if (sep < 0) {
            dropKeepingSeparatorStart(buffer);
            return {};
        }
        buffer.remove(0, sep + kSeparator.size());
        skipping = false;
    }
    const QList<QString> messages = takeMessages(buffer);
    if (buffer.size() > MaxPendingBytes) {
        if (dropped)
            *dropped = buffer.size();
        dropKeepingSeparatorStart(buffer);
        skipping = true;
    }
    return messages;
}

void RemoteDevice::sendMessage(QLocalSocket *socket, const QString &msg)
{
    socket->write(encodeMessage(msg));
    socket->flush();
    socket->waitForBytesWritten(kWriteTimeoutMs);
}

void RemoteDevice::receive(QLocalSocket *socket, QByteArray &buffer, const char *who)
{
    buffer.append(socket->readAll());
    const QList<QString> messages = takeMessages(buffer);
    const bool overflow = buffer.size() > MaxPendingBytes;
    if (overflow)
        buffer.clear();

    QPointer<QLocalSocket> guard(socket);
    if (!messages.isEmpty()) {
        // Counts only: the messages may carry cookies or account data.
        qDebug() << who << messages.size() << "message(s)";
        emit readFinished(messages);
    }
    if (overflow && guard) {
        qWarning() << who << "drop: more than" << MaxPendingBytes << "bytes without a separator";
        socket->abort();
    }
}
