#include "services/filerevealer.h"

#include "services/desktopopener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {
// Long enough for a file manager that D-Bus has to start first.
constexpr int kShowItemsTimeoutMs = 10000;
} // namespace

bool FileRevealer::openFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    return DesktopOpener::openLocal(info.absoluteFilePath());
}

bool FileRevealer::reveal(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() || info.isDir())
        return false;
    const QString path = info.absoluteFilePath();
    const QString folder = info.absolutePath();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qInfo() << "FileRevealer::reveal no session bus, opening" << folder;
        return openFolder(folder);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, folder]() {
        const QDBusPendingReply<> reply = *watcher;
        if (reply.isError()) {
            qInfo() << "FileRevealer::reveal FileManager1 refused:" << reply.error().name() << ", opening" << folder;
            openFolder(folder);
        }
        watcher->deleteLater();
    });
    return true;
}
