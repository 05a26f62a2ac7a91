#include "widgets/korframe.h"

#include "core/globalsignal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
// Relative to the working folder (the bundle's Contents folder).
const char *const ShadowDir = "resources/vovizodi/blue/frame/shadow/";
} // namespace

KORFrame::KORFrame(QWidget *parent)
    : KORDialog(parent, Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setModal(true);

    m_tiles.load(QString::fromLatin1(ShadowDir));
    backgroundBrush = QBrush(QColor(QStringLiteral("#FFFFFF")));
    cornerColor = QColor(3, 3, 3, 64);
}

void KORFrame::setBackgroundBrush(const QBrush &brush)
{
    backgroundBrush = brush;
}

void KORFrame::updateStyleSheet()
{
    QTimer::singleShot(0, this, [this] { setStyleSheet(qApp->styleSheet()); });
}

void KORFrame::showCenter(QWidget *widget)
{
    m_centerOnWidget = widget;
    show();
}

QWidget *KORFrame::ownerWindow() const
{
    if (m_centerOnWidget)
        return m_centerOnWidget->window();
    return KORDialog::ownerWindow();
}

void KORFrame::setNotifyShownHideCloseEvent(bool on)
{
    notifyShownHideClose = on;
}

void KORFrame::setVisible(bool visible)
{
    if (visible && !m_translucencyDecided && !testAttribute(Qt::WA_WState_Created)) {
        m_translucencyDecided = true;
        FrameMechanics::dropTranslucencyWithoutCompositor(this, "KORFrame::setVisible");
    }
    KORDialog::setVisible(visible);
}

FrameSettings KORFrame::settings() const
{
    return {shadowMargin, resizeBorder, dragHeight, cornerRadius, draggable, resizable};
}

void KORFrame::updateDragRect()
{
    m_mechanics.updateDragRect(settings(), width());
}

void KORFrame::updateResizeRect()
{
    m_mechanics.updateResizeRect(settings(), width(), height());
}

void KORFrame::updateCursor(const QPoint &pos)
{
    if (m_mechanics.dragging() || m_mechanics.resizing())
        return;
    m_mechanics.updateZone(settings(), pos);
    if (showResizeCursors)
        m_mechanics.applyCursor(this);
}

void KORFrame::resetGeometry(const QPoint &globalPos)
{
    m_mechanics.resizeStep(settings(), this, globalPos);
}

bool KORFrame::event(QEvent *event)
{
    if (event->type() == QEvent::HoverMove) {
        updateCursor(static_cast<QHoverEvent *>(event)->position().toPoint());
        return true;
    }
    return QWidget::event(event);
}

void KORFrame::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_mechanics.press(settings(), event->globalPosition().toPoint(), pos());
}

void KORFrame::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    if (m_mechanics.dragging())
        move(m_mechanics.dragTarget(global));
    else if (m_mechanics.resizing())
        resetGeometry(global);
}

void KORFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_mechanics.release();
}

void KORFrame::keyPressEvent(QKeyEvent *event)
{
    // Esc neither rejects an application dialog nor reaches its parent.
    if (event->key() == Qt::Key_Escape)
        return;
    KORDialog::keyPressEvent(event);
}

void KORFrame::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int m = (isMaximized() || isFullScreen()) ? 0 : shadowMargin;
    FrameMechanics::paint(painter, settings(), m_tiles, m, size(), backgroundBrush, cornerColor,
                          !testAttribute(Qt::WA_TranslucentBackground));
}

void KORFrame::resizeEvent(QResizeEvent *event)
{
    KORDialog::resizeEvent(event);
    updateDragRect();
    updateResizeRect();
}

void KORFrame::closeEvent(QCloseEvent *event)
{
    KORDialog::closeEvent(event);
    if (notifyShownHideClose)
        emit GlobalSignal::g->hideOrCloseAppDialog();
}

void KORFrame::showEvent(QShowEvent *)
{
    // QDialog's own show handling is left out on purpose: it would place the
    // dialog over its parent, and the frame places itself (once).
    _centerOnFirstShow();
    if (notifyShownHideClose)
        emit GlobalSignal::g->shownAppDialog();
}

void KORFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (notifyShownHideClose)
        emit GlobalSignal::g->hideOrCloseAppDialog();
}

void KORFrame::_centerOnFirstShow()
{
    if (property("_fistMoved").toBool() || !centerOnFirstShow)
        return;
    setProperty("_fistMoved", true);

    const int fw = width();
    const int fh = height();
    int x = 0;
    int y = 0;
    QWidget *widget = m_centerOnWidget.data();
    if (widget && !widget->isMinimized() && widget->isVisible()) {
        const QPoint g = widget->mapToGlobal(QPoint(0, 0));
        x = g.x() + (widget->width() - fw) / 2;
        y = g.y() + (widget->height() - fh) / 2;
        const QPoint centre = g + QPoint(widget->width() / 2, widget->height() / 2);
        QScreen *screen = QGuiApplication::screenAt(centre);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect s = screen->geometry();
            x = std::max(x, s.left());
            y = std::max(y, s.top());
            x = std::min(x, s.left() + s.width() - fw);
            y = std::min(y, s.top() + s.height() - fh);
        }
        m_centerOnWidget = nullptr;
    } else {
        QScreen *screen = this->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect s = screen->geometry();
        x = std::max(s.left() + (s.width() - fw) / 2, s.left());
        y = std::max(s.top() + (s.height() - fh) / 2, s.top());
    }
    move(x, y);
}
