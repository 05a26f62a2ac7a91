#pragma once

#include <QString>
#include <QStringList>

// KOR helpers that build the digests some service requests carry, so that
// the service can tell the request comes from this application unaltered.
// The requests themselves belong to the account and subtitle code.
namespace KOR {

// Four entries of the verification table "resources/encryption_table.txt"
// (scrambled, relative to the working folder), each its key followed by its
// value, chosen independently at random. Empty when the table cannot be read
// or has no member.
QString getVerifyRandomKey();

// MD5 (lower-case hex) of the texts joined in order without a separator.
QString makeVeriftSignString(const QStringList &texts);

// MD5 of "bid=<bid>&hash=<hash>&nonce=<service nonce>&time=<time>".
QString buildNonceHash(QString bid, QString hash, QString time);

// The nonce the speech service shares with the application: the build
// setting CAPDECK_SERVICE_NONCE, unless the environment variable of the same
// name holds another 16 letters and digits (for a service with another one).
QString serviceNonce();

// The salt the account service shares with the application for the request
// token of profile changes: the build setting CAPDECK_REQUEST_TOKEN_SALT,
// unless the environment variable of the same name holds another 8 letters
// and digits.
QString requestTokenSalt();

} // namespace KOR
