#pragma once
// What the line and rectangle marks share: their graphics base (a standard
// QGraphicsLineItem or QGraphicsRectItem) paints them with a copy of the
// paint pen, handed over at every colour or width change, and covers the
// pen's stroke with its own bounding rectangle.

#include "tools/idrawingboarditem.h"

#include <QGraphicsItem>
#include <QPen>

template <class GraphicsBase>
class DrawingBoardShapeItem : public IDrawingBoardItem, public GraphicsBase
{
public:
    explicit DrawingBoardShapeItem(QGraphicsItem *parent)
        : GraphicsBase(parent)
    {
    }

    QRectF itemBoundingRect() const override { return GraphicsBase::boundingRect(); }
    QPointF itemPos() const override { return GraphicsBase::pos(); }
    void itemUpdate() override { GraphicsBase::update(); }

    void setPenColor(const QColor &color) override
    {
        IDrawingBoardItem::setPenColor(color);
        GraphicsBase::setPen(getPen());
    }

    void setPenWidth(int width) override
    {
        IDrawingBoardItem::setPenWidth(width);
        GraphicsBase::setPen(getPen());
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        GraphicsBase::paint(painter, option, widget);
        paintSelectRect(painter);
    }

protected:
    // Red, width 2, then the cap and join stored only as the paint pen: the
    // base takes them at the canvas' first colour or width change, right
    // after creation.
    void setDefaults(Qt::PenJoinStyle join)
    {
        setPenColor(QColor(255, 0, 0));
        setPenWidth(2);
        QPen pen = getPen();
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(join);
        setPaintPen(pen);
    }
};
