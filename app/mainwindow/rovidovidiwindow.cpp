#include "mainwindow/rovidovidiwindow.h"

// The window's single instance, construction and set-up (head bar, help
// menu, red dots, pages, child windows and the signal wiring).

#include "ui_rovidovidimainwindow.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/windowcapturedialog.h"
#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/buttonwidget.h"
#include "mainwindow/editorpage.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/listwidgetpage.h"
#include "online/messagewidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "recording/recordtimerdialog.h"
#include "recording/statusthread.h"
#include "services/desktopopener.h"
#include "services/korweb.h"
#include "settings/settingdialog.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"
#include "tools/teleprompterdialog.h"
#include "widgets/extslider.h"
#include "widgets/soundplayer.h"
#include "widgets/transparenttipdialog.h"

#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <new>

RovidovidiWindow *RovidovidiWindow::instance_ = nullptr;

namespace {

const char *const kToolTipStyle = "QToolTip{background: rgb(255,255,255);}";

// The customer-service account shown in the service button's tooltip and at
// the end of the write-failure message.
const char *const kServiceAccount = "800012345";
// The questionnaire and feedback pages of the help menu.
const char *const kSurveyUrl = "https://survey.capdeck.invalid/recorder";
const char *const kFeedbackFormUrl = "https://feedback.capdeck.invalid/recorder";

QString imageButtonStyle(const QString &image)
{
    return QStringLiteral("QToolButton{border:none;background-color:transparent;margin:0px;"
                          "background-image:url(resources/vovizodi/%1);}")
        .arg(image);
}

QString toolButtonStatesStyle(const QString &normal, const QString &disabled)
{
    QString hover = normal;
    hover.replace(QStringLiteral(".png"), QStringLiteral("_hover.png"));
    return QStringLiteral("QToolButton{border:none;background-color:transparent;margin:0px;"
                          "background-image:url(resources/vovizodi/%1);}"
                          "QToolButton:hover{background-image:url(resources/vovizodi/%2);}"
                          "QToolButton:pressed{background-image:url(resources/vovizodi/%2);}"
                          "QToolButton:disabled{background-image:url(resources/vovizodi/%3);}")
        .arg(normal, hover, disabled);
}

QString headButtonStyle(const QString &normal, const QString &hover, const QString &pressed, bool squareCorners)
{
    return QStringLiteral("QToolButton{border:none;%4background:url(resources/vovizodi/icon/%1) center no-repeat;}"
                          "QToolButton:hover{background:url(resources/vovizodi/icon/%2) center no-repeat;}"
                          "QToolButton:pressed{background:url(resources/vovizodi/icon/%3) center no-repeat;}")
        .arg(normal, hover, pressed, squareCorners ? QStringLiteral("border-radius:0px;") : QString());
}

} // namespace

RovidovidiWindow *RovidovidiWindow::getInstance()
{
    if (!instance_) {
        // Stored only once the constructor has returned: a throwing
        // constructor leaves no half-built window behind.
        auto *window = new RovidovidiWindow(nullptr);
        instance_ = window;
    }
    return instance_;
}

