#include "tools/cameradialog.h"

#include "core/settingstore.h"
#include "services/korgeometry.h"
#include "services/platformcompositing.h"
#include "widgets/dialogmovehelper.h"

#include <QCamera>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMediaCaptureSession>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

const char kRectOption[] = "_camera_dialog_rect";
constexpr int kInitialSide = 230;
// Square kept while resizing the circle, and the default window's side.
constexpr int kSquareSide = 300;
constexpr int kLeaveMs = 500;
constexpr int kHandle = 5;
const QColor kOutline(0x12, 0xA2, 0xF8);

QImage imageOf(const QVideoFrame &frame)
{
    QVideoFrame copy(frame);
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(copy.pixelFormat());
    // RGB frames are copied as they are; the others need Qt's conversion.
    if (format != QImage::Format_Invalid && copy.map(QVideoFrame::ReadOnly)) {
        const QImage image =
            QImage(copy.bits(0), copy.width(), copy.height(), copy.bytesPerLine(0), format).copy();
        copy.unmap();
        return image;
    }
    return copy.toImage();
}

QRect handleAt(int x, int y) { return QRect(x - kHandle / 2, y - kHandle / 2, kHandle, kHandle); }

} // namespace

CameraDialog::CameraDialog(QWidget *parent)
    : QDialog(parent)
{
    _initUi();
    _setupStyleSheet();
    _connectSlots();
}

CameraDialog::~CameraDialog()
{
    if (captureSession)
        captureSession->deleteLater();
    if (videoSink)
        videoSink->deleteLater();
    delete camera;
}

void CameraDialog::_initUi()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setModal(false);
    setMinimumSize(kInitialSide, kInitialSide);
    resize(kInitialSide, kInitialSide);

    mover = new DialogMoveHelper(this, 5);
    mover->aspectRatio = QSize(kInitialSide, kInitialSide);

    btnWidget = new QWidget(this);
    btnWidget->setObjectName(QStringLiteral("mBtnWidget"));
    btnWidget->setAttribute(Qt::WA_StyledBackground, true);
    btnWidget->setMinimumSize(170, 40);
    auto *layout = new QHBoxLayout(btnWidget);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->setSpacing(20);
    auto makeButton = [this, layout](const QString &tip) {
        auto *button = new QToolButton(btnWidget);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(20, 20);
        button->setToolTip(tip);
        layout->addWidget(button);
        return button;
    };
    shapeBtn = makeButton(tr("形状"));
    rotateBtn = makeButton(tr("旋转"));
    mirrorBtn = makeButton(tr("镜像"));
    propertyBtn = makeButton(tr("属性"));
    closeBtn = makeButton(tr("关闭"));
    shapeBtn->setCheckable(true);
    shapeBtn->setChecked(round);
    mirrorBtn->setCheckable(true);
    propertyBtn->hide();
    btnWidget->resize(btnWidget->minimumSize());

    leaveTimer = new QTimer(this);
    leaveTimer->setSingleShot(true);
    leaveTimer->setInterval(kLeaveMs);
}

void CameraDialog::_setupStyleSheet()
{
    btnWidget->setStyleSheet(QStringLiteral("QWidget#mBtnWidget {background: #99000000;border-radius: 4px;}"));
    // The files carry their ".png": Qt's style sheets do not guess a suffix.
    const QString pattern = QStringLiteral(
        "QToolButton {background: url(resources/vovizodi/blue/camera/camera_%1.png) center no-repeat;"
        "background-color:transparent;}"
        "QToolButton:hover {background: url(resources/vovizodi/blue/camera/camera_%1_hover.png) center no-repeat;}");
    shapeBtn->setStyleSheet(pattern.arg(QLatin1String("shape")));
    rotateBtn->setStyleSheet(pattern.arg(QLatin1String("rotate")));
    mirrorBtn->setStyleSheet(pattern.arg(QLatin1String("mirror")));
    propertyBtn->setStyleSheet(pattern.arg(QLatin1String("property")));
    closeBtn->setStyleSheet(pattern.arg(QLatin1String("close")));
}

void CameraDialog::_connectSlots()
{
    connect(shapeBtn, &QToolButton::clicked, this, &CameraDialog::onShapeClicked);
    connect(rotateBtn, &QToolButton::clicked, this, &CameraDialog::onRotateClicked);
    connect(mirrorBtn, &QToolButton::clicked, this, &CameraDialog::onMirroredClicked);
    connect(closeBtn, &QToolButton::clicked, this, &CameraDialog::closeCamera);
    connect(leaveTimer, &QTimer::timeout, this, &CameraDialog::onLeaveTimeout);
}

void CameraDialog::setCamera(const SystemCamera &info)
{
    delete camera;
    camera = nullptr;
    if (!captureSession) {
        captureSession = new QMediaCaptureSession;
        videoSink = new QVideoSink;
        connect(videoSink, &QVideoSink::videoFrameChanged, this, &CameraDialog::onFrameAvailable);
    }
    if (info.device.isNull()) {
        qInfo() << "CameraDialog::setCamera no device for" << info.description << "- showing given frames only";
        return;
    }
    camera = new QCamera(info.device);
    connect(camera, &QCamera::errorOccurred, this, [](QCamera::Error error, const QString &text) {
        qWarning() << "CameraDialog::setCamera camera error" << error << text;
    });
    captureSession->setCamera(camera);
    captureSession->setVideoSink(videoSink);
    camera->start();
}

