#pragma once
#include <QProxyStyle>

// Lets a menu draw its action icons at a size of its own: the record-mode
// menus show their mode pictures at 26 px instead of the style's small size.
class CustomIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CustomIconStyle(QStyle *style = nullptr);

    void setIconSize(int size) { m_iconSize = size; }
    int iconSize() const { return m_iconSize; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_iconSize = 16;
};
