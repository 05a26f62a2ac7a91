#include "media/listfilewriter.h"

#include <QDebug>
#include <QSaveFile>

bool ListFileWriter::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile buffers small writes and its commit() does not notice when
    // flushing that buffer fails part-way (disk full, size limit), so the
    // flush is checked here before the rename.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
                         && file.commit();
    if (!written)
        qWarning() << "ListFileWriter::write failed, the previous file is kept:" << path << file.errorString();
    return written;
}
