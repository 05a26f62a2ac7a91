#include "subtitles/getfilehashjob.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

GetFileHashJob::GetFileHashJob(QObject *parent)
    : QThread(parent)
{
}

GetFileHashJob::~GetFileHashJob()
{
    m_stopRequested = true;
    // A running thread must not be destroyed; the stop ends it within a block.
    wait();
}

void GetFileHashJob::appendFile(const QString &path)
{
    m_files.append(path);
}

void GetFileHashJob::stop()
{
    m_stopRequested = true;
}

void GetFileHashJob::run()
{
    m_stopRequested = false;
    const int total = m_files.size();
    int current = 0;
    while (!m_files.isEmpty()) {
        if (m_stopRequested)
            return;
        emit getHashIndexChanged(current, total);
        const QString path = m_files.takeFirst();
        if (!m_hashes.contains(path) && !hashFile(path))
            return;
        ++current;
        emit getHashIndexChanged(current, total);
    }
    if (!m_stopRequested)
        emit getHashFinish(m_hashes);
}

bool GetFileHashJob::hashFile(const QString &path)
{
    qDebug() << "GetFileHashJob get file real hash start" << path;
    QElapsedTimer elapsed;
    elapsed.start();

    QCryptographicHash md5(QCryptographicHash::Md5);
    QFile file(path);
    // A file that is missing or cannot be read gets the digest of no data.
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        qint64 blocks = 0;
        while (!file.atEnd()) {
            if (m_stopRequested)
                return false;
            const QByteArray block = file.read(BlockBytes);
            if (block.isEmpty())
                break; // a read error: digest what was read rather than spin
            md5.addData(block);
            ++blocks;
            emit getHashPartChanged(blocks * BlockBytes, size);
        }
    }
    const QString digest = QString::fromLatin1(md5.result().toHex());
    qDebug().nospace() << "GetFileHashJob get file real hash " << path << "@" << elapsed.elapsed() << "ms";
    m_hashes.insert(path, digest);
    return true;
}