RovidovidiWindow::RovidovidiWindow(QWidget *parent)
    : AbstractRovidovidiWindow(parent)
{
    buildStyleSheets();

    soundPlayer = new SoundPlayer(this);
    ui = new Ui::RovidovidiMainWindow;
    captureMinimizedTimer = new QTimer(this);
    stopTimer = new QTimer(this);
    drawingBoardGeometry = QRect(0, 0, 100, 100);
    windowCaptureDialog = new WindowCaptureDialog(this);

    setWindowFlags(Qt::FramelessWindowHint);
    stopTimer->setInterval(stopOfferIntervalMs());
    stopTimer->setSingleShot(true);

    voiceValue = 100;
    volumeValue = 100;
    micDevices.clear();
    outputDevices.clear();
    currentCameraIndex = -1;

    settingMask = new QDialog(this);
    settingMask->setWindowFlags(settingMask->windowFlags() | Qt::FramelessWindowHint);
    settingMask->setStyleSheet(QStringLiteral("QDialog{background: #FFFFFF;}"));
    settingMask->setWindowOpacity(0.01);
    settingMask->setFocusPolicy(Qt::NoFocus);
    settingMask->hide();
    settingMask->installEventFilter(this);

    monitorId = SettingsModel::Obj()->settings()->value(QStringLiteral("monitor_id"), 0).toInt();
    liveConnectCount = -1;
    engineCameraIndex = 0;

    obsTolvo = OBSTolvo::get();

    setWindowTitle(KORInfo::DISPLAY_APPNAME);
    recordSeconds = 0;
    firstShow = true;
    pipOn = false;
    liveAnimationTimerId = 0;
    liveAnimationFrame = 0;

    initUI();
    connectSlot();

    // Constructor group.
    connect(GlobalSignal::g, &GlobalSignal::VideoItemAddSignal, this, &RovidovidiWindow::onVideoItemAdd);
    connect(GlobalSignal::g, &GlobalSignal::recordSizeChanged, this, &RovidovidiWindow::on_recordSizeChanged);
    connect(this, &AbstractRovidovidiWindow::definition_click, ui->settingBtn, &QToolButton::click);
    connect(GlobalSignal::g, &GlobalSignal::lastActionClicked, this, &RovidovidiWindow::on_update_area_mode_index);
    connect(GlobalSignal::g, &GlobalSignal::popupRecordStopByNoSpace, this,
            &RovidovidiWindow::onRecordStopByNoSpace);

    // Global hotkeys, after every connection their actions rely on.
    connectHotkeySlots();
    _initHotkeys();
    refreshHotkey();

    currentCameraName.clear();
    liveBtnFlickerOn = false;
    convenientLiving = false;
    overlays.clear();
    overlaysHiddenForAudio = false;
    connectLiveSlots();
    connectScreenshotSlots();
    connectToolSlots();

    right_button_menu();
    // Overlays: the stored ones come back, and their controls are wired.
    connectOverlays();
    loadTextAndImage(nullptr);
    screenshotTasks.clear();

    init_monitor_list();
    // Cameras: the PiP button, the camera box and the mode box's camera entries.
    initCameras();

    volumeTimer = new QTimer(this);
    volumeTimer->setInterval(100);
    connect(volumeTimer, &QTimer::timeout, this, &RovidovidiWindow::update_volume_info);
    volumeTimer->start();

    logoReportButton = new QPushButton(this);
    logoReportButton->hide();

    installReportEvents();
    _installDockMenu();

    if (!KORGlobalVariant::Obj()->showMessageEntry)
        ui->messageBtn->hide();
}

RovidovidiWindow::~RovidovidiWindow()
{
    MessageWidget::destroyObj();
    delete ui;
    ui = nullptr;
    if (volumeTimer) {
        volumeTimer->stop();
        volumeTimer->deleteLater();
        volumeTimer = nullptr;
    }
    if (teleprompterDialog)
        teleprompterDialog->deleteLater();
    // The status thread has no parent; closeCap has normally stopped and
    // released it. Its own destructor waits, bounded, for a loop still running.
    delete statusThread;
    statusThread = nullptr;
    if (instance_ == this)
        instance_ = nullptr;
}

QString RovidovidiWindow::customerServiceAccount() { return QString::fromLatin1(kServiceAccount); }

OBSTolvo *RovidovidiWindow::get_obs() { return OBSTolvo::get(); }

RecordPreview *RovidovidiWindow::preview() const { return vovizodiWidget ? vovizodiWidget->preview : nullptr; }

OBSVovizodi *RovidovidiWindow::recorder() const
{
    RecordPreview *p = preview();
    return p ? p->controller() : nullptr;
}

