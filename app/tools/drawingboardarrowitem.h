#pragma once
// A straight arrow (tool 9): a shaft from where the drag began to a
// two-stroke head at the tip. The shaft stops short of the tip by the pen
// width so that its square end does not poke through the head. The item
// stays at position (0, 0) until moved; its points are scene coordinates.

#include "tools/idrawingboarditem.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>

class DrawingBoardArrowItem : public IDrawingBoardItem, public QGraphicsItem
{
    Q_OBJECT

public:
    explicit DrawingBoardArrowItem(QGraphicsItem *parent = nullptr);

    QRectF itemBoundingRect() const override;
    QPointF itemPos() const override;
    void itemUpdate() override;
    void setPenWidth(int width) override;

    // The extent widened by the pen width.
    QRectF boundingRect() const override;
    // The anchor: start and tip both become p.
    virtual void setStart(const QPointF &p);
    // Moves the tip and rebuilds shaft and head; a tip less than 1 pixel
    // from the start builds nothing.
    virtual void setEnd(const QPointF &p);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QPointF startPoint() const { return m_start; }
    QPointF endPoint() const { return m_end; }
    QLineF shaft() const { return m_shaft; }
    bool shaftShown() const { return m_shaftShown; }
    const QPainterPath &headPath() const { return m_headPath; }
    // Nothing is drawn: the tip never left the start.
    bool isEmpty() const { return m_shaft.length() < 1; }

private:
    void include(const QPointF &p);

    QPointF m_start;
    QPointF m_end;
    double m_minX = 0;
    double m_maxX = 0;
    double m_minY = 0;
    double m_maxY = 0;
    QPainterPath m_headPath;
    bool m_shaftShown = false;
    QLineF m_shaft;
};
