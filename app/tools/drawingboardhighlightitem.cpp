#include "tools/drawingboardhighlightitem.h"

DrawingBoardHighlightItem::DrawingBoardHighlightItem(QGraphicsItem *parent)
    : DrawingBoardStrokeItem(parent)
{
    setPenColor(QColor(255, 0, 0));
    setPenWidth(16);
    setCapAndJoin(Qt::SquareCap, Qt::BevelJoin);
}

void DrawingBoardHighlightItem::setPenColor(const QColor &color)
{
    IDrawingBoardItem::setPenColor(QColor(color.red(), color.green(), color.blue(), Alpha));
}
