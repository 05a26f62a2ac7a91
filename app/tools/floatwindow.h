#pragma once
// The small toolbar that floats over the desktop while a recording runs:
// pause or resume, stop, the elapsed time, zoom, drawing, back to the main
// window and a quick screenshot. It docks at a screen edge when left alone
// (AdsorbDialog) and starts the recording sequence, running the countdown
// window when the countdown is on. The main window creates one and keeps it;
// the toolbar reaches it only through its invokable hide_home, the bus's
// showRovidovidiSignal and its own signals. GUI thread only.

#include "tools/adsorbdialog.h"
#include "tools/reciprocalwindow.h"

#include <QPointer>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class RedFrame;

class FloatWindow : public AdsorbDialog
{
    Q_OBJECT

public:
    explicit FloatWindow(QWidget *mainWindow);

    void init_ui();
    void setup_stylesheet();
    void connect_slots();

    // Begins the recording sequence; always 0. mode is the option
    // "suspension": 0 dock automatically, 1 always expanded, 2 no toolbar.
    int start_reciprocal(RedFrame *frame, bool countdown, int mode, bool zoomVisible);
    bool is_reciprocal() const { return countdownRunning; }
    int displayMode() const { return mode_; }
    void setDisplayMode(int mode) { mode_ = mode; }
    // An empty text is ignored.
    void update_time(QString text);
    void setCanShowDrawingBoard(bool can);
    void updateDrawingButtonTooltipText();
    ReciprocalWindow *countdownWindow() const { return countdown; }

    struct Form
    {
        QWidget *widget = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QPushButton *pause_btn = nullptr;
        QToolButton *stop_btn = nullptr;
        QLabel *time_lb = nullptr;
        QToolButton *zoom_btn = nullptr;
        QToolButton *drawing_btn = nullptr;
        QToolButton *home_btn = nullptr;
        QToolButton *screen_btn = nullptr;
    };
    const Form &form() const { return ui; }

    void setVisible(bool visible) override;

public slots:
    void move_show();
    void shrink_check();
    void cancel();
    void onReciprocalDialogResultSignal(int exeCode);
    void on_pause_toggled(bool checked);
    void on_pause_clicked(bool clicked);
    void on_state_changed(bool state);
    void on_update_hotkey();
    void on_zoom_state_changed(bool enabled);
    void on_drawing_clicked();
    void on_drawing_visible_changed(bool value);

signals:
    void stopRecordSignal();
    void homeSignal();
    void screenshotSignal();
    void zoomSignal();
    void reciprocalDialogResultSignal(int exeCode);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();
    // Opaque (no compositor): cut to the panel, rounded while expanded.
    void updateShape();

    Form ui;
    QPointer<QWidget> mainWindow;
    bool countdownRunning = false;
    int mode_ = 0;
    QPointer<ReciprocalWindow> countdown;
    // The panel's corners are rounded while expanded (stateChangedSignal).
    bool panelExpanded = true;
};
