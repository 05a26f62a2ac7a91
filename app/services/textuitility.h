#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Stateless text helpers shared by the whole application: text <-> bytes,
// digests, Base64, line splitting and affix stripping.
//
// Only two encodings exist here: a codec name that lower-cases to "utf-8"
// means UTF-8, every other name (also an empty one) the local 8-bit
// encoding, which is UTF-8 on Linux as well.
class TextUitility
{
public:
    TextUitility() = delete;

    static QByteArray toQByteArray(QString text, QString codecName);
    static QByteArray toQByteArray(QString text);
    static QString toString(QByteArray bytes, QString codecName);
    static QString toString(QByteArray bytes);

    // MD5 of the UTF-8 bytes, 32 lower-case hexadecimal characters.
    static QString toMd5(const QString &text);

    static bool isNullOrEmpty(const QString &text);

    // Split at every CR and every LF; empty pieces are dropped.
    static QStringList toLines(const QString &text);

    // Removes every leading, then every trailing, whole repetition of affix.
    static QString strip(const QString &text, const QString &affix);

    // Standard padded Base64 of the local 8-bit bytes; a null text for an
    // empty input.
    static QString toBase64(const QString &text);
};
