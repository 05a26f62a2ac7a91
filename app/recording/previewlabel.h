#pragma once
// The surface the engine draws its preview into: a widget with its own native
// window that it never paints itself. Presses and drags go to the engine,
// which selects, moves and scales the overlay items under the pointer.
// GUI thread only.

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

class PreviewLabel : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewLabel(QWidget *parent = nullptr);

    // The point the engine gets for a position in this widget: rounded, then
    // physical pixels when high-DPI scaling is on.
    QPoint enginePoint(const QPointF &position);

signals:
    void LeftDoubleClickSignal(QMouseEvent *event);
    void RightClickSignal(QContextMenuEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
