#pragma once
// Small file helpers of the tests: whole files in and out, no partial writes.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace CapdeckTest {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Writes all of `bytes` to `path` (its folder must exist); false on any short write.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Writes all of `bytes` to `path`, making its folder first; then, when any
// are given, sets the file's permissions exactly (whatever the umask).
bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = QFile::Permissions());

// A sparse file of `size` bytes with marks in its first and last bytes, so
// that the last block's contents matter to a digest; false on any failure.
bool writeSparseFile(const QString &path, qint64 size);

// writeFile, then adds execute for the owner: scripts the tests run as stand-ins.
bool writeExecutable(const QString &path, const QByteArray &bytes);

// Places an executable at `copy`: a hard link where the file system allows,
// else a copy. The program finds its bundle from its own path as the kernel
// records it, which a symbolic link would resolve back to the original.
bool placeExecutable(const QString &program, const QString &copy);

} // namespace CapdeckTest
