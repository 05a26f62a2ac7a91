#pragma once
// The frame the user drags and resizes around the recorded region: a 35-pixel
// toolbar on top and a thin dashed border around a see-through interior.
// Whenever its geometry settles it hands the insets of the recorded area from
// the edges of the recorded monitor (GlobalSignal::screenIndex), in device
// pixels, to ModelLocator, from which the engine crops the capture.
//
// The window itself lives in redframe.cpp, its toolbar and recording states in
// redframe_toolbar.cpp, the size presets, full screen and last region in
// redframe_size.cpp. GUI thread only.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVariant>

class ComboBoxButtonMenu;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class RedFrame : public QDialog
{
    Q_OBJECT

public:
    explicit RedFrame(QWidget *parent = nullptr);
    ~RedFrame() override;

    // The region being recorded: the whole monitor while the frame is not
    // visible, else the frame less its margins (logical pixels).
    QRect recordGeometry() const;
    // Centred on the monitor (not above or left of its origin), margins
    // refreshed.
    void move_to_screen_center();
    // Zero insets (the whole monitor is recorded), the drawing board hidden,
    // the window hidden, then resetRedFrameSignal. Hides QWidget::hide on
    // purpose: callers of the frame mean this.
    void hide();
    bool is_full() const;
    void updateMask();

    // Forwards to the size menu's select_btn: 0 custom region, -1 910 x 560,
    // 1..9 the presets.
    void set_geometry_index(int index);
    // Stores "record_rect" and announces the last region's size text.
    void update_last_record_rect();

    // The toolbar's widgets, named as in its form "RedRrameDialog".
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QWidget *widget_title = nullptr;
        QHBoxLayout *horizontalLayout_4 = nullptr;
        QWidget *widget_3 = nullptr;
        QHBoxLayout *horizontalLayout_3 = nullptr;
        QPushButton *button_size = nullptr;
        QPushButton *fixed_btn = nullptr;
        QWidget *widget_2 = nullptr;
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QLabel *label_time = nullptr;
        QWidget *widget = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QPushButton *full_btn = nullptr;
        QPushButton *pause_btn = nullptr;
        QPushButton *pushButton_record = nullptr;
        QPushButton *pushButton_snapshot = nullptr;
        QPushButton *pushButton_drawing = nullptr;
        QPushButton *pushButton_close = nullptr;
    };
    const Form &form() const { return *ui; }
    ComboBoxButtonMenu *sizeMenu() const { return menu; }

public slots:
    // Recomputes the insets and what follows from them; nothing in full screen.
    void onWindowSizeRefresh();

    // Toolbar (redframe_toolbar.cpp).
    void onRecordStarted();
    void onRecordStoped();
    void onRecordCanceled();
    void onRecordTimeChanged(int time);
    void refresh_hotkey();
    void onCloseButtonClicked();
    void onRecordButtonClicked();
    void onScreenshotButtonClicked();
    void on_fixed_click(bool checked);
    void on_pause_rec_toggled(bool checked);
    void on_pause_rec_clicked(bool clicked);
    void onDrawingClicked();
    void onDrawingBoardIsVisibleChanged(bool value);
    void update_widget_pos();
    QString updateCurrentSizeText();
    void updateDrawingTooltipText();

    // Sizes (redframe_size.cpp). width and height are the wanted recorded area
    // (logical pixels); x and y, when valid, the frame's wanted top-left corner.
    void onComboBoxMenuClicked(int width, int height, QVariant x = QVariant(), QVariant y = QVariant());
    void on_menu_full();
    void on_custom_precinct();
    void on_select_finish(QRect rect, int screen_id);
    void on_full_screen(bool state);
    void on_button_size(bool checked);
    void on_last_action_clicked(int);

signals:
    void switch_monitor_signal(int monitor_id, int count, bool move_red);
    void resetRedFrameSignal();
    void closeRedFrameSignal();
    void recordSignal();
    void screenshotSignal();
    void updateAreaModeIndexSignal(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public:
    void setVisible(bool visible) override;

private slots:
    void onSendRecordSizeChangedTimerTimeout();

private:
    void setupForm();
    void setupToolbar();
    QRect monitorRect() const;
    // Which edges a frame-local point catches (the press and hover test).
    void hitTest(const QPoint &p);
    void applyEdgeCursor();
    void _resetDrawingBoardGeom();
    void placeSizeMenu();
    void applyButtonStyles();
    bool locked() const;

    Form *ui = nullptr;
    ComboBoxButtonMenu *menu = nullptr;
    QTimer sizeChangeTimer;

    bool recording = false;
    bool mouseDown = false;
    int grabMargin = 4;
    QPoint grabPoint;
    QRect grabGeometry;
    bool edgeTop = false;
    bool edgeLeft = false;
    bool edgeRight = false;
    bool edgeBottom = false;

    QString recordText;
    QString recordTip;
};
