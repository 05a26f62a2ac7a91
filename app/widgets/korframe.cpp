#include "widgets/korframe.h"

#include "core/globalsignal.h"
#include "widgets/platformcompositing.h"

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

QImage loadTile(const char *name)
{
    // A missing picture gives a null image, which paints nothing.
    return QImage(QString::fromLatin1(ShadowDir) + QLatin1String(name));
}
} // namespace

KORFrame::KORFrame(QWidget *parent)
    : KORDialog(parent, Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setModal(true);

    m_tileLeft = loadTile("left.png");
    m_tileRight = loadTile("right.png");
    m_tileTop = loadTile("top.png");
    m_tileBottom = loadTile("bottom.png");
    m_tileTopLeft = loadTile("top_left.png");
    m_tileTopRight = loadTile("top_right.png");
    m_tileBottomLeft = loadTile("bottom_left.png");
    m_tileBottomRight = loadTile("bottom_right.png");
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
    // Translucency is a property of the native window, fixed when it is
    // created, so the compositor is asked once, right before that.
    if (visible && !m_translucencyDecided && !testAttribute(Qt::WA_WState_Created)) {
        m_translucencyDecided = true;
        if (testAttribute(Qt::WA_TranslucentBackground) && !PlatformCompositing::isCompositingManagerRunning()) {
            qInfo() << "KORFrame::setVisible no compositing manager: showing" << metaObject()->className() << "opaque";
            setAttribute(Qt::WA_TranslucentBackground, false);
        }
    }
    KORDialog::setVisible(visible);
}

void KORFrame::updateDragRect()
{
    if (!draggable)
        return;
    const int m = shadowMargin;
    const int e = resizable ? m + resizeBorder : m;
    m_dragRect = QRect(e, e, width() - 2 * e, m + dragHeight - e);
}

void KORFrame::updateResizeRect()
{
    if (!resizable)
        return;
    const int m = shadowMargin;
    const int b = resizeBorder;
    const int s = std::min(m, b);
    const int M = std::max(m, b);
    const int o = m - s;
    const int t = s + b;
    const int W = width();
    const int H = height();
    m_bands[2] = QRect(o, M, t, H - 2 * M);
    m_bands[3] = QRect(W - M, M, t, H - 2 * M);
    m_bands[0] = QRect(M, o, W - 2 * M, t);
    m_bands[1] = QRect(M, H - M, W - 2 * M, t);
    m_bands[4] = QRect(o, o, t, t);
    m_bands[5] = QRect(W - M, o, t, t);
    m_bands[6] = QRect(o, H - M, t, t);
    m_bands[7] = QRect(W - M, H - M, t, t);
}

void KORFrame::updateCursor(const QPoint &pos)
{
    // The zone of a running drag or resize is the one of the press.
    if (!m_dragOffset.isNull() || !m_resizeAnchor.isNull())
        return;
    m_hitZone = ZoneNone;
    if (resizable) {
        for (const int zone : {2, 3, 0, 1, 4, 5, 6, 7}) {
            if (m_bands[zone].contains(pos)) {
                m_hitZone = zone;
                break;
            }
        }
    }
    if (m_hitZone == ZoneNone && draggable && m_dragRect.contains(pos))
        m_hitZone = ZoneDrag;

    if (!showResizeCursors)
        return;
    switch (m_hitZone) {
    case 0: case 1: setCursor(Qt::SizeVerCursor); break;
    case 2: case 3: setCursor(Qt::SizeHorCursor); break;
    case 4: case 7: setCursor(Qt::SizeFDiagCursor); break;
    case 5: case 6: setCursor(Qt::SizeBDiagCursor); break;
    default: unsetCursor(); break;
    }
}

