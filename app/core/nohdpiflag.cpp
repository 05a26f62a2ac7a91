#include "core/nohdpiflag.h"

#include "core/korinfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString NoHdpiFlag::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + KORInfo::NOT_HDPI_ENABLE_FLAG_FILE;
}

QString NoHdpiFlag::bundleFile() { return QDir::current().absoluteFilePath(KORInfo::NOT_HDPI_ENABLE_FLAG_FILE); }

bool NoHdpiFlag::exists() { return QFileInfo::exists(userFile()) || QFileInfo::exists(bundleFile()); }

bool NoHdpiFlag::set(bool on)
{
    const QString path = userFile();
    if (on) {
        if (QFileInfo::exists(path))
            return true;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // The content is only for a reader who finds the file; its presence is the flag.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write("high dpi enable") < 0) {
            qWarning().noquote() << "NoHdpiFlag::set skip: cannot write" << path << file.errorString();
            return false;
        }
        return true;
    }
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qWarning().noquote() << "NoHdpiFlag::set skip: cannot remove" << path;
        return false;
    }
    if (QFileInfo::exists(bundleFile())) {
        qWarning().noquote() << "NoHdpiFlag::set skip: the bundle's" << bundleFile()
                             << "keeps high-DPI scaling off; only its owner can remove it";
        return false;
    }
    return true;
}
