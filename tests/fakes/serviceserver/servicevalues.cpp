#include "serviceserver/servicevalues.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

namespace CapdeckFake {

QString serviceNonce()
{
    const QString fromEnvironment = qEnvironmentVariable("CAPDECK_SERVICE_NONCE");
    if (QRegularExpression(QStringLiteral("^[A-Za-z0-9]{16}$")).match(fromEnvironment).hasMatch())
        return fromEnvironment;
    return QStringLiteral(CAPDECK_FAKE_SERVICE_NONCE);
}

QString signupServiceKey()
{
    const QString fromEnvironment = qEnvironmentVariable("CAPDECK_SIGNUP_SERVICE_KEY");
    if (QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$")).match(fromEnvironment).hasMatch())
        return fromEnvironment;
    return QStringLiteral(CAPDECK_FAKE_SIGNUP_SERVICE_KEY);
}

QJsonObject verificationTable()
{
    QFile file(QStringLiteral(CAPDECK_FAKE_VERIFY_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList verificationEntries()
{
    const QJsonObject table = verificationTable();
    QStringList entries;
    for (auto it = table.begin(); it != table.end(); ++it)
        entries.append(it.key() + it.value().toString());
    return entries;
}

namespace {
bool splitsInto(const QString &text, const QStringList &entries, int count)
{
    if (count == 0)
        return text.isEmpty();
    for (const QString &entry : entries) {
        if (!entry.isEmpty() && text.startsWith(entry) && splitsInto(text.mid(entry.size()), entries, count - 1))
            return true;
    }
    return false;
}
} // namespace

bool isDrawnKey(const QString &key, int count)
{
    return splitsInto(key, verificationEntries(), count);
}

QString nonceHash(const QString &bid, const QString &hash, const QString &time)
{
    const QString text = QStringLiteral("bid=") + bid + QStringLiteral("&hash=") + hash + QStringLiteral("&nonce=")
                         + serviceNonce() + QStringLiteral("&time=") + time;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString requestTokenSalt()
{
    const QString fromEnvironment = qEnvironmentVariable("CAPDECK_REQUEST_TOKEN_SALT");
    if (QRegularExpression(QStringLiteral("^[A-Za-z0-9]{8}$")).match(fromEnvironment).hasMatch())
        return fromEnvironment;
    return QStringLiteral(CAPDECK_FAKE_REQUEST_TOKEN_SALT);
}

QString requestToken(const QByteArray &b, const QByteArray &at, const QByteArray &t)
{
    const QByteArray joined = b + at + t + requestTokenSalt().toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Md5).toHex())
           + QStringLiteral("@V2");
}

} // namespace CapdeckFake
