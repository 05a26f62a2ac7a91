#pragma once
// The child's side of a pipe channel: commands arrive on standard input,
// replies leave on standard output.
//
// Parent-to-child frames are "<count>" followed by a text of count UTF-16 code
// units (PipeServer). Readers of this channel take one delivered text at a time,
// so a frame whose text runs over several lines (indented JSON) is gathered
// here until its count is complete and delivered as one text. Input without
// frames is delivered line by line.

#include <QJsonObject>
#include <QObject>
#include <QString>

class StdInListener;

class PipeClient : public QObject
{
    Q_OBJECT
public:
    // A frame count that never completes must not hold input back for ever.
    static constexpr qsizetype MaxGatheredChars = 8 * 1024 * 1024;

    explicit PipeClient(QObject *parent = nullptr);

    // Whether every frame that starts in text has all of its announced characters.
    static bool framesComplete(const QString &text);

public slots:
    // Writes the UTF-8 bytes of msg to standard output, unframed.
    virtual void writePipe(const QString &msg);
    // Writes the object as indented JSON.
    virtual void writePipe(const QJsonObject &json);

signals:
    // One or more whole lines of standard input (line feeds included), or the
    // last text before end of input.
    void readPipeFinished(const QString &msg);

private slots:
    void onLineRead(const QString &line);

private:
    StdInListener *m_listener = nullptr;
    QString m_gathered; // lines of a frame that is not complete yet
};
