#pragma once
// A straight line (tool 5), shaped through setLine.

#include "tools/drawingboardshapeitem.h"

#include <QGraphicsLineItem>

class DrawingBoardLineItem : public DrawingBoardShapeItem<QGraphicsLineItem>
{
    Q_OBJECT

public:
    explicit DrawingBoardLineItem(QGraphicsItem *parent = nullptr);
};
