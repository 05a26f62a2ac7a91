#pragma once
// What ffprobe says of a recorded file, and the engine's own log files.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace CapdeckTest {

// ffprobe's streams and format of a file as JSON (empty when it fails).
QJsonObject probe(const QString &path);

// The sorted codec names of a probed file, and its duration in seconds.
QStringList codecsOf(const QJsonObject &info);
double durationOf(const QJsonObject &info);

// Every engine log file below a configuration root, oldest first.
QString engineLogs(const QString &root = qEnvironmentVariable("XDG_CONFIG_HOME"));

} // namespace CapdeckTest
