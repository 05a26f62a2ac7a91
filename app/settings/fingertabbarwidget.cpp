#include "settings/fingertabbarwidget.h"

#include "core/korinfo.h"

#include <QColor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

FingerTabBarWidget::FingerTabBarWidget(int width, int height, QWidget *parent)
    : QTabBar(parent)
    , tabSize(width > 0 && height > 0 ? QSize(width, height) : QSize(100, 25))
{
    textFont.setFamily(QStringLiteral("Microsoft YaHei"));
    textFont.setPixelSize(14);
    setProperty("state", QStringLiteral("settings_tab"));
    setCursor(Qt::PointingHandCursor);
}

QSize FingerTabBarWidget::tabSizeHint(int index) const
{
    Q_UNUSED(index)
    return tabSize;
}

void FingerTabBarWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // Selected wins over hover: a selected tab under the mouse keeps its colour.
        QString color = normalColor;
        if (option.state & QStyle::State_Selected)
            color = selectedColor;
        else if (option.state & QStyle::State_MouseOver)
            color = hoverColor;

        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);

        painter.save();
        painter.setClipRect(option.rect);
        painter.setFont(textFont);
        painter.setPen(QColor(color));
        if (KORInfo::IS_VENDLE) {
            // The painter does not mirror alignment; the start of the line is
            // the right edge in a right-to-left layout.
            const QRect textRect = option.rect.adjusted(rightToLeft ? 0 : 20, 0, rightToLeft ? -20 : 0, 0);
            painter.drawText(textRect, (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                             option.text);
        } else {
            painter.drawText(option.rect, Qt::AlignCenter, option.text);
        }
        painter.restore();
    }
}
