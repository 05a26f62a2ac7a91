#pragma once
// The main window's live box as the live tests read it: busy (no close
// button) or showing a result text.

#include "mainwindow/rovidovidiwindow.h"
#include "widgets/progressdlg.h"

#include <QLabel>
#include <QToolButton>

namespace LiveBox {
inline QWidget *part(RovidovidiWindow *window, const char *name)
{
    return window->liveDialog() ? window->liveDialog()->findChild<QWidget *>(name) : nullptr;
}
inline bool busy(RovidovidiWindow *window)
{
    return window->liveDialog() && window->liveDialog()->isVisible() && part(window, "closeBtn")->isHidden();
}
inline bool result(RovidovidiWindow *window, const QString &text)
{
    auto *message = qobject_cast<QLabel *>(part(window, "msg_label"));
    return window->liveDialog() && window->liveDialog()->isVisible() && !part(window, "closeBtn")->isHidden()
           && message && message->text() == text;
}
} // namespace LiveBox
