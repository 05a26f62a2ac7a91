#pragma once
// What the time editor and the date-time editor share: their step buttons,
// the key filter over fixed-position digits, and the reading of one typed
// field. Internal to the two editors.

#include <QList>
#include <QMargins>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace TimeEditSupport {

// Puts the up and down buttons into a grid layout on the editor, inside its
// right edge, and applies the editor's and the buttons' styles.
void buildStepButtons(QLineEdit *editor, const QMargins &layoutMargins, QPushButton *up, QPushButton *down);

// Whether the key may reach the line edit: digits, arrows, anything with
// Shift or Control, and Backspace and Delete unless they would eat a
// separator (which keeps every field at its fixed position).
bool keyPasses(const QLineEdit *editor, const QKeyEvent *event, const QList<QString> &separators);

// A field of digits only (an empty one included) as a number: 0 when empty or
// too large; `fallback` for any other text.
int readField(const QString &part, int fallback);

// Part `index` of a split text, an empty part when missing.
QString partAt(const QStringList &parts, int index);

} // namespace TimeEditSupport