void RovidovidiWindow::buildStyleSheets()
{
    comboBoxStyle = QStringLiteral(
        "QComboBox{border:none;border-radius:2px;padding:0px 30px 0px 30px;background:#FFFFFF;color:#333333;"
        "font-family:\"Microsoft YaHei\";font-size:12px;}"
        "QComboBox::drop-down{border:none;}"
        "QComboBox::down-arrow{image:url(resources/vovizodi/icon/combobox_down_array.png);right:1px;top:1px;left:1px;}"
        "QComboBox QAbstractItemView::item{height:26px;width:154px;padding-left:8px;}");
    comboBoxGreyStyle = comboBoxStyle;
    comboBoxGreyStyle.replace(QStringLiteral("color:#333333;"), QStringLiteral("color:#999999;"));
    volumeHoverStyle = imageButtonStyle(QStringLiteral("blue/record_volume_hover.png"));
    muteHoverStyle = imageButtonStyle(QStringLiteral("blue/record_mute_hover.png"));
    noVoiceHoverStyle = imageButtonStyle(QStringLiteral("blue/record_no_voice_hover.png"));
    voiceHoverStyle = imageButtonStyle(QStringLiteral("blue/record_voice_hover.png"));
    volumeStyle = toolButtonStatesStyle(QStringLiteral("icon/record_volume.png"),
                                        QStringLiteral("icon/record_volume_disabled.png"));
    volumeCloseStyle = toolButtonStatesStyle(QStringLiteral("icon/record_volume_close.png"),
                                             QStringLiteral("icon/record_volume_disabled.png"));
    voiceCloseStyle = toolButtonStatesStyle(QStringLiteral("icon/record_voice_close.png"),
                                            QStringLiteral("icon/record_voice_disabled.png"));
    voiceStyle = toolButtonStatesStyle(QStringLiteral("icon/record_voice.png"),
                                       QStringLiteral("icon/record_voice_disabled.png"));
}

void RovidovidiWindow::installReportEvents()
{
    VovizodiApp *app = VovizodiApp::current();
    if (!app)
        return;
    app->installReportEvent(logoReportButton, tr("首页-拓沃录屏"), tr("2.5"));
    app->installReportEvent(ui->help_btn, tr("首页-帮助"), tr("2.8"));
    app->installReportEvent(ui->serviceBtn, tr("首页-客服"), tr("2.9"));
    app->installReportEvent(ui->messageBtn, tr("首页-消息"), tr("2.10"));
    app->installReportEvent(ui->settingBtn, tr("首页-设置"), tr("2.11"));
    app->installReportEvent(ui->closeBtn, tr("首页-关闭"), tr("2.12"));
    app->installReportEvent(ui->minBtn, tr("首页-最小化"), tr("2.13"));
}

