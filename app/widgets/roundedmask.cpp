#include "widgets/roundedmask.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

QRegion RoundedMask::region(const QRect &rect, int radius)
{
    if (rect.isEmpty())
        return QRegion();
    if (radius <= 0)
        return QRegion(rect);
    // Drawn without antialiasing: a shape pixel is either in or out.
    QBitmap bits(rect.size());
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(QPoint(0, 0), rect.size()), radius, radius);
    painter.end();
    return QRegion(bits).translated(rect.topLeft());
}

void RoundedMask::apply(QWidget *window, const QRect &panel, int radius)
{
    if (window->testAttribute(Qt::WA_TranslucentBackground)) {
        if (!window->mask().isEmpty())
            window->clearMask();
        return;
    }
    window->setMask(region(panel & window->rect(), radius));
}
