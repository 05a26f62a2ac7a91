#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the maker's services share with the program, as the fakes know it:
// the same build settings the program is built with, read independently of
// the program's code so that tests compare two computations.
namespace CapdeckFake {

// The build's CAPDECK_SERVICE_NONCE, or the environment variable of that
// name when it holds 16 letters and digits (as the program reads it).
QString serviceNonce();
// The build's CAPDECK_SIGNUP_SERVICE_KEY (the sign-up SMS gateway's key), or
// the environment variable of that name when it holds 32 letters and digits.
QString signupServiceKey();
// The plain verification table the bundle ships scrambled.
QJsonObject verificationTable();
// Every "key + value" entry getVerifyRandomKey can draw from the table.
QStringList verificationEntries();
// Whether `key` is exactly `count` entries of verificationEntries() one after
// another, as getVerifyRandomKey draws them.
bool isDrawnKey(const QString &key, int count = 4);
// MD5 of "bid=..&hash=..&nonce=..&time=..", as the speech service checks "nonceHash".
QString nonceHash(const QString &bid, const QString &hash, const QString &time);
// The build's CAPDECK_REQUEST_TOKEN_SALT, or the environment variable of that
// name when it holds 8 letters and digits.
QString requestTokenSalt();
// The request token ("atoken") the account service expects of a profile change
// from a client holding the cookies "b", "at" and "t" with these values:
// MD5 (lower-case hex) of the values and the salt, followed by "@V2".
QString requestToken(const QByteArray &b, const QByteArray &at, const QByteArray &t);

} // namespace CapdeckFake
