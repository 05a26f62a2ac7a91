#include "tools/drawingboardrectitem.h"

DrawingBoardRectItem::DrawingBoardRectItem(QGraphicsItem *parent)
    : DrawingBoardShapeItem<QGraphicsRectItem>(parent)
{
    setDefaults(Qt::MiterJoin);
}
