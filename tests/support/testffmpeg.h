#pragma once
// ffmpeg for tests: the bundle's real program to make media fixtures, and
// scripted stand-ins of ffmpeg and ffprobe in a folder laid out like the
// bundle's Contents (the program finds its tools under its working folder).
//
// A stand-in records each call in DIR/<tool>.calls, its process id in
// DIR/<tool>.pid, and prints an answer file the test wrote: DIR/csv for
// one-value probes, DIR/json for other probes, DIR/ffmpeg.out for ffmpeg;
// then it exits 0. CAPDECK_FAKE_TOOL_MODE changes what it does:
//   sleep  prints "partial" and sleeps 300 s
//   stdin  reads its standard input to the end, then prints "stdin closed"
//   fail   writes "partial output" to its last argument, then exits 1
//   stall  writes "partial output" to its last argument, then sleeps 300 s

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace CapdeckTest {

// Runs the bundle's ffmpeg quiet and overwriting, with a wait that suits a
// loaded machine; false (and a log line) unless it exits 0.
bool runFFmpeg(const QStringList &arguments, QByteArray *output = nullptr);
// A small recording made with it: 3 s of a 160x120 test picture (H.264) and
// a 440 Hz tone (AAC), as an MP4.
bool makeTestClip(const QString &path);

// Writes DIR/MacOS/ffmpeg and DIR/MacOS/ffprobe and points them at DIR for
// their records and answers (CAPDECK_FAKE_TOOL_DIR).
bool installScriptedTools(const QString &dir);
// Removes the records and answers in DIR and clears CAPDECK_FAKE_TOOL_MODE.
void resetScriptedTools(const QString &dir);
// The recorded calls of one stand-in, each as its argument list.
QList<QStringList> scriptedToolCalls(const QString &dir, const QString &tool);
// Works in FOLDER (fixtures go by relative names), with the programs of its
// MacOS folder the only ones the program takes (CAPDECK_TOOLS_DIR); a folder
// without them stands for a bundle whose programs are missing.
bool workWithToolsIn(const QString &folder);
// Back in FOLDER, with the program's own choice of tools.
void stopWorkingWithTools(const QString &folder);

// Writes DIR/MacOS/ffmpeg and DIR/MacOS/ffprobe that run the bundle's real
// tools; the ffmpeg one first runs `prelude` (shell lines that see the
// arguments as "$@" and may end the call themselves, e.g. with exec sleep).
bool installWrappedTools(const QString &dir, const QByteArray &prelude);

// True while the process exists; a child that ended counts until it is reaped.
bool processAlive(qint64 pid);

} // namespace CapdeckTest
