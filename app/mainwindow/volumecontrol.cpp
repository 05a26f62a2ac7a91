#include "mainwindow/volumecontrol.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

VolumeControl::VolumeControl(QWidget *parent) : QFrame(parent) {}

void VolumeControl::set_volume_value(int volumeId, QString name, int peak, int volume, bool muted)
{
    m_volumeId = volumeId;
    m_name = std::move(name);
    m_peak = peak;
    m_volume = volume;
    m_muted = muted;
    if (!isHidden())
        update();
}

void VolumeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    const double half = m_step * 0.5;
    const QColor on("#0DA5EF");
    const QColor off("#EFEFEF");
    QPen pen(on);
    pen.setWidth(int(half));

    int x = int(0.5 * half);
    // Single precision on purpose: the fill edge of an odd width must land on
    // the same stroke the level meter of the settings page shows.
    const int fill = int(float(w) * (float(std::max(m_peak, 0)) / 100.0f));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    while (x <= w) {
        pen.setColor((!m_muted && x <= fill) ? on : off);
        painter.setPen(pen);
        const int p = rtl ? w - x : x;
        painter.drawLine(p, 0, int(p + half), h);
        x += m_step;
    }
}
