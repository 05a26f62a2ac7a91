#include "mainwindow/mylineedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

MyLineEdit::MyLineEdit(QWidget *parent) : QLineEdit(parent) {}

void MyLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Return is not passed on: the focus change below emits the one signal,
    // so a Return followed by the focus leaving never reports twice. Keys
    // also reach the focus widget of a window that is not active (a modal
    // dialog just closed, no window manager gave the focus back): the edit
    // then has no focus to lose, and reports the end itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const bool focused = hasFocus();
        clearFocus();
        if (!focused)
            emit editingFinishedSignal();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MyLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
}

void MyLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The edit's own context menu takes the focus as a popup; editing goes on.
    if (event->reason() != Qt::PopupFocusReason)
        emit editingFinishedSignal();
}
