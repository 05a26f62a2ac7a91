#include "widgets/kordialog.h"

#include <QApplication>
#include <QWindow>

namespace {
void adoptOwner(QWidget *dialog, QWidget *owner)
{
    if (!dialog->isWindow() || !owner || owner == dialog || !owner->isVisible() || owner->isMinimized())
        return;
    // A dialog with a parent got its parent's window as transient parent when
    // its native window was made; one without gets the window it is opened
    // from this time.
    dialog->winId();
    owner->winId();
    QWindow *window = dialog->windowHandle();
    QWindow *ownerHandle = owner->windowHandle();
    if (window && ownerHandle && window->transientParent() != ownerHandle)
        window->setTransientParent(ownerHandle);
}
} // namespace

KORDialog::KORDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

QWidget *KORDialog::ownerWindow() const
{
    if (QWidget *parent = parentWidget())
        return parent->window();
    QWidget *active = QApplication::activeWindow();
    return active == this ? nullptr : active;
}

void KORDialog::setVisible(bool visible)
{
    if (visible && isWindow())
        adoptOwner(this, ownerWindow());
    QDialog::setVisible(visible);
    if (visible && isWindow())
        raise();
}

void KORDialog::showAbove(QWidget *dialog, QWidget *owner)
{
    adoptOwner(dialog, owner ? owner->window() : nullptr);
    dialog->show();
    dialog->raise();
}
