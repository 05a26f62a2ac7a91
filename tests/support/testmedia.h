#pragma once
// What ffprobe says of a recorded file, and the engine's own log files.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace CapdeckTest {

// ffprobe's streams and format of a file as JSON (empty when it fails).
QJsonObject probe(const QString &path);

// The sorted codec names of a probed file, and its duration in seconds.
QStringList codecsOf(const QJsonObject &info);
double durationOf(const QJsonObject &info);

// A top-level box of an MP4/MOV file: its type and where it starts and
// ends (past the data's end when the data stops inside it).
struct Mp4Box
{
    QByteArray type;
    qint64 at;
    qint64 end;
};
// The file's top-level boxes in order, up to the first that cannot be read
// (one cut short is the last, ending past the data).
QList<Mp4Box> mp4Boxes(const QByteArray &file);

// Every engine log file below a configuration root, oldest first.
QString engineLogs(const QString &root = qEnvironmentVariable("XDG_CONFIG_HOME"));

} // namespace CapdeckTest
