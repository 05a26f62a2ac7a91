#pragma once

#include "widgets/framemechanics.h"
#include "widgets/kordialog.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>

// The frameless, modal base of nearly every dialog, popup and tool window. It
// paints its own soft shadow (eight picture tiles) and a body filled with a
// brush, optionally with rounded corners, and offers, each switched on by the
// derived class in its constructor: moving by a strip along the top edge,
// resizing from edges and corners, centring at the first show, and the
// GlobalSignal notifications that an application dialog appeared or went.
// Esc never closes it.
//
// Translucency: the shadow and rounded corners need a compositing manager on
// X11. When none runs as the frame is first shown, the frame is shown opaque
// instead: its shadow band is painted over the body colour, so it reads as a
// soft edge rather than a black border.
class KORFrame : public KORDialog
{
    Q_OBJECT
public:
    explicit KORFrame(QWidget *parent = nullptr);

    virtual void setBackgroundBrush(const QBrush &brush);
    // Re-applies the application's style sheet on the next turn of the event loop.
    virtual void updateStyleSheet();
    // Remembers the widget to centre on (first show only) and shows the frame.
    virtual void showCenter(QWidget *widget);

    void setNotifyShownHideCloseEvent(bool on);

    void setVisible(bool visible) override;

protected:
    // The widget to centre on names the window the frame was opened from.
    QWidget *ownerWindow() const override;
    void updateDragRect();
    void updateResizeRect();
    void updateCursor(const QPoint &pos);
    void resetGeometry(const QPoint &globalPos);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Configuration for derived classes, assigned in their constructors.
    int shadowMargin = 3;
    int resizeBorder = 3;
    int dragHeight = 40;
    int cornerRadius = 0;
    bool draggable = false;
    bool resizable = false;
    bool centerOnFirstShow = true;
    bool notifyShownHideClose = true;
    bool showResizeCursors = false;
    QBrush backgroundBrush;
    QColor cornerColor;

private:
    FrameSettings settings() const;
    void _centerOnFirstShow();

    FrameTiles m_tiles;
    FrameMechanics m_mechanics;
    QPointer<QWidget> m_centerOnWidget;
    bool m_translucencyDecided = false;
};