void KORFrame::resetGeometry(const QPoint &P)
{
    const QPoint d = P - m_resizeAnchor;
    const QRect current = geometry();
    int left = current.left(), top = current.top(), right = current.right(), bottom = current.bottom();
    switch (m_hitZone) {
    case 0: top += d.y(); break;
    case 1: bottom += d.y(); break;
    case 2: left += d.x(); break;
    case 3: right += d.x(); break;
    case 4: left += d.x(); top += d.y(); break;
    case 5: right += d.x(); top += d.y(); break;
    case 6: left += d.x(); bottom += d.y(); break;
    case 7: right += d.x(); bottom += d.y(); break;
    default: return;
    }
    const int w = right - left + 1;
    if (w < minimumWidth() || w > maximumWidth()) {
        left = current.left();
        right = current.right();
    }
    const int h = bottom - top + 1;
    if (h < minimumHeight() || h > maximumHeight()) {
        top = current.top();
        bottom = current.bottom();
    }

    if (m_hitZone >= 4) {
        // A corner keeps each axis only while the cursor is still over that
        // edge's band, so when a size limit stops one axis the corner does not
        // run away from the cursor on the other.
        const int m = shadowMargin;
        const int b = resizeBorder;
        const int s = std::min(m, b);
        const auto inside = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        const bool leftCorner = m_hitZone == 4 || m_hitZone == 6;
        const bool topCorner = m_hitZone == 4 || m_hitZone == 5;
        const bool keepX = leftCorner ? inside(P.x(), left + m - s, left + m + b)
                                      : inside(P.x(), right + 1 - m - b, right + 1 - m + s);
        const bool keepY = topCorner ? inside(P.y(), top + m - s, top + m + b)
                                     : inside(P.y(), bottom + 1 - m - b, bottom + 1 - m + s);
        if (!keepX) {
            left = current.left();
            right = current.right();
        }
        if (!keepY) {
            top = current.top();
            bottom = current.bottom();
        }
    }

    const QRect next(QPoint(left, top), QPoint(right, bottom));
    const bool changed = next != current;
    if (changed)
        setGeometry(next);
    // The bottom edge catches up with the cursor only once the cursor is back
    // where a limit stopped it.
    if (m_hitZone == 1 && !changed)
        return;
    m_resizeAnchor = P;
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
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (draggable && m_hitZone == ZoneDrag)
        m_dragOffset = global - pos();
    else if (resizable && m_hitZone >= 0 && m_hitZone <= 7)
        m_resizeAnchor = global;
}

void KORFrame::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    if (!m_dragOffset.isNull())
        move(global - m_dragOffset);
    else if (!m_resizeAnchor.isNull())
        resetGeometry(global);
}

void KORFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragOffset = QPoint();
    m_resizeAnchor = QPoint();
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
    const int W = width();
    const int H = height();

    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        // Opaque form: what would be see-through shows the body colour, so the
        // shadow and the rounded corners blend into it.
        painter.fillRect(rect(), backgroundBrush.color().isValid() ? QColor(backgroundBrush.color().rgb())
                                                                    : QColor(Qt::white));
    }

    if (m > 0) {
        painter.drawImage(QRect(0, 0, m, m), m_tileTopLeft);
        painter.drawImage(QRect(W - m, 0, m, m), m_tileTopRight);
        painter.drawImage(QRect(0, H - m, m, m), m_tileBottomLeft);
        painter.drawImage(QRect(W - m, H - m, m, m), m_tileBottomRight);
        painter.drawImage(QRect(0, m, m, H - 2 * m), m_tileLeft);
        painter.drawImage(QRect(W - m, m, m, H - 2 * m), m_tileRight);
        painter.drawImage(QRect(m, 0, W - 2 * m, m), m_tileTop);
        painter.drawImage(QRect(m, H - m, W - 2 * m, m), m_tileBottom);
    }

    painter.setPen(Qt::NoPen);
    const QRect body(m, m, W - 2 * m, H - 2 * m);
    if (cornerRadius == 0) {
        painter.fillRect(body, backgroundBrush);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(body, cornerColor);
    painter.setBrush(backgroundBrush);
    painter.drawRoundedRect(body, cornerRadius, cornerRadius, Qt::AbsoluteSize);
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
