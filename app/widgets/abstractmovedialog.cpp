#include "widgets/abstractmovedialog.h"

#include "core/globalsignal.h"
#include "widgets/mouserectdrag.h"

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
    if (movable)
        MouseRectDrag::press(this, event, mouseRect, pressed, dragOffset);
}

void AbstractMoveDialog::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    QPoint topLeft;
    if (movable && MouseRectDrag::move(event, pressed, dragOffset, &topLeft))
        moveWindow(topLeft.x(), topLeft.y());
}

void AbstractMoveDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (movable)
        MouseRectDrag::release(pressed, dragOffset);
}
