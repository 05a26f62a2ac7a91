// The drawing board's window mask, painting, the placement of its toolbar
// and popups, and its show, hide, move and resize handling.

#include "tools/drawingboard.h"

#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "services/platformcompositing.h"
#include "services/platformwindows.h"
#include "tools/drawingboardcolorcontrol.h"
#include "tools/drawingboardcontrol.h"
#include "tools/drawingboardsizecontrol.h"
#include "tools/drawingboardview.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Over a full-screen recording the toolbar starts this far below the top,
// clear of panels along the screen's top edge.
const int FullScreenToolbarDrop = 120;
// Alpha 1 of 255: invisible, yet the board takes the mouse everywhere.
const QColor CatchingFill(0, 0, 0, 1);
const QColor BandFill(QStringLiteral("#330DA5EF"));

int lastColumn(const QRect &r)
{
    return r.x() + r.width() - 1;
}

int lastRow(const QRect &r)
{
    return r.y() + r.height() - 1;
}

} // namespace

void DrawingBoard::setVisible(bool visible)
{
    if (visible && !isVisible() && !checkCanShow())
        return;
    KORDialog::setVisible(visible);
}

void DrawingBoard::updateMaskAuto()
{
    updateMask(m_drawType < 2);
}

void DrawingBoard::updateMask(bool seeThrough)
{
    qDebug() << "DrawingBoard::updateMaskAuto translucent background:" << (seeThrough ? "true" : "false");
    QRegion region;
    if (seeThrough) {
        for (QGraphicsItem *item : m_view->allItems()) {
            item->setBoundingRegionGranularity(1.0);
            region += item->boundingRegion(QTransform()).translated(item->pos().toPoint());
            qDebug() << "DrawingBoard::updateMask item pos" << item->pos();
        }
    } else {
        region = QRegion(0, 0, width(), height());
        for (QWidget *w : {static_cast<QWidget *>(m_control), static_cast<QWidget *>(m_colorControl),
                           static_cast<QWidget *>(m_sizeControl)}) {
            if (w && w->isVisible())
                region -= QRect(mapFromGlobal(w->frameGeometry().topLeft()), w->frameGeometry().size());
        }
    }
    setMask(region);
    // An empty mask removes the mask, and on X11 even fully transparent
    // pixels take the mouse: with no marks the mouse tool must let every
    // click through, so the window's input shape is emptied instead.
    const bool transparent = seeThrough && region.isEmpty();
    if (transparent != m_inputTransparent && testAttribute(Qt::WA_WState_Created)) {
        if (PlatformWindows::setInputTransparent(PlatformWindows::WindowId(winId()), transparent))
            m_inputTransparent = transparent;
        else
            qWarning() << "DrawingBoard::updateMask skip: the input shape cannot be changed";
    }
}

QColor DrawingBoard::fillColor() const
{
    if (m_drawControlType == Info::CONTROL_SELECT || m_appDialogShown)
        return QColor(0, 0, 0, 0);
    return CatchingFill;
}

void DrawingBoard::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), fillColor());
    if (fillColor().alpha() == 0)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_selectRectShown && (m_drawType == Info::DRAW_MOVE || m_drawType == Info::DRAW_SELECT)
        && (m_selectRect.width() > 0 || m_selectRect.height() > 0))
        painter.fillRect(m_selectRect, BandFill);
}

void DrawingBoard::switchDrawboardStylesheet(Info::DRAW_TYPE)
{
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{background: #00000000; border:0px;}"));
}

int DrawingBoard::toolbarX(const QRect &board, int toolbarWidth, const QRect &screen)
{
    if (lastColumn(board) + toolbarWidth <= lastColumn(screen))
        return board.x() + board.width();
    if (board.x() - toolbarWidth >= screen.left())
        return board.x() - toolbarWidth;
    return lastColumn(screen) - toolbarWidth;
}

QPoint DrawingBoard::popupPos(const QRect &toolbar, const QRect &board, const QSize &popup, const QRect &screen)
{
    int x = 0;
    if (toolbar.left() < board.left()) {
        x = toolbar.left() - popup.width();
        if (x < screen.left())
            x = lastColumn(toolbar);
    } else {
        // The toolbar's own width decides, as the popups are narrower.
        x = lastColumn(toolbar) + toolbar.width() <= lastColumn(screen) ? lastColumn(toolbar)
                                                                         : toolbar.left() - popup.width();
    }
    int y = 0;
    if (lastRow(toolbar) < lastRow(screen))
        y = std::max(lastRow(toolbar) - popup.height(), screen.top());
    else
        y = lastRow(screen) - popup.height();
    return QPoint(x, y);
}

void DrawingBoard::moveControl(int y)
{
    if (!m_control)
        return;
    QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    m_control->move(toolbarX(geometry(), m_control->width(), screen->geometry()), y);
    moveColorControl();
    moveSizeControl();
    updateMaskAuto();
}

void DrawingBoard::placePopup(QWidget *popup)
{
    if (!property("shown").toBool() || !popup || !popup->isVisible())
        return;
    QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    popup->move(popupPos(m_control->geometry(), geometry(), popup->size(), screen->geometry()));
    updateMaskAuto();
}

void DrawingBoard::moveColorControl()
{
    placePopup(m_colorControl);
}

void DrawingBoard::moveSizeControl()
{
    placePopup(m_sizeControl);
}

int DrawingBoard::controlY() const
{
    const bool fullScreen = ModelLocator::Get()->getRecordMode() == Info::Get()->RECORD_MODE_FULL_SCREEN
                            || KORGlobalVariant::Obj()->drawingBoardFullScreen;
    return y() + (fullScreen ? FullScreenToolbarDrop : 0);
}

void DrawingBoard::showEvent(QShowEvent *event)
{
    KORDialog::showEvent(event);
    m_view->setEnabled(true);
    moveControl(controlY());
    m_control->show();
    if (!property("shown").toBool())
        setProperty("shown", true);
    KORGlobalVariant::Obj()->drawingBoardVisible = true;
    qDebug() << "DrawingBoard::showEvent, draw view geom, visible" << m_view->geometry() << m_view->isVisible();
    m_view->show();
    updateMaskAuto();
}

void DrawingBoard::hideEvent(QHideEvent *event)
{
    m_view->onClearAllItems();
    m_control->hide();
    QWidget::hideEvent(event);
}

void DrawingBoard::resizeEvent(QResizeEvent *event)
{
    KORDialog::resizeEvent(event);
    m_view->setGeometry(0, 0, width(), height());
    moveControl(controlY());
}

void DrawingBoard::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    moveControl(y());
}
