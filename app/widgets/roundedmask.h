#pragma once
// The shape a translucent window with a rounded panel takes when no
// compositing manager blends it: without one its transparent corners would
// come out black, so the window is cut to the panel instead (QWidget::setMask,
// the X shape extension). A translucent window keeps no mask.

#include <QRect>
#include <QRegion>

class QWidget;

class RoundedMask
{
public:
    // The pixels of a rounded rectangle with corners of `radius`.
    static QRegion region(const QRect &rect, int radius);
    // Masks `window` to the panel (in window coordinates, clipped to the
    // window) while it is opaque; clears the mask while it is translucent.
    static void apply(QWidget *window, const QRect &panel, int radius);
};
