#include "widgets/dialogmovehelper.h"

#include "services/korgeometry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

DialogMoveHelper::DialogMoveHelper(QWidget *target, unsigned char border)
    : QObject(target)
    , m_target(target)
    , m_border(border)
{
    if (!m_target)
        return;
    m_target->setAttribute(Qt::WA_Hover);
    m_target->setAttribute(Qt::WA_MouseTracking);
    m_target->installEventFilter(this);
}

bool DialogMoveHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_target || watched != m_target)
        return QObject::eventFilter(watched, event);
    if (!enabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        parentMousePressEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        parentMouseMoveEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        parentMouseReleaseEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Resize:
        parentResizeEvent();
        break;
    default:
        break;
    }
    return false;
}

void DialogMoveHelper::parentResizeEvent()
{
    const int w = m_target->width();
    const int h = m_target->height();
    const int e = m_border;
    m_inner = QRect(e, e, w - 2 * e, h - 2 * e);
    m_left = QRect(0, e, e, h - 2 * e);
    m_top = QRect(e, 0, w - 2 * e, e);
    m_right = QRect(w - e, e, e, h - 2 * e);
    m_bottom = QRect(e, h - e, w - 2 * e, e);
    m_topLeft = QRect(0, 0, e, e);
    m_topRight = QRect(w - e, 0, e, e);
    m_bottomLeft = QRect(0, h - e, e, e);
    m_bottomRight = QRect(w - e, h - e, e, e);
}

void DialogMoveHelper::parentMousePressEvent(QMouseEvent *event)
{
    if (m_target->isFullScreen())
        return;
    m_target->setProperty("press", true);
    const QPoint p = event->position().toPoint();

    int area = None;
    if (m_target->hasMouseTracking()) {
        const std::pair<const QRect *, int> bands[] = {
            {&m_left, Left},         {&m_right, Right},       {&m_top, Top},
            {&m_bottom, Bottom},     {&m_topLeft, TopLeft},   {&m_bottomRight, BottomRight},
            {&m_topRight, TopRight}, {&m_bottomLeft, BottomLeft},
        };
        for (const auto &band : bands) {
            if (band.first->contains(p)) {
                area = band.second;
                break;
            }
        }
    }
    if (area == None && m_inner.contains(p)) {
        area = Move;
        m_target->setProperty("pressPos", p);
        _setCursor(Qt::SizeAllCursor);
    }
    m_target->setProperty("area", area);
}

void DialogMoveHelper::parentMouseMoveEvent(QMouseEvent *event)
{
    if (m_target->isFullScreen())
        return;
    if (!m_target->property("press").toBool()) {
        if (!m_target->hasMouseTracking())
            return;
        const QPoint p = event->position().toPoint();
        if (m_left.contains(p) || m_right.contains(p))
            _setCursor(Qt::SizeHorCursor);
        else if (m_top.contains(p) || m_bottom.contains(p))
            _setCursor(Qt::SizeVerCursor);
        else if (m_topLeft.contains(p) || m_bottomRight.contains(p))
            _setCursor(Qt::SizeFDiagCursor);
        else if (m_topRight.contains(p) || m_bottomLeft.contains(p))
            _setCursor(Qt::SizeBDiagCursor);
        else
            _unsetCursor();
        return;
    }

    const QPoint global = event->globalPosition().toPoint();
    const int area = m_target->property("area").toInt();
    if (area == Move) {
        const QPoint pressPos = m_target->property("pressPos").toPoint();
        if (!pressPos.isNull())
            m_target->move(global - pressPos);
    } else if (area >= Left && area <= BottomRight) {
        _resizeTo(area, global);
    }
}

void DialogMoveHelper::parentMouseReleaseEvent(QMouseEvent *)
{
    if (m_target->isFullScreen())
        return;
    m_target->setProperty("press", false);
    _unsetCursor();
}

void DialogMoveHelper::_resizeTo(int area, const QPoint &P)
{
    const QRect g = m_target->geometry();
    int left = g.left(), top = g.top(), right = g.right(), bottom = g.bottom();
    // Which sides follow the mouse; the others stay where they are.
    bool movesLeft = false, movesTop = false;

    if (!_hasRatio()) {
        switch (area) {
        case Left: left = P.x(); movesLeft = true; break;
        case Top: top = P.y(); movesTop = true; break;
        case Right: right = P.x(); break;
        case Bottom: bottom = P.y(); break;
        case TopLeft: left = P.x(); top = P.y(); movesLeft = movesTop = true; break;
        case TopRight: right = P.x(); top = P.y(); movesTop = true; break;
        case BottomLeft: left = P.x(); bottom = P.y(); movesLeft = true; break;
        case BottomRight: right = P.x(); bottom = P.y(); break;
        default: return;
        }
    } else {
        // The corner opposite the grabbed part stays put, and both free
        // edges move, so even an edge grab keeps the proportions.
        QPoint anchor;
        switch (area) {
        case Left: case Top: case TopLeft: anchor = QPoint(g.right(), g.bottom()); break;
        case Right: case Bottom: case BottomRight: anchor = QPoint(g.left(), g.top()); break;
        case TopRight: anchor = QPoint(g.left(), g.bottom()); break;
        case BottomLeft: anchor = QPoint(g.right(), g.top()); break;
        default: return;
        }
        const QSize z = KOR::keepAspectRatioZoom(aspectRatio,
                                                 QSize(std::abs(P.x() - anchor.x()), std::abs(P.y() - anchor.y())));
        movesLeft = anchor.x() == g.right();
        movesTop = anchor.y() == g.bottom();
        if (movesLeft)
            left = g.right() - z.width();
        else
            right = g.left() + z.width();
        if (movesTop)
            top = g.bottom() - z.height();
        else
            bottom = g.top() + z.height();
    }

    const int minW = m_target->minimumWidth();
    const int minH = m_target->minimumHeight();
    if (right - left + 1 < minW) {
        if (movesLeft)
            left = right - minW;
        else
            right = left + minW;
    }
    if (bottom - top + 1 < minH) {
        if (movesTop)
            top = bottom - minH;
        else
            bottom = top + minH;
    }
    if (left > right || top > bottom)
        return;
    m_target->setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void DialogMoveHelper::_setCursor(Qt::CursorShape shape)
{
    m_target->setCursor(shape);
    m_cursorSet = true;
}

void DialogMoveHelper::_unsetCursor()
{
    if (!m_cursorSet)
        return;
    m_target->unsetCursor();
    m_cursorSet = false;
}
