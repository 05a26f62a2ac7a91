#include "tools/drawingboardarrowitem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The head's strokes leave the tip 30 degrees either side of the shaft.
const double HeadSpread = M_PI / 3;
} // namespace

DrawingBoardArrowItem::DrawingBoardArrowItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setPenColor(QColor(255, 0, 0));
    setPenWidth(2);
    QPen pen = getPen();
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    setPaintPen(pen);
}

QRectF DrawingBoardArrowItem::itemBoundingRect() const
{
    return boundingRect();
}

QPointF DrawingBoardArrowItem::itemPos() const
{
    return pos();
}

void DrawingBoardArrowItem::itemUpdate()
{
    update();
}

void DrawingBoardArrowItem::setPenWidth(int width)
{
    prepareGeometryChange();
    IDrawingBoardItem::setPenWidth(width);
}

QRectF DrawingBoardArrowItem::boundingRect() const
{
    const double w = penWidth();
    return QRectF(m_minX - w, m_minY - w, (m_maxX - m_minX) + 2 * w, (m_maxY - m_minY) + 2 * w);
}

void DrawingBoardArrowItem::setStart(const QPointF &p)
{
    prepareGeometryChange();
    m_start = m_end = p;
    m_minX = m_maxX = p.x();
    m_minY = m_maxY = p.y();
    update();
}

void DrawingBoardArrowItem::include(const QPointF &p)
{
    m_minX = std::min(m_minX, p.x());
    m_maxX = std::max(m_maxX, p.x());
    m_minY = std::min(m_minY, p.y());
    m_maxY = std::max(m_maxY, p.y());
}

void DrawingBoardArrowItem::setEnd(const QPointF &p)
{
    prepareGeometryChange();
    m_end = p;
    m_minX = m_maxX = m_start.x();
    m_minY = m_maxY = m_start.y();
    include(p);

    const double w = penWidth();
    m_shaft = QLineF(m_start, p);
    const double length = m_shaft.length();
    if (length < 1)
        return;

    const double h = std::max(2.0, 6 * w);
    double a = std::acos((p.x() - m_start.x()) / length);
    if (p.y() - m_start.y() >= 0)
        a = 2 * M_PI - a;
    const QPointF end1 = p + h * QPointF(std::sin(a - HeadSpread), std::cos(a - HeadSpread));
    const QPointF end2 = p + h * QPointF(std::sin(a - M_PI + HeadSpread), std::cos(a - M_PI + HeadSpread));

    const double shaftLength = std::max(1.0, length - w);
    m_shaft.setLength(shaftLength);
    m_shaftShown = shaftLength > 0.5 * w;

    m_headPath = QPainterPath();
    m_headPath.moveTo(end1);
    m_headPath.lineTo(p);
    m_headPath.lineTo(end2);

    include(end1);
    include(end2);
    update();
}

void DrawingBoardArrowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(getPen());
    if (m_shaft.length() < 1)
        return;
    if (m_shaftShown)
        painter->drawLine(m_shaft);
    painter->drawPath(m_headPath);
    paintSelectRect(painter);
}
