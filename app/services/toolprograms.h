#pragma once
// Where the programs the application runs by name (ffmpeg, ffprobe) are
// taken from: beside the executable (the bundle's MacOS folder), else the
// system's own folders (/usr/bin, /bin). Never the working folder and never a
// PATH search: the folder the program was started from, and any PATH entry,
// may be a folder other users can write into.
//
// The environment variable CAPDECK_TOOLS_DIR, an absolute folder, replaces
// every place above (tests run scripted stand-ins that way).
//
// Stateless; any thread.

#include <QString>

namespace ToolPrograms {

// The absolute path of the program; when none is found, the path it was
// expected at beside the executable (starting it then fails, which callers
// report as for any failed start).
QString path(const QString &name);

} // namespace ToolPrograms
