#pragma once
#include <QStyledItemDelegate>

// Draws the entries of a colour combo box's list as rounded swatches of
// their colour (user data, Qt::UserRole).
class KORColorItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KORColorItemDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
