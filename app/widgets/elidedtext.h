#pragma once
#include <QString>

class QWidget;

// What the elided labels and buttons share.
namespace ElidedText {
// Elides `text` to `widget`'s width minus 11 pixels in its font and keeps the
// full text in `fullText`; the full text becomes the tool tip when it had to
// be cut (a tip from an earlier, longer text stays). An empty text empties
// `fullText` and leaves the tool tip. Returns the text to show.
QString elide(QWidget *widget, const QString &text, QString &fullText);
// Puts `copyText`, or else `fullText`, on the clipboard; false when both are empty.
bool copy(const QString &copyText, const QString &fullText);
} // namespace ElidedText
