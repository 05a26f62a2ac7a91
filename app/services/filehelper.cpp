#include "services/filehelper.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

#include <optional>

namespace {
// Sampling of getFileFullHash. These numbers are part of the digest the speech
// service expects; changing any of them changes every hash.
constexpr qint64 kFullHashSizeLimit = 10485760; // files up to 10 MiB are read whole
constexpr qint64 kFullHashPiece = 8192;
constexpr qint64 kFullHashSkip = 163840;
constexpr qint64 kFullHashTail = 10240;

// The whole-file digest reads in 10 MiB pieces so memory stays at one piece.
constexpr qint64 kRealHashPiece = 10485760;

QStringConverter::Encoding encodingFor(const QString &name, const char *caller)
{
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForName(name.toUtf8().constData());
    if (encoding)
        return *encoding;
    qWarning().noquote() << QStringLiteral("FileHelper::%1 unknown encoding, using UTF-8:").arg(QLatin1String(caller))
                         << name;
    return QStringConverter::Utf8;
}
} // namespace

QString FileHelper::readFileText(const QString &path, QString encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(encodingFor(encoding, "readFileText"));
    return stream.readAll();
}

void FileHelper::writeFileText(const QString &path, const QString &text, QString encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream stream(&file);
    stream.setEncoding(encodingFor(encoding, "writeFileText"));
    stream << text;
    stream.flush();
}

bool FileHelper::exists(const QString &path)
{
    return QFile::exists(path);
}

QString FileHelper::getFileFullHash(QString path)
{
    qDebug() << "FileHelper::getFileFullHash get file full hash start" << path;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();

    QCryptographicHash md5(QCryptographicHash::Md5);
    if (QFile::exists(path)) {
        const qint64 size = QFileInfo(path).size();
        md5.addData(QByteArray::number(size));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const bool sampled = size > kFullHashSizeLimit;
            // The skip follows the read after a feed, so the first two pieces
            // (bytes 0..16383) are always taken whole.
            QByteArray piece = file.read(kFullHashPiece);
            while (!piece.isEmpty()) {
                md5.addData(piece);
                piece = file.read(kFullHashPiece);
                if (sampled) {
                    const qint64 target = file.pos() + kFullHashSkip;
                    if (target < size)
                        file.seek(target);
                }
            }
            if (sampled) {
                file.seek(size - kFullHashTail);
                md5.addData(file.read(kFullHashTail));
            }
            file.close();
        }
    }
    const QString result = QString::fromLatin1(md5.result().toHex());

    qDebug().nospace() << "FileHelper::getFileFullHash get file full hash " << path << "@"
                       << (QDateTime::currentMSecsSinceEpoch() - started) << "ms";
    return result;
}

QString FileHelper::getFileRealHash(const QString &path, bool log)
{
    if (log)
        qDebug() << "FileHelper::getFileRealHash get file real hash start" << path;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();

    QCryptographicHash md5(QCryptographicHash::Md5);
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QByteArray piece = file.read(kRealHashPiece);
            if (piece.isEmpty())
                break; // read error: digest what was read rather than spin
            md5.addData(piece);
        }
        file.close();
    }
    const QString result = QString::fromLatin1(md5.result().toHex());

    if (log)
        qDebug().nospace() << "FileHelper::getFileRealHash get file real hash " << path << "@"
                           << (QDateTime::currentMSecsSinceEpoch() - started) << "ms";
    return result;
}
