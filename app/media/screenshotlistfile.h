#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// Reader and writer of the screenshot list file "screenshot.json": a JSON
// object {"data": [records, newest first], "index": screenshot number}. The
// host application of the embedded mode keeps its own form of the file (a bare
// array of records, or the object without "index"), so reading has two modes.
//
// Stateless; may be called from any thread.
class ScreenshotListFile
{
public:
    ScreenshotListFile() = delete;

    // The file's text: indented by 4 spaces, members of every object in
    // ascending name order, invalid values as null, a line feed at the end.
    static QByteArray toJson(const QList<QVariantMap> &items, int number);

    // Writes atomically (temporary file, then rename): on any failure the
    // previous file stays as it was and the result is false.
    static bool write(const QString &path, const QList<QVariantMap> &items, int number);

    // The records of the file in file order. *number receives the stored
    // screenshot number; in embedded mode it is left as it was when the file
    // gives no record. A missing or unreadable file gives no records, and so
    // does a link or anything but a regular file of this user. Records
    // without any member are dropped: they name no file and no id, so they
    // could never be shown or removed.
    static QList<QVariantMap> read(const QString &path, bool embedded, int *number);
    static QList<QVariantMap> parse(const QString &text, bool embedded, int *number);
    // The same from the file's bytes, parsed once. *error receives the
    // parser's message when the bytes are not blank and no JSON at all
    // (then they are read as text, as above), and is emptied otherwise.
    static QList<QVariantMap> parse(const QByteArray &bytes, bool embedded, int *number, QString *error);
};
