#pragma once

#include "widgets/framemechanics.h"

#include <QBrush>
#include <QColor>
#include <QDialog>

// The older frameless frame: the mechanics of KORFrame (tile shadow, drag
// strip, resize bands, Esc swallowed) with a dark body and a wider shadow. It
// is a plain QDialog (no Dock-menu flag), not modal, never centres itself and
// sends no show or hide notifications. After every drag or resize it moves
// itself back onto the desktop (reboundDesktop).
//
// Without a compositing manager it is shown opaque, as KORFrame is.
class IFrame : public QDialog
{
    Q_OBJECT
public:
    explicit IFrame(QWidget *parent = nullptr);

    virtual void setBackgroundBrush(const QBrush &brush);
    // Re-applies the application's style sheet on the next turn of the event loop.
    virtual void updateStyleSheet();
    void showCenter();

    void setVisible(bool visible) override;

protected:
    void updateDragRect();
    void updateResizeRect();
    void updateCursor(const QPoint &pos);
    void resetGeometry(const QPoint &globalPos);
    // Moves the frame back so that it can still be grabbed: globalPos is the
    // mouse position of the release, whose screen's available area counts.
    void reboundDesktop(const QPoint &globalPos);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Configuration for derived classes, assigned in their constructors.
    int shadowMargin = 10;
    int resizeBorder = 5;
    int dragHeight = 40;
    int cornerRadius = 0;
    bool draggable = false;
    bool resizable = false;
    QBrush backgroundBrush;
    QColor cornerColor;

private:
    FrameSettings settings() const;

    FrameTiles m_tiles;
    FrameMechanics m_mechanics;
    bool m_translucencyDecided = false;
};
