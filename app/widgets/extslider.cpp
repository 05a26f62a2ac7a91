#include "widgets/extslider.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ExtSlider::ExtSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void ExtSlider::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_span = maximum - minimum;
    QAbstractSlider::setRange(minimum, maximum);
}

void ExtSlider::mousePressEvent(QMouseEvent *event)
{
    const int before = value();
    {
        // The standard handling starts drags and paging; the value it may
        // have paged to is taken back, so the jump below reports the change
        // even when the page step happened to land on the same value, and
        // the held button does not page on past the jump.
        const QSignalBlocker quiet(this);
        QSlider::mousePressEvent(event);
        setRepeatAction(SliderNoAction);
        setValue(before);
    }
    const int w = width();
    if (w <= 0)
        return;
    // Only x counts, whatever the orientation.
    const double f = double(qRound(event->position().x())) / w;
    const double jumped = layoutDirection() == Qt::RightToLeft ? m_maximum - m_span * f : m_minimum + m_span * f;
    setValue(int(jumped));
}
