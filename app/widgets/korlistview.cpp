#include "widgets/korlistview.h"

#include <QMouseEvent>

KORListView::KORListView(QWidget *parent)
    : QListView(parent)
{
}

void KORListView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    if (!indexAt(event->position().toPoint()).isValid())
        clearSelection();
}

void KORListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    QModelIndex current;
    if (!indexes.isEmpty())
        current = indexes.first();
    else if (model())
        current = model()->index(-1, 0, rootIndex());
    setCurrentIndex(current);
    emit currentIndexChanged(current);
}
