#pragma once
// Runs the bundle's real ffmpeg for a test's fixtures (media files made at
// test time), quiet and overwriting; the generous wait suits a loaded machine.

#include "testpaths.h"

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QStringList>

namespace CapdeckTest {

inline bool runFFmpeg(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(bundleDir() + QStringLiteral("/MacOS/ffmpeg"),
                  QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                              QStringLiteral("-y")}
                      + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "ffmpeg failed:" << arguments << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace CapdeckTest
