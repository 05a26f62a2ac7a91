#include "services/pipeserver.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
constexpr int kStartTimeoutMs = 3000;
} // namespace

PipeServer::PipeServer(QObject *parent)
    : QProcess(parent)
{
    setProcessChannelMode(QProcess::MergedChannels);
    connect(this, &QProcess::readyRead, this, &PipeServer::onRead);
}

QByteArray PipeServer::frame(const QString &msg)
{
    return QStringLiteral("<%1>").arg(msg.size()).toUtf8() + msg.toUtf8();
}

void PipeServer::writePipe(const QString &msg)
{
    if (state() == QProcess::NotRunning) {
        start(QIODevice::ReadWrite);
        waitForStarted(kStartTimeoutMs);
    }
    if (state() != QProcess::Running) {
        qWarning() << "PipeServer::writePipe skip: child" << program() << "is not running";
        return;
    }
    write(frame(msg));
}

void PipeServer::writePipe(const QJsonObject &json)
{
    writePipe(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));
}

void PipeServer::onRead()
{
    const QString text = m_decoder.decode(readAll());
    if (!text.isEmpty())
        emit readPipeFinished(text);
}
