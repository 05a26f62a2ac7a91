#include "otheruser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>
#include <vector>

namespace CapdeckTest {

QString otherUserUnavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("runs only as root (another user is played through setpriv)");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv is not installed");
    return QString();
}

int runAsOtherUser(const QStringList &command)
{
    if (!otherUserUnavailable().isEmpty() || command.isEmpty())
        return -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), QStringLiteral("--")}
                      + command);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

QString sharedTestDir(const QString &name)
{
    // Kept until the test process ends, like the per-entry folders.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    auto dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/capdeck-%1-XXXXXX").arg(name));
    if (!dir->isValid())
        return QString();
    QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString path = dir->path();
    dirs.push_back(std::move(dir));
    return path;
}

} // namespace CapdeckTest
