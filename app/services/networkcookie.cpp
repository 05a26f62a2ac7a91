#include "services/networkcookie.h"

#include <QUrl>

NetworkCookie::NetworkCookie(QObject *parent)
    : QNetworkCookieJar(parent)
{
}

NetworkCookie::~NetworkCookie() = default;

QList<QNetworkCookie> NetworkCookie::getCookies() const
{
    return allCookies();
}

void NetworkCookie::setCookies(const QList<QNetworkCookie> &cookies)
{
    setAllCookies(cookies);
}

QList<QNetworkCookie> NetworkCookie::_select(const QString &address) const
{
    if (address.isEmpty())
        return allCookies();
    return cookiesForUrl(QUrl(address, QUrl::TolerantMode));
}

void NetworkCookie::clearCookies(QString address)
{
    // Through deleteCookie one by one, so that a derived jar sees every removal.
    const QList<QNetworkCookie> doomed = _select(address);
    for (const QNetworkCookie &cookie : doomed)
        deleteCookie(cookie);
}

QString NetworkCookie::getCookieText(QString address) const
{
    QString text;
    for (const QNetworkCookie &cookie : _select(address)) {
        text += cookie.domain() + QStringLiteral(" : ") + QString::fromUtf8(cookie.name())
                + QLatin1Char('=') + QString::fromUtf8(cookie.value()) + QStringLiteral(";\n");
    }
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString NetworkCookie::getCookieFormText(QString address, QString key) const
{
    QString text;
    for (const QNetworkCookie &cookie : _select(address)) {
        text += QStringLiteral("{\"") + key + QStringLiteral("\":\"")
                + QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full)) + QStringLiteral("\"},");
    }
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return QLatin1Char('[') + text + QLatin1Char(']');
}
