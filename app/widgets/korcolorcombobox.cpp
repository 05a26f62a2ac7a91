#include "widgets/korcolorcombobox.h"

#include "widgets/korcoloritemdelegate.h"

#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <cmath>

KORColorComboBox::KORColorComboBox(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new KORColorItemDelegate(this));
}

void KORColorComboBox::addColor(const QColor &color)
{
    if (!color.isValid()) {
        qWarning() << "KORColorComboBox::addColor skip: not a colour";
        return;
    }
    insertItem(count(), QIcon(), QString(), color);
}

QColor KORColorComboBox::currentColor() const
{
    if (!isEnabled())
        return QColor(QStringLiteral("#E2E2E2"));
    const QColor color = currentData(Qt::UserRole).value<QColor>();
    return color.isValid() ? color : QColor(Qt::green);
}

void KORColorComboBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    const int b = int(std::lround(height() * 0.25));
    if (b <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentColor());
    painter.drawRoundedRect(QRect(b, b, 4 * b, 2 * b), (4 * b) / 10, (4 * b) / 10, Qt::AbsoluteSize);
}
