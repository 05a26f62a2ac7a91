#include "capturearea/redframe.h"

#include "capturearea/comboboxbuttonmenu.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "services/platformcompositing.h"
#include "services/screenhelper.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRegion>

#include <cmath>
#include <cstdlib>

namespace {

// Halves away from zero, as the engine's crop expects.
int roundAway(double v)
{
    return int(std::lround(v));
}

} // namespace

RedFrame::RedFrame(QWidget *parent)
    : QDialog(parent)
{
    Info *info = Info::Get();
    setupForm();
    setMinimumSize(info->FRAME_MARGIN_WIDTH + 200, info->FRAME_MARGIN_HEIGHT + 170);
    resize(460, 318);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setStyleSheet(QStringLiteral("QDialog {border: 2px solid transparent; background-color: transparent; }"));
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    ui->widget_title->setMouseTracking(true);

    sizeChangeTimer.setInterval(200);
    sizeChangeTimer.setSingleShot(true);
    connect(&sizeChangeTimer, &QTimer::timeout, this, &RedFrame::onSendRecordSizeChangedTimerTimeout);

    const QRect monitor = monitorRect();
    info->RECORD_AREA_WIDTH = monitor.width();
    info->RECORD_AREA_HEIGHT = monitor.height();

    setupToolbar();

    menu = new ComboBoxButtonMenu(this);
    connect(menu, &ComboBoxButtonMenu::fullScreenSignal, this, &RedFrame::on_menu_full);
    connect(menu, &ComboBoxButtonMenu::menuClicked, this, [this](int w, int h) { onComboBoxMenuClicked(w, h); });
    connect(menu, &ComboBoxButtonMenu::customPrecinctSignal, this, &RedFrame::on_custom_precinct);
    connect(menu, &ComboBoxButtonMenu::updateAreaModeIndexSignal, this, &RedFrame::updateAreaModeIndexSignal);
    connect(menu, &ComboBoxButtonMenu::closeSignal, this, [this] { ui->button_size->setChecked(false); });
    connect(GlobalSignal::g, &GlobalSignal::lastActionClicked, this, &RedFrame::on_last_action_clicked);
    menu->close();
}

RedFrame::~RedFrame()
{
    delete ui;
}

QRect RedFrame::monitorRect() const
{
    return ScreenHelper::get_screen_geom(GlobalSignal::g->screenIndex);
}

bool RedFrame::is_full() const
{
    return ui->full_btn->isChecked();
}

bool RedFrame::locked() const
{
    return ui->fixed_btn->isChecked() && !is_full();
}

QRect RedFrame::recordGeometry() const
{
    if (!isVisible())
        return monitorRect();
    const Info *info = Info::Get();
    return geometry().adjusted(info->FRAME_MARGIN_LEFT, info->FRAME_MARGIN_TOP, -info->FRAME_MARGIN_RIGHT,
                               -info->FRAME_MARGIN_BOTTOM);
}

void RedFrame::move_to_screen_center()
{
    const QRect s = monitorRect();
    const int x = std::max(s.left(), s.left() + (s.width() - width()) / 2);
    const int y = std::max(s.top(), s.top() + (s.height() - height()) / 2);
    move(x, y);
    onWindowSizeRefresh();
}

void RedFrame::hide()
{
    QMap<QString, int> map = ModelLocator::Get()->getRecordWindowSize();
    for (const char *key : {"left", "top", "right", "bottom"})
        map[QLatin1String(key)] = 0;
    ModelLocator::Get()->setRecordWindowSize(map);
    emit GlobalSignal::g->hideDrawingBoard();
    QDialog::setVisible(false);
    emit resetRedFrameSignal();
}

void RedFrame::setVisible(bool visible)
{
    // Without a compositing manager the see-through interior would come out
    // black: the frame then shows opaque and relies on its mask for its shape.
    if (visible && !isVisible()) {
        const bool compositing = PlatformCompositing::isCompositingManagerRunning();
        if (testAttribute(Qt::WA_TranslucentBackground) != compositing) {
            if (!compositing)
                qInfo() << "RedFrame::setVisible no compositing manager: shaped opaque frame";
            setAttribute(Qt::WA_TranslucentBackground, compositing);
            setAttribute(Qt::WA_NoSystemBackground, false);
        }
    }
    QDialog::setVisible(visible);
}

