#include "tools/drawingboardlineitem.h"

DrawingBoardLineItem::DrawingBoardLineItem(QGraphicsItem *parent)
    : DrawingBoardShapeItem<QGraphicsLineItem>(parent)
{
    setDefaults(Qt::BevelJoin);
}
