#pragma once
// The floating webcam picture the user places on the desktop so that it is
// recorded with the screen: live frames of one camera cut to a circle or a
// rectangle, turned in quarter turns and mirrored, moved and resized with the
// mouse, with a button bar and an outline while hovered. Hiding stops the
// camera and keeps the geometry in the option "_camera_dialog_rect".
// Without a compositing manager (asked at each show) the window is shaped to
// its circle or rectangle with a mask, so no black corners cover the screen.
// The main window creates one without parent and keeps it. GUI thread only.

#include "tools/systemcameras.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>

class DialogMoveHelper;
class QCamera;
class QMediaCaptureSession;
class QTimer;
class QToolButton;
class QVideoFrame;
class QVideoSink;

class CameraDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CameraDialog(QWidget *parent = nullptr);
    ~CameraDialog() override;

    // Starts showing the camera; a camera without a Qt device (presented by
    // tests) gets no capture, only the frames given to onFrameAvailable.
    void setCamera(const SystemCamera &camera);

    // Read by tests and by the main window.
    bool isRound() const { return round; }
    bool isMirrored() const { return mirrored; }
    int rotation() const { return rotationDegrees; }
    bool controlsVisible() const { return controlsShown; }
    bool isShaped() const { return shaped; }
    bool hasCamera() const { return camera != nullptr; }
    QWidget *buttonBar() const { return btnWidget; }
    QToolButton *shapeButton() const { return shapeBtn; }
    QToolButton *rotateButton() const { return rotateBtn; }
    QToolButton *mirrorButton() const { return mirrorBtn; }
    QToolButton *closeButton() const { return closeBtn; }
    // The newest frame (null before the first).
    QImage currentFrame() const { return frames[frameIndex]; }

signals:
    void closeCamera();

public slots:
    void onFrameAvailable(const QVideoFrame &frame);
    void onShapeClicked(bool check);
    void onRotateClicked();
    void onMirroredClicked(bool check);
    void onLeaveTimeout();
    void onEnterEvent();
    void onLeaveEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Escape would hide the picture behind its owner's back (picture-in-picture
    // would still count as on): only the close button ends it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();
    // The picture's rectangle: 2 pixels in from the left and top, 3 from the
    // right and bottom.
    QRect pictureRect() const;
    // The four 5 x 5 handles of the outline.
    QList<QRect> handleRects() const;
    // Without a compositor: the shape, plus the bar and the handles while
    // the controls show. With one: no mask (the edges are blended).
    void updateShape();
    // The stored geometry, or the 300 x 300 square at the bottom right of the
    // available area when none is stored or its centre is on no screen.
    QRect restoredGeometry() const;
    void setControlsVisible(bool visible);

    QCamera *camera = nullptr;
    DialogMoveHelper *mover = nullptr;
    QWidget *btnWidget = nullptr;
    QToolButton *shapeBtn = nullptr;
    QToolButton *rotateBtn = nullptr;
    QToolButton *mirrorBtn = nullptr;
    QToolButton *propertyBtn = nullptr;
    QToolButton *closeBtn = nullptr;
    QMediaCaptureSession *captureSession = nullptr;
    QVideoSink *videoSink = nullptr;
    QTimer *leaveTimer = nullptr;
    bool round = true;
    bool controlsShown = false;
    bool mirrored = false;
    int frameIndex = 0;
    int rotationDegrees = 0;
    QImage frames[2];
    // A mask stands in for translucency (no compositing manager at the last show).
    bool shaped = false;
};
