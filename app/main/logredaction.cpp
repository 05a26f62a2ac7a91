#include "main/logredaction.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace {

const QString Hidden = QStringLiteral("***");

const QString &secretPattern()
{
    static const QString pattern = QStringLiteral("token|passw|pwd|secret|cookie|key|sign|auth|session|ticket");
    return pattern;
}

} // namespace

bool LogRedaction::isSecretKey(const QString &key)
{
    static const QRegularExpression secret(secretPattern(), QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch();
}

QString LogRedaction::url(const QUrl &url)
{
    QUrl shown = url;
    if (!shown.password().isEmpty())
        shown.setPassword(Hidden);
    if (shown.hasQuery()) {
        QUrlQuery query(shown);
        QList<QPair<QString, QString>> pairs = query.queryItems(QUrl::FullyEncoded);
        for (auto &pair : pairs) {
            if (isSecretKey(QUrl::fromPercentEncoding(pair.first.toUtf8())))
                pair.second = Hidden;
        }
        query.setQueryItems(pairs);
        shown.setQuery(query);
    }
    // A fragment can carry tokens too (implicit-grant style answers).
    if (shown.hasFragment() && isSecretKey(shown.fragment()))
        shown.setFragment(Hidden);
    return shown.toString();
}

QString LogRedaction::streamServer(const QString &address)
{
    if (address.isEmpty())
        return QString();
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (url.host().isEmpty())
        return QStringLiteral("(no host)");
    const QString host = url.host().contains(QLatin1Char(':')) ? QLatin1Char('[') + url.host() + QLatin1Char(']')
                                                              : url.host();
    QString shown = url.scheme() + QLatin1String("://") + host;
    if (url.port() != -1)
        shown += QLatin1Char(':') + QString::number(url.port());
    return shown;
}

QString LogRedaction::items(const QList<QPair<QString, QString>> &items)
{
    QStringList parts;
    for (const auto &pair : items)
        parts << pair.first + QLatin1Char('=') + (isSecretKey(pair.first) ? Hidden : pair.second);
    return parts.join(QLatin1String(", "));
}

QString LogRedaction::text(const QString &text)
{
    if (text.startsWith(QLatin1String("url:"), Qt::CaseInsensitive))
        return text.left(4) + url(QUrl(text.mid(4), QUrl::TolerantMode));
    // key=value up to the next separator, and "key": "value" in JSON texts.
    static const QRegularExpression pairs(
        QStringLiteral("([A-Za-z0-9_.-]*(?:%1)[A-Za-z0-9_.-]*)(=)([^&\\s\"']*)").arg(secretPattern()),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression json(
        QStringLiteral("(\"[^\"]*(?:%1)[^\"]*\")(\\s*:\\s*)\"[^\"]*\"").arg(secretPattern()),
        QRegularExpression::CaseInsensitiveOption);
    QString shown = text;
    shown.replace(pairs, QStringLiteral("\\1\\2") + Hidden);
    shown.replace(json, QStringLiteral("\\1\\2\"") + Hidden + QLatin1Char('"'));
    return shown;
}
