#pragma once
// A small stay-on-top tool window that behaves like a magnet towards the
// edges of its screen's available area: a drag snaps to a near edge, a release
// clamps it inside, and after the cursor has left it for show_time ms while it
// touches an edge it shrinks (animated) into an adsorb-pixel strip along that
// edge. The cursor entering the strip grows it back. The base's movable flag
// is the expanded state: false exactly while docked. GUI thread only.

#include "widgets/abstractmovedialog.h"

#include <QByteArray>
#include <QRect>
#include <QTimer>

class QPropertyAnimation;

class AdsorbDialog : public AbstractMoveDialog
{
    Q_OBJECT

public:
    explicit AdsorbDialog(QWidget *parent = nullptr);

    void set_adsorb(unsigned value) { adsorb_ = int(value); }
    int adsorb() const { return adsorb_; }
    // 0 makes every movement a jump.
    void set_action_time(unsigned value) { action_time_ = value; }
    unsigned action_time() const { return action_time_; }
    void set_show_time(int value) { show_time_ = value; }
    int show_time() const { return show_time_; }
    // Docking after the idle time is allowed (the auto-dock display mode).
    void setAutoDock(bool on) { autoDock = on; }
    bool autoDockEnabled() const { return autoDock; }
    bool isDocked() const { return !movable; }
    QRect expandedGeometry() const { return expanded; }
    bool idleTimerActive() const { return idleTimer.isActive(); }

    // Clamps into the screen and docks when an edge is touched.
    void check();
    // Grows back to the geometry saved before docking.
    void regain();
    // Clamps and snaps into `area`; a null area is the available geometry of
    // the window's screen.
    void check_berth(QRect area = QRect());
    void get_animation(QObject *target, QByteArray property, unsigned duration, QRect from, QRect to);
    // Expanded at the top-right corner of the recorded monitor, 35 px below
    // its top.
    void move_right_top();

public slots:
    void on_timeout();

signals:
    void stateChangedSignal(bool state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRect availableArea() const;

    int adsorb_ = 10;
    unsigned action_time_ = 10;
    int show_time_ = 3000;
    QTimer idleTimer;
    bool autoDock = true;
    QRect expanded;
    QPropertyAnimation *animation = nullptr;
};
