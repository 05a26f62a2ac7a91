#include "widgets/timeeditsupport.h"

#include "widgets/datetimeedit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

namespace TimeEditSupport {

namespace {
const char *const kEditorStyle =
    "QLineEdit {background: #FFFFFF;color: #333333;border: 1px solid #E2E2E2;padding:0px 0px 0px 10px;"
    "border-radius: 4px;}QLineEdit:disabled{ background: #FFFFFF; color: #999999; }";

QString buttonStyle(const QString &name)
{
    const QString icon = QStringLiteral("resources/vovizodi/icon/");
    return QStringLiteral("QPushButton{border-image: url(%1%2.png);background: transparent;border: none;outline: none;}"
                          "QPushButton:hover{border-image: url(%1%2_click.png);}"
                          "QPushButton:pressed{border-image: url(%1%2_click.png);}")
        .arg(icon, name);
}

void setUpButton(QPushButton *button, const QString &icon)
{
    button->setFixedSize(19, 13);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(buttonStyle(icon));
}

bool isSeparator(const QList<QString> &separators, const QString &text)
{
    return separators.contains(text);
}
} // namespace

void buildStepButtons(QLineEdit *editor, const QMargins &layoutMargins, QPushButton *up, QPushButton *down)
{
    setUpButton(up, QStringLiteral("up"));
    setUpButton(down, QStringLiteral("down"));
    auto *layout = new QGridLayout(editor);
    layout->setContentsMargins(layoutMargins);
    layout->setSpacing(0);
    layout->addWidget(up, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(down, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    editor->setStyleSheet(QString::fromLatin1(kEditorStyle));
}

bool keyPasses(const QLineEdit *editor, const QKeyEvent *event, const QList<QString> &separators)
{
    const QString text = event->text();
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return true;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return true;

    const QString content = editor->text();
    const int cursor = editor->cursorPosition();
    if (event->key() == Qt::Key_Backspace) {
        // Only the colon is looked for in a selection, in both editors.
        return cursor > 0 && !isSeparator(separators, content.mid(cursor - 1, 1))
               && !editor->selectedText().contains(QLatin1Char(':'));
    }
    if (event->key() == Qt::Key_Delete)
        return cursor < content.size() && !isSeparator(separators, content.mid(cursor, 1));
    return false;
}

int readField(const QString &part, int fallback)
{
    if (!isDigitStr(part))
        return fallback;
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

QString partAt(const QStringList &parts, int index)
{
    return index < parts.size() ? parts.at(index) : QString();
}

bool filterEvent(QLineEdit *editor, QEvent *event, const std::function<void()> &parse,
                 const std::function<void()> &announce)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor->clearFocus();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        parse();
        announce();
    }
    return false;
}

void selectField(QLineEdit *editor, const QMouseEvent *event, const QRegularExpression &complete,
                 const QList<Field> &fields, QVariant *step)
{
    if (event->button() != Qt::LeftButton || !complete.match(editor->text()).hasMatch())
        return;
    const int p = editor->cursorPosition();
    const int n = editor->selectedText().size();
    if (n > 2) {
        editor->selectAll();
        return;
    }
    if (n == 2)
        return;
    for (const Field &field : fields) {
        if (p <= field.last) {
            editor->setSelection(field.start, field.length);
            *step = field.step;
            return;
        }
    }
}

void replayRightKey(const std::function<void(QKeyEvent *)> &keyHandler)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    keyHandler(&press);
    keyHandler(&release);
}

} // namespace TimeEditSupport
