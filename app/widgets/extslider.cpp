#include "widgets/extslider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

ExtSlider::ExtSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void ExtSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && orientation() == Qt::Horizontal) {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        // A press on the handle itself starts the usual drag.
        if (!handle.contains(event->position().toPoint())) {
            const int span = width() - handle.width();
            const int pos = int(event->position().x()) - handle.width() / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), pos, span, opt.upsideDown));
        }
    }
    QSlider::mousePressEvent(event);
}
