#pragma once

#include <QString>

// Stateless file helpers: whole-file text in a named encoding, existence, and
// two MD5 digests. Failures give an empty result, never an exception.
class FileHelper
{
public:
    FileHelper() = delete;

    // An empty text when the file cannot be opened. An encoding name that the
    // text layer does not know falls back to UTF-8.
    static QString readFileText(const QString &path, QString encoding);
    // Creates or truncates the file; writes nothing when it cannot be opened.
    static void writeFileText(const QString &path, const QString &text, QString encoding);

    static bool exists(const QString &path);

    // The sampled digest that identifies a large audio file to the speech
    // service (its "hash" field); it must stay bit for bit as it is. Blocks the
    // calling thread.
    static QString getFileFullHash(QString path);
    // Plain MD5 of every byte of the file. Blocks the calling thread.
    static QString getFileRealHash(const QString &path, bool log);
};
