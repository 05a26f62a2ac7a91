#include "tools/floatwindow.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/platformcompositing.h"
#include "tools/reciprocalwindow.h"
#include "widgets/roundedmask.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

QString hotkeyText(const char *key)
{
    return SettingStore::Obj()->hotkey_data_to_text(QLatin1String(key));
}

// The panel's corner radius while expanded, as kWidgetExpanded draws it;
// docked it is square.
constexpr int kExpandedRadius = 6;
const char *const kWidgetExpanded = ".QWidget{background-color: rgb(255, 255, 255);border-radius:6px;}";
const char *const kWidgetDocked = ".QWidget{background-color: rgb(255, 255, 255);border-radius:0px;}";

} // namespace

FloatWindow::FloatWindow(QWidget *mainWindowWidget)
    : AdsorbDialog(nullptr)
    , mainWindow(mainWindowWidget)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    listedInDockMenu = false;
    set_show_time(3000);
    init_ui();
    if (auto *app = VovizodiApp::current()) {
        app->installReportEvent(ui.pause_btn, tr("录制工具栏-暂停/开始录制"), tr("7.1"));
        app->installReportEvent(ui.stop_btn, tr("录制工具栏-结束录制"), tr("7.2"));
        app->installReportEvent(ui.home_btn, tr("录制工具栏-返回主页"), tr("7.3"));
        app->installReportEvent(ui.screen_btn, tr("录制工具栏-截图"), tr("7.4"));
    }
}

