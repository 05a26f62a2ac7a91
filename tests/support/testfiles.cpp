#include "testfiles.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace CapdeckTest {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

bool writeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
        return false;
    if (size == 0)
        return true;
    return file.write("h", 1) == 1 && file.seek(size - 1) && file.write("t", 1) == 1;
}

bool writeExecutable(const QString &path, const QByteArray &bytes)
{
    if (!writeFile(path, bytes))
        return false;
    QFile file(path);
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

bool placeExecutable(const QString &program, const QString &copy)
{
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (::link(QFile::encodeName(program).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
    return QFile::copy(program, copy);
}

} // namespace CapdeckTest
