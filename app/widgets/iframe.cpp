#include "widgets/iframe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

IFrame::IFrame(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    // Relative to the working folder (the bundle's Contents folder).
    m_tiles.load(QStringLiteral("./resources/shadow/"));
    backgroundBrush = QBrush(QColor(QStringLiteral("#212735")));
    cornerColor = QColor(3, 3, 3, 64);
}

void IFrame::setBackgroundBrush(const QBrush &brush)
{
    backgroundBrush = brush;
}

void IFrame::updateStyleSheet()
{
    QTimer::singleShot(0, this, [this] { setStyleSheet(qApp->styleSheet()); });
}

void IFrame::showCenter()
{
    show();
}

void IFrame::setVisible(bool visible)
{
    if (visible && !m_translucencyDecided && !testAttribute(Qt::WA_WState_Created)) {
        m_translucencyDecided = true;
        FrameMechanics::dropTranslucencyWithoutCompositor(this, "IFrame::setVisible");
    }
    QDialog::setVisible(visible);
}

FrameSettings IFrame::settings() const
{
    return {shadowMargin, resizeBorder, dragHeight, cornerRadius, draggable, resizable};
}

void IFrame::updateDragRect()
{
    m_mechanics.updateDragRect(settings(), width());
}

void IFrame::updateResizeRect()
{
    m_mechanics.updateResizeRect(settings(), width(), height());
}

void IFrame::updateCursor(const QPoint &pos)
{
    if (m_mechanics.dragging() || m_mechanics.resizing())
        return;
    m_mechanics.updateZone(settings(), pos);
    // This family always shows the resize cursors where it can be resized.
    if (resizable)
        m_mechanics.applyCursor(this);
}

void IFrame::resetGeometry(const QPoint &globalPos)
{
    m_mechanics.resizeStep(settings(), this, globalPos);
}

void IFrame::reboundDesktop(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // K pixels stay on the screen: enough to grab the frame again past its
    // shadow and resize band.
    const int K = shadowMargin + resizeBorder + 10;
    const QRect area = screen->availableGeometry();
    const QRect frame = geometry();
    int x = frame.x();
    int y = frame.y();
    const int screenRight = area.x() + area.width();
    const int screenBottom = area.y() + area.height();
    if (x + frame.width() - area.x() < K)
        x = area.x() + K - frame.width();
    else if (screenRight - x < K)
        x = screenRight - K;
    if (y + shadowMargin < area.y())
        y = area.y() - shadowMargin;
    else if (screenBottom - y < K)
        y = screenBottom - K;
    if (x != frame.x() || y != frame.y())
        move(x, y);
}

bool IFrame::event(QEvent *event)
{
    if (event->type() == QEvent::HoverMove) {
        updateCursor(static_cast<QHoverEvent *>(event)->position().toPoint());
        return true;
    }
    return QWidget::event(event);
}

void IFrame::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_mechanics.press(settings(), event->globalPosition().toPoint(), pos());
}

void IFrame::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    if (m_mechanics.dragging())
        move(m_mechanics.dragTarget(global));
    else if (m_mechanics.resizing())
        resetGeometry(global);
}

void IFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    reboundDesktop(event->globalPosition().toPoint());
    m_mechanics.release();
}

void IFrame::keyPressEvent(QKeyEvent *event)
{
    // Esc neither rejects the dialog nor reaches its parent.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void IFrame::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int m = (isMaximized() || isFullScreen()) ? 0 : shadowMargin;
    FrameMechanics::paint(painter, settings(), m_tiles, m, size(), backgroundBrush, cornerColor,
                          !testAttribute(Qt::WA_TranslucentBackground));
}

void IFrame::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateDragRect();
    updateResizeRect();
}

void IFrame::showEvent(QShowEvent *)
{
    // QDialog's own show handling would place the frame over its parent; this
    // frame stays where it was put.
}
