#include "capturearea/customprecinctdialog.h"

// The picker's screens, window list, mouse and keys, and its result.

#include "services/platformcompositing.h"
#include "services/platformlayer.h"
#include "services/screenhelper.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace {

// The window list is rebuilt this often while the overlay is up: windows
// open, close and move under it.
constexpr int kScanIntervalMs = 1000;
// The magnifier follows the desktop continuously.
constexpr int kGridIntervalMs = 1;

const char *const kStyle = "QDialog {border: 2px solid transparent; background-color: transparent; }";

// A description's "geometry" as a rectangle; null when it is not four numbers
// of a non-empty area.
QRect geometryOf(const QVariantMap &description)
{
    const QVariantList g = description.value(QStringLiteral("geometry")).toList();
    if (g.size() != 4)
        return QRect();
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = g.at(i).toInt(&ok);
        if (!ok)
            return QRect();
    }
    if (v[2] <= 0 || v[3] <= 0)
        return QRect();
    return QRect(v[0], v[1], v[2], v[3]);
}

} // namespace

CustomPrecinctDialog::CustomPrecinctDialog(int screenIndex, QWidget *parent)
    : QDialog(parent)
    , screen(screenIndex)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, false);
    // On X11 a top-level window still receives the pointer with this set.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_MouseTracking, true);
    setModal(false);
    setCursor(Qt::BlankCursor);
    setStyleSheet(QLatin1String(kStyle));

    const int side = int(magnifierSide / ScreenHelper::get_screen_scale(screen));
    magnifier = QImage(side, side, QImage::Format_ARGB32);
    magnifier.fill(Qt::transparent);
    magnifierPainter = std::make_unique<QPainter>(&magnifier);
    magnifierPainter->setRenderHint(QPainter::Antialiasing);
    update_current_screen();

    connect(&scanTimer, &QTimer::timeout, this, &CustomPrecinctDialog::on_scan_window_timer);
    connect(&gridTimer, &QTimer::timeout, this, [this] { update_grid(cursorPos); });
    scanTimer.start(kScanIntervalMs);
    gridTimer.start(kGridIntervalMs);
}

CustomPrecinctDialog::~CustomPrecinctDialog()
{
    magnifierPainter->end();
}

void CustomPrecinctDialog::show(int screenIndex)
{
    init(screenIndex);
    // exec() follows; a window already shown would stay out of the modal
    // stack and let other windows take keys while the overlay covers them.
    setWindowModality(Qt::ApplicationModal);
    QWidget::show();
    activateWindow();
}

void CustomPrecinctDialog::update_current_screen()
{
    if (screen < 0 || screen >= ScreenHelper::get_screen_count())
        screen = 0;
    scale = ScreenHelper::get_screen_scale(screen);
    screenRect = ScreenHelper::get_screen_geom(screen);
}

void CustomPrecinctDialog::init(int screenIndex)
{
    screen = screenIndex;
    // The desktop's bounds in device pixels; the global origin is always in.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < ScreenHelper::get_screen_count(); ++i) {
        const QRect g = ScreenHelper::get_screen_geom(i);
        const qreal si = ScreenHelper::get_screen_scale(i);
        left = std::min(left, int(g.left() * si));
        top = std::min(top, int(g.top() * si));
        // The last device column of a screen is one before the scaled edge
        // past it; scaling the inclusive edge would leave the last logical
        // column of a scaled screen uncovered.
        right = std::max(right, int((g.left() + g.width()) * si) - 1);
        bottom = std::max(bottom, int((g.top() + g.height()) * si) - 1);
    }
    update_current_screen();
    setGeometry(QRect(int(left / scale), int(top / scale), int((right - left + 1) / scale),
                      int((bottom - top + 1) / scale)));
    refresh_window_list();

    cursorPos = QCursor::pos();
    if (!screenRect.contains(cursorPos)) {
        cursorPos = QPoint((screenRect.left() + screenRect.right()) / 2, (screenRect.top() + screenRect.bottom()) / 2);
        QCursor::setPos(cursorPos);
    }
    initialised = true;
    update_grid(cursorPos);
}

void CustomPrecinctDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // exec() without show(screen) still lays the overlay out first.
        if (!initialised)
            init(screen);
        // Without a compositor the overlay's transparent pixels would come
        // out black: it paints a still of the desktop instead, taken before
        // it covers it.
        const bool compositing = PlatformCompositing::isCompositingManagerRunning();
        setAttribute(Qt::WA_TranslucentBackground, compositing);
        still = QImage();
        if (!compositing) {
            qInfo() << "CustomPrecinctDialog::setVisible no compositing manager: over a still of the desktop";
            grab_still();
            update_grid(cursorPos);
        }
    }
    QDialog::setVisible(visible);
    if (!visible)
        still = QImage();
}

