#include "services/korsystem.h"

#include "services/platformwindows.h"

#include <QDebug>
#include <QFile>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <mutex>
#include <signal.h>

void initDpiAwareness()
{
}

namespace KOR {

namespace {

PlatformWindows::WindowId windowId(int window)
{
    return window > 0 ? PlatformWindows::WindowId(window) : 0;
}

} // namespace

void shutdownSystem(int delay)
{
    qInfo() << "KOR::shutdownSystem skip: the recorder does not power off the machine here, delay" << delay;
}

void cancleShutdownSystem()
{
}

void sleepSystem()
{
    qInfo() << "KOR::sleepSystem skip: the recorder does not suspend the machine here";
}

void setCanSleepSystem()
{
}

bool isWindowVisible(int window)
{
    return PlatformWindows::isVisible(windowId(window));
}

bool isMinimized(int window)
{
    return PlatformWindows::isMinimized(windowId(window));
}

QRect getWindowRect(int window)
{
    return PlatformWindows::geometry(windowId(window));
}

QPixmap getWindowIcon(int window)
{
    const QImage image = PlatformWindows::icon(windowId(window));
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void enum_window(QMap<QString, QVariantMap> &windows)
{
    QMap<QString, QVariantMap> found;
    for (const PlatformWindows::WindowId id : PlatformWindows::clientWindows()) {
        const QString title = PlatformWindows::title(id);
        if (title.isEmpty() || found.contains(title))
            continue;
        found.insert(title, QVariantMap{{QStringLiteral("wid"), int(id)}, {QStringLiteral("title"), title}});
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!windows.contains(it.key()))
            windows.insert(it.key(), it.value());
    }
}

QMap<QString, QVariantMap> EnumWindow()
{
    QMap<QString, QVariantMap> windows;
    enum_window(windows);
    return windows;
}

int FindWindowWid(const QString &title)
{
    for (const PlatformWindows::WindowId id : PlatformWindows::clientWindows()) {
        if (PlatformWindows::title(id) == title)
            return int(id);
    }
    return 0;
}

void setTransparentForMouseEvents(int window, bool on)
{
    if (!PlatformWindows::setInputTransparent(windowId(window), on))
        qWarning() << "KOR::setTransparentForMouseEvents skip: cannot change input of window" << window;
}

void setDisplayAffinity(QWindow *window, bool exclude)
{
    Q_UNUSED(window)
    Q_UNUSED(exclude)
}

QString getTolvoApp(const QString &name)
{
    Q_UNUSED(name)
    return QString();
}

QString getTolvoApp(const QString &name, const QString &subName)
{
    Q_UNUSED(name)
    Q_UNUSED(subName)
    return QString();
}

bool isDiskSpaceEnough(const QString &path, quint64 bytes)
{
    const QStorageInfo storage(path);
    return storage.isValid() && storage.bytesAvailable() >= 0 && quint64(storage.bytesAvailable()) >= bytes;
}

bool isProcessRunning(qint64 pid, bool log)
{
    if (log)
        qInfo() << "KOR::isProcessRunning check:" << pid;
    bool running = false;
    if (pid > 0 && pid <= qint64(INT_MAX)) {
        // Signal 0 only probes; EPERM means it exists under another user.
        running = ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
        if (running) {
            // A zombie has ended; it only waits for its parent to reap it.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (stat.open(QIODevice::ReadOnly)) {
                const QByteArray line = stat.readAll();
                const qsizetype close = line.lastIndexOf(')');
                if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z')
                    running = false;
            }
        }
    }
    if (log)
        qInfo() << "KOR::isProcessRunning result:" << pid << running;
    return running;
}

QString getSystenVersion()
{
    const QString version = QSysInfo::productVersion();
    return version.isEmpty() ? QStringLiteral("unknown system version") : version;
}

bool is64Windows()
{
    const QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    for (const QString &entry : environment) {
        if (entry.startsWith(QLatin1String("PROGRAMFILES(X86)="), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QPair<int, int> parseKernelVersion(const QString &kernelVersion)
{
    const QStringList parts = kernelVersion.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {0, 0};
    return {parts[0].toInt(), parts[2].toInt()};
}

bool isOpenWGC(QPair<int, int> version)
{
    return version.first > 9 && version.second > 19029;
}

bool setDisplayAffinitySupported(QPair<int, int> version)
{
    return version.first > 10 || (version.first == 10 && version.second > 19040);
}

QPair<int, int> OSVersion()
{
    static std::once_flag once;
    static QPair<int, int> version;
    std::call_once(once, [] { version = parseKernelVersion(QSysInfo::kernelVersion()); });
    return version;
}

bool isOpenWGC()
{
    static std::once_flag once;
    static bool answer = false;
    std::call_once(once, [] { answer = isOpenWGC(OSVersion()); });
    return answer;
}

bool setDisplayAffinitySupported()
{
    static std::once_flag once;
    static bool answer = false;
    std::call_once(once, [] { answer = setDisplayAffinitySupported(OSVersion()); });
    return answer;
}

} // namespace KOR
