#include "services/korsign.h"

#include "services/jsonhelper.h"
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
} // namespace

QString serviceNonce()
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{16}$"));
    const QString fromEnvironment = qEnvironmentVariable("CAPDECK_SERVICE_NONCE");
    if (!fromEnvironment.isEmpty()) {
        if (shape.match(fromEnvironment).hasMatch())
            return fromEnvironment;
        // Never the value itself: it is shared with the service.
        qWarning() << "KOR::serviceNonce skip: CAPDECK_SERVICE_NONCE is not 16 letters and digits";
    }
    return QString::fromLatin1(CAPDECK_SERVICE_NONCE_VALUE);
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
