#include "tools/drawingboardview.h"

#include "tools/drawingboardarrowitem.h"
#include "tools/drawingboarddotitem.h"
#include "tools/drawingboardhighlightitem.h"
#include "tools/drawingboardlineitem.h"
#include "tools/drawingboardrectitem.h"
#include "tools/idrawingboarditem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QResizeEvent>

#include <cmath>

namespace {

// A rubber band no larger than this in both directions is taken as a click:
// a hand never holds perfectly still while clicking.
const double ClickSlop = 2;

IDrawingBoardItem *markOf(QGraphicsItem *item)
{
    return item ? dynamic_cast<IDrawingBoardItem *>(item) : nullptr;
}

QPointF cut(const QPointF &p)
{
    return QPointF(std::trunc(p.x()), std::trunc(p.y()));
}

} // namespace

DrawingBoardView::DrawingBoardView(QWidget *parent)
    : QGraphicsView(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, false);
    m_scene = new QGraphicsScene(this);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing, true);
    centerOn(0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
}

void DrawingBoardView::setCurrentDrawType(Info::DRAW_TYPE type)
{
    m_drawType = type;
}

QList<QGraphicsItem *> DrawingBoardView::getSeletedItems() const
{
    QList<QGraphicsItem *> selected;
    for (QGraphicsItem *item : m_scene->items()) {
        IDrawingBoardItem *mark = markOf(item);
        if (mark && mark->itemIsSelected())
            selected.append(item);
    }
    return selected;
}

QList<QGraphicsItem *> DrawingBoardView::allItems() const
{
    return m_scene->items();
}

bool DrawingBoardView::itemCanSelected(QGraphicsItem *item, const QPointF &point)
{
    IDrawingBoardItem *mark = markOf(item);
    return mark && mark->itemCanSelected(point);
}

bool DrawingBoardView::itemCanSelected(QGraphicsItem *item, const QRectF &rect)
{
    IDrawingBoardItem *mark = markOf(item);
    return mark && mark->itemCanSelected(rect);
}

void DrawingBoardView::setItemSelected(QGraphicsItem *item, bool selected)
{
    if (IDrawingBoardItem *mark = markOf(item))
        mark->setItemSelected(selected);
}

QRectF DrawingBoardView::_toRectF(const QPointF &a, const QPointF &b)
{
    const QPointF p = cut(a);
    const QPointF q = cut(b);
    return QRectF(std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::abs(p.x() - q.x()), std::abs(p.y() - q.y()));
}

void DrawingBoardView::emitSelectRectChangedSignal(bool show)
{
    if (!show) {
        if (m_selectRect.isNull())
            return;
        m_selectRect = QRectF();
        emit selectRectChanged(m_selectRect);
        return;
    }
    const QRectF band = _toRectF(m_pressPos, m_currentPos);
    if (qFuzzyCompare(band.x(), m_selectRect.x()) && qFuzzyCompare(band.y(), m_selectRect.y())
        && qFuzzyCompare(band.width(), m_selectRect.width()) && qFuzzyCompare(band.height(), m_selectRect.height()))
        return;
    m_selectRect = band;
    emit selectRectChanged(m_selectRect);
}

void DrawingBoardView::onDeleteSeletedItems()
{
    for (QGraphicsItem *item : getSeletedItems())
        removeMark(item);
    viewport()->update();
}

void DrawingBoardView::onSelectAll()
{
    for (QGraphicsItem *item : m_scene->items())
        setItemSelected(item, true);
}

void DrawingBoardView::onClearAllSeleted()
{
    for (QGraphicsItem *item : m_scene->items())
        setItemSelected(item, false);
}

void DrawingBoardView::onColorChanged(const QColor &color)
{
    m_penColor = color;
}

void DrawingBoardView::onPenSizeChanged(int size)
{
    m_penWidth = size;
}

void DrawingBoardView::onClearAllItems()
{
    m_currentItem = nullptr;
    m_startPositions.clear();
    m_scene->clear();
    viewport()->update();
}

void DrawingBoardView::removeMark(QGraphicsItem *item)
{
    m_scene->removeItem(item);
    if (m_currentItem == item)
        m_currentItem = nullptr;
    m_startPositions.remove(item);
    // Later, not now: the mark may be the one whose event is being handled.
    if (IDrawingBoardItem *mark = markOf(item))
        mark->deleteLater();
}

