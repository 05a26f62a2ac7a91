#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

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
