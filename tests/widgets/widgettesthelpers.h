#pragma once
// Synthetic mouse input for the frame tests. Events go straight to the widget
// (never through the X pointer), so tests on the shared display never move a
// pointer that another test is using.

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace WidgetTest {

inline void mouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(w, &event);
}

inline void hover(QWidget *w, const QPoint &local)
{
    QHoverEvent event(QEvent::HoverMove, QPointF(local), QPointF(w->mapToGlobal(local)), QPointF(local));
    QApplication::sendEvent(w, &event);
    mouse(w, QEvent::MouseMove, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton);
}

inline void press(QWidget *w, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, w->mapToGlobal(local), button, button);
}

// A move with the button held, to a global position.
inline void dragTo(QWidget *w, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, global, Qt::NoButton, buttons);
}

inline void release(QWidget *w, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

} // namespace WidgetTest
