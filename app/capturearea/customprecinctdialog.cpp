#include "capturearea/customprecinctdialog.h"

#include "services/screenhelper.h"
#include "widgets/platformcompositing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CustomPrecinctDialog::CustomPrecinctDialog(int screenIndex, QWidget *parent)
    : QDialog(parent)
    , screen(screenIndex)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void CustomPrecinctDialog::showEvent(QShowEvent *event)
{
    if (screen < 0 || screen >= ScreenHelper::get_screen_count())
        screen = 0;
    setGeometry(ScreenHelper::get_screen_geom(screen));
    QDialog::showEvent(event);
    activateWindow();
}

void CustomPrecinctDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a compositor the dimming would be solid black: a light grey
    // then stands for the desktop.
    const bool translucent = testAttribute(Qt::WA_TranslucentBackground)
                             && PlatformCompositing::isCompositingManagerRunning();
    painter.fillRect(rect(), translucent ? QColor(0, 0, 0, 100) : QColor(90, 90, 90));
    if (selection.isValid()) {
        const QRect local(mapFromGlobal(selection.topLeft()), selection.size());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(local, translucent ? QColor(0, 0, 0, 1) : QColor(160, 160, 160));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(QColor(QStringLiteral("#4C8FFF")), 2));
        painter.drawRect(local);
    }
}

void CustomPrecinctDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    pressPoint = event->globalPosition().toPoint();
    selection = QRect();
}

void CustomPrecinctDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed)
        return;
    const QRect bounds = ScreenHelper::get_screen_geom(screen);
    selection = QRect(pressPoint, event->globalPosition().toPoint()).normalized() & bounds;
    update();
}

void CustomPrecinctDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed || event->button() != Qt::LeftButton)
        return;
    pressed = false;
    // A click, or a drag too small to record, takes the whole screen.
    if (!selection.isValid() || selection.width() < 2 || selection.height() < 2)
        selection = ScreenHelper::get_screen_geom(screen);
    send_select_finish(selection);
}

void CustomPrecinctDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        send_select_finish(ScreenHelper::get_screen_geom(screen));
        return;
    }
    QDialog::keyPressEvent(event);
}

void CustomPrecinctDialog::send_select_finish(const QRect &rect)
{
    result = rect;
    emit selectFinishSignal(rect, screen);
    accept();
}