void CameraDialog::onFrameAvailable(const QVideoFrame &frame)
{
    QImage image = imageOf(frame);
    if (image.isNull())
        return;
    const int next = (frameIndex + 1) % 2;
    frames[next] = std::move(image);
    frameIndex = next;
    update();
}

QRect CameraDialog::pictureRect() const { return QRect(QPoint(2, 2), QPoint(width() - 4, height() - 4)); }

void CameraDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, round);
    const QRect r = pictureRect();
    painter.save();
    QPainterPath clip;
    if (round)
        clip.addRoundedRect(r, width() / 2.0, height() / 2.0);
    else
        clip.addRect(r);
    painter.setClipPath(clip);
    painter.fillRect(r, QColor(0, 0, 0, 76));
    painter.translate((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    painter.rotate(rotationDegrees);
    const QImage &frame = frames[frameIndex];
    if (!frame.isNull()) {
        const QImage shown = mirrored ? frame.mirrored(true, false) : frame;
        const bool sideways = rotationDegrees == 90 || rotationDegrees == 270;
        const QSize size = sideways ? shown.size().transposed() : shown.size();
        QSize target = KOR::keepAspectRatioCentreOut(QRect(0, 0, width(), height()), size).size();
        if (sideways)
            target.transpose();
        painter.drawImage(QRect(-((target.width() - 1) / 2), -((target.height() - 1) / 2), target.width(),
                                target.height()),
                          shown);
    }
    painter.restore();

    if (!controlsShown)
        return;
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::NoBrush);
    if (round)
        painter.drawEllipse(r);
    else
        painter.drawRect(r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    for (const QRect &h : handleRects())
        painter.drawRect(h);
}

void CameraDialog::onShapeClicked(bool check)
{
    round = check;
    shapeBtn->setChecked(check);
    mover->aspectRatio = round ? QSize(kSquareSide, kSquareSide) : QSize(-1, -1);
    if (round)
        setGeometry(KOR::keepAspectRatioCentreInscribe(geometry(), QSize(kSquareSide, kSquareSide)));
    updateShape();
    update();
}

void CameraDialog::onRotateClicked()
{
    rotationDegrees = (rotationDegrees + 90) % 360;
    update();
}

void CameraDialog::onMirroredClicked(bool check)
{
    mirrored = check;
    mirrorBtn->setChecked(check);
    update();
}

void CameraDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    btnWidget->move(width() - btnWidget->width() - 11, 10);
    updateShape();
}

void CameraDialog::enterEvent(QEnterEvent *event)
{
    QDialog::enterEvent(event);
    onEnterEvent();
}

void CameraDialog::leaveEvent(QEvent *event)
{
    QDialog::leaveEvent(event);
    onLeaveEvent();
}

void CameraDialog::onEnterEvent()
{
    leaveTimer->stop();
    setControlsVisible(true);
}

void CameraDialog::onLeaveEvent() { leaveTimer->start(); }

void CameraDialog::onLeaveTimeout() { setControlsVisible(false); }

void CameraDialog::setControlsVisible(bool visible)
{
    btnWidget->setVisible(visible);
    controlsShown = visible;
    updateShape();
    update();
}

void CameraDialog::updateShape()
{
    if (!shaped) {
        clearMask();
        return;
    }
    const QRect r = pictureRect();
    // While the controls show, the outline's pen, the handles and the bar
    // reach past the shape.
    const QRect outer = controlsShown ? r.adjusted(-1, -1, 1, 1) : r;
    QRegion region = round ? QRegion(outer, QRegion::Ellipse) : QRegion(outer);
    if (controlsShown) {
        for (const QRect &h : handleRects())
            region += h;
        region += btnWidget->geometry();
    }
    setMask(region);
}

QList<QRect> CameraDialog::handleRects() const
{
    const QRect r = pictureRect();
    const int cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
    if (round)
        return {handleAt(cx, r.top()), handleAt(cx, r.bottom()), handleAt(r.left(), cy), handleAt(r.right(), cy)};
    return {handleAt(r.left(), r.top()), handleAt(r.right() + 1, r.top()), handleAt(r.left(), r.bottom() + 1),
            handleAt(r.right() + 1, r.bottom() + 1)};
}

QRect CameraDialog::restoredGeometry() const
{
    const QRect stored = KOR::toRect(SettingStore::Obj()->getOption(kRectOption, QString()).toString());
    const QPoint centre((stored.left() + stored.right()) / 2, (stored.top() + stored.bottom()) / 2);
    if (!stored.isEmpty() && QGuiApplication::screenAt(centre))
        return stored;
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!stored.isNull())
        qInfo() << "CameraDialog::showEvent stored geometry" << stored << "is on no screen: default square";
    return QRect(QPoint(area.right() - (kSquareSide - 1), area.bottom() - (kSquareSide - 1)),
                 QSize(kSquareSide, kSquareSide));
}

void CameraDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    shaped = !PlatformCompositing::isCompositingManagerRunning();
    if (shaped)
        qInfo() << "CameraDialog::showEvent no compositing manager: shaped window";
    QRect r = restoredGeometry();
    if (round)
        r = KOR::keepAspectRatioCentreIn(r, QSize(kSquareSide, kSquareSide));
    setGeometry(r);
    setControlsVisible(true);
    leaveTimer->start();
}

void CameraDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CameraDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    delete camera;
    camera = nullptr;
    SettingStore *store = SettingStore::Obj();
    store->setOption(kRectOption, KOR::toString(geometry()));
    store->saveOption();
}
