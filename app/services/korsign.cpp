#include "services/korsign.h"

#include "services/jsonhelper.h"
#include "services/requesttokensalt.h"
#include "services/securityhelper.h"
#include "services/servicenonce.h"
#include "services/textuitility.h"

#include <QDebug>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace KOR {

namespace {
const QString kVerificationTable = QStringLiteral("resources/encryption_table.txt");
constexpr int kKeyEntries = 4;

// The build's value, unless the variable holds another `length` letters and
// digits. A malformed override is named in the log, never its value: the
// value is shared with the service.
QString builtOrOverride(const char *variable, const char *built, int length, const char *caller)
{
    const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(length));
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) {
        if (shape.match(fromEnvironment).hasMatch())
            return fromEnvironment;
        qWarning().noquote() << caller << "skip:" << variable << "is not" << length << "letters and digits";
    }
    return QString::fromLatin1(built);
}
} // namespace

QString serviceNonce()
{
    return builtOrOverride("CAPDECK_SERVICE_NONCE", CAPDECK_SERVICE_NONCE_VALUE, 16, "KOR::serviceNonce");
}

QString requestTokenSalt()
{
    return builtOrOverride("CAPDECK_REQUEST_TOKEN_SALT", CAPDECK_REQUEST_TOKEN_SALT_VALUE, 8,
                           "KOR::requestTokenSalt");
}

QString getVerifyRandomKey()
{
    const QByteArray plain = SecurityHelper::decryptFile(kVerificationTable);
    bool ok = false;
    const QJsonObject table = JsonHelper::toObject(QString::fromUtf8(plain), &ok);
    if (!ok || table.isEmpty())
        return QString();

    QStringList entries;
    const QStringList keys = table.keys(); // sorted by key
    entries.reserve(keys.size());
    for (const QString &key : keys)
        entries.append(key + table.value(key).toString());

    QString result;
    for (int i = 0; i < kKeyEntries; ++i)
        result += entries.at(QRandomGenerator::global()->bounded(int(entries.size())));
    return result;
}

QString makeVeriftSignString(const QStringList &texts)
{
    return TextUitility::toMd5(texts.join(QString()));
}

QString buildNonceHash(QString bid, QString hash, QString time)
{
    return TextUitility::toMd5(
        QStringLiteral("bid=%1&hash=%2&nonce=%3&time=%4").arg(bid, hash, serviceNonce(), time));
}

} // namespace KOR
