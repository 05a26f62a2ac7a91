// The local-socket message channels (instance channel, host link, message
// channels): bytes as they arrive, cut into reads of varying size, through
// the framing and decoding every receiver uses, and each message through the
// redaction that makes its log line.

#include "fuzzentry.h"

#include "main/logredaction.h"
#include "services/remotedevice.h"

#include <cstdlib>

CAPDECK_FUZZ_ENTRY(localsocket)
{
    fuzzSetUp();
    if (size == 0)
        return 0;
    // The first byte sets the size of each read, as a socket may deliver any.
    const qsizetype step = 1 + data[0] % 64;
    const QByteArray input = fuzzBytes(data + 1, size - 1);

    // The host link: one buffer that lives past overflows.
    QByteArray buffer;
    bool skipping = false;
    QList<QString> messages;
    for (qsizetype pos = 0; pos < input.size(); pos += step) {
        buffer.append(input.mid(pos, step));
        qsizetype dropped = 0;
        messages += RemoteDevice::takeMessages(buffer, skipping, &dropped);
        if (buffer.contains("\n\t"))
            std::abort(); // a complete message was left behind
    }

    // The same bytes in one read give the same messages.
    QByteArray whole = input;
    if (RemoteDevice::takeMessages(whole) != messages)
        std::abort();

    // Every message decoded survives its own encoding.
    for (const QString &message : messages) {
        LogRedaction::text(message);
        QByteArray wire = RemoteDevice::encodeMessage(message);
        if (RemoteDevice::takeMessages(wire) != QList<QString>{message} || !wire.isEmpty())
            std::abort();
    }
    // The instance channel takes a connection's whole text unframed.
    LogRedaction::text(QString::fromUtf8(input));
    return 0;
}
