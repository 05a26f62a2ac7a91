#include "tools/idrawingboarditem.h"

#include <QPainter>

#include <cmath>

IDrawingBoardItem::IDrawingBoardItem(QObject *parent)
    : QObject(parent)
    , m_paintPen(QBrush(QColor(255, 0, 0)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_selectPen(QBrush(QColor(255, 0, 0)), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin)
{
}

IDrawingBoardItem::~IDrawingBoardItem() = default;

void IDrawingBoardItem::setPenColor(const QColor &color)
{
    m_paintPen.setColor(color);
}

void IDrawingBoardItem::setPenWidth(int width)
{
    m_paintPen.setWidth(width);
}

int IDrawingBoardItem::penWidth() const
{
    return int(std::lround(m_paintPen.widthF()));
}

QPen IDrawingBoardItem::getPen() const
{
    return m_paintPen;
}

QPen IDrawingBoardItem::getSelectPen() const
{
    return m_selectPen;
}

void IDrawingBoardItem::setPaintPen(const QPen &pen)
{
    m_paintPen = pen;
}

void IDrawingBoardItem::setSelectedPen(const QPen &pen)
{
    m_selectPen = pen;
}

void IDrawingBoardItem::setItemSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    itemUpdate();
}

bool IDrawingBoardItem::itemCanSelected(const QPointF &point)
{
    return itemBoundingRect().translated(itemPos()).contains(point);
}

bool IDrawingBoardItem::itemCanSelected(const QRectF &rect)
{
    return itemBoundingRect().translated(itemPos()).intersects(rect);
}

void IDrawingBoardItem::paintSelectRect(QPainter *painter)
{
    if (!m_selected)
        return;
    const QRectF box = itemBoundingRect();
    const QRectF frame(box.left() + 1, box.top() + 1, box.width() - 2, box.height() - 2);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    painter->setPen(m_selectPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}

bool IDrawingBoardItem::itemIsSelected()
{
    return m_selected;
}
