#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// KOR helpers for what the user types and for the world outside the
// application: account-form checks, opening web pages, launch URLs of the
// application's own scheme, and the device identifier.
namespace KOR {

// E-mail address: the services' pattern (lower-case top-level part, local
// part starting with a letter or digit) and no white space anywhere.
bool checkEmail(const QString &text);
// Mainland mobile number: eleven digits, 1 and an allowed second and third digit.
bool checkPhone(const QString &text);
// 8 to 32 UTF-16 units with at least three of: digit, lower-case letter,
// upper-case letter, other character ("(" and ")" do not count as other).
bool checkPassword(const QString &text);
// Only "0".."9" (true for an empty text).
bool isDigit(const QString &text);

// Hands the URL to the desktop's opener. Only http and https addresses go;
// anything else (file:, a program's scheme, ...) is refused and logged.
bool openUrl(const QUrl &url);
bool openUrl(const char *text);
// Opens `url` with the channel, language and tracking fields the maker's
// pages expect, as "url?channel=<Base64 JSON>&lang=..&gclid=..". The device
// identifier and the statistics session go only to the maker's own hosts.
bool openUrlByChannel(const QString &url, QHash<QString, QString> extra = QHash<QString, QString>());
// Whether the URL points at one of the maker's hosts of the endpoint table
// (outside services such as the QQ and document links are not): scheme, host
// and port must all match.
bool isOwnServiceUrl(const QUrl &url);

// The first argument (the program path included) that is a URL of the
// application's own scheme (KORInfo::URL_PROTOCOL, any case); empty if none.
QUrl urlFromParams(int argc, char **argv);
// Host, path and query pairs of a launch URL; a "token" item is Base64 of a
// query string whose pairs take its place. False for an empty URL.
bool takeUrlInfo(QUrl url, QString &host, QString &path, QList<QPair<QString, QString>> *items);

// Hardware address of the first interface that is up, running and not the
// loopback ("AA:BB:CC:DD:EE:FF"); empty when there is none.
QString getMacAddress();

} // namespace KOR
