#include "widgets/abstractmovewindow.h"

#include "core/globalsignal.h"
#include "widgets/mouserectdrag.h"

#include <QMouseEvent>

AbstractMoveWindow::AbstractMoveWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Qt's initial width of a new widget; derived classes set their own.
    mouseRect = QRectF(0, 0, width(), 40);
    connect(GlobalSignal::g, &GlobalSignal::exitingApp, this, &AbstractMoveWindow::onExitingApp);
}

void AbstractMoveWindow::setMouseRect(QRectF rect)
{
    mouseRect = rect;
}

void AbstractMoveWindow::moveWindow(int x, int y)
{
    move(x, y);
}

void AbstractMoveWindow::onMinBtnClick()
{
    showMinimized();
}

void AbstractMoveWindow::onCloseBtnClick()
{
    hide();
}

void AbstractMoveWindow::onExitingApp()
{
    hide();
}

void AbstractMoveWindow::onHelpBtnClick()
{
}

void AbstractMoveWindow::initUI()
{
}

void AbstractMoveWindow::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (movable)
        MouseRectDrag::press(this, event, mouseRect, pressed, dragOffset);
}

void AbstractMoveWindow::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    QPoint topLeft;
    if (movable && MouseRectDrag::move(event, pressed, dragOffset, &topLeft))
        moveWindow(topLeft.x(), topLeft.y());
}

void AbstractMoveWindow::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (movable)
        MouseRectDrag::release(pressed, dragOffset);
}
