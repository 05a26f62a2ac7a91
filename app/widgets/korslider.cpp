#include "widgets/korslider.h"

#include <QMouseEvent>

KORSlider::KORSlider(QWidget *parent)
    : QSlider(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void KORSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setSliderDown(true);
    setPositionFrom(event->position());
}

void KORSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (isSliderDown())
        setPositionFrom(event->position());
}

void KORSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(false);
}

void KORSlider::setPositionFrom(const QPointF &point)
{
    const double w = width();
    const double h = height();
    double f = 0.0;
    if (orientation() == Qt::Horizontal) {
        if (w > 0)
            f = layoutDirection() == Qt::RightToLeft ? (w - point.x()) / w : point.x() / w;
    } else if (h > 0) {
        // The bottom edge is the minimum.
        f = (h - point.y()) / h;
    }
    // setSliderPosition keeps the value within the range and reports it.
    setSliderPosition(int(double(maximum() - minimum()) * f + minimum()));
}
