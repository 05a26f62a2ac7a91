#pragma once
// The annotation board's drawing surface: a graphics view over its own scene
// that fills the board. By the current tool it draws new marks under the
// mouse, selects them by rubber band or click, moves the selection and erases
// marks; it reports the rubber band to the board, which paints it. The scene
// equals the view's area with its origin at the top-left corner and is never
// scaled or scrolled, so scene and view coordinates are the same numbers.
//
// A mark that leaves the scene (eraser, delete, clear) is forgotten at once:
// it stops being the current item and loses its start position, so a move
// that follows never reaches it, and it is deleted on the next turn of the
// event loop. GUI thread only.

#include "core/info.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;

class DrawingBoardView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DrawingBoardView(QWidget *parent = nullptr);

    void setCurrentDrawType(Info::DRAW_TYPE type);
    int currentDrawType() const { return m_drawType; }
    QGraphicsScene *drawingScene() const { return m_scene; }
    QGraphicsItem *currentItem() const { return m_currentItem; }
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }

    // Annotation marks only, topmost first.
    QList<QGraphicsItem *> getSeletedItems() const;
    // Every item of the scene, topmost first.
    QList<QGraphicsItem *> allItems() const;
    // False for null and for anything that is no annotation mark.
    static bool itemCanSelected(QGraphicsItem *item, const QPointF &point);
    static bool itemCanSelected(QGraphicsItem *item, const QRectF &rect);
    static void setItemSelected(QGraphicsItem *item, bool selected);
    // Corners cut to whole numbers first, then spanned.
    static QRectF _toRectF(const QPointF &a, const QPointF &b);
    void emitSelectRectChangedSignal(bool show);

signals:
    // A null rectangle: no rubber band is shown.
    void selectRectChanged(const QRectF &rect);

public slots:
    void onDeleteSeletedItems();
    void onSelectAll();
    void onClearAllSeleted();
    void onColorChanged(const QColor &color);
    void onPenSizeChanged(int size);
    void onClearAllItems();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void movePress(const QPointF &scenePoint, QMouseEvent *event);
    void selectOnly(QGraphicsItem *item);
    QGraphicsItem *topmostAt(const QPointF &scenePoint) const;
    void startNewItem(QGraphicsItem *item);
    // Takes a mark out of the scene and forgets every reference to it.
    void removeMark(QGraphicsItem *item);
    // A just-drawn mark that covers no pixel is not kept.
    void dropEmptyCurrentItem();

    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_currentItem = nullptr;
    int m_drawType = Info::DRAW_SELECT;
    bool m_pressed = false;
    bool m_backToMove = false;
    QPoint m_pressPos;
    QPoint m_currentPos;
    QRectF m_selectRect;
    QMap<QGraphicsItem *, QPointF> m_startPositions;
    QColor m_penColor = QColor(QStringLiteral("#FA4040"));
    int m_penWidth = 2;
};