QGraphicsItem *DrawingBoardView::topmostAt(const QPointF &scenePoint) const
{
    for (QGraphicsItem *item : m_scene->items()) {
        if (itemCanSelected(item, scenePoint))
            return item;
    }
    return nullptr;
}

void DrawingBoardView::startNewItem(QGraphicsItem *item)
{
    m_currentItem = item;
    m_scene->addItem(item);
    IDrawingBoardItem *mark = markOf(item);
    mark->setPenColor(m_penColor);
    mark->setPenWidth(m_penWidth);
}

void DrawingBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    qDebug() << "DrawingBoardView::mousePressEvent" << pos;
    if (event->button() != Qt::LeftButton) {
        m_pressed = false;
        return;
    }
    m_pressed = true;
    const QPointF scenePoint = mapToScene(pos);
    m_pressPos = pos;
    m_currentPos = pos;

    switch (m_drawType) {
    case Info::DRAW_SELECT:
        QGraphicsView::mousePressEvent(event);
        break;
    case Info::DRAW_LINE: {
        auto *line = new DrawingBoardLineItem(nullptr);
        startNewItem(line);
        line->setLine(QLineF(cut(scenePoint), cut(scenePoint)));
        break;
    }
    case Info::DRAW_PEN:
    case Info::DRAW_HIGHLIGHT: {
        DrawingBoardStrokeItem *stroke = m_drawType == Info::DRAW_PEN
                                             ? static_cast<DrawingBoardStrokeItem *>(new DrawingBoardDotItem(nullptr))
                                             : new DrawingBoardHighlightItem(nullptr);
        startNewItem(stroke);
        stroke->addPointF(scenePoint);
        break;
    }
    case Info::DRAW_ARROW: {
        auto *arrow = new DrawingBoardArrowItem(nullptr);
        startNewItem(arrow);
        arrow->setStart(scenePoint);
        break;
    }
    case Info::DRAW_RECT: {
        auto *rect = new DrawingBoardRectItem(nullptr);
        startNewItem(rect);
        rect->setRect(_toRectF(m_pressPos, m_currentPos));
        break;
    }
    case Info::DRAW_MOVE:
        movePress(scenePoint, event);
        break;
    default:
        break;
    }
}

void DrawingBoardView::selectOnly(QGraphicsItem *chosen)
{
    for (QGraphicsItem *item : m_scene->items())
        setItemSelected(item, item == chosen);
}

void DrawingBoardView::movePress(const QPointF &scenePoint, QMouseEvent *event)
{
    const QList<QGraphicsItem *> selected = getSeletedItems();
    m_currentItem = nullptr;

    if (!selected.isEmpty()) {
        // A press on any selected mark moves the whole selection, even where
        // an unselected mark lies above it.
        bool onSelection = false;
        for (QGraphicsItem *item : m_scene->items()) {
            if (itemCanSelected(item, scenePoint) && selected.contains(item)) {
                onSelection = true;
                break;
            }
        }
        if (onSelection) {
            for (QGraphicsItem *item : selected) {
                m_startPositions.insert(item, item->pos());
                m_currentItem = item;
            }
            return;
        }
    }

    if (QGraphicsItem *item = topmostAt(scenePoint)) {
        selectOnly(item);
        m_currentItem = item;
        m_startPositions.insert(item, item->pos());
        return;
    }

    // Nothing under the mouse: this press draws a rubber band, and the
    // release returns to the move tool.
    onClearAllSeleted();
    m_drawType = Info::DRAW_SELECT;
    m_backToMove = true;
    QGraphicsView::mousePressEvent(event);
}

