#include "widgets/korcoloritemdelegate.h"

#include <QColor>
#include <QPainter>
#include <cmath>

KORColorItemDelegate::KORColorItemDelegate(QWidget *parent) : QStyledItemDelegate(parent) {}

void KORColorItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    const int b = int(std::lround(r.height() * 0.25));
    const int w = r.width() - 2 * b;
    if (w <= 0 || b <= 0)
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(Qt::UserRole).value<QColor>());
    painter->drawRoundedRect(QRect(r.x() + b, r.y() + b, w, 2 * b), w / 10, w / 10, Qt::AbsoluteSize);
    painter->restore();
}
