#pragma once
// Reads the process's standard input line by line, driven by the event loop.
//
// Input is read with read(2) into the listener's own buffer, so every line
// that has arrived is delivered at once, however many came in one read; a
// partial line waits for the rest. A NUL byte ends a line and is dropped. At
// end of input the rest is delivered (without a line feed, possibly empty) and
// the listener stops for good. A line longer than MaxLineBytes is dropped
// whole, up to its end, with a warning: the buffer never grows past it.

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

class StdInListener : public QSocketNotifier
{
    Q_OBJECT
public:
    // The same bound as the other message channels (and as PipeClient's
    // gathered frames): no command of the channel comes near it.
    static constexpr qsizetype MaxLineBytes = 8 * 1024 * 1024;

    explicit StdInListener(QObject *parent = nullptr);

    // End of input was seen; set before the last line is delivered.
    bool atEnd() const { return m_ended; }

public slots:
    void start();
    void receivedData();

signals:
    // One line, line feed included; decoded with the local 8-bit encoding.
    void readFinished(const QString &cmd);

private:
    QByteArray m_buffer; // bytes of a line not yet ended
    bool m_skipping = false; // inside a line that was too long, until its end
    bool m_ended = false;
};
