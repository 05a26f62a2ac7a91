#pragma once
// KOR functions for services of the desktop system: other applications'
// windows (X11, the same ids as the engine's window capture), the machine's
// power state, the system version and capability tests. The callers are
// written for every platform; the answers below are this platform's.

#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariantMap>

class QWindow;

// Nothing to set up: Qt handles scaling itself here.
void initDpiAwareness();

namespace KOR {

// --- Power state: not done by this application on Linux (logged no-ops). ----
void shutdownSystem(int delay);
void cancleShutdownSystem();
void sleepSystem();
void setCanSleepSystem();

// --- Other applications' windows (X window ids) -------------------------------
// Callable from any thread.

// Open (mapped) and not minimised.
bool isWindowVisible(int window);
bool isMinimized(int window);
// The window's area in root coordinates (device pixels); null when it is gone.
QRect getWindowRect(int window);
// The window's own icon (_NET_WM_ICON); null when it has none.
QPixmap getWindowIcon(int window);
// Adds title -> {"wid": id, "title": title} for every titled client window;
// of two windows with the same title the front-most one is kept.
void enum_window(QMap<QString, QVariantMap> &windows);
// The same map, new.
QMap<QString, QVariantMap> EnumWindow();
// The id of the front-most client window with exactly this title; 0 if none.
int FindWindowWid(const QString &title);
// Lets pointer input pass through the window (or stops it); needs XFixes.
void setTransparentForMouseEvents(int window, bool on);
// X11 cannot keep a window out of screen captures: no effect.
void setDisplayAffinity(QWindow *window, bool exclude);

// --- Other programs and the machine ---------------------------------------------

// The install location of another of the maker's programs: never looked up
// here, always empty.
QString getTolvoApp(const QString &name);
QString getTolvoApp(const QString &name, const QString &subName);
// True when the volume holding `path` has at least `bytes` available.
bool isDiskSpaceEnough(const QString &path, quint64 bytes);
// True while a (non-zombie) process with that id exists.
bool isProcessRunning(qint64 pid, bool log = false);

// --- System version and capabilities ----------------------------------------------

// QSysInfo::productVersion(), or "unknown system version".
QString getSystenVersion();
// True when the environment holds PROGRAMFILES(X86) (any letter case).
bool is64Windows();
// (major, build) from QSysInfo::kernelVersion(), computed once per process.
QPair<int, int> OSVersion();
bool isOpenWGC();
bool setDisplayAffinitySupported();

// The pure forms behind the cached answers above.
QPair<int, int> parseKernelVersion(const QString &kernelVersion);
bool isOpenWGC(QPair<int, int> version);
bool setDisplayAffinitySupported(QPair<int, int> version);

} // namespace KOR
