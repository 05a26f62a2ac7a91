#pragma once
// The zoom view: a frameless, stay-on-top dialog that the main window lays
// exactly over the recorded area and runs modally while a recording runs.
// At the first press it takes one still of the screen under itself; every
// aspect-locked selection then zooms further into that still, animated, so
// the recording shows the magnified picture. Esc, the exit button or the main
// window (closeZoom) animate back to the full view and close it.
//
// Without a compositing manager its transparent start would be black on the
// screen, and a grab at the first press would see that black: then it grabs
// just before it shows and paints the still from the start. GUI thread only.

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QPushButton;
class QVariantAnimation;

class ZoomDrawingBoard : public QDialog
{
    Q_OBJECT

public:
    explicit ZoomDrawingBoard(QWidget *parent = nullptr);

    // Zooms out and closes; at once when nothing was grabbed yet.
    void closeZoom();

    // Read by tests.
    QPushButton *exitButton() const { return m_exitButton; }
    QVariantAnimation *animation() const { return m_animation; }
    QRect zoomRect() const { return m_zoomRect; }
    QPoint zoomOffset() const { return m_zoomOffset; }
    const QPixmap &screenImage() const { return m_screenImage; }
    // The delay before the exit button shows, 1000 ms; CAPDECK_ZOOM_EXIT_DELAY_MS
    // shortens it for tests.
    static int exitButtonDelayMs();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _initUi();
    void _connectSlots();
    // Takes the still of the screen under the dialog; false when there is no
    // screen or the grab gave no image (the next press tries again).
    bool grabScreen();

    QPushButton *m_exitButton = nullptr;
    QVariantAnimation *m_animation = nullptr;
    QPoint m_pressPoint;
    QPoint m_dragCorner;
    QPoint m_zoomOffset;
    QRect m_zoomRect;
    QPixmap m_screenImage;
};
