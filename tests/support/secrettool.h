#pragma once
// The Secret Service items of a service, read by secret-tool in a process of
// its own (not through the program's cache). qtkeychain files an item under
// the attributes "server" (the service name) and "user" (the item's key).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace CapdeckTest {
// The item's secret, empty when there is none.
inline QString secretToolLookup(const QString &service, const QString &key)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("server"), service, QStringLiteral("user"), key});
    if (!tool.waitForFinished(60000))
        return QStringLiteral("<secret-tool did not finish>");
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Every item of the service, secrets and attributes, as secret-tool lists them.
inline QString secretToolSearch(const QString &service)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--unlock"), QStringLiteral("server"), service});
    if (!tool.waitForFinished(60000))
        return QStringLiteral("<secret-tool did not finish>");
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}
} // namespace CapdeckTest
