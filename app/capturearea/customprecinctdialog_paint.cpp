#include "capturearea/customprecinctdialog.h"

// The picker's magnifier, the still of the desktop and the painting of the
// dimming, selection, crosshair, magnifier and size label. Sizes are device
// pixels expressed in logical pixels of the current screen (px()).

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

namespace {

const QColor kDim(QStringLiteral("#7F000000"));
const QColor kClear(QStringLiteral("#01000000"));
const QColor kAccent(QStringLiteral("#0DA5EF"));
const QColor kRing(QStringLiteral("#3B99F1"));
const QColor kLabel(QStringLiteral("#B2000000"));
// Where nothing of any screen lies under the overlay's still.
const QColor kNoScreen(QStringLiteral("#3A3F4B"));

QPen pen(const QColor &color, qreal width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::BevelJoin);
    return p;
}

} // namespace

QImage CustomPrecinctDialog::grab_area(const QRect &area) const
{
    if (!still.isNull()) {
        const qreal dpr = still.devicePixelRatio();
        const QRect source(qRound((area.x() - stillOrigin.x()) * dpr), qRound((area.y() - stillOrigin.y()) * dpr),
                           qRound(area.width() * dpr), qRound(area.height() * dpr));
        QImage part = still.copy(source);
        part.setDevicePixelRatio(1.0);
        return part;
    }
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return QImage();
    return primary->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void CustomPrecinctDialog::grab_still()
{
    const QRect overlay = geometry();
    stillOrigin = overlay.topLeft();
    QImage image(overlay.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kNoScreen);
    QPainter painter(&image);
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const QPixmap shot = s->grabWindow(0, 0, 0, g.width(), g.height());
        if (!shot.isNull())
            painter.drawPixmap(QRectF(g.topLeft() - stillOrigin, g.size()), shot, QRectF(shot.rect()));
    }
    painter.end();
    still = image;
}

void CustomPrecinctDialog::update_grid(QPoint pos)
{
    QPainter &p = *magnifierPainter;
    const int w = magnifier.width(), h = magnifier.height();
    const QImage area = grab_area(QRect(int(pos.x() - px(50)), int(pos.y() - px(50)), int(px(100)), int(px(100))));
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(magnifier.rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const qreal d = int(px(magnifierSide));
    if (!area.isNull())
        p.drawImage(QRectF(0, 0, d, d), area);

    // A wide ring clears everything outside a circle of radius about
    // w/2 - 3/s; a thin blue ring edges it.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(QPen(QColor(QStringLiteral("red")), px(50)));
    p.setBrush(Qt::NoBrush);
    const int r = int(px(22) + w / 2);
    p.drawEllipse(QRect(w / 2 - r, h / 2 - r, 2 * r, 2 * r));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(kRing, px(3)));
    const int r2 = w / 2 - 2;
    p.drawEllipse(QRect(w / 2 - r2, h / 2 - r2, 2 * r2, 2 * r2));
    update();
}

void CustomPrecinctDialog::punch(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    if (still.isNull()) {
        // Cut the dimming away: the desktop shows through the compositor.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOut);
        painter.drawRect(area);
    } else {
        // An opaque overlay has nothing to cut through to: the undimmed
        // still takes the place of the desktop.
        const qreal dpr = still.devicePixelRatio();
        const QRectF global = area.translated(mapToGlobal(QPoint(0, 0)) - stillOrigin);
        painter.drawImage(area, still,
                          QRectF(global.x() * dpr, global.y() * dpr, global.width() * dpr, global.height() * dpr));
    }
    painter.restore();
}

QRectF CustomPrecinctDialog::magnifierRect() const
{
    // Below and right of the cursor; flipped to the left or above where the
    // current screen's edge is near.
    const QPoint at = mapFromGlobal(cursorPos);
    const int cx = at.x(), cy = at.y();
    const int iw = magnifier.width(), ih = magnifier.height();
    int u = int(cx + px(16)), v = int(cy + px(16));
    const QRect g(mapFromGlobal(screenRect.topLeft()), screenRect.size());
    if (g.right() <= u + iw)
        u = int(cx - px(16) - iw);
    if ((g.bottom() + 1) - px(52) <= v + ih)
        v = int(cy - px(52) - ih);
    return QRectF(u, v, iw, ih);
}

QString CustomPrecinctDialog::sizeText() const
{
    const QSize size = selection.isValid() ? selection.size() : QSize(0, 0);
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void CustomPrecinctDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!still.isNull())
        painter.drawImage(QRectF(rect()), still);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDim);
    painter.drawRect(rect());
    painter.setBrush(kClear);

    if (dragShown()) {
        update_drag_selection();
        const QPoint p = mapFromGlobal(pressPoint);
        const QPoint c = mapFromGlobal(currentPoint);
        punch(painter, QRectF(QPointF(p), QPointF(c)).normalized());
        // The dashes run from the press point towards the current point.
        const QRectF border(p.x() + px(1), p.y() + px(1), (c.x() - p.x() + 1) - px(2), (c.y() - p.y() + 1) - px(2));
        QPen dark = pen(QColor(QStringLiteral("#212735")), px(2));
        dark.setDashPattern({px(4), px(4), px(4), px(4)});
        painter.setPen(dark);
        painter.drawRect(border);
        QPen light = pen(QColor(QStringLiteral("#2E3648")), px(2));
        light.setDashPattern({px(4), px(12), px(4), px(12)});
        painter.setPen(light);
        painter.drawRect(border);
    } else if (selection.isValid()) {
        const QRect local(mapFromGlobal(selection.topLeft()), selection.size());
        punch(painter, QRectF(local));
        painter.setPen(pen(kAccent, px(3)));
        painter.drawRect(local);
    }

    // The crosshair: thin lines to the edges, thick arms beyond the
    // magnifier's reach and dashed arms close to the cursor.
    const QPoint at = mapFromGlobal(cursorPos);
    const int cx = at.x(), cy = at.y();
    painter.setPen(pen(kAccent, px(1)));
    painter.drawLine(QLineF(cx, 0, cx, cy - px(50)));
    painter.drawLine(QLineF(cx, cy + px(50), cx, height()));
    painter.drawLine(QLineF(0, cy, cx - px(50), cy));
    painter.drawLine(QLineF(cx + px(50), cy, width(), cy));
    const auto arms = [&](qreal from, qreal to) {
        const int a = int(from), b = int(to);
        painter.drawLine(QLine(cx, cy - a, cx, cy - b));
        painter.drawLine(QLine(cx, cy + a, cx, cy + b));
        painter.drawLine(QLine(cx - a, cy, cx - b, cy));
        painter.drawLine(QLine(cx + a, cy, cx + b, cy));
    };
    painter.setPen(pen(kAccent, px(3)));
    arms(px(50), px(82));
    QPen dashed = pen(kAccent, px(1));
    dashed.setDashPattern({px(4), px(2), px(4), px(2)});
    painter.setPen(dashed);
    arms(px(2), px(50));

    const QRectF place = magnifierRect();
    painter.drawImage(place, magnifier);

    const int u = int(place.x()), v = int(place.y()), ih = magnifier.height();
    const QRectF box(u + px(31), v + ih - 1 + px(16), px(100), px(20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLabel);
    painter.drawRoundedRect(box, px(10), px(10), Qt::AbsoluteSize);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    painter.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("Arial"));
    font.setFixedPitch(true);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, sizeText());
}
