#include "mainwindow/mylineedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

MyLineEdit::MyLineEdit(QWidget *parent) : QLineEdit(parent) {}

void MyLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Return is not passed on: the focus change below emits the one signal,
    // so a Return followed by the focus leaving never reports twice.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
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
