#pragma once
// Readers of the two small XML files shipped beside the application: the
// local update file "update.xml" (installed version) and the scrambled
// channel file "resources/version.xml". None keeps state between calls; all
// report failures only as their default values.

#include <QString>

class QXmlStreamReader;

namespace KOR {

// The text of the first element named `name` (case-sensitive, any depth) that
// the reader reaches from where it stands; `defaultValue` when the document
// ends or breaks off first.
QString readFirstNodeText(QXmlStreamReader *reader, const QString &name, const QString &defaultValue);

// The "version" of the update file at `path`: "9.9.9" when there is no such
// file or it cannot be opened, the empty text when it has no version.
QString readVersion(const QString &path);

// The "channel" attribute of the first "root" element of the scrambled
// channel file at `path`; "official" when the file is missing, unreadable,
// not in the scrambled form or without that attribute.
QString readChannel(const QString &path);

// The "version" of an XML document given as text; "1.0.0" for an empty text.
QString readVersionByText(const QString &text);

// The "url" of an XML document given as text; empty when there is none.
QString readUpdateUrl(const QString &text);

// Fills each output that is not null with the "version", "changelog" and
// "important" of the document; each is looked for from the document's start,
// and a missing element empties its output. An empty text changes nothing.
void readVersionAndChangeLog(const QString &text, QString *version, QString *changeLog, QString *important);

} // namespace KOR