void FloatWindow::setupForm()
{
    setObjectName(QStringLiteral("floating_window"));
    setWindowTitle(tr("悬浮窗口"));
    resize(461, 70);
    ui.widget = new QWidget(this);
    ui.widget->setObjectName(QStringLiteral("widget"));
    ui.widget->setGeometry(0, 0, 460, 69);
    ui.widget->setStyleSheet(QLatin1String(kWidgetExpanded));
    ui.horizontalLayout = new QHBoxLayout(ui.widget);
    ui.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui.horizontalLayout->setSpacing(31);
    ui.horizontalLayout->setContentsMargins(33, 0, 31, 0);

    ui.pause_btn = new QPushButton(ui.widget);
    ui.pause_btn->setObjectName(QStringLiteral("pause_btn"));
    ui.pause_btn->setCheckable(true);
    ui.pause_btn->setMinimumSize(20, 20);
    ui.pause_btn->setMaximumSize(20, 22);
    ui.pause_btn->setCursor(Qt::PointingHandCursor);
    auto tool = [this](const char *name) {
        auto *b = new QToolButton(ui.widget);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(20, 20);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    ui.stop_btn = tool("stop_btn");
    ui.stop_btn->setToolTip(tr("停止"));
    ui.time_lb = new QLabel(ui.widget);
    ui.time_lb->setObjectName(QStringLiteral("time_lb"));
    ui.time_lb->setMinimumWidth(100);
    ui.time_lb->setAlignment(Qt::AlignCenter);
    ui.time_lb->setText(QStringLiteral("00:00:00"));
    ui.time_lb->setStyleSheet(QStringLiteral(
        "QLabel{background-color: rgb(243, 249, 255);font-size:16px;font-family:Microsoft YaHei;"
        "color:rgba(52,52,52,1);padding:0px 18px 0px 18px;}\n"));
    ui.zoom_btn = tool("zoom_btn");
    ui.drawing_btn = tool("drawing_btn");
    ui.home_btn = tool("home_btn");
    ui.home_btn->setToolTip(tr("主界面"));
    ui.screen_btn = tool("screen_btn");
    ui.screen_btn->setToolTip(tr("截图"));

    ui.horizontalLayout->addWidget(ui.pause_btn);
    ui.horizontalLayout->addWidget(ui.stop_btn);
    ui.horizontalLayout->addWidget(ui.time_lb);
    ui.horizontalLayout->addWidget(ui.zoom_btn);
    ui.horizontalLayout->addWidget(ui.drawing_btn);
    ui.horizontalLayout->addWidget(ui.home_btn);
    ui.horizontalLayout->addWidget(ui.screen_btn);
}

void FloatWindow::init_ui()
{
    setupForm();
    ui.zoom_btn->setToolTip(tr("放大 (%1)").arg(hotkeyText("hotkey_zoom")));
    on_pause_toggled(false);
    setup_stylesheet();
    updateDrawingButtonTooltipText();
}

void FloatWindow::setup_stylesheet()
{
    ui.stop_btn->setProperty("state", QStringLiteral("dialog_record_stop"));
    ui.home_btn->setProperty("state", QStringLiteral("dialog_record_home"));
    ui.screen_btn->setProperty("state", QStringLiteral("dialog_record_screen"));
    ui.pause_btn->setProperty("state", QStringLiteral("dialog_record_pause"));
    ui.zoom_btn->setProperty("state", QStringLiteral("dialog_record_zoom"));
    ui.drawing_btn->setProperty("state", QStringLiteral("dialog_record_drawing"));
    ui.time_lb->setStyleSheet(QStringLiteral(
        "QLabel{background-color: rgb(243, 249, 255);font-size:16px;font-family:Microsoft YaHei;"
        "color:rgba(52,52,52,1);padding:0px 8px 0px 8px;}"));
    connect_slots();
}

void FloatWindow::connect_slots()
{
    connect(ui.stop_btn, &QToolButton::clicked, this, &FloatWindow::stopRecordSignal);
    connect(ui.home_btn, &QToolButton::clicked, this, &FloatWindow::homeSignal);
    connect(ui.screen_btn, &QToolButton::clicked, this, &FloatWindow::screenshotSignal);
    connect(ui.zoom_btn, &QToolButton::clicked, this, &FloatWindow::zoomSignal);
    connect(ui.pause_btn, &QPushButton::toggled, this, &FloatWindow::on_pause_toggled);
    connect(ui.pause_btn, &QPushButton::clicked, this, &FloatWindow::on_pause_clicked);
    connect(GlobalSignal::g, &GlobalSignal::RecordPauseSignal, ui.pause_btn, &QPushButton::setChecked);
    connect(this, &AdsorbDialog::stateChangedSignal, this, &FloatWindow::on_state_changed);
    connect(SettingStore::Obj(), &SettingStore::settingChangeSignal, this, &FloatWindow::on_update_hotkey);
    connect(GlobalSignal::g, &GlobalSignal::zoomStateChanged, this, &FloatWindow::on_zoom_state_changed);
    connect(ui.drawing_btn, &QToolButton::clicked, this, &FloatWindow::on_drawing_clicked);
    connect(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged, this,
            &FloatWindow::on_drawing_visible_changed);
}

void FloatWindow::setVisible(bool visible)
{
    // Without a compositing manager the rounded corners would be black.
    if (visible && !isVisible() && testAttribute(Qt::WA_TranslucentBackground)
        && !PlatformCompositing::isCompositingManagerRunning()) {
        qInfo() << "FloatWindow::setVisible no compositing manager: shaped toolbar";
        setAttribute(Qt::WA_TranslucentBackground, false);
    }
    if (visible)
        updateShape();
    AdsorbDialog::setVisible(visible);
}

void FloatWindow::resizeEvent(QResizeEvent *event)
{
    AdsorbDialog::resizeEvent(event);
    updateShape();
}

void FloatWindow::updateShape()
{
    RoundedMask::apply(this, ui.widget->geometry(), panelExpanded ? kExpandedRadius : 0);
}

void FloatWindow::on_pause_toggled(bool checked)
{
    const QString pattern = checked ? tr("继续录制 (%1)") : tr("暂停录制 (%1)");
    ui.pause_btn->setToolTip(pattern.arg(hotkeyText("hotkey_pause")));
}

void FloatWindow::on_pause_clicked(bool clicked)
{
    if (GlobalSignal::g->isRecording())
        emit GlobalSignal::g->RecordPauseSignal(clicked);
}

void FloatWindow::on_state_changed(bool state)
{
    ui.widget->setStyleSheet(QLatin1String(state ? kWidgetExpanded : kWidgetDocked));
    panelExpanded = state;
    updateShape();
}

void FloatWindow::on_update_hotkey()
{
    on_pause_toggled(ui.pause_btn->isChecked());
    ui.stop_btn->setToolTip(tr("停止 (%1)").arg(hotkeyText("hotkey_stop")));
    ui.home_btn->setToolTip(tr("主界面 (%1)").arg(hotkeyText("hotkey_show_window")));
    ui.screen_btn->setToolTip(tr("快速截屏 (%1)").arg(hotkeyText("hotkey_screenshot")));
}

void FloatWindow::on_zoom_state_changed(bool enabled)
{
    ui.zoom_btn->setToolTip(
        QStringLiteral("%1 (%2)").arg(enabled ? tr("退出放大") : tr("放大"), hotkeyText("hotkey_zoom")));
}

void FloatWindow::on_drawing_clicked()
{
    emit GlobalSignal::g->drawingBoardButtonClicked();
}

void FloatWindow::on_drawing_visible_changed(bool value)
{
    if (value && isVisible())
        activateWindow();
    updateDrawingButtonTooltipText();
}

void FloatWindow::updateDrawingButtonTooltipText()
{
    const bool shown = KORGlobalVariant::Obj()->drawingBoardVisible;
    ui.drawing_btn->setToolTip(QStringLiteral("%1 (%2)").arg(shown ? tr("退出手写标记") : tr("手写标记"),
                                                             shown ? QStringLiteral("ESC") : hotkeyText("hotkey_drawing")));
}

void FloatWindow::update_time(QString text)
{
    if (text.isEmpty())
        return;
    ui.time_lb->setText(text);
}

void FloatWindow::setCanShowDrawingBoard(bool can)
{
    ui.drawing_btn->setEnabled(can);
    ui.drawing_btn->setVisible(can);
    const int w = can ? 461 : 420;
    ui.widget->resize(w, ui.widget->height());
    resize(w, height());
    updateShape();
}

int FloatWindow::start_reciprocal(RedFrame *frame, bool withCountdown, int mode, bool zoomVisible)
{
    if (mainWindow && !QMetaObject::invokeMethod(mainWindow, "hide_home"))
        qWarning() << "FloatWindow::start_reciprocal skip: the main window has no hide_home";
    on_update_hotkey();
    mode_ = mode;
    ui.zoom_btn->setVisible(zoomVisible);

    if (withCountdown) {
        // One countdown at a time: an earlier one that is still open has lost
        // its sequence and must not give a result any more.
        if (countdown)
            countdown->deleteLater();
        auto *window = new ReciprocalWindow(frame, nullptr);
        countdown = window;
        connect(window, &ReciprocalWindow::reciprocalStartSignal, this, &FloatWindow::move_show);
        connect(window, &ReciprocalWindow::reciprocalStopSignal, this, &FloatWindow::shrink_check);
        connect(window, &ReciprocalWindow::reciprocalCancelSignal, this, &FloatWindow::cancel);
        connect(window, &ReciprocalWindow::reciprocalDialogResultSignal, this,
                &FloatWindow::onReciprocalDialogResultSignal);
        window->show();
        return 0;
    }
    if (mode_ != 2) {
        move_show();
        shrink_check();
    }
    emit reciprocalDialogResultSignal(0);
    return 0;
}

void FloatWindow::move_show()
{
    if (mode_ == 2)
        return;
    countdownRunning = true;
    show();
    move_right_top();
    setEnabled(false);
}

void FloatWindow::shrink_check()
{
    if (mode_ == 2)
        return;
    countdownRunning = false;
    setAutoDock(mode_ == 0);
    const unsigned previous = action_time();
    set_action_time(0);
    check();
    set_action_time(previous);
    setEnabled(true);
}

void FloatWindow::cancel()
{
    if (mode_ == 2)
        return;
    countdownRunning = false;
    setAutoDock(mode_ == 0);
    setEnabled(true);
    hide();
    if (mainWindow)
        emit GlobalSignal::g->showRovidovidiSignal();
}

void FloatWindow::onReciprocalDialogResultSignal(int exeCode)
{
    emit reciprocalDialogResultSignal(exeCode);
    if (auto *window = qobject_cast<ReciprocalWindow *>(sender()))
        window->deleteLater();
    else if (countdown)
        countdown->deleteLater();
    countdown = nullptr;
}
