#pragma once
// The device identifier as the kernel lists it, read apart from Qt: the
// hardware address of the first interface (by index) that is up, has its
// link and is no loopback, in upper case; empty when there is none.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace CapdeckTest {
inline QString sysDeviceId()
{
    const QString root = QStringLiteral("/sys/class/net/");
    auto read = [&](const QString &name, const char *field) {
        QFile file(root + name + QLatin1Char('/') + QLatin1String(field));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
    };
    QMap<int, QString> byIndex;
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        bool ok = false;
        const uint flags = read(name, "flags").toUInt(&ok, 16);
        const bool up = ok && (flags & 0x1u) != 0;
        const bool loopback = (flags & 0x8u) != 0;
        // IFF_RUNNING is not among the flags sysfs shows; carrier is.
        const bool running = read(name, "carrier") == QLatin1String("1");
        const QString address = read(name, "address");
        if (up && running && !loopback && !address.isEmpty())
            byIndex.insert(read(name, "ifindex").toInt(), address.toUpper());
    }
    return byIndex.isEmpty() ? QString() : byIndex.first();
}
} // namespace CapdeckTest
