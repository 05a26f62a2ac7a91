#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QString>

// The application's cookie jar. It keeps QNetworkCookieJar's own storage and
// matching rules and only opens them up: the whole content can be read and
// replaced (the sign-in code restores a saved sign-in, the web dialogs copy it
// into the browser), and it can be written out as text.
//
// The text forms hold cookie values: they are for handing cookies on, never
// for a log line.
class NetworkCookie : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit NetworkCookie(QObject *parent = nullptr);
    ~NetworkCookie() override;

    QList<QNetworkCookie> getCookies() const;
    void setCookies(const QList<QNetworkCookie> &cookies);

    // Deletes the cookies the jar would send to `address`; all of them when
    // `address` is empty.
    void clearCookies(QString address);

    // "domain : name=value;" one cookie a line, no final line break.
    QString getCookieText(QString address) const;
    // [{"key":"<raw Set-Cookie form>"},...]; nothing is escaped, as the
    // pages that read it expect.
    QString getCookieFormText(QString address, QString key) const;

private:
    QList<QNetworkCookie> _select(const QString &address) const;
};