void DrawingBoardView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    qDebug() << "DrawingBoardView::mouseMoveEvent" << pos;
    m_currentPos = pos;
    if (!m_pressed)
        return;

    if (m_drawType == Info::DRAW_SELECT) {
        const QRectF band = _toRectF(m_pressPos, m_currentPos);
        if (band != m_selectRect) {
            m_selectRect = band;
            emit selectRectChanged(m_selectRect);
        }
        return;
    }

    if (!m_selectRect.isNull()) {
        m_selectRect = QRectF();
        emit selectRectChanged(m_selectRect);
    }
    const QPointF scenePoint = mapToScene(pos);

    switch (m_drawType) {
    case Info::DRAW_ERASER:
        // One mark per move event, the topmost first.
        if (QGraphicsItem *item = topmostAt(scenePoint)) {
            removeMark(item);
            viewport()->update();
        }
        break;
    case Info::DRAW_MOVE: {
        const QPoint offset = m_currentPos - m_pressPos;
        for (QGraphicsItem *item : getSeletedItems()) {
            const auto start = m_startPositions.constFind(item);
            if (start != m_startPositions.constEnd())
                item->setPos(*start + offset);
        }
        viewport()->update();
        break;
    }
    case Info::DRAW_LINE:
        if (auto *line = dynamic_cast<DrawingBoardLineItem *>(m_currentItem)) {
            line->setLine(QLineF(cut(line->line().p1()), cut(scenePoint)));
            viewport()->update();
        }
        break;
    case Info::DRAW_PEN:
    case Info::DRAW_HIGHLIGHT: {
        DrawingBoardStrokeItem *stroke = m_drawType == Info::DRAW_PEN
                                             ? static_cast<DrawingBoardStrokeItem *>(dynamic_cast<DrawingBoardDotItem *>(m_currentItem))
                                             : dynamic_cast<DrawingBoardHighlightItem *>(m_currentItem);
        if (stroke) {
            stroke->addPointF(scenePoint);
            viewport()->update();
        }
        break;
    }
    case Info::DRAW_ARROW:
        if (auto *arrow = dynamic_cast<DrawingBoardArrowItem *>(m_currentItem)) {
            arrow->setEnd(scenePoint);
            viewport()->update();
        }
        break;
    case Info::DRAW_RECT:
        if (auto *rect = dynamic_cast<DrawingBoardRectItem *>(m_currentItem)) {
            rect->setRect(_toRectF(m_pressPos, m_currentPos));
            viewport()->update();
        }
        break;
    default:
        break;
    }
}

void DrawingBoardView::dropEmptyCurrentItem()
{
    if (!m_currentItem)
        return;
    bool empty = false;
    if (auto *line = dynamic_cast<DrawingBoardLineItem *>(m_currentItem))
        empty = line->line().p1() == line->line().p2();
    else if (auto *rect = dynamic_cast<DrawingBoardRectItem *>(m_currentItem))
        empty = rect->rect().width() == 0 && rect->rect().height() == 0;
    else if (auto *stroke = dynamic_cast<DrawingBoardStrokeItem *>(m_currentItem))
        empty = stroke->isEmpty();
    else if (auto *arrow = dynamic_cast<DrawingBoardArrowItem *>(m_currentItem))
        empty = arrow->isEmpty();
    if (empty) {
        qDebug() << "DrawingBoardView::mouseReleaseEvent skip: a mark of zero size";
        removeMark(m_currentItem);
        viewport()->update();
    }
}

void DrawingBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    qDebug() << "DrawingBoardView::mouseReleaseEvent" << pos;
    if (!m_selectRect.isNull()) {
        m_selectRect = QRectF();
        emit selectRectChanged(m_selectRect);
    }

    if (m_pressed) {
        switch (m_drawType) {
        case Info::DRAW_MOUSE:
            onClearAllSeleted();
            break;
        case Info::DRAW_SELECT: {
            const QPointF r = mapToScene(pos);
            const QPointF q = mapToScene(m_pressPos);
            const QRectF band = _toRectF(q, r);
            const bool drag = std::abs(r.x() - q.x()) > ClickSlop || std::abs(r.y() - q.y()) > ClickSlop;
            const QGraphicsItem *clicked = drag ? nullptr : topmostAt(r);
            for (QGraphicsItem *item : m_scene->items())
                setItemSelected(item, drag ? itemCanSelected(item, band) : item == clicked);
            break;
        }
        case Info::DRAW_LINE:
        case Info::DRAW_PEN:
        case Info::DRAW_HIGHLIGHT:
        case Info::DRAW_ARROW:
        case Info::DRAW_RECT:
            dropEmptyCurrentItem();
            break;
        default:
            break;
        }
    }

    m_pressed = false;
    if (m_backToMove) {
        m_drawType = Info::DRAW_MOVE;
        m_backToMove = false;
    }
}

void DrawingBoardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click draws nothing.
    qDebug() << "DrawingBoardView::mouseDoubleClickEvent" << event->position().toPoint();
}

void DrawingBoardView::resizeEvent(QResizeEvent *)
{
    m_scene->setSceneRect(0, 0, width(), height());
    centerOn(0, 0);
}
