#include "testffmpeg.h"

#include "testfiles.h"
#include "testpaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

namespace CapdeckTest {

namespace {
// Arguments are separated by 0x1f and calls ended by 0x1e in the record.
const char kScriptedTool[] = R"(#!/bin/sh
tool=$(basename "$0")
d="$CAPDECK_FAKE_TOOL_DIR"
echo $$ > "$d/$tool.pid"
for a in "$@"; do printf '%s\037' "$a"; done >> "$d/$tool.calls"
printf '\036' >> "$d/$tool.calls"
case "$CAPDECK_FAKE_TOOL_MODE" in
  sleep) echo partial; exec sleep 300 ;;
  stdin) cat > /dev/null; echo "stdin closed"; exit 0 ;;
  fail) for last in "$@"; do :; done; echo "partial output" > "$last"; exit 1 ;;
  stall) for last in "$@"; do :; done; echo "partial output" > "$last"; exec sleep 300 ;;
esac
if [ "$tool" = ffmpeg ]; then f="$d/ffmpeg.out"
else case " $* " in *" -show_entries "*) f="$d/csv" ;; *) f="$d/json" ;; esac
fi
[ -f "$f" ] && cat "$f"
exit 0
)";
} // namespace

bool runFFmpeg(const QStringList &arguments, QByteArray *output)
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

bool makeTestClip(const QString &path)
{
    return runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=160x120:rate=25:duration=3"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=3"),
                      QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                      QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                      QStringLiteral("-shortest"), path});
}

bool installScriptedTools(const QString &dir)
{
    for (const char *tool : {"ffmpeg", "ffprobe"}) {
        if (!writeExecutable(dir + QStringLiteral("/MacOS/") + QLatin1String(tool), kScriptedTool))
            return false;
    }
    qputenv("CAPDECK_FAKE_TOOL_DIR", QDir(dir).absolutePath().toUtf8());
    return true;
}

void resetScriptedTools(const QString &dir)
{
    for (const char *name :
         {"ffprobe.calls", "ffmpeg.calls", "csv", "json", "ffmpeg.out", "ffprobe.pid", "ffmpeg.pid"})
        QFile::remove(dir + QLatin1Char('/') + QLatin1String(name));
    qunsetenv("CAPDECK_FAKE_TOOL_MODE");
}

QList<QStringList> scriptedToolCalls(const QString &dir, const QString &tool)
{
    QList<QStringList> result;
    const QString text = QString::fromUtf8(fileBytes(dir + QLatin1Char('/') + tool + QStringLiteral(".calls")));
    for (const QString &call : text.split(QChar(0x1e), Qt::SkipEmptyParts)) {
        QStringList arguments = call.split(QChar(0x1f));
        arguments.removeLast(); // after the last separator
        result << arguments;
    }
    return result;
}

bool workWithToolsIn(const QString &folder)
{
    qputenv("CAPDECK_TOOLS_DIR", QFile::encodeName(folder + QStringLiteral("/MacOS")));
    return QDir::setCurrent(folder);
}

void stopWorkingWithTools(const QString &folder)
{
    qunsetenv("CAPDECK_TOOLS_DIR");
    QDir::setCurrent(folder);
}

bool installWrappedTools(const QString &dir, const QByteArray &prelude)
{
    const QByteArray real = (bundleDir() + QStringLiteral("/MacOS/")).toUtf8();
    return writeExecutable(dir + QStringLiteral("/MacOS/ffmpeg"),
                           "#!/bin/sh\n" + prelude + "\nexec '" + real + "ffmpeg' \"$@\"\n")
           && writeExecutable(dir + QStringLiteral("/MacOS/ffprobe"),
                              "#!/bin/sh\nexec '" + real + "ffprobe' \"$@\"\n");
}

bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

} // namespace CapdeckTest
