#pragma once
// A wide, mostly transparent free-hand stroke (tool 8): whatever colour it is
// given, it paints with alpha 62, so the screen below always shows through.

#include "tools/drawingboardstrokeitem.h"

class DrawingBoardHighlightItem : public DrawingBoardStrokeItem
{
    Q_OBJECT

public:
    static const int Alpha = 62;

    explicit DrawingBoardHighlightItem(QGraphicsItem *parent = nullptr);

    void setPenColor(const QColor &color) override;
};
