#include "tools/adsorbdialog.h"

#include "core/globalsignal.h"
#include "services/screenhelper.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>

#include <cmath>

namespace {

QPoint roundedGlobal(const QMouseEvent *event)
{
    const QPointF p = event->globalPosition();
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

AdsorbDialog::AdsorbDialog(QWidget *parent)
    : AbstractMoveDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    idleTimer.setInterval(show_time_);
    connect(&idleTimer, &QTimer::timeout, this, &AdsorbDialog::on_timeout);
}

QRect AdsorbDialog::availableArea() const
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void AdsorbDialog::check_berth(QRect area)
{
    if (area.isNull())
        area = availableArea();
    const int a = adsorb_;
    const int w = width();
    const int h = height();
    int x = this->x();
    int y = this->y();
    // The right and bottom tests come first: a window larger than the area
    // ends flush right or flush bottom.
    if (x >= area.right() + 1 - w - a)
        x = area.right() + 1 - w;
    else if (x < area.left() + a)
        x = area.left();
    if (y >= area.bottom() + 1 - h - a)
        y = area.bottom() + 1 - h;
    else if (y < area.top() + a)
        y = area.top();
    if (x != this->x() || y != this->y())
        move(x, y);
}

void AdsorbDialog::check()
{
    if (isHidden() || !movable || !autoDock || width() == adsorb_ || height() == adsorb_)
        return;
    const QRect area = availableArea();
    check_berth(area);
    expanded = geometry();
    const QRect g = expanded;
    const int a = adsorb_;
    QRect strip;
    if (g.bottom() == area.bottom())
        strip = QRect(g.left(), g.bottom() - a + 1, g.width(), a);
    else if (g.left() == area.left())
        strip = QRect(g.left(), g.top(), a, g.height());
    else if (g.right() == area.right())
        strip = QRect(g.right() - a + 1, g.top(), a, g.height());
    else if (g.top() == area.top())
        strip = QRect(g.left(), g.top(), g.width(), a);
    else
        return;
    get_animation(this, QByteArrayLiteral("geometry"), action_time_, expanded, strip);
    emit stateChangedSignal(false);
    movable = false;
}

void AdsorbDialog::regain()
{
    if (movable)
        return;
    get_animation(this, QByteArrayLiteral("geometry"), action_time_, geometry(), expanded);
    movable = true;
    emit stateChangedSignal(true);
}

void AdsorbDialog::get_animation(QObject *target, QByteArray property, unsigned duration, QRect from, QRect to)
{
    if (!animation) {
        animation = new QPropertyAnimation(target, property, this);
        animation->setEasingCurve(QEasingCurve::OutQuad);
    }
    if (duration == 0) {
        // A jump: a running movement must not pull the window back afterwards.
        animation->stop();
        if (auto *w = qobject_cast<QWidget *>(target); w && property == "geometry")
            w->setGeometry(to);
        else
            target->setProperty(property.constData(), to);
        return;
    }
    animation->setDuration(int(duration));
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    if (animation->state() != QAbstractAnimation::Running)
        animation->start();
}

void AdsorbDialog::move_right_top()
{
    idleTimer.stop();
    regain();
    const QRect m = ScreenHelper::get_screen_geom(GlobalSignal::g->screenIndex);
    move(m.right() - (width() - 1), m.top() + 35);
}

void AdsorbDialog::on_timeout()
{
    if (autoDock && !isHidden())
        check();
}

void AdsorbDialog::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!movable)
        return;
    if (event->button() == Qt::LeftButton)
        pressed = true;
    dragOffset = roundedGlobal(event);
}

void AdsorbDialog::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!movable)
        return;
    if (!pressed) {
        event->ignore();
        return;
    }
    const QPoint cursor = roundedGlobal(event);
    const int dx = cursor.x() - dragOffset.x();
    const int dy = cursor.y() - dragOffset.y();
    int x = this->x() + dx;
    int y = this->y() + dy;
    dragOffset = cursor;
    const QRect area = availableArea();
    if (area.contains(cursor)) {
        const int a = adsorb_;
        const int w = width();
        const int h = height();
        const int maxX = area.right() + 1 - w;
        const int maxY = area.bottom() + 1 - h;
        // The magnet only pulls on straight movements; a diagonal drag just
        // stops at the edge.
        if (dy == 0 && dx <= 0 && x < area.left() + a)
            x = area.left();
        else if (dy == 0 && dx > 0 && x > maxX - a)
            x = maxX;
        if (dx == 0 && dy <= 0 && y < area.top() + a)
            y = area.top();
        else if (dx == 0 && dy > 0 && y > maxY - a)
            y = maxY;
        x = std::clamp(x, area.left(), std::max(area.left(), maxX));
        y = std::clamp(y, area.top(), std::max(area.top(), maxY));
    }
    move(x, y);
}

void AdsorbDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressed = false;
        check_berth();
    }
}

void AdsorbDialog::enterEvent(QEnterEvent *event)
{
    AbstractMoveDialog::enterEvent(event);
    activateWindow();
    idleTimer.stop();
    regain();
}

void AdsorbDialog::leaveEvent(QEvent *event)
{
    AbstractMoveDialog::leaveEvent(event);
    idleTimer.stop();
    if (autoDock) {
        idleTimer.setInterval(show_time_);
        idleTimer.start();
    }
}

void AdsorbDialog::hideEvent(QHideEvent *event)
{
    AbstractMoveDialog::hideEvent(event);
    regain();
}
