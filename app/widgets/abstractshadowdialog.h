#pragma once

#include "widgets/abstractmovedialog.h"

#include <QColor>
#include <QStringList>

class QPainter;

// A movable dialog of the older family that draws its own soft shadow: a
// nine-slice frame of picture tiles, read from disk at every paint, around a
// plain body. The top 40 pixels over the full width start a drag; Esc is
// ignored. Subclasses set the members in their constructors.
//
// Without a compositing manager it is shown opaque: the shadow band is then
// painted over the body colour instead of over nothing (which X11 shows black).
class AbstractShadowDialog : public AbstractMoveDialog
{
    Q_OBJECT
public:
    explicit AbstractShadowDialog(QWidget *parent = nullptr);

    // Centres widget within the reference's size, in widget's own move
    // coordinates (the reference's position is not added).
    static void setCenterPos(QWidget *widget, QWidget *reference);

    void setVisible(bool visible) override;

    // The painting shared by the family. files holds the tiles in the order
    // top left, top right, bottom left, bottom right, left, right, top, bottom.
    static void paintShadowTiles(QPainter &painter, const QStringList &files, int width, int height, int shadow);
    static void paintShadowBody(QPainter &painter, const QRect &body, const QColor &background, const QColor &corner,
                                int radius);
    static QStringList shadowTileFiles();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Fills everything with the body colour when the dialog is opaque.
    void paintOpaqueBase(QPainter &painter, const QColor &background);

    QColor cornerColor = QColor(3, 3, 3, 32);
    QColor backgroundColor = QColor(QStringLiteral("#FFFFFF"));
    int radius = 0;
    int shadowWidth = 10;

private:
    bool m_translucencyDecided = false;
};
