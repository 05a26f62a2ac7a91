#pragma once
// An unfilled rectangle outline (tool 10), shaped through setRect; its
// corners are mitred.

#include "tools/drawingboardshapeitem.h"

#include <QGraphicsRectItem>

class DrawingBoardRectItem : public DrawingBoardShapeItem<QGraphicsRectItem>
{
    Q_OBJECT

public:
    explicit DrawingBoardRectItem(QGraphicsItem *parent = nullptr);
};