void RedFrame::updateMask()
{
    // While pressed the whole window takes the mouse, so that a drag cannot
    // fall through to the windows behind. An opaque frame (no compositor)
    // keeps its shape: the pointer grab of the press holds the drag anyway,
    // and an unmasked opaque frame would cover the recorded area.
    if (mouseDown && testAttribute(Qt::WA_TranslucentBackground)) {
        clearMask();
        return;
    }
    const int w = width();
    const int h = height();
    QRegion region;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(this) && !child->isWindow())
            region += child->geometry();
    }
    region += QRect(QPoint(0, 0), QPoint(w - 1, 3));
    region += QRect(QPoint(0, 0), QPoint(3, h - 1));
    region += QRect(QPoint(w - 4, 0), QPoint(w - 1, h - 1));
    region += QRect(QPoint(0, h - 4), QPoint(w - 1, h - 1));
    setMask(region);
}

void RedFrame::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (is_full())
        return;
    const int w = width();
    const int h = height();
    const int t = ui->widget_title->height();
    QPainter painter(this);
    auto drawLines = [&](const QColor &color, const QVector<qreal> &dashes) {
        QPen pen(color, 2, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
        pen.setDashPattern(dashes);
        painter.setPen(pen);
        painter.drawLine(QPoint(1, h - 2), QPoint(1, t));
        painter.drawLine(QPoint(w - 1, h - 2), QPoint(w - 1, t));
        painter.drawLine(QPoint(0, h - 1), QPoint(w / 2, h - 1));
        painter.drawLine(QPoint(w, h - 1), QPoint(w / 2, h - 1));
    };
    drawLines(QColor(QStringLiteral("#212735")), {4, 4, 4, 4});
    drawLines(QColor(QStringLiteral("#2E3648")), {4, 12, 4, 12});
}

void RedFrame::hitTest(const QPoint &p)
{
    const int w = width();
    const int h = height();
    const QRect tl(QPoint(0, 0), QPoint(3, 3));
    const QRect tr(QPoint(w - 4, 0), QPoint(w - 1, 3));
    const QRect bl(QPoint(0, h - 4), QPoint(3, h - 1));
    const QRect br(QPoint(w - 4, h - 4), QPoint(w - 1, h - 1));
    edgeTop = p.y() < grabMargin || tl.contains(p) || tr.contains(p);
    edgeLeft = p.x() < grabMargin || tl.contains(p) || bl.contains(p);
    edgeRight = p.x() > w - 4 || tr.contains(p) || br.contains(p);
    edgeBottom = p.y() > h - 4 || bl.contains(p) || br.contains(p);
}

void RedFrame::applyEdgeCursor()
{
    Qt::CursorShape shape = Qt::ClosedHandCursor;
    bool any = false;
    if (edgeTop || edgeBottom) {
        shape = Qt::SizeVerCursor;
        any = true;
    }
    if (edgeLeft || edgeRight) {
        shape = Qt::SizeHorCursor;
        any = true;
    }
    if (edgeTop && edgeLeft)
        shape = Qt::SizeFDiagCursor;
    if (edgeBottom && edgeRight)
        shape = Qt::SizeFDiagCursor;
    if (edgeTop && edgeRight)
        shape = Qt::SizeBDiagCursor;
    if (edgeBottom && edgeLeft)
        shape = Qt::SizeBDiagCursor;
    if (!any)
        shape = Qt::ClosedHandCursor;
    setCursor(shape);
}

void RedFrame::mousePressEvent(QMouseEvent *event)
{
    mouseDown = true;
    updateMask();
    grabPoint = event->globalPosition().toPoint();
    grabGeometry = geometry();
    edgeTop = edgeLeft = edgeRight = edgeBottom = false;
    if (locked()) {
        mouseDown = false;
        unsetCursor();
        updateMask();
        return;
    }
    if (recording || is_full()) {
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    hitTest(event->position().toPoint());
    applyEdgeCursor();
}

void RedFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (mouseDown || recording || is_full() || ui->fixed_btn->isChecked()) {
        if (locked())
            unsetCursor();
        else if (recording || is_full())
            setCursor(Qt::ClosedHandCursor);
    } else {
        hitTest(event->position().toPoint());
        applyEdgeCursor();
    }
    if (!mouseDown)
        return;

    const QPoint c = event->globalPosition().toPoint();
    const QRect &g = grabGeometry;
    if (!edgeTop && !edgeLeft && !edgeRight && !edgeBottom) {
        move(g.left() + c.x() - grabPoint.x(), g.top() + c.y() - grabPoint.y());
        return;
    }
    const int minW = minimumWidth();
    const int minH = minimumHeight();
    int x, y, w, h;
    if (edgeLeft) {
        w = g.right() + 1 - c.x();
        x = c.x();
        if (w < minW) {
            w = minW;
            x = g.right() + 1 - minW;
        }
    } else {
        x = g.left();
        w = g.width();
        if (edgeRight)
            w = c.x() - x;
    }
    if (edgeTop) {
        h = g.bottom() + 1 - c.y();
        y = c.y();
        if (h < minH) {
            h = minH;
            y = g.bottom() + 1 - minH;
        }
    } else {
        y = g.top();
        h = (edgeBottom ? c.y() : g.bottom() + 1) - g.top();
    }
    // The recorded area's top never goes above the desktop's top edge.
    const int topLimit = Info::Get()->FRAME_MARGIN_LEFT - Info::Get()->FRAME_MARGIN_TOP;
    if (y < topLimit)
        y = topLimit;
    setGeometry(x, y, std::max(w, minW), std::max(h, minH));
}

