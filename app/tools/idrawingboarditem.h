#pragma once
// The common side of every annotation mark: its pens, its selection flag and
// frame, and its hit tests. Each mark class derives first from this QObject
// and second from its QGraphicsItem base, so the canvas reaches the mark of a
// scene item by a dynamic cast. The QObject side has no parent: the scene
// owns the mark through its graphics side. GUI thread only.

#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QPainter;

class IDrawingBoardItem : public QObject
{
    Q_OBJECT

public:
    explicit IDrawingBoardItem(QObject *parent = nullptr);
    ~IDrawingBoardItem() override;

    // In item coordinates.
    virtual QRectF itemBoundingRect() const = 0;
    // In scene coordinates.
    virtual QPointF itemPos() const = 0;
    // Schedules a repaint of the whole mark.
    virtual void itemUpdate() = 0;
    virtual void setPenColor(const QColor &color);
    virtual void setPenWidth(int width);
    // The pen's width rounded to the nearest integer, halves away from zero.
    virtual int penWidth() const;
    virtual QPen getPen() const;
    virtual QPen getSelectPen() const;
    virtual void setPaintPen(const QPen &pen);
    virtual void setSelectedPen(const QPen &pen);
    // Repaints only when the flag changes.
    virtual void setItemSelected(bool selected);
    // The mark's box (bounding rectangle moved by its position) holds the
    // scene point, edges included. There is no further tolerance.
    virtual bool itemCanSelected(const QPointF &point);
    // The box and rect share an area of non-zero size.
    virtual bool itemCanSelected(const QRectF &rect);
    // The dashed frame just inside the bounding rectangle, while selected.
    virtual void paintSelectRect(QPainter *painter);
    virtual bool itemIsSelected();

private:
    bool m_selected = false;
    QPen m_paintPen;
    QPen m_selectPen;
};
