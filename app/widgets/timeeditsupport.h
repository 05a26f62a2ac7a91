#pragma once
// What the time editor and the date-time editor share: their step buttons,
// the key filter over fixed-position digits, and the reading of one typed
// field. Internal to the two editors.

#include <QList>
#include <QMargins>
#include <QString>
#include <QVariant>

#include <functional>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QRegularExpression;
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

// The editors' event filter: Return or Enter clears the focus and is
// consumed (true); a focus-out first parses the text and then announces the
// end of editing, so receivers of the announcement read the edited value.
bool filterEvent(QLineEdit *editor, QEvent *event, const std::function<void()> &parse,
                 const std::function<void()> &announce);

// One selectable field: chosen while the cursor is at most at `last`.
struct Field {
    int last;
    int start;
    int length;
    QVariant step;
};

// After a left click on a complete text: one character or none selected
// selects the field under the cursor and sets its step; two are left alone;
// more (a drag over several fields) select everything and keep the step.
void selectField(QLineEdit *editor, const QMouseEvent *event, const QRegularExpression &complete,
                 const QList<Field> &fields, QVariant *step);

// Right-to-left editors start with the cursor moved one place: a press and a
// release of Right passed to the editor's key handler.
void replayRightKey(const std::function<void(QKeyEvent *)> &keyHandler);

} // namespace TimeEditSupport
