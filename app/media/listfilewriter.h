#pragma once

#include <QByteArray>
#include <QString>

// The one way the media list files reach the disk: a temporary file beside
// the target, renamed over it only when every byte was written. A failure at
// any point leaves the previous list as it was.
namespace ListFileWriter {
bool write(const QString &path, const QByteArray &bytes);
} // namespace ListFileWriter
