#pragma once
// The region picker: a dimmed overlay over the whole desktop with its own
// crosshair, a round magnifier of the area under the cursor and a label with
// the selection's size. A drag selects a rectangle; a click takes the frame
// of the window under the cursor (the platform's window list), or the whole
// current screen where no window is hit; Escape ends it with the whole
// current screen. It works on one screen at a time and ends with one
// rectangle in global logical coordinates through selectFinishSignal and
// get_rect (dialog result 1 after a release, 0 after Escape).
//
// Created for one use on the caller's stack: show(screen), then exec().
// Without a compositing manager the overlay cannot be translucent: it then
// shows a still of the desktop, grabbed just before it shows, under its
// dimming, and the magnifier enlarges that still (a live grab would see the
// opaque overlay itself). GUI thread only.
//
// Files: customprecinctdialog.cpp (screens, window list, mouse and keys,
// result), customprecinctdialog_paint.cpp (magnifier and painting).

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QVariantMap>

#include <memory>

class CustomPrecinctDialog : public QDialog
{
    Q_OBJECT

public:
    CustomPrecinctDialog(int screen, QWidget *parent = nullptr);
    ~CustomPrecinctDialog() override;

    // init(screen), then shows and activates the overlay; run exec() after.
    void show(int screen);
    // Lays the overlay over the desktop for that screen, refreshes the
    // window list and brings the cursor onto the screen.
    void init(int screen);
    QRect get_rect() const { return resultRect; }
    int screenIndex() const { return screen; }

    // What the overlay shows, for its callers' checks.
    QRect selectionRect() const { return selection; }
    QPoint cursorPoint() const { return cursorPos; }
    // The magnifier's place in overlay coordinates.
    QRectF magnifierRect() const;
    // The size label's text: the selection's size, "0x0" while it is null.
    QString sizeText() const;
    const QList<QVariantMap> &windowList() const { return windows; }
    // True while the overlay paints over a still of the desktop.
    bool showsStill() const { return !still.isNull(); }

    // The frame of the first listed window (front-most first) containing the
    // device point, or of its deepest child containing it; null when none
    // does. Entries without valid geometry and the overlay's own window are
    // skipped.
    QRect _find_pos_window(const QList<QVariantMap> &list, QPoint pos) const;

    void setVisible(bool visible) override;

signals:
    void selectFinishSignal(QRect rect, int id);

public slots:
    void update_grid(QPoint pos);
    void on_scan_window_timer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void update_current_screen();
    void refresh_window_list();
    void find_pos_window(QPoint pos);
    void send_select_finish(QRect rect);
    bool dragShown() const;
    void update_drag_selection();
    void grab_still();
    QImage grab_area(const QRect &area) const;
    void punch(QPainter &painter, const QRectF &area) const;
    // The magnifier image's side, in device pixels of the first screen.
    static constexpr qreal magnifierSide = 160;
    // N device pixels in logical pixels of the current screen.
    qreal px(qreal n) const { return n / scale; }

    int screen = 0;
    qreal scale = 1.0;
    QRect screenRect;
    QPoint cursorPos;
    QPoint pressPoint;
    QPoint currentPoint;
    bool pressed = false;
    QRect selection;
    QRect resultRect;
    QImage magnifier;
    std::unique_ptr<QPainter> magnifierPainter;
    QList<QVariantMap> windows;
    QTimer scanTimer;
    QTimer gridTimer;
    bool initialised = false;
    // The desktop under the overlay when no compositor blends it, in device
    // pixels, its top-left at stillOrigin (global logical).
    QImage still;
    QPoint stillOrigin;
};
