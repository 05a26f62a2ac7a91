#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QWidget;

// An event filter that lets the user move any frameless widget with the mouse
// and resize it from its edges and corners, with resize cursors, optionally
// keeping an aspect ratio. It never consumes an event, so the widget's own
// handlers still run. The widget is its Qt parent and therefore owns it.
//
// The drag state lives in dynamic properties of the widget: "press" (bool),
// "area" (0 nothing, 1 move, 2 left, 3 top, 4 right, 5 bottom, 6 top-left,
// 7 top-right, 8 bottom-left, 9 bottom-right) and "pressPos" (QPoint).
class DialogMoveHelper : public QObject
{
public:
    DialogMoveHelper(QWidget *target, unsigned char border);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Proportions kept while resizing; a negative value in either means free
    // resizing.
    QSize aspectRatio = QSize(-1, -1);
    bool enabled = true;

private:
    enum Area { None = 0, Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    void parentMousePressEvent(QMouseEvent *event);
    void parentMouseMoveEvent(QMouseEvent *event);
    void parentMouseReleaseEvent(QMouseEvent *event);
    void parentResizeEvent();

    void _setCursor(Qt::CursorShape shape);
    void _unsetCursor();
    bool _hasRatio() const { return aspectRatio.width() >= 0 && aspectRatio.height() >= 0; }
    void _resizeTo(int area, const QPoint &globalPos);

    QWidget *m_target = nullptr;
    unsigned char m_border = 0;
    bool m_cursorSet = false;
    QRect m_inner, m_left, m_top, m_right, m_bottom;
    QRect m_topLeft, m_topRight, m_bottomLeft, m_bottomRight;
};
