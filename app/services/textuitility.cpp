#include "services/textuitility.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {
bool isUtf8Name(const QString &codecName)
{
    return codecName.toLower() == QLatin1String("utf-8");
}
} // namespace

QByteArray TextUitility::toQByteArray(QString text, QString codecName)
{
    return isUtf8Name(codecName) ? text.toUtf8() : text.toLocal8Bit();
}

QByteArray TextUitility::toQByteArray(QString text)
{
    return toQByteArray(std::move(text), QStringLiteral("UTF-8"));
}

QString TextUitility::toString(QByteArray bytes, QString codecName)
{
    return isUtf8Name(codecName) ? QString::fromUtf8(bytes) : QString::fromLocal8Bit(bytes);
}

QString TextUitility::toString(QByteArray bytes)
{
    return toString(std::move(bytes), QStringLiteral("UTF-8"));
}

QString TextUitility::toMd5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool TextUitility::isNullOrEmpty(const QString &text)
{
    return text.isEmpty(); // a null QString is empty too
}

QStringList TextUitility::toLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    return text.split(lineBreak, Qt::SkipEmptyParts);
}

QString TextUitility::strip(const QString &text, const QString &affix)
{
    QString result = text;
    if (affix.isEmpty())
        return result;
    while (!result.isEmpty() && result.startsWith(affix))
        result.remove(0, affix.size());
    while (!result.isEmpty() && result.endsWith(affix))
        result.chop(affix.size());
    return result;
}

QString TextUitility::toBase64(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(text.toLocal8Bit().toBase64());
}
