#include "capturearea/customiconstyle.h"

CustomIconStyle::CustomIconStyle(QStyle *style) : QProxyStyle(style) {}

int CustomIconStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
