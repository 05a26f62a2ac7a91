#pragma once

#include <QByteArray>
#include <QString>

// The one way the media list files reach the disk: a new 0600 file beside
// the target, renamed over it only when every byte was written. A failure at
// any point leaves the previous list as it was; a path that holds a link or
// anything but a regular file of this user is left alone (PrivateFile).
namespace ListFileWriter {
bool write(const QString &path, const QByteArray &bytes);
} // namespace ListFileWriter
