#include "widgets/abstractmovedialog.h"

#include "core/globalsignal.h"

#include <QMouseEvent>

AbstractMoveDialog::AbstractMoveDialog(QWidget *parent)
    : KORDialog(parent)
{
    // Qt's initial width of a new widget; derived classes set their own.
    mouseRect = QRectF(0, 0, width(), 40);
    connect(GlobalSignal::g, &GlobalSignal::exitingApp, this, &AbstractMoveDialog::onExitingApp);
}

void AbstractMoveDialog::setMouseRect(QRectF rect)
{
    mouseRect = rect;
}

void AbstractMoveDialog::moveWindow(int x, int y)
{
    move(x, y);
}

void AbstractMoveDialog::onMinBtnClick()
{
    showMinimized();
}

void AbstractMoveDialog::onCloseBtnClick()
{
    hide();
}

void AbstractMoveDialog::onExitingApp()
{
    hide();
}

void AbstractMoveDialog::onHelpBtnClick()
{
}

void AbstractMoveDialog::initUI()
{
}

void AbstractMoveDialog::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!movable)
        return;
    if (mouseRect.width() != 0 || mouseRect.height() != 0) {
        // Strictly inside: a press on the rectangle's own edge travels on.
        const QPoint p = event->position().toPoint();
        const bool inside = mouseRect.x() < p.x() && p.x() < mouseRect.x() + mouseRect.width()
                            && mouseRect.y() < p.y() && p.y() < mouseRect.y() + mouseRect.height();
        if (!inside) {
            event->ignore();
            return;
        }
    }
    if (event->button() == Qt::LeftButton)
        pressed = true;
    dragOffset = event->globalPosition().toPoint() - mapToGlobal(QPoint(0, 0));
}

void AbstractMoveDialog::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!movable)
        return;
    if (!pressed) {
        event->ignore();
        return;
    }
    if (!dragOffset.isNull()) {
        const QPoint global = event->globalPosition().toPoint();
        moveWindow(global.x() - dragOffset.x(), global.y() - dragOffset.y());
    }
}

void AbstractMoveDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (!movable)
        return;
    dragOffset = QPoint();
    pressed = false;
}
