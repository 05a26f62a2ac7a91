#pragma once
// The operating-system services the application needs and Qt does not offer:
// well-known folders, the executable's own folder, privacy permissions, start
// at login and the list of other applications' windows. The interface keeps
// the names and answers the rest of the application was written against on
// macOS; platformlayer_linux.cpp is the X11 back end.
//
// All functions run on the calling thread and keep no state. Text arguments
// and results are UTF-8.

#include <QList>
#include <QVariantMap>

#include <string>

// The kind of a privacy permission.
enum MacPermissionType {
    kAudioDeviceAccess = 0,
    kVideoDeviceAccess = 1,
    kScreenCapture = 2,
    kAccessibility = 3,
};

// The answer to a permission check; callers treat only kPermissionAuthorized
// as granted.
enum MacPermissionStatus {
    kPermissionNotDetermined = 0,
    kPermissionRestricted = 1,
    kPermissionDenied = 2,
    kPermissionAuthorized = 3,
};

// --- Folders and paths ------------------------------------------------------

// The real folder of the running executable (symbolic links resolved), ending
// in "/", followed by `name` when it is not empty; empty when the executable
// cannot be resolved.
std::string getExecutablePath(const std::string &name);
// The user's desktop folder, followed by "/" and `name` when not empty.
std::string getDesktopPath(const std::string &name);
// The machine-wide data folder (first system entry of XDG_DATA_DIRS), followed
// by "/" and `name` when not empty.
std::string getProgramDataPath(const std::string &name);
// Inside a bundle (executable in ".../Contents/MacOS"): the bundle's
// "Contents/resources/" folder followed by `name`; otherwise "../data/" + name.
std::string getDataPath(const std::string &name);

// --- Process ------------------------------------------------------------------

// Keeps what this process holds in memory (passwords, login tokens, cookies,
// the stream key) out of core files and out of reach of debuggers attached by
// other processes of the user: no core file (RLIMIT_CORE 0) and not dumpable
// (PR_SET_DUMPABLE 0). Called first thing in every mode. Programs this process
// starts are dumpable again (the kernel resets the flag at exec) and inherit
// only the core limit. False when the system refused either.
bool ProtectProcessMemory();

// --- Permissions --------------------------------------------------------------

// Linux asks for no consent, so every kind answers kPermissionAuthorized and
// `prompt` changes nothing. Two environment variables force answers, so that
// the permission guide's paths can be exercised; kinds are given by number
// (0-3) or name ("audio"/"microphone", "video"/"camera", "screen",
// "accessibility"), answers by number (0-3) or name ("undetermined",
// "restricted", "denied", "granted"):
// - CAPDECK_DENY_PERMISSIONS, a comma-separated list of kinds, forces those
//   kinds to kPermissionDenied (it wins over the other variable);
// - CAPDECK_PERMISSION_STATES, comma-separated "kind=answer[:prompt answer]"
//   items, e.g. "camera=undetermined:denied,screen=restricted": an
//   undetermined kind answers kPermissionNotDetermined until a check with
//   `prompt`, which gives the prompt answer (granted when none is named) and
//   keeps it for the rest of the process.
// An unknown item is logged once and ignored. A type outside 0 to 3 gives
// kPermissionNotDetermined.
MacPermissionStatus CheckPermissionWithPrompt(MacPermissionType type, bool prompt);
// There is no privacy settings page to open on Linux: logs and returns.
void OpenMacOSPrivacyPreferences(const char *pane);
// Always true: nothing hides other windows' names from us on X11.
bool HasScreenCapturePermissionInMac1015();

// --- Start at login -----------------------------------------------------------
// An XDG autostart entry ($XDG_CONFIG_HOME/autostart/*.desktop) whose Exec
// names the program's canonical path. `path` is the program to start; a bundle
// folder (one holding "Contents/MacOS/<this executable's name>") stands for the
// executable inside it. Entries are matched by that exact path, never by a
// prefix, so other programs' entries are never touched.

// The canonical path of the running executable: what the option store passes.
std::string autoRunProgramPath();
// Writes (or rewrites) the entry; afterwards exactly one entry names the path.
// False when the program does not exist or the file cannot be written.
bool SetAutoRun(const std::string &path);
// Removes every entry that names the path.
void RemoveAutoRun(const std::string &path);
// True when an entry that is not hidden names the path.
bool IsAutoRun(const std::string &path);

// --- Windows ------------------------------------------------------------------

// Appends one description per window below `parent` (0: the top-level client
// windows, the same X window ids as the engine's window capture), front-most
// first. Each description holds "hwnd" (X window id as int) and "geometry"
// (x, y, width, height of the window's frame in global device pixels), and
// "child" when the window has mapped children: their descriptions, front-most
// first, with their own areas, two levels deep. Nothing is appended without an
// X display.
void ListAllWindows(QList<QVariantMap> *list, int parent);
