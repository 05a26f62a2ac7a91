#pragma once
// The parent's side of a pipe channel: a child process driven through its
// standard input, with its standard output and error read back merged.
//
// Frame to the child: "<count>" then the text as UTF-8, count being the text's
// length in UTF-16 code units (QString::size, not bytes). Nothing ends a frame.
// From the child nothing is framed: each read of its output is one message.
//
// The owner sets the program and arguments before the first write; the child
// starts with the first write.

#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>

class PipeServer : public QProcess
{
    Q_OBJECT
public:
    explicit PipeServer(QObject *parent = nullptr);

    // The bytes of one frame.
    static QByteArray frame(const QString &msg);

public slots:
    // Starts the child when it is not running (blocking up to 3000 ms) and
    // writes one frame. Dropped when the child is not running after that.
    virtual void writePipe(const QString &msg);
    virtual void writePipe(const QJsonObject &json);
    void onRead();

signals:
    void readPipeFinished(const QString &msg);

private:
    // Keeps a UTF-8 sequence that a read cut in two for the next read.
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};
