#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>

namespace CapdeckTest {

QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
                                              QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QStringList codecsOf(const QJsonObject &info)
{
    QStringList codecs;
    for (const QJsonValue &s : info.value(QStringLiteral("streams")).toArray())
        codecs << s.toObject().value(QStringLiteral("codec_name")).toString();
    codecs.sort();
    return codecs;
}

double durationOf(const QJsonObject &info)
{
    return info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}

QList<Mp4Box> mp4Boxes(const QByteArray &file)
{
    QList<Mp4Box> boxes;
    qint64 at = 0;
    while (at + 8 <= file.size()) {
        const auto *head = reinterpret_cast<const uchar *>(file.constData() + at);
        qint64 size = qint64(qFromBigEndian<quint32>(head));
        if (size == 1 && at + 16 <= file.size())
            size = qint64(qFromBigEndian<quint64>(head + 8));
        if (size < 8)
            break;
        boxes.append({file.mid(int(at) + 4, 4), at, at + size});
        at += size;
    }
    return boxes;
}

QString engineLogs(const QString &root)
{
    QString text;
    const QString dir = root + QStringLiteral("/tolvo-recorder/logs/");
    for (const QString &file : QDir(dir).entryList(QDir::Files, QDir::Name)) {
        QFile f(dir + file);
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

} // namespace CapdeckTest
