#pragma once
// Log forms of texts that come from outside the process (launch URLs, texts
// received on local sockets). Launch URLs of the application's own scheme
// carry login tokens and similar secrets in their query; no log line may show
// them, so the values of such items are replaced by "***".

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class LogRedaction
{
public:
    // Whether a query key names a secret (token, password, secret, cookie,
    // key, sign, auth, session, ticket, in any letter case and as part of a
    // longer name).
    static bool isSecretKey(const QString &key);
    // The URL's text with the values of secret query items and any password
    // of the user part replaced.
    static QString url(const QUrl &url);
    // Query pairs as "key=value" texts, secret values replaced.
    static QString items(const QList<QPair<QString, QString>> &items);
    // Any text: a "url:" message gets its URL redacted; elsewhere
    // key=value and "key": "value" forms of secret keys are redacted.
    static QString text(const QString &text);
    // The same text cut to its first `prefix` characters, with the length of
    // the whole: texts from outside may be of any size.
    static QString shortText(const QString &text, int prefix = LoggedPrefix);
    static constexpr int LoggedPrefix = 80;

    // Overwrites, in place, every secret a launch URL argument carries (the
    // values of secret query and fragment items, a password of the user part)
    // with '*', byte for byte. The process's command line, which every local
    // user can read in /proc/<pid>/cmdline, keeps the URL's shape and loses
    // its secrets. Arguments of other kinds are left as they are.
    static void hideInArgument(char *argument);

    // A streaming server address as "scheme://host:port" (the port only
    // when it is given): users paste stream keys into the path and the
    // query, so nothing of those is shown. "" for an empty address, and
    // "(no host)" for one without a host.
    static QString streamServer(const QString &address);
};