void RovidovidiWindow::initUI()
{
    setMouseRect(QRectF(0, 0, width(), 65));
    setStyleSheet(QStringLiteral("QDialog{background-color: #212735; border: 1px solid #000000;}"));

    floatWindow = new FloatWindow(this);
    floatWindow->set_action_time(500);
    connect(floatWindow, &FloatWindow::stopRecordSignal, this, &RovidovidiWindow::onRecordBtnClick);
    connect(floatWindow, &FloatWindow::homeSignal, this, &RovidovidiWindow::onShowWindow);
    connect(floatWindow, &FloatWindow::reciprocalDialogResultSignal, this,
            &RovidovidiWindow::onReciprocalDialogResultSignal);

    ui->setupUi(this);

    // Head bar.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    ui->widget_head_bar->setStyleSheet(QStringLiteral(
        "QWidget#widget_head_bar{background-color: transparent;background:url(resources/vovizodi/image/top.png) "
        "center no-repeat;}"));
    const QString position = rtl ? QStringLiteral("right center") : QStringLiteral("left center");
    ui->logo_label->setStyleSheet(
        QStringLiteral("QToolTip{background: rgb(255,255,255);}"
                       "QLabel{background:transparent;color:#FFFFFF;font-weight:bold;font-size:14px;"
                       "font-family:\"Microsoft YaHei\";padding-left:35px;"
                       "background:url(resources/logo/homePagelogo.png) %1 no-repeat;}"
                       "QLabel:hover{color:#B1C4EE;background:url(resources/logo/homePagelogo_hover.png) %1 "
                       "no-repeat;}")
            .arg(position));
    ui->logo_label->setText(KORInfo::DISPLAY_APPNAME);
    // The whole name, beside the logo the style sheet pads in (35 px): the
    // label's size hint leaves that padding out, and a long translated name
    // was cut short.
    ui->logo_label->ensurePolished();
    ui->logo_label->setMinimumWidth(
        qMax(100, ui->logo_label->fontMetrics().horizontalAdvance(KORInfo::DISPLAY_APPNAME) + 35 + 4));
    ui->logo_label->setToolTip(KORInfo::DISPLAY_APPNAME);
    ui->logo_label->setCursor(Qt::PointingHandCursor);

    for (QToolButton *button : {ui->minBtn, ui->pushButtonMacMin}) {
        button->setToolTip(tr("最小化"));
        button->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    }
    for (QToolButton *button : {ui->closeBtn, ui->pushButtonMacClose}) {
        button->setToolTip(tr("关闭"));
        button->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    }

    ui->settingBtn->setProperty("state", QStringLiteral("dialog_record_navigation"));
    ui->settingBtn->setText(tr("设置"));
    ui->settingBtn->setToolTip(tr("设置"));
    ui->settingBtn->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    connect(ui->settingBtn, &QToolButton::clicked, this, &RovidovidiWindow::onSettingBtnClick);

    ui->messageBtn->setProperty("state", QStringLiteral("dialog_record_navigation"));
    ui->messageBtn->setText(tr("消息"));
    ui->messageBtn->setToolTip(tr("消息"));
    ui->messageBtn->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    ui->messageBtn->setVisible(!GlobalSignal::g->is_message_empty());
    // The centre refreshes at once and then on its timer, so it is made here
    // once; the popup is built anew for every opening instead.
    if ((KORInfo::IS_VENDLE || !KORInfo::NEW_MESSAGE_WINDOW) && !MessageWidget::instance_)
        MessageWidget::instance_ = new MessageWidget(this);
    connect(ui->messageBtn, &QToolButton::clicked, this, &RovidovidiWindow::messageBtnCLick);
    if (KORInfo::IS_VENDLE)
        ui->messageBtn->hide();

    ui->serviceBtn->setProperty("state", QStringLiteral("dialog_record_navigation"));
    ui->serviceBtn->setText(tr("客服"));
    ui->serviceBtn->setToolTip(tr("QQ客服：") + QString::fromLatin1(kServiceAccount));
    ui->serviceBtn->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    ui->serviceBtn->setCursor(Qt::PointingHandCursor);

    ui->lineLabel->setStyleSheet(QStringLiteral("QLabel{background: #30BDC8E2;}"));

    ui->minBtn->setMinimumSize(14, 14);
    ui->minBtn->setStyleSheet(QString::fromLatin1(kToolTipStyle)
                              + headButtonStyle(QStringLiteral("min_normal.png"), QStringLiteral("min_hover.png"),
                                                QStringLiteral("min_pressed.png"), false));
    ui->pushButtonMacMin->setStyleSheet(ui->minBtn->styleSheet());
    ui->closeBtn->setMinimumSize(14, 14);
    ui->closeBtn->setStyleSheet(QString::fromLatin1(kToolTipStyle)
                                + headButtonStyle(QStringLiteral("close_norma.png"), QStringLiteral("close_hover.png"),
                                                  QStringLiteral("close_clicked.png"), true));
    ui->pushButtonMacClose->setStyleSheet(ui->closeBtn->styleSheet());
    connect(ui->minBtn, &QToolButton::clicked, this, &RovidovidiWindow::onMinBtnClick);
    connect(ui->pushButtonMacMin, &QToolButton::clicked, this, &RovidovidiWindow::onMinBtnClick);
    connect(ui->closeBtn, &QToolButton::clicked, this, &RovidovidiWindow::onCloseBtnClick);
    connect(ui->pushButtonMacClose, &QToolButton::clicked, this, &RovidovidiWindow::onCloseBtnClick);

    // Help menu.
    ui->help_btn->setProperty("state", QStringLiteral("dialog_record_navigation"));
    ui->help_btn->setText(tr("帮助"));
    ui->help_btn->setToolTip(tr("帮助"));
    ui->help_btn->setStyleSheet(QString::fromLatin1(kToolTipStyle));
    connect(ui->help_btn, &QToolButton::clicked, ui->help_btn, &QToolButton::showMenu);
    helpMenu = new QMenu(ui->help_btn);
    ui->help_btn->setMenu(helpMenu);
    helpMenu->setCursor(Qt::PointingHandCursor);
    helpMenu->setProperty("state", QStringLiteral("dialog_record_menu"));
    struct HelpEntry
    {
        const char *text;
        std::function<void()> run;
        const char *label;
        const char *code;
    };
    const HelpEntry entries[] = {
        {QT_TRANSLATE_NOOP("UserSettingWidget", "新手教程"), [this]() { ShowGuidemap(); }, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("UserSettingWidget", "视频教程"), []() { KOR::openUrl(QUrl(API::URL_COURSE)); },
         QT_TRANSLATE_NOOP("RovidovidiWindow", "首页-帮助-视频教程"), "2.8.1"},
        {QT_TRANSLATE_NOOP("UserSettingWidget", "文字教程"),
         []() { KOR::openUrl(QUrl(API::URL_TOLVO_RECORD_DOCUMENT_COURSR)); },
         QT_TRANSLATE_NOOP("RovidovidiWindow", "首页-帮助-文字教程"), "2.8.2"},
        {QT_TRANSLATE_NOOP("UserSettingWidget", "用户调研"),
         []() { KOR::openUrl(QUrl(QString::fromLatin1(kSurveyUrl))); },
         QT_TRANSLATE_NOOP("RovidovidiWindow", "首页-帮助-用户调研"), "2.8.3"},
        {QT_TRANSLATE_NOOP("UserSettingWidget", "意见反馈"), []() { KOR::openUrl(QUrl(QString::fromLatin1(kFeedbackFormUrl))); },
         QT_TRANSLATE_NOOP("RovidovidiWindow", "首页-帮助-意见反馈"), "2.8.4"},
        {QT_TRANSLATE_NOOP("UserSettingWidget", "微信公众号"), [this]() { pop_wechat_tkrdvow(); },
         QT_TRANSLATE_NOOP("RovidovidiWindow", "首页-帮助-微信公众号"), "2.8.5"},
    };
    for (const HelpEntry &entry : entries) {
        QAction *action = helpMenu->addAction(QCoreApplication::translate("UserSettingWidget", entry.text));
        connect(action, &QAction::triggered, this, entry.run);
        if (entry.label)
            if (VovizodiApp *app = VovizodiApp::current())
                app->installReportEvent(action, tr(entry.label), tr(entry.code));
    }

    ui->homeBtn->setVisible(KORInfo::IS_TOLVO);
    if (KORInfo::IS_TOLVO) {
        ui->homeBtn->setMinimumSize(14, 14);
        ui->homeBtn->setCursor(Qt::PointingHandCursor);
        ui->homeBtn->setToolTip(tr("主菜单"));
        ui->homeBtn->setStyleSheet(QStringLiteral(
            "QToolButton {background: url('resources/vovizodi/icon/mainMenu.png') center left no-repeat;"
            "background-color: transparent;}QToolButton:hover {background: "
            "url('resources/vovizodi/icon/mainMenu_hover.png') center left no-repeat;}"));
        connect(ui->homeBtn, &QToolButton::clicked, this, []() {
            if (VovizodiApp *app = VovizodiApp::current())
                app->sendMessageToKOR(QStringLiteral("popupMainMenuView"));
        });
    }

    // Red dots.
    settingRedDot = new QLabel(ui->widget_head_bar);
    settingRedDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    settingRedDot->setStyleSheet(QStringLiteral("QLabel{background-color:#FF3333; border-radius:4px; }"));
    settingRedDot->setVisible(KORGlobalVariant::Obj()->showRedDotFlag);
    messageRedDot = new QLabel(ui->widget_head_bar);
    messageRedDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageRedDot->setStyleSheet(QStringLiteral("QLabel{background-color:#EF5050; border-radius:4px;}"));
    messageRedDot->hide();

    // Foot bar and navigation column.
    FootBarWidget *foot = ui->widget_foot_bar;
    foot->setStyleSheet(QStringLiteral("QWidget#widget_foot_bar{background: #FFFFFF;}"));
    connect(foot->recordButton, &QPushButton::clicked, this, &RovidovidiWindow::onRecordBtnClick);
    connect(ui->widget_left_btn, &ButtonWidget::currentChangedSignal, this, &RovidovidiWindow::onSelectedPageChanged);
    connect(ui->widget_left_btn, &ButtonWidget::openEditorView, this, &RovidovidiWindow::openEditorView);
    ui->widget_work->setStyleSheet(QStringLiteral("QWidget#widget_work{background-color: #EFEFEF;}"));

    // A click that opened nothing (no browser, file manager or xdg-open) is
    // said, in the style of the file list's warnings; queued, so the opener's
    // caller has finished first.
    connect(DesktopOpener::instance(), &DesktopOpener::openFailed, this, [this](const QString &target) {
        showRecordWarning(tr("提示"), tr("无法打开：%1\n系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。")
                                          .arg(target));
    }, Qt::QueuedConnection);

    // Options page and the status poller.
    vovizodiWidget = new VovizodiWidget(ui->widget_work);
    statusThread = new StatusThread();
    statusThread->startjob();

    // Recorder and options page.
    if (OBSVovizodi *rec = recorder()) {
        connect(rec, &OBSVovizodi::currentTimeSignal, this, &RovidovidiWindow::onShowCurrentTime);
        connect(rec, &OBSVovizodi::captureWindowMinimized, this, &RovidovidiWindow::onCaptureWindowMinimized);
        connect(rec, &OBSVovizodi::captureWindowResizeOrClose, this, &RovidovidiWindow::onCaptureWindowResizeOrClose);
        // Queued: the message waits until the bridge has finished its call.
        connect(rec, &OBSVovizodi::recordStartRefused, this, &RovidovidiWindow::onRecordStartRefused,
                Qt::QueuedConnection);
        connect(rec, &OBSVovizodi::recordFailed, this, &RovidovidiWindow::onRecordFailed, Qt::QueuedConnection);
    }
    connect(vovizodiWidget->recordTab, &QAbstractButton::clicked, foot, &FootBarWidget::showRecBtn);
    connect(vovizodiWidget->liveTab, &QAbstractButton::clicked, foot, &FootBarWidget::showLiveBtn);
    connect(vovizodiWidget->timerBtn, &QAbstractButton::clicked, this, &RovidovidiWindow::on_record_timer);
    RecordModeDedicatedComboBox *modeBox = vovizodiWidget->modeComboBox;
    connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RovidovidiWindow::onRecordModeComboxIndexChanged);
    connect(modeBox, &StyledRecordModeComboBox::actionClicked, this, &RovidovidiWindow::on_mode_menu_sub_clicked);
    connect(modeBox, &StyledRecordModeComboBox::aboutPopupMenu, this, &RovidovidiWindow::on_about_popup_mode_menu);
    connect(modeBox, &StyledRecordModeComboBox::actionClickedBeforeMainIndexChanged, this,
            &RovidovidiWindow::before_on_mode_menu_sub_clicked);
    connect(modeBox, &RecordModeDedicatedComboBox::mainMenuClicked, this,
            &RovidovidiWindow::on_main_mode_main_menu_clicked);
    StyledRecordModeComboBox *audioBox = vovizodiWidget->audioComboBox;
    connect(audioBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RovidovidiWindow::onAudioComboxIndexChanged);
    connect(audioBox, &StyledRecordModeComboBox::actionClicked, this,
            &RovidovidiWindow::on_mode_menu_sub_clicked_audio);
    connect(audioBox, &StyledRecordModeComboBox::aboutPopupMenu, this,
            &RovidovidiWindow::on_about_popup_mode_menu_audio);
    connect(audioBox, &StyledRecordModeComboBox::actionClickedBeforeMainIndexChanged, this,
            &RovidovidiWindow::before_on_mode_menu_sub_clicked_audio);
    connect(foot->volumeButton, &QToolButton::clicked, this, &RovidovidiWindow::onVolumeBtnClick);
    connect(foot->voiceButton, &QToolButton::clicked, this, &RovidovidiWindow::selectAudioInput);
    connect(foot->volumeSlider, &ExtSlider::valueChanged, this, &RovidovidiWindow::onVolumeSliderChanged);
    connect(foot->voiceSlider, &ExtSlider::valueChanged, this, &RovidovidiWindow::onVoiceSliderChanged);
    connect(vovizodiWidget->definitionBtn, &QAbstractButton::clicked, ui->settingBtn, &QToolButton::click);

    // Schedule and tips.
    tipDialog = new TransparentTipDialog(this);
    recordTimerDialog = new RecordTimerDialog(this);
    connect(recordTimerDialog, &RecordTimerDialog::start_record_signal, this,
            &RovidovidiWindow::on_record_timer_start);
    connect(recordTimerDialog, &RecordTimerDialog::stop_record_signal, this, &RovidovidiWindow::on_record_timer_stop);
    connect(recordTimerDialog, &RecordTimerDialog::active_changed_signal, vovizodiWidget->timerBtn,
            &QAbstractButton::setChecked);

    vovizodiWidget->set_definition(SettingStore::Obj()->getQuality(false));

    // Pages, in the order the navigation column counts them.
    listWidgetPage = new ListWidgetPage(ui->widget_work);
    editorPage = new EditorPage(0, this);
    converterPage = new EditorPage(1, this);
    ui->widget_work->addWidget(vovizodiWidget);
    ui->widget_work->addWidget(listWidgetPage);
    ui->widget_work->addWidget(editorPage);
    ui->widget_work->addWidget(converterPage);
    ui->widget_work->setCurrentIndex(0);

    // Bus.
    connect(GlobalSignal::g, &GlobalSignal::RecordStartSignal, this, &RovidovidiWindow::onRecordStarted);
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, this, &RovidovidiWindow::onRecordStoped);
    connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, this, &RovidovidiWindow::onRecordCanceled);
    connect(GlobalSignal::g, &GlobalSignal::updateRedDot, this, &RovidovidiWindow::check_red_dot);
    connect(GlobalSignal::g, &GlobalSignal::showEditorPage, this, &RovidovidiWindow::on_show_editor_page);
    connect(GlobalSignal::g, &GlobalSignal::RecordPauseSignal, this, &RovidovidiWindow::onPauseRecording);

    // Settings dialog.
    settingDialog = new SettingDialog(this);
    settingDialog->installEventFilter(this);
    connect(settingDialog, &SettingDialog::changeVolume, foot->volumeSlider, &ExtSlider::setValue);
    connect(settingDialog, &SettingDialog::changeVoice, foot->voiceSlider, &ExtSlider::setValue);

    // Sound: the stored volumes, the devices and the stored source.
    initAudio();

    deleteShortcut = new QShortcut(QKeySequence(QStringLiteral("DELETE")), this);
    deleteShortcut->setContext(Qt::WindowShortcut);

    connect(vovizodiWidget->monitorComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RovidovidiWindow::on_monitor_combobox_index_changed);
    connect(GlobalSignal::g, &GlobalSignal::message_red_dot, this, &RovidovidiWindow::on_message_red_dot);
    connect(GlobalSignal::g, &GlobalSignal::message_is_empty, this, &RovidovidiWindow::on_message_is_empty);

    const QString boxStyle = rtl ? QStringLiteral("QComboBox{padding: 0px 30px 0px 0px; color: #333333;}")
                                 : QStringLiteral("QComboBox{padding: 0px 0px 0px 30px; color: #333333;}");
    vovizodiWidget->monitorComboBox->setStyleSheet(boxStyle);
    vovizodiWidget->cameraComboBox->setStyleSheet(boxStyle);

    ui->logo_label->installEventFilter(this);
    ui->messageBtn->installEventFilter(this);
    ui->settingBtn->installEventFilter(this);

    teleprompterDialog = new TeleprompterDialog(nullptr);
    teleprompterDialog->installEventFilter(this);
    vovizodiWidget->teleprompterBtn->installEventFilter(this);
    floatWindow->installEventFilter(this);

    ui->closeBtn->hide();
    ui->minBtn->hide();

    installMacMenuBar();
}

void RovidovidiWindow::connectSlot()
{
    connect(ui->serviceBtn, &QToolButton::clicked, this, &RovidovidiWindow::serviceBtnClick);
    connect(GlobalSignal::g, &GlobalSignal::theLastVersion, this, &RovidovidiWindow::onTheLastVersion);
    connect(captureMinimizedTimer, &QTimer::timeout, this, &RovidovidiWindow::onCaptureWindowMinimizedTimeout);
    connect(GlobalSignal::g, &GlobalSignal::screenGeometryChanged, this, &RovidovidiWindow::onScreenGeometryChanged);
    connect(GlobalSignal::g, &GlobalSignal::showRovidovidiSignal, this, &RovidovidiWindow::onShowWindow);
    connect(stopTimer, &QTimer::timeout, this, &RovidovidiWindow::onStopTimeout);
}
