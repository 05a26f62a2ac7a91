#include "services/pipeclient.h"

#include "services/stdinlistener.h"

#include <QDebug>
#include <QJsonDocument>

#include <cerrno>
#include <unistd.h>

PipeClient::PipeClient(QObject *parent)
    : QObject(parent)
    , m_listener(new StdInListener(this))
{
    connect(m_listener, &StdInListener::readFinished, this, &PipeClient::onLineRead);
    m_listener->start();
}

bool PipeClient::framesComplete(const QString &text)
{
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            return true;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            return true;
        // Same reading of the count as the frame readers: anything but plain
        // decimal digits that fit an int counts as 0.
        const QStringView digits = QStringView(text).mid(open + 1, close - open - 1);
        bool ok = !digits.isEmpty();
        for (QChar c : digits)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int count = ok ? digits.toInt(&ok) : 0;
        const qsizetype end = close + 1 + (ok ? count : 0);
        if (end > text.size())
            return false;
        pos = end;
    }
}

void PipeClient::onLineRead(const QString &line)
{
    m_gathered += line;
    if (!m_listener->atEnd() && !framesComplete(m_gathered)) {
        if (m_gathered.size() <= MaxGatheredChars)
            return;
        qWarning() << "PipeClient::onLineRead frame never completes; delivering"
                   << m_gathered.size() << "characters as they are";
    }
    const QString text = m_gathered;
    m_gathered.clear();
    emit readPipeFinished(text);
}

void PipeClient::writePipe(const QString &msg)
{
    const QByteArray bytes = msg.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            qWarning() << "PipeClient::writePipe failed, errno" << errno;
            return;
        }
        done += n;
    }
}

void PipeClient::writePipe(const QJsonObject &json)
{
    writePipe(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));
}
