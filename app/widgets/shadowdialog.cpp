#include "widgets/shadowdialog.h"

#include "widgets/abstractshadowdialog.h"
#include "widgets/framemechanics.h"

#include <QPainter>

ShadowDialog::ShadowDialog(int width, int height, QWidget *parent)
    : AbstractMoveDialog(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #111113; border-radius:2px;}"));
    // width and height are the content inside the shadow.
    setFixedSize(width + 2 * shadowWidth, height + 2 * shadowWidth);
}

void ShadowDialog::setVisible(bool visible)
{
    if (visible && !m_translucencyDecided && !testAttribute(Qt::WA_WState_Created)) {
        m_translucencyDecided = true;
        FrameMechanics::dropTranslucencyWithoutCompositor(this, "ShadowDialog::setVisible");
    }
    AbstractMoveDialog::setVisible(visible);
}

void ShadowDialog::paintEvent(QPaintEvent *event)
{
    AbstractMoveDialog::paintEvent(event);
    QPainter painter(this);
    if (!testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(rect(), QColor(backgroundColor.rgb()));
    // Relative to the working folder (the bundle's Contents folder), in the
    // order of the shadow dialog's tiles.
    const QString dir = QStringLiteral("./resources/icon/");
    QStringList files;
    for (const char *name : {"lb_left_top", "lb_right_top", "lb_left_bottom", "lb_right_bottom", "lb_left", "lb_right",
                             "lb_top", "lb_bottom"})
        files << dir + QLatin1String(name) + QStringLiteral(".png");
    const int s = shadowWidth;
    AbstractShadowDialog::paintShadowTiles(painter, files, width(), height(), s);
    AbstractShadowDialog::paintShadowBody(painter, QRect(s, s, width() - 2 * s, height() - 2 * s), backgroundColor,
                                          cornerColor, radius);
}

void ShadowDialog::showEvent(QShowEvent *)
{
    // Callers place it; the dialog's own placement over its parent is left out.
}
