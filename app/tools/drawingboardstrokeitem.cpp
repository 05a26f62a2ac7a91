#include "tools/drawingboardstrokeitem.h"

#include <QPainter>

#include <algorithm>

DrawingBoardStrokeItem::DrawingBoardStrokeItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

QRectF DrawingBoardStrokeItem::itemBoundingRect() const
{
    return boundingRect();
}

QPointF DrawingBoardStrokeItem::itemPos() const
{
    return pos();
}

void DrawingBoardStrokeItem::itemUpdate()
{
    update();
}

void DrawingBoardStrokeItem::setPenWidth(int width)
{
    prepareGeometryChange();
    IDrawingBoardItem::setPenWidth(width);
}

QRectF DrawingBoardStrokeItem::boundingRect() const
{
    const double m = 0.5 * penWidth() + 1;
    return QRectF(m_minX - m, m_minY - m, (m_maxX - m_minX) + 2 * m, (m_maxY - m_minY) + 2 * m);
}

void DrawingBoardStrokeItem::addPointF(const QPointF &p)
{
    // The box grows with the stroke: the scene must hear of it before.
    prepareGeometryChange();
    if (m_points.isEmpty()) {
        m_minX = m_maxX = p.x();
        m_minY = m_maxY = p.y();
    } else {
        m_minX = std::min(m_minX, p.x());
        m_maxX = std::max(m_maxX, p.x());
        m_minY = std::min(m_minY, p.y());
        m_maxY = std::max(m_maxY, p.y());
    }
    m_points.append(p);
    if (m_points.size() == 1)
        m_path.moveTo(p);
    else
        m_path.lineTo(p);
    update();
}

void DrawingBoardStrokeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_points.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(getPen());
    painter->drawPath(m_path);
    paintSelectRect(painter);
}

void DrawingBoardStrokeItem::setCapAndJoin(Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen pen = getPen();
    pen.setCapStyle(cap);
    pen.setJoinStyle(join);
    setPaintPen(pen);
}
