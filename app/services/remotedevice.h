#pragma once
// One end of a local-socket message channel, client or server.
//
// Wire format, the same in both directions: each message is the percent-encoding
// of its UTF-8 bytes (every byte but A-Z a-z 0-9 - . _ ~ becomes %XX), followed
// by the separator LF TAB ("\n\t"). The encoded text can never hold the
// separator, so messages may carry line breaks, tabs and any Unicode text.
// There is no length field, greeting or acknowledgement.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QLocalSocket;

class RemoteDevice : public QObject
{
    Q_OBJECT
public:
    // A peer that sends this much without a separator is dropped: no message of
    // the application comes near it, and the buffer would otherwise grow without end.
    static constexpr qsizetype MaxPendingBytes = 8 * 1024 * 1024;

    explicit RemoteDevice(QObject *parent = nullptr);

    virtual void write(const QString &msg) = 0;

    // The bytes of one message on the wire, separator included.
    static QByteArray encodeMessage(const QString &msg);
    // Removes every complete message from the front of buffer and returns them
    // decoded, oldest first; an incomplete tail stays. Empty messages (two
    // separators in a row) are skipped.
    static QList<QString> takeMessages(QByteArray &buffer);
    // The same for a channel that stays open past an overflow. An unfinished
    // tail over MaxPendingBytes is dropped and `skipping` set: the rest of
    // that message, up to and including the next separator, is dropped as
    // it arrives, and only what follows is taken again. `dropped` gets the
    // size of a tail dropped by this call (0 when none).
    static QList<QString> takeMessages(QByteArray &buffer, bool &skipping, qsizetype *dropped);

signals:
    void readFinished(const QList<QString> &msgList);
    void finished();

protected:
    // Encodes, writes and waits up to 30000 ms for the bytes to leave; a broken
    // connection drops the message silently.
    static void sendMessage(QLocalSocket *socket, const QString &msg);
    // Reads what the socket holds into buffer and emits readFinished once with
    // the messages it completed. A peer whose unfinished tail passes
    // MaxPendingBytes is aborted; its disconnected signal then ends the
    // connection as any other. `who` names the caller in log lines.
    void receive(QLocalSocket *socket, QByteArray &buffer, const char *who);
};
