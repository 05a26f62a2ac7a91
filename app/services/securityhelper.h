#pragma once

#include <QByteArray>
#include <QString>

// The program's own reversible byte scrambler and the reader and writer of its
// scrambled files (the settings file, the media lists, the channel file and
// the request-signing table).
//
// This is obfuscation, not encryption: one fixed key for every file and every
// installation, no integrity check. It only keeps data files from being read
// or edited as plain text. Never put passwords, tokens, cookies or stream keys
// into a scrambled file; those belong in the credential store.
//
// File format: a scrambled file has exactly the length n of its plain content
// P. With X[i] = P[i] XOR K[i mod m] (K the key, m its length), a file of more
// than 10 bytes holds X[10..n-1] followed by X[0..9]; a file of 10 bytes or
// fewer holds X unrotated. No header, padding or checksum.
//
// Stateless; every function may be called from any thread.
class SecurityHelper
{
public:
    SecurityHelper() = delete;

    // The key every scrambled file is written and read with: the build
    // setting CAPDECK_SCRAMBLER_KEY, unless the environment variable of the
    // same name holds another key of 16 printable ASCII characters (for
    // reading files scrambled by a build with another key).
    static QByteArray builtInKey();

    static QByteArray encrypt(const QByteArray &data, QByteArray key);
    static QByteArray decrypt(const QByteArray &data, QByteArray key);

    // Writes atomically (temporary file, then rename): on any failure the
    // previous file stays as it was and the result is false.
    static bool encryptFile(const QString &path, const QByteArray &data);
    // An empty array when the file cannot be opened.
    static QByteArray decryptFile(const QString &path);

    // In place: byte i ^= key[i mod key length]. An empty key changes nothing.
    static void xorkey(QByteArray &data, QByteArray key);
    // In place: the first n bytes move to the end. Unchanged when the data is
    // empty or shorter than n.
    static void moveLeft(QByteArray &data, unsigned int n);
    // In place: the last n bytes move to the front. Unchanged when the data is
    // empty or shorter than n.
    static void moveRight(QByteArray &data, unsigned int n);
    // In place: with k = n mod size, swaps byte i with byte size-1-i for
    // i < k. Unchanged for empty data.
    static void reverse(QByteArray &data, unsigned int n);
};
