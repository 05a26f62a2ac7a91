#include "tools/zoomdrawingboard.h"

#include "core/globalsignal.h"
#include "services/environmentseam.h"
#include "services/platformcompositing.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>

namespace {
const char *const kCloseProperty = "close";
constexpr int kDefaultExitButtonDelayMs = 1000;

// Half away from zero, as std::round does.
QPoint roundedPosition(const QPointF &p)
{
    return QPoint(int(std::round(p.x())), int(std::round(p.y())));
}
} // namespace

ZoomDrawingBoard::ZoomDrawingBoard(QWidget *parent)
    : QDialog(parent)
{
    _initUi();
    _connectSlots();
}

int ZoomDrawingBoard::exitButtonDelayMs()
{
    // Zero is allowed: tests may show the exit button at once.
    return EnvironmentSeam::interval("CAPDECK_ZOOM_EXIT_DELAY_MS", kDefaultExitButtonDelayMs, 0);
}

void ZoomDrawingBoard::_initUi()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_Hover, true);
    setModal(false);
    setCursor(Qt::CrossCursor);

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(1000);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    m_animation->setProperty(kCloseProperty, false);

    m_exitButton = new QPushButton(tr("退出 (Esc)"), this);
    m_exitButton->setCursor(Qt::PointingHandCursor);
    m_exitButton->setFixedSize(120, 40);
    m_exitButton->setFocusPolicy(Qt::NoFocus);
    m_exitButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:#EEEEEE;border-radius:4px;font-size:16px;color: #333333;}"
        "QPushButton:hover{background-color:#0DA5EF;color:#FFFFFF;}"
        "QPushButton:pressed{background-color:#0DA5EF;color:#FFFFFF;}"));
}

void ZoomDrawingBoard::_connectSlots()
{
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_zoomRect = value.toRect();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this]() {
        if (m_animation->property(kCloseProperty).toBool()) {
            m_animation->setProperty(kCloseProperty, false);
            close();
        }
    });
    connect(m_exitButton, &QPushButton::clicked, this, &ZoomDrawingBoard::closeZoom);
}

bool ZoomDrawingBoard::grabScreen()
{
    QScreen *screen = nullptr;
    if (QWindow *window = windowHandle())
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        qWarning() << "ZoomDrawingBoard::grabScreen skip: no screen";
        return false;
    }
    const QPoint origin = geometry().topLeft() - screen->geometry().topLeft();
    const QPixmap image = screen->grabWindow(0, origin.x(), origin.y(), width(), height());
    if (image.isNull()) {
        qWarning() << "ZoomDrawingBoard::grabScreen skip: the grab gave no image";
        return false;
    }
    m_screenImage = image;
    m_zoomRect = QRect(0, 0, width(), height());
    return true;
}

void ZoomDrawingBoard::closeZoom()
{
    if (!m_zoomRect.isValid()) {
        close();
        return;
    }
    QRect start = m_zoomRect;
    if (m_animation->state() == QAbstractAnimation::Running) {
        if (m_animation->property(kCloseProperty).toBool())
            return;
        start = m_animation->currentValue().toRect();
        m_animation->stop();
    }
    m_animation->setStartValue(start);
    m_animation->setEndValue(QRect(0, 0, width(), height()));
    m_animation->setProperty(kCloseProperty, true);
    m_animation->start();
}

void ZoomDrawingBoard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_animation->state() == QAbstractAnimation::Running)
        return;
    m_pressPoint = roundedPosition(event->position());
    if (m_screenImage.isNull())
        grabScreen();
}

void ZoomDrawingBoard::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressPoint.isNull())
        return;
    const QPoint m = roundedPosition(event->position());
    const int dx = std::abs(m_pressPoint.x() - m.x());
    const int dy = std::abs(m_pressPoint.y() - m.y());
    const float r = std::min(float(dx) / float(width()), float(dy) / float(height()));
    const int sw = int(float(width()) * r);
    const int sh = int(float(height()) * r);
    const QPoint p = m_pressPoint;
    if (m.x() <= p.x() && m.y() <= p.y())
        m_dragCorner = QPoint(p.x() - sw, p.y() - sh);
    else if (m.x() >= p.x() && m.y() <= p.y())
        m_dragCorner = QPoint(p.x() + sw, p.y() - sh);
    else if (m.x() >= p.x() && m.y() >= p.y())
        m_dragCorner = QPoint(p.x() + sw, p.y() + sh);
    else
        m_dragCorner = QPoint(p.x() - sw, p.y() + sh);
    update();
}

void ZoomDrawingBoard::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    const int selectionWidth = std::abs(m_pressPoint.x() - m_dragCorner.x());
    if (!m_pressPoint.isNull() && !m_dragCorner.isNull() && selectionWidth != 0 && m_zoomRect.isValid()) {
        const double f = double(width()) / double(selectionWidth);
        m_zoomOffset.setX(int(std::round((std::min(m_pressPoint.x(), m_dragCorner.x()) + m_zoomOffset.x()) * f)));
        m_zoomOffset.setY(int(std::round((std::min(m_pressPoint.y(), m_dragCorner.y()) + m_zoomOffset.y()) * f)));
        const QRect target(-m_zoomOffset.x(), -m_zoomOffset.y(), int(m_zoomRect.width() * f),
                           int(m_zoomRect.height() * f));
        m_animation->setStartValue(m_zoomRect);
        m_animation->setEndValue(target);
        m_animation->start();
    }
    m_pressPoint = QPoint();
    m_dragCorner = QPoint();
    update();
}

void ZoomDrawingBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        closeZoom();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZoomDrawingBoard::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_zoomRect.isValid() || m_screenImage.isNull())
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 1));
    painter.drawRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(m_zoomRect, m_screenImage);
    if (!m_pressPoint.isNull() && !m_dragCorner.isNull()) {
        const QRect selection = QRect(m_pressPoint, m_dragCorner).normalized();
        QPen pen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawRect(selection);
        pen.setColor(QColor(QStringLiteral("#EF5050")));
        pen.setDashPattern({4, 4});
        painter.setPen(pen);
        painter.drawRect(selection);
    }
}

void ZoomDrawingBoard::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_exitButton->move(20, 30);
}

void ZoomDrawingBoard::closeEvent(QCloseEvent *event)
{
    emit GlobalSignal::g->zoomStateChanged(false);
    QDialog::closeEvent(event);
}

void ZoomDrawingBoard::showEvent(QShowEvent *event)
{
    // The show event comes before the window is mapped, so this grab still
    // sees the screen and not the dialog's own black start.
    if (m_screenImage.isNull() && !PlatformCompositing::isCompositingManagerRunning())
        grabScreen();
    emit GlobalSignal::g->zoomStateChanged(true);
    QDialog::showEvent(event);
    m_exitButton->hide();
    QPointer<ZoomDrawingBoard> self = this;
    QTimer::singleShot(exitButtonDelayMs(), this, [self]() {
        if (self)
            self->m_exitButton->show();
    });
}
