#include "widgets/mouserectdrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace MouseRectDrag {

void press(QWidget *window, QMouseEvent *event, const QRectF &mouseRect, bool &pressed, QPoint &dragOffset)
{
    if (mouseRect.width() != 0 || mouseRect.height() != 0) {
        // Strictly inside: a press on the rectangle's own edge travels on.
        const QPoint p = event->position().toPoint();
        const bool inside = mouseRect.x() < p.x() && p.x() < mouseRect.x() + mouseRect.width()
                            && mouseRect.y() < p.y() && p.y() < mouseRect.y() + mouseRect.height();
        if (!inside) {
            event->ignore();
            return;
        }
    }
    if (event->button() == Qt::LeftButton)
        pressed = true;
    dragOffset = event->globalPosition().toPoint() - window->mapToGlobal(QPoint(0, 0));
}

bool move(QMouseEvent *event, bool pressed, const QPoint &dragOffset, QPoint *topLeft)
{
    if (!pressed) {
        event->ignore();
        return false;
    }
    if (dragOffset.isNull())
        return false;
    *topLeft = event->globalPosition().toPoint() - dragOffset;
    return true;
}

void release(bool &pressed, QPoint &dragOffset)
{
    dragOffset = QPoint();
    pressed = false;
}

} // namespace MouseRectDrag
