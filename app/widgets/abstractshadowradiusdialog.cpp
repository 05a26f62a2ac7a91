#include "widgets/abstractshadowradiusdialog.h"

#include <QPainter>

AbstractShadowRadiusDialog::AbstractShadowRadiusDialog(QWidget *parent)
    : AbstractShadowDialog(parent)
{
}

void AbstractShadowRadiusDialog::paintEvent(QPaintEvent *)
{
    // Body first, then the tiles over its edge; no standard widget paint.
    QPainter painter(this);
    paintOpaqueBase(painter, backgroundColor);
    const int s = shadowWidth;
    paintShadowBody(painter, QRect(s, s, width() - 2 * s, height() - 2 * s), backgroundColor, cornerColor, radius);
    paintShadowTiles(painter, shadowTileFiles(), width(), height(), s);
}
