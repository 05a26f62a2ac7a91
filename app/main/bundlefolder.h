#pragma once
// The bundle around the running executable (Contents/MacOS/capdeck). Every
// mode makes the bundle's Contents folder its working folder before it reads
// or runs anything: a program started by its name through PATH keeps the
// folder it was started from, which may be anyone's (a download folder,
// /tmp), and a file or program planted there under a name the program reads
// by a relative path must never count.
//
// The executable is found from the kernel's record of the running program,
// the same record QCoreApplication::applicationDirPath() reads, never from
// argv[0], which whoever starts the program chooses. It is needed before any
// application object exists, which applicationDirPath() requires.

#include <QString>

namespace BundleFolder {

// Makes the folder above the executable's own the working folder and logs
// the outcome. False when the executable cannot be resolved or that folder
// cannot be entered; the working folder is then the root folder, never the
// one the program was started from.
bool enter();

// The file `name` in the executable's own folder; empty when the executable
// cannot be resolved.
QString besideExecutable(const QString &name);

} // namespace BundleFolder
