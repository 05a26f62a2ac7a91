#include "widgets/framemechanics.h"

#include "services/platformcompositing.h"

#include <QDebug>
#include <QPainter>
#include <QWidget>

#include <algorithm>

void FrameTiles::load(const QString &folder)
{
    const auto tile = [&folder](const char *name) { return QImage(folder + QLatin1String(name)); };
    left = tile("left.png");
    right = tile("right.png");
    top = tile("top.png");
    bottom = tile("bottom.png");
    topLeft = tile("top_left.png");
    topRight = tile("top_right.png");
    bottomLeft = tile("bottom_left.png");
    bottomRight = tile("bottom_right.png");
}

void FrameMechanics::updateDragRect(const FrameSettings &s, int width)
{
    if (!s.draggable)
        return;
    const int m = s.shadowMargin;
    const int e = s.resizable ? m + s.resizeBorder : m;
    m_dragRect = QRect(e, e, width - 2 * e, m + s.dragHeight - e);
}

void FrameMechanics::updateResizeRect(const FrameSettings &s, int W, int H)
{
    if (!s.resizable)
        return;
    const int m = s.shadowMargin;
    const int b = s.resizeBorder;
    const int sm = std::min(m, b);
    const int M = std::max(m, b);
    const int o = m - sm;
    const int t = sm + b;
    m_bands[2] = QRect(o, M, t, H - 2 * M);
    m_bands[3] = QRect(W - M, M, t, H - 2 * M);
    m_bands[0] = QRect(M, o, W - 2 * M, t);
    m_bands[1] = QRect(M, H - M, W - 2 * M, t);
    m_bands[4] = QRect(o, o, t, t);
    m_bands[5] = QRect(W - M, o, t, t);
    m_bands[6] = QRect(o, H - M, t, t);
    m_bands[7] = QRect(W - M, H - M, t, t);
}

int FrameMechanics::updateZone(const FrameSettings &s, const QPoint &pos)
{
    // The zone of a running drag or resize is the one of the press.
    if (dragging() || resizing())
        return m_hitZone;
    m_hitZone = ZoneNone;
    if (s.resizable) {
        for (const int zone : {2, 3, 0, 1, 4, 5, 6, 7}) {
            if (m_bands[zone].contains(pos)) {
                m_hitZone = zone;
                break;
            }
        }
    }
    if (m_hitZone == ZoneNone && s.draggable && m_dragRect.contains(pos))
        m_hitZone = ZoneDrag;
    return m_hitZone;
}

void FrameMechanics::applyCursor(QWidget *w) const
{
    switch (m_hitZone) {
    case 0: case 1: w->setCursor(Qt::SizeVerCursor); break;
    case 2: case 3: w->setCursor(Qt::SizeHorCursor); break;
    case 4: case 7: w->setCursor(Qt::SizeFDiagCursor); break;
    case 5: case 6: w->setCursor(Qt::SizeBDiagCursor); break;
    default: w->unsetCursor(); break;
    }
}

void FrameMechanics::press(const FrameSettings &s, const QPoint &global, const QPoint &windowPos)
{
    if (s.draggable && m_hitZone == ZoneDrag)
        m_dragOffset = global - windowPos;
    else if (s.resizable && m_hitZone >= 0 && m_hitZone <= 7)
        m_resizeAnchor = global;
}

void FrameMechanics::release()
{
    m_dragOffset = QPoint();
    m_resizeAnchor = QPoint();
}

void FrameMechanics::resizeStep(const FrameSettings &s, QWidget *w, const QPoint &P)
{
    const QPoint d = P - m_resizeAnchor;
    const QRect current = w->geometry();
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
    const int width = right - left + 1;
    if (width < w->minimumWidth() || width > w->maximumWidth()) {
        left = current.left();
        right = current.right();
    }
    const int height = bottom - top + 1;
    if (height < w->minimumHeight() || height > w->maximumHeight()) {
        top = current.top();
        bottom = current.bottom();
    }

    if (m_hitZone >= 4) {
        // A corner keeps each axis only while the cursor is still over that
        // edge's band, so when a size limit stops one axis the corner does not
        // run away from the cursor on the other.
        const int m = s.shadowMargin;
        const int b = s.resizeBorder;
        const int sm = std::min(m, b);
        const auto inside = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        const bool leftCorner = m_hitZone == 4 || m_hitZone == 6;
        const bool topCorner = m_hitZone == 4 || m_hitZone == 5;
        const bool keepX = leftCorner ? inside(P.x(), left + m - sm, left + m + b)
                                      : inside(P.x(), right + 1 - m - b, right + 1 - m + sm);
        const bool keepY = topCorner ? inside(P.y(), top + m - sm, top + m + b)
                                     : inside(P.y(), bottom + 1 - m - b, bottom + 1 - m + sm);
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
        w->setGeometry(next);
    // The bottom edge catches up with the cursor only once the cursor is back
    // where a limit stopped it.
    if (m_hitZone == 1 && !changed)
        return;
    m_resizeAnchor = P;
}

void FrameMechanics::paint(QPainter &painter, const FrameSettings &s, const FrameTiles &tiles, int m,
                           const QSize &size, const QBrush &body, const QColor &cornerColor, bool opaque)
{
    const int W = size.width();
    const int H = size.height();
    if (opaque) {
        // What would be see-through shows the body colour, so the shadow and
        // the rounded corners blend into it.
        painter.fillRect(QRect(QPoint(0, 0), size),
                         body.color().isValid() ? QColor(body.color().rgb()) : QColor(Qt::white));
    }
    if (m > 0) {
        painter.drawImage(QRect(0, 0, m, m), tiles.topLeft);
        painter.drawImage(QRect(W - m, 0, m, m), tiles.topRight);
        painter.drawImage(QRect(0, H - m, m, m), tiles.bottomLeft);
        painter.drawImage(QRect(W - m, H - m, m, m), tiles.bottomRight);
        painter.drawImage(QRect(0, m, m, H - 2 * m), tiles.left);
        painter.drawImage(QRect(W - m, m, m, H - 2 * m), tiles.right);
        painter.drawImage(QRect(m, 0, W - 2 * m, m), tiles.top);
        painter.drawImage(QRect(m, H - m, W - 2 * m, m), tiles.bottom);
    }

    painter.setPen(Qt::NoPen);
    const QRect bodyRect(m, m, W - 2 * m, H - 2 * m);
    if (s.cornerRadius == 0) {
        painter.fillRect(bodyRect, body);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(bodyRect, cornerColor);
    painter.setBrush(body);
    painter.drawRoundedRect(bodyRect, s.cornerRadius, s.cornerRadius, Qt::AbsoluteSize);
}

bool FrameMechanics::dropTranslucencyWithoutCompositor(QWidget *w, const char *who)
{
    // Translucency is a property of the native window, fixed when it is
    // created, so the compositor is asked once, right before that.
    if (!w->testAttribute(Qt::WA_TranslucentBackground) || w->testAttribute(Qt::WA_WState_Created))
        return false;
    if (PlatformCompositing::isCompositingManagerRunning())
        return false;
    qInfo() << who << "no compositing manager: showing" << w->metaObject()->className() << "opaque";
    w->setAttribute(Qt::WA_TranslucentBackground, false);
    return true;
}
