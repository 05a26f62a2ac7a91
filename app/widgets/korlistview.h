#pragma once

#include <QListView>
#include <QModelIndex>

// A list view that drops its selection when the user presses on empty space
// and reports the item that the selection now starts with.
class KORListView : public QListView
{
    Q_OBJECT
public:
    explicit KORListView(QWidget *parent = nullptr);

signals:
    // After every selection change: the first selected index (also made the
    // current index), or an invalid index when nothing is selected.
    void currentIndexChanged(const QModelIndex &current);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};