void CustomPrecinctDialog::refresh_window_list()
{
    windows.clear();
    ListAllWindows(&windows, 0);
}

void CustomPrecinctDialog::on_scan_window_timer()
{
    if (isVisible())
        refresh_window_list();
}

void CustomPrecinctDialog::find_pos_window(QPoint pos)
{
    const QPoint device(int(pos.x() * scale), int(pos.y() * scale));
    const QList<QVariantMap> list = windows;
    const QRect r = _find_pos_window(list, device);
    if (r.isNull()) {
        selection = QRect();
        return;
    }
    const int l = int(r.left() / scale), t = int(r.top() / scale);
    selection = QRect(QPoint(l, t), QPoint(l + int(r.width() / scale) - 1, t + int(r.height() / scale) - 1));
}

QRect CustomPrecinctDialog::_find_pos_window(const QList<QVariantMap> &list, QPoint pos) const
{
    const qlonglong own = qlonglong(internalWinId());
    for (const QVariantMap &description : list) {
        if (own != 0 && description.value(QStringLiteral("hwnd")).toLongLong() == own)
            continue;
        QRect r = geometryOf(description);
        if (!r.isValid() || !r.contains(pos))
            continue;
        const QVariantList childList = description.value(QStringLiteral("child")).toList();
        if (!childList.isEmpty()) {
            QList<QVariantMap> children;
            children.reserve(childList.size());
            for (const QVariant &child : childList)
                children.append(child.toMap());
            const QRect c = _find_pos_window(children, pos);
            if (c.isValid())
                r = c;
        }
        return r;
    }
    return QRect();
}

bool CustomPrecinctDialog::dragShown() const
{
    return !pressPoint.isNull() && !currentPoint.isNull() && pressPoint != currentPoint;
}

void CustomPrecinctDialog::update_drag_selection()
{
    if (!dragShown())
        return;
    selection = QRect(std::min(pressPoint.x(), currentPoint.x()), std::min(pressPoint.y(), currentPoint.y()),
                      std::abs(currentPoint.x() - pressPoint.x()), std::abs(currentPoint.y() - pressPoint.y()));
}

void CustomPrecinctDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->globalPosition().toPoint();
    if (!screenRect.contains(p))
        return;
    pressed = true;
    pressPoint = currentPoint = p;
}

void CustomPrecinctDialog::mouseMoveEvent(QMouseEvent *event)
{
    QPoint p = event->globalPosition().toPoint();
    if (!pressed && !screenRect.contains(p))
        screen = std::max(0, int(QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen())));
    update_current_screen();
    if (!pressed) {
        if (screenRect.contains(p))
            find_pos_window(p);
    } else {
        p.setX(std::clamp(p.x(), screenRect.left(), screenRect.right() + 1));
        p.setY(std::clamp(p.y(), screenRect.top(), screenRect.bottom() + 1));
    }
    currentPoint = p;
    cursorPos = p;
    // The selection follows the drag at once, not only when painted: a
    // release may come before the next paint.
    if (pressed)
        update_drag_selection();
    update();
    gridTimer.start(kGridIntervalMs);
}

void CustomPrecinctDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->globalPosition().toPoint();
    if (!screenRect.contains(p) && !pressed)
        return;
    pressed = false;
    pressPoint = currentPoint = QPoint(0, 0);
    accept();
    send_select_finish(selection);
}

void CustomPrecinctDialog::keyPressEvent(QKeyEvent *event)
{
    // Other keys do nothing here, and reach nobody else either.
    if (event->key() != Qt::Key_Escape)
        return;
    reject();
    send_select_finish(QRect());
}

void CustomPrecinctDialog::send_select_finish(QRect rect)
{
    qDebug() << "CustomPrecinctDialog::send_select_finish" << rect;
    // Only nothing at all (no window hit, no drag) means the whole screen;
    // a drag along one axis keeps its zero width or height.
    if (rect.width() == 0 && rect.height() == 0)
        rect = screenRect;
    resultRect = rect;
    qDebug() << "CustomPrecinctDialog::send_select_finish 2" << rect;
    emit selectFinishSignal(rect, screen);
}
