#include "media/listfilewriter.h"

#include "services/privatefile.h"

#include <QDebug>

bool ListFileWriter::write(const QString &path, const QByteArray &bytes)
{
    QString why;
    const bool written = PrivateFile::write(path, bytes, &why);
    if (!written)
        qWarning() << "ListFileWriter::write failed, the previous file is kept:" << path << why;
    return written;
}
