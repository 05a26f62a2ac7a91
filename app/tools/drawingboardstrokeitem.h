#pragma once
// What the pen and the highlighter marks share: a free-hand stroke through
// the mouse positions in the order they arrived, the box of all points and
// the polyline through them. The two marks differ only in their pens.

#include "tools/idrawingboarditem.h"

#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class DrawingBoardStrokeItem : public IDrawingBoardItem, public QGraphicsItem
{
    Q_OBJECT

public:
    explicit DrawingBoardStrokeItem(QGraphicsItem *parent = nullptr);

    QRectF itemBoundingRect() const override;
    QPointF itemPos() const override;
    void itemUpdate() override;
    // The box depends on the width.
    void setPenWidth(int width) override;

    // The box of all points widened by half the pen width plus 1.
    QRectF boundingRect() const override;
    // A point of the stroke, in scene coordinates.
    virtual void addPointF(const QPointF &p);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const QList<QPointF> &points() const { return m_points; }
    // All points lie on one spot: the stroke covers no pixel.
    bool isEmpty() const { return m_points.isEmpty() || (m_minX == m_maxX && m_minY == m_maxY); }

protected:
    // The pen's cap and join, applied to a copy stored back as the paint pen.
    void setCapAndJoin(Qt::PenCapStyle cap, Qt::PenJoinStyle join);

private:
    QList<QPointF> m_points;
    double m_minX = 0;
    double m_maxX = 0;
    double m_minY = 0;
    double m_maxY = 0;
    QPainterPath m_path;
};
