#pragma once
// The flag file "no_hdpi" (KORInfo::NOT_HDPI_ENABLE_FLAG_FILE), whose
// presence keeps high-DPI scaling off from the next start on. The function
// page writes and removes it in the user's application data folder, never in
// the bundle, which one installation shares between users and which may be
// read-only; a file an administrator left in the bundle's Contents folder
// still counts, so the start-up and the page look in both places through
// exists(). The names come from Qt's organisation and application names,
// which main sets first thing: usable before any application object exists.

#include <QString>

namespace NoHdpiFlag {

// The user's flag file (AppDataLocation).
QString userFile();
// The bundle's flag file: Contents, the working folder once main has entered
// the bundle.
QString bundleFile();
// True when the file is in either place.
bool exists();
// Creates (on) or removes (off) the user's file. False, with a log line, when
// the file cannot be written or removed, or when it is still in the bundle
// after a removal: the bundle is never written, and the flag stays set.
bool set(bool on);

} // namespace NoHdpiFlag
