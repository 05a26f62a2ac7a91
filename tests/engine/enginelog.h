#pragma once
// The engine's own log files of this test entry ($XDG_CONFIG_HOME/tolvo-recorder/logs).

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace EngineLog {
inline QString allText()
{
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tolvo-recorder/logs/");
    QString text;
    for (const QString &name : QDir(dir).entryList(QDir::Files, QDir::Name)) {
        QFile file(dir + name);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}
} // namespace EngineLog
