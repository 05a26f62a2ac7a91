#pragma once
// A free-hand pen stroke (tool 6): opaque, round caps and joins.

#include "tools/drawingboardstrokeitem.h"

class DrawingBoardDotItem : public DrawingBoardStrokeItem
{
    Q_OBJECT

public:
    explicit DrawingBoardDotItem(QGraphicsItem *parent = nullptr);
};
