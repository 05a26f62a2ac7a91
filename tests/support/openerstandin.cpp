#include "openerstandin.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
QString &logPath()
{
    static QString path;
    return path;
}
} // namespace

namespace CapdeckTest {

bool installOpenerStandIn(const QString &root)
{
    QDir(root).removeRecursively();
    logPath() = root + QStringLiteral("/xdg-open.log");
    if (!writeExecutable(root + QStringLiteral("/bin/xdg-open"),
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + logPath().toUtf8() + "\"\n"))
        return false;
    qputenv("PATH", root.toUtf8() + "/bin:" + qgetenv("PATH"));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    return true;
}

QStringList openedByStandIn()
{
    QFile file(logPath());
    QStringList paths;
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QUrl url(QString::fromUtf8(line));
        paths << QDir::cleanPath(url.isLocalFile() ? url.toLocalFile() : QString::fromUtf8(line));
    }
    return paths;
}

void clearOpenedByStandIn()
{
    QFile::remove(logPath());
}

} // namespace CapdeckTest