void RedFrame::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    mouseDown = false;
    onWindowSizeRefresh();
    updateMask();
}

void RedFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RedFrame::onWindowSizeRefresh()
{
    if (is_full())
        return;
    const Info *info = Info::Get();
    const QRect f = geometry();
    const QRect s = monitorRect();
    const double r = devicePixelRatioF();

    const int left = std::max(0, f.left() + info->FRAME_MARGIN_LEFT - s.left());
    const int top = std::max(0, f.top() + info->FRAME_MARGIN_TOP - s.top());
    const int right = std::max(0, s.right() + info->FRAME_MARGIN_RIGHT - f.right());
    const int bottom = std::max(0, s.bottom() + info->FRAME_MARGIN_BOTTOM - f.bottom());

    QMap<QString, int> map = ModelLocator::Get()->getRecordWindowSize();
    map[QStringLiteral("left")] = roundAway(left * r);
    map[QStringLiteral("top")] = roundAway(top * r);
    map[QStringLiteral("right")] = roundAway(right * r);
    map[QStringLiteral("bottom")] = roundAway(bottom * r);
    qDebug().noquote() << QStringLiteral("窗口大小: %1x%2")
                              .arg(s.width() * r - map.value(QStringLiteral("left")) - map.value(QStringLiteral("right")))
                              .arg(s.height() * r - map.value(QStringLiteral("top")) - map.value(QStringLiteral("bottom")))
                       << f.size();
    ModelLocator::Get()->setRecordWindowSize(map);

    sizeChangeTimer.stop();
    sizeChangeTimer.start();

    // Compared in logical pixels at every ratio: the stored insets are device
    // pixels, so they are not mixed with the monitor's logical size.
    Info *mutableInfo = Info::Get();
    const int areaW = s.width() - left - right;
    const int areaH = s.height() - top - bottom;
    if (std::abs(mutableInfo->RECORD_AREA_WIDTH - areaW) > 30 || std::abs(mutableInfo->RECORD_AREA_HEIGHT - areaH) > 30)
        emit resetRedFrameSignal();
    mutableInfo->RECORD_AREA_WIDTH = areaW;
    mutableInfo->RECORD_AREA_HEIGHT = areaH;

    const int screen = ScreenHelper::get_widget_screen_id(this);
    if (screen != GlobalSignal::g->screenIndex)
        emit switch_monitor_signal(screen, -1, false);
}

void RedFrame::onSendRecordSizeChangedTimerTimeout()
{
    const Info *info = Info::Get();
    emit GlobalSignal::g->recordSizeChanged(width() - ScreenHelper::qt_pos_to_real_dot(info->FRAME_MARGIN_WIDTH, this),
                                            height() - ScreenHelper::qt_pos_to_real_dot(info->FRAME_MARGIN_HEIGHT, this));
}

void RedFrame::_resetDrawingBoardGeom()
{
    QRect rect = recordGeometry();
    const bool full = is_full();
    if (full)
        rect = monitorRect();
    KORGlobalVariant::Obj()->drawingBoardFullScreen = full;
    emit GlobalSignal::g->resetDrawingBoardGeom(rect);
}

void RedFrame::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    update_widget_pos();
    update_last_record_rect();
    placeSizeMenu();
    _resetDrawingBoardGeom();
    updateMask();
    onWindowSizeRefresh();
    qDebug() << "RedFrame::resizeEvent" << width() << height();
}

void RedFrame::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    placeSizeMenu();
    update_last_record_rect();
    _resetDrawingBoardGeom();
}

void RedFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    update_widget_pos();
}

void RedFrame::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (menu && menu->isVisible())
        menu->hide();
}
