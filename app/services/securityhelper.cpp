#include "services/securityhelper.h"

#include "services/scramblerkey.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <atomic>

namespace {
// A constant of the file format: the first 10 scrambled bytes go to the end.
constexpr unsigned int kRotation = 10;
constexpr int kKeyLength = 16;

bool isValidKey(const QByteArray &key)
{
    if (key.size() != kKeyLength)
        return false;
    for (const char c : key) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}
} // namespace

QByteArray SecurityHelper::builtInKey()
{
    const QByteArray fromBuild(CapdeckScramblerKey::bytes, sizeof(CapdeckScramblerKey::bytes));
    const QByteArray override = qgetenv(CapdeckScramblerKey::environmentVariable);
    if (override.isEmpty())
        return fromBuild;
    if (isValidKey(override))
        return override;
    static std::atomic_bool warned{false};
    if (!warned.exchange(true))
        qWarning() << "SecurityHelper::builtInKey skip:" << CapdeckScramblerKey::environmentVariable
                   << "is not 16 printable ASCII characters; using the build's key";
    return fromBuild;
}

QByteArray SecurityHelper::encrypt(const QByteArray &data, QByteArray key)
{
    QByteArray copy = data;
    xorkey(copy, key);
    moveLeft(copy, kRotation);
    return copy;
}

QByteArray SecurityHelper::decrypt(const QByteArray &data, QByteArray key)
{
    QByteArray copy = data;
    moveRight(copy, kRotation);
    xorkey(copy, key);
    return copy;
}

bool SecurityHelper::encryptFile(const QString &path, const QByteArray &data)
{
    const QByteArray scrambled = encrypt(data, builtInKey());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers small writes, and commit() does not notice when
    // flushing that buffer fails part-way (disk full, size limit): it would
    // rename the shortened file over the old one.
    if (file.write(scrambled) != scrambled.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray SecurityHelper::decryptFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    file.close();
    return decrypt(bytes, builtInKey());
}

void SecurityHelper::xorkey(QByteArray &data, QByteArray key)
{
    const quint32 keyLength = quint32(key.size());
    if (keyLength == 0)
        return;
    const quint32 size = quint32(data.size());
    char *bytes = data.data();
    for (quint32 i = 0; i < size; ++i)
        bytes[i] = char(bytes[i] ^ key.at(i % keyLength));
}

void SecurityHelper::moveLeft(QByteArray &data, unsigned int n)
{
    const qsizetype size = data.size();
    if (size == 0 || n == 0 || qsizetype(n) > size)
        return;
    data = data.mid(n) + data.left(n);
}

void SecurityHelper::moveRight(QByteArray &data, unsigned int n)
{
    const qsizetype size = data.size();
    if (size == 0 || n == 0 || qsizetype(n) > size)
        return;
    data = data.right(n) + data.left(size - n);
}

void SecurityHelper::reverse(QByteArray &data, unsigned int n)
{
    const qsizetype size = data.size();
    if (size == 0)
        return;
    const qsizetype k = qsizetype(n % quint64(size));
    char *bytes = data.data();
    for (qsizetype i = 0; i < k; ++i)
        std::swap(bytes[i], bytes[size - 1 - i]);
}
