#include "widgets/abstractshadowdialog.h"

#include "widgets/framemechanics.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

AbstractShadowDialog::AbstractShadowDialog(QWidget *parent)
    : AbstractMoveDialog(parent)
{
    // Frameless alone: any window type the dialog had is dropped.
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void AbstractShadowDialog::setCenterPos(QWidget *widget, QWidget *reference)
{
    if (!widget || !reference)
        return;
    widget->move((reference->width() - widget->width()) / 2, (reference->height() - widget->height()) / 2);
}

void AbstractShadowDialog::setVisible(bool visible)
{
    if (visible && !m_translucencyDecided && !testAttribute(Qt::WA_WState_Created)) {
        m_translucencyDecided = true;
        FrameMechanics::dropTranslucencyWithoutCompositor(this, "AbstractShadowDialog::setVisible");
    }
    AbstractMoveDialog::setVisible(visible);
}

QStringList AbstractShadowDialog::shadowTileFiles()
{
    // Relative to the working folder (the bundle's Contents folder).
    const QString dir = QStringLiteral("./resources/shadow/");
    QStringList files;
    for (const char *name : {"top_left", "top_right", "bottom_left", "bottom_right", "left", "right", "top", "bottom"})
        files << dir + QLatin1String(name) + QStringLiteral(".png");
    return files;
}

void AbstractShadowDialog::paintShadowTiles(QPainter &painter, const QStringList &files, int W, int H, int s)
{
    if (files.size() != 8)
        return;
    const QRect targets[8] = {
        {0, 0, s, s}, {W - s, 0, s, s}, {0, H - s, s, s}, {W - s, H - s, s, s},
        {0, s, s, H - 2 * s}, {W - s, s, s, H - 2 * s}, {s, 0, W - 2 * s, s}, {s, H - s, W - 2 * s, s},
    };
    for (int i = 0; i < 8; ++i) {
        const QRect &target = targets[i];
        // A narrow or low dialog leaves an edge no room; a missing file paints nothing.
        if (target.width() <= 0 || target.height() <= 0)
            continue;
        QPixmap tile(files.at(i));
        if (tile.isNull())
            continue;
        if (i >= 4)
            tile = tile.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawPixmap(target, tile, QRect());
    }
}

void AbstractShadowDialog::paintShadowBody(QPainter &painter, const QRect &body, const QColor &background,
                                           const QColor &corner, int radius)
{
    painter.setPen(Qt::NoPen);
    if (radius <= 0) {
        painter.fillRect(body, background);
        return;
    }
    painter.fillRect(body, corner);
    painter.setBrush(background);
    painter.drawRoundedRect(body, radius, radius, Qt::AbsoluteSize);
}

void AbstractShadowDialog::paintOpaqueBase(QPainter &painter, const QColor &background)
{
    if (!testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(rect(), QColor(background.rgb()));
}

void AbstractShadowDialog::paintEvent(QPaintEvent *event)
{
    AbstractMoveDialog::paintEvent(event);
    QPainter painter(this);
    paintOpaqueBase(painter, backgroundColor);
    const int s = shadowWidth;
    paintShadowTiles(painter, shadowTileFiles(), width(), height(), s);
    paintShadowBody(painter, QRect(s, s, width() - 2 * s, height() - 2 * s), backgroundColor, cornerColor, radius);
}

void AbstractShadowDialog::resizeEvent(QResizeEvent *)
{
    // The full width, shadow included, drags; the dialog's own resize
    // handling is not needed.
    setMouseRect(QRectF(0, 0, width(), 40));
}

void AbstractShadowDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    AbstractMoveDialog::keyPressEvent(event);
}
