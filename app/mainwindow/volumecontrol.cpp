#include "mainwindow/volumecontrol.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {
// Space between the icon and the first stroke.
constexpr int kIconGap = 6;
} // namespace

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

void VolumeControl::setBarPitch(int pixels)
{
    m_step = std::max(pixels, 2);
    update();
}

void VolumeControl::setIcon(const QImage &icon)
{
    m_icon = icon;
    update();
}

void VolumeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int h = height();
    const bool rtl = layoutDirection() == Qt::RightToLeft;

    // The strokes fill what the icon leaves, measured from the start.
    int start = 0;
    if (!m_icon.isNull() && h > 0) {
        QSize size = m_icon.size();
        if (size.height() > h)
            size = size.scaled(size.width(), h, Qt::KeepAspectRatio);
        const int x = rtl ? width() - size.width() : 0;
        const QRect target(x, (h - size.height()) / 2, size.width(), size.height());
        painter.drawImage(target, rtl ? m_icon.mirrored(true, false) : m_icon);
        start = size.width() + kIconGap;
    }
    const int w = width() - start;

    const double half = m_step * 0.5;
    const QColor on("#0DA5EF");
    const QColor off("#EFEFEF");
    QPen pen(on);
    pen.setWidth(int(half));

    int x = int(0.5 * half);
    // Single precision on purpose: the fill edge of an odd width must land on
    // the same stroke the level meter of the settings page shows.
    const int fill = int(float(w) * (float(std::max(m_peak, 0)) / 100.0f));
    while (x <= w) {
        pen.setColor((!m_muted && x <= fill) ? on : off);
        painter.setPen(pen);
        const int p = rtl ? w - x : start + x;
        painter.drawLine(p, 0, int(p + half), h);
        x += m_step;
    }
}
