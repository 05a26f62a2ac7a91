#pragma once

#include <QPoint>
#include <QRectF>

class QMouseEvent;
class QWidget;

// The drag of the movable dialog and window bases, shared by both: a left
// press strictly inside the drag rectangle (0 x 0 meaning the whole window)
// starts it, moves follow it, the release ends it. The state stays in the
// window's own members, which derived classes read and switch.
namespace MouseRectDrag {

// A press outside the rectangle is ignored, so that it travels on to the parent.
void press(QWidget *window, QMouseEvent *event, const QRectF &mouseRect, bool &pressed, QPoint &dragOffset);
// The window's new top-left corner, or false when the move is not part of a
// drag (a move without a drag is ignored, as a press outside the rectangle).
bool move(QMouseEvent *event, bool pressed, const QPoint &dragOffset, QPoint *topLeft);
void release(bool &pressed, QPoint &dragOffset);

} // namespace MouseRectDrag
