#include "tools/drawingboarddotitem.h"

DrawingBoardDotItem::DrawingBoardDotItem(QGraphicsItem *parent)
    : DrawingBoardStrokeItem(parent)
{
    setPenColor(QColor(255, 0, 0));
    setPenWidth(2);
    setCapAndJoin(Qt::RoundCap, Qt::RoundJoin);
}
