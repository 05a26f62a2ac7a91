#include "main/logredaction.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

#include <cstring>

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

QString LogRedaction::shortText(const QString &text, int prefix)
{
    const QString shown = LogRedaction::text(text);
    if (shown.size() <= prefix)
        return shown;
    return shown.left(prefix) + QStringLiteral("... (%1 characters)").arg(text.size());
}

namespace {

void blank(char *from, char *to)
{
    for (char *c = from; c < to; ++c)
        *c = '*';
}

// "key=value" items between `from` and `to`, separated by '&' or ';'.
void hideSecretItems(char *from, char *to)
{
    char *item = from;
    while (item < to) {
        char *end = item;
        while (end < to && *end != '&' && *end != ';')
            ++end;
        char *eq = item;
        while (eq < end && *eq != '=')
            ++eq;
        if (eq < end) {
            const QByteArray key = QByteArray(item, int(eq - item)).replace('+', ' ');
            if (LogRedaction::isSecretKey(QUrl::fromPercentEncoding(key)))
                blank(eq + 1, end);
        }
        item = end + 1;
    }
}

} // namespace

void LogRedaction::hideInArgument(char *argument)
{
    if (!argument)
        return;
    char *const end = argument + qstrlen(argument);
    char *scheme = std::strstr(argument, "://");
    if (!scheme || scheme == argument)
        return;
    char *const authority = scheme + 3;
    char *query = std::strchr(authority, '?');
    char *fragment = std::strchr(authority, '#');
    if (query && fragment && fragment < query)
        query = nullptr; // a '?' inside the fragment
    char *authorityEnd = authority;
    while (authorityEnd < end && *authorityEnd != '/' && *authorityEnd != '?' && *authorityEnd != '#')
        ++authorityEnd;
    // user:password@host
    char *at = nullptr;
    for (char *c = authority; c < authorityEnd; ++c)
        if (*c == '@')
            at = c;
    if (at) {
        char *colon = authority;
        while (colon < at && *colon != ':')
            ++colon;
        if (colon < at)
            blank(colon + 1, at);
    }
    if (query)
        hideSecretItems(query + 1, fragment && fragment > query ? fragment : end);
    if (fragment) {
        // A fragment of items, or one that names a secret as a whole (as
        // LogRedaction::url hides it).
        const QString whole = QString::fromLocal8Bit(fragment + 1);
        if (!std::strchr(fragment + 1, '=') && isSecretKey(whole))
            blank(fragment + 1, end);
        else
            hideSecretItems(fragment + 1, end);
    }
}
