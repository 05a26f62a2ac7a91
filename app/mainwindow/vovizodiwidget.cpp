#include "mainwindow/vovizodiwidget.h"

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/styledrecordmodecombobox.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/definitionsupport.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/recordmodekeys.h"
#include "recording/recordpreview.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
// The mode and audio entries are shared with the mode boxes' own texts.
struct ModeText
{
    Q_DECLARE_TR_FUNCTIONS(StyledRecordModeComboBox)
};

QJsonObject modeEntry(const QString &name, const QString &picture)
{
    const QString dir = "./resources/vovizodi/icon/";
    return QJsonObject{{"name", name},
                       {"normal", dir + picture + ".png"},
                       {"hover", dir + picture + "_hover.png"},
                       {"disable", dir + picture + "_disable.png"}};
}

bool rightToLeft()
{
    return QApplication::layoutDirection() == Qt::RightToLeft;
}

const char kPageStyle[] = "QLabel{font-family:Microsoft YaHei; font-size:16px; color: #999999;border-radius:2px;}";
const char kTopButtonStyle[] =
    "QPushButton{background-color:#0DA5EF;color:#FFFFFF;font-weight:bold;font-size:14px;"
    "font-family:'Microsoft YaHei';border-radius:2px;padding:0px 6px;outline:none;}"
    "QPushButton:hover{background-color:#13C8FF;}"
    "QPushButton:pressed{background-color:#078BCB;color:#7FD5FF;}"
    "QPushButton:disabled{background-color:#078BCB;color:#4FB5E6;}";
const char kToolGridStyle[] =
    "QPushButton{background-color:#FFFFFF;font-family:'Microsoft YaHei';font-size:12px;color:#333333;"
    "padding-top:45px;padding-left:2px;padding-right:2px;border-radius:2px;}"
    "QPushButton:hover{background-color:#FFF6F6;}QPushButton:pressed{background-color:#FFF6F6;}"
    "QPushButton:checked{background-color:#FFF6F6;}QPushButton:checked:hover{background-color:#FFF6F6;}"
    "QPushButton:disabled{background-color:#FFFFFF;color:#CCCCCC;}";
} // namespace

VovizodiWidget::VovizodiWidget(QWidget *parent)
    : QWidget(parent),
      tabTextStyle("QLabel{background-color:transparent; font-family:Microsoft YaHei; font-size:14px; "
                   "color: ##color#; } ")
{
    setStyleSheet(kPageStyle);

    const int pw = Info::Get()->PREVIEW_WIDTH;
    const int ph = Info::Get()->PREVIEW_HEIGHT;
    preview = new RecordPreview(this);
    preview->move(360 + (376 - pw) / 2, 32);
    preview->setFixedSize(pw, ph);

    buildPickers();

    tipLabel = new QLabel(this);
    tipLabel->resize(197, 40);
    tipLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tipLabel->setStyleSheet("QLabel{color:#FFFFFF; padding-left: 6px;padding-right:6px; padding-top:6px; "
                            "padding-bottom:6px;font-size: 12px; font-family: 'Microsoft YaHei';"
                            "background-color:#0DA5EF;}");
    tipLabel->hide();
    // Placed from the preview as it stands now, before the layouts move it.
    tipLabel->move(preview->x() + preview->width() - 3 - tipLabel->width(), preview->y() + 3);

    watermarkBtn = new QPushButton(tr("去水印"), this);
    watermarkBtn->setCursor(Qt::PointingHandCursor);
    watermarkBtn->setStyleSheet(kTopButtonStyle);
    connect(watermarkBtn, &QPushButton::clicked, this, &VovizodiWidget::onRecordLogoClick);
    connect(GlobalSignal::g, &GlobalSignal::requestRemoveLogo, this, &VovizodiWidget::onRecordLogoClick);
    watermarkBtn->setVisible(SettingStore::Obj()->getRecordLogo());
    connect(SettingStore::Obj(), &SettingStore::settingChangeSignal, this, &VovizodiWidget::onSettingsChanged);
    definitionBtn = new QPushButton(this);
    definitionBtn->setToolTip(tr("录制清晰度"));
    definitionBtn->setCursor(Qt::PointingHandCursor);
    definitionBtn->setStyleSheet(kTopButtonStyle);

    buildTabs();
    buildBoxes();
    buildTools();

    connect(recordTab, &QPushButton::clicked, this, &VovizodiWidget::onRecordBtnClicked);
    connect(liveTab, &QPushButton::clicked, this, &VovizodiWidget::onLiveBtnClicked);
    onRecordBtnClicked();

    buildLayouts();
    installReports();
    installEventFilter(this);
}

void VovizodiWidget::buildPickers()
{
    auto makeBox = [this](const QString &tip, const char *picture, QLabel *&icon, QLabel *&separator) {
        auto *box = new QComboBox(this);
        box->setView(new QListView(box));
        box->setCursor(Qt::PointingHandCursor);
        box->setMinimumHeight(28);
        box->setToolTip(tip);
        icon = new QLabel(box);
        icon->setToolTip(tip);
        QString sheet = QString("QLabel{background-image:url(./resources/vovizodi/icon/%1_#Direction#.png);"
                                "background-color:#FFFFFF;border-radius: 2px;}")
                            .arg(picture);
        sheet.replace("#Direction#", QString::number(int(layoutDirection())));
        icon->setStyleSheet(sheet);
        separator = new QLabel(box);
        separator->setStyleSheet("QLabel{background: #EFEFEF;}");
        return box;
    };
    cameraComboBox = makeBox(tr("选择摄像头"), "select_camera", cameraIcon, cameraSeparator);
    cameraComboBox->hide();
    monitorComboBox = makeBox(tr("选择显示器"), "select_monitor", monitorIcon, monitorSeparator);
    monitorComboBox->setVisible(GlobalSignal::g->monitorListAllowed);

    pickerWidget = new QWidget(this);
    pickerLayout = new QVBoxLayout(pickerWidget);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(10);
    pickerLayout->addWidget(monitorComboBox);
    pickerLayout->addWidget(cameraComboBox);
    pickerLayout->addStretch();
}

void VovizodiWidget::buildTabs()
{
    tabWidget = new QWidget(this);
    tabWidget->setObjectName("options_btn_widget");
    tabWidget->setStyleSheet("QWidget#options_btn_widget{border-radius:2px;background-color: transparent;"
                             "background-image: url(resources/vovizodi/image/options_btn_bg.png);"
                             "background-position: center center;background-repeat: no-repeat;}");
    tabWidget->setMinimumSize(325, 51);
    tabLayout = new QHBoxLayout(tabWidget);
    tabLayout->setContentsMargins(0, 0, 0, 5);
    tabLayout->setSpacing(0);
    const QString normalText = QString(tabTextStyle).replace("#color#", "999999");
    const QString activeText = QString(tabTextStyle).replace("#color#", "0DA5EF");
    auto makeTab = [&](const QString &text, const char *normal, const char *active) {
        auto *tab = new LRIconBotton(tabWidget, QString(), QString(), QString(), QString(), 1);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setText(text);
        tab->setToolTip(text);
        tab->setStylesheetInfo(normal, active, normalText, activeText);
        tabLayout->addWidget(tab);
        return tab;
    };
    recordTab = makeTab(tr("本地录制"), "resources/vovizodi/icon/vovizodi_normal.png",
                        "resources/vovizodi/icon/vovizodi_selected.png");
    liveTab = makeTab(tr("在线直播"), "resources/vovizodi/icon/live_normal.png",
                      "resources/vovizodi/icon/live_selected.png");
}

void VovizodiWidget::buildBoxes()
{
    areaLabel = new QLabel(tr("选择录制区域"), this);
    areaLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    audioLabel = new QLabel(tr("选择录制音频"), this);
    audioLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QMap<int, QJsonObject> modes;
    modes.insert(RecordModeKeys::WholeScreen, modeEntry(ModeText::tr("全屏录制"), "icon_fullscreen"));
    modes.insert(RecordModeKeys::Region, modeEntry(ModeText::tr("选区录制"), "icon_window"));
    modes.insert(RecordModeKeys::CameraOnly, modeEntry(ModeText::tr("只录摄像头"), "icon_camera"));
    modes.insert(RecordModeKeys::AudioOnly, modeEntry(ModeText::tr("音频模式"), "icon_recNone"));
    // The game and window modes are described but not offered by this box.
    const QJsonObject game = modeEntry(ModeText::tr("游戏模式"), "icon_game");
    const QJsonObject window = modeEntry(ModeText::tr("窗口录制"), "icon_windows");
    Q_UNUSED(game);
    Q_UNUSED(window);
    modeComboBox = new RecordModeDedicatedComboBox(&modes, this);

    auto setUpBox = [](QComboBox *box, const QString &tip) {
        box->setToolTip(tip);
        box->setCursor(Qt::PointingHandCursor);
        box->setView(new QListView(box));
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumSize(154, 42);
    };
    setUpBox(modeComboBox, tr("选择视频录制模式"));

    static const char *const kSizes[] = {
        QT_TRANSLATE_NOOP("RovidovidiWindow", "选择录制区域"),   QT_TRANSLATE_NOOP("RovidovidiWindow", "320x240(4:3)"),
        QT_TRANSLATE_NOOP("RovidovidiWindow", "480x268(16:9)"),  QT_TRANSLATE_NOOP("RovidovidiWindow", "480x360(4:3)"),
        QT_TRANSLATE_NOOP("RovidovidiWindow", "640x360(16:9)"),  QT_TRANSLATE_NOOP("RovidovidiWindow", "640x480(4:3)"),
        QT_TRANSLATE_NOOP("RovidovidiWindow", "848x480(16:9)"),  QT_TRANSLATE_NOOP("RovidovidiWindow", "1024x768(4:3)"),
        QT_TRANSLATE_NOOP("RovidovidiWindow", "1280x720(16:9)"), QT_TRANSLATE_NOOP("RovidovidiWindow", "1920x1080(16:9)"),
    };
    for (int i = 0; i < 10; ++i)
        modeComboBox->append_sub_action(RecordModeKeys::Region,
                                        QCoreApplication::translate("RovidovidiWindow", kSizes[i]),
                                        QVariantMap{{"type", "area"}, {"index", i}}, false, true, true, 0);
    const QJsonObject last = SettingStore::Obj()->getOption("record_rect", QJsonObject()).toObject();
    const bool hasLast = !last.isEmpty();
    QString lastText;
    if (hasLast) {
        const int w = last.value("width").toInt();
        const int h = last.value("height").toInt();
        lastText = rightToLeft() ? QString("× %1 %2").arg(w).arg(h) : QString("%1x%2").arg(w).arg(h);
    }
    modeComboBox->append_sub_action(RecordModeKeys::Region, tr("— 最近使用 —"),
                                    QVariantMap{{"type", "area"}, {"index", 11}}, false, false, hasLast, 1);
    modeComboBox->append_sub_action(RecordModeKeys::Region,
                                    QCoreApplication::translate("RovidovidiWindow", lastText.toUtf8().constData()),
                                    QVariantMap{{"type", "area"}, {"index", 12}}, false, true, hasLast, 2);

    QMap<int, QJsonObject> audio;
    audio.insert(0, modeEntry(ModeText::tr("仅麦克风"), "icon_microphone"));
    audio.insert(1, modeEntry(ModeText::tr("仅系统声音"), "icon_system"));
    audio.insert(2, modeEntry(ModeText::tr("麦和系统音"), "icon_MICAndSystem"));
    audio.insert(3, modeEntry(ModeText::tr("不录音频"), "icon_mute"));
    const QString setting = "./resources/vovizodi/icon/setting.png";
    // Opens the settings dialog rather than choosing a mode.
    audio.insert(4, QJsonObject{{"name", ModeText::tr("录制设置")}, {"normal", setting}, {"hover", setting},
                                {"disable", setting}, {"command", true}});
    audioComboBox = new StyledRecordModeComboBox(&audio, this);
    setUpBox(audioComboBox, tr("选择音频录制模式"));

    toolsLabel = new QLabel(tr("辅助工具"), this);
    toolsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void VovizodiWidget::buildTools()
{
    toolsWidget = new QWidget(this);
    toolsWidget->setStyleSheet(kToolGridStyle);
    auto makeTool = [this](const QString &text, const QString &tip, const char *picture) {
        auto *button = new IconBotton(toolsWidget);
        button->setFixedSize(71, 71);
        button->setIconGeometr(picture, 19, 8, 34, 34, false);
        if (!text.isNull()) {
            button->setText(text);
            button->setToolTip(tip);
        }
        return button;
    };
    imageBtn = makeTool(tr("添加图片"), tr("添加图片"), "record_pic");
    textBtn = makeTool(tr("添加文字"), tr("添加文字"), "record_text");
    pipBtn = makeTool(QString(), QString(), "record_pip");
    set_pip_btn_style(true);
    timerBtn = makeTool(tr("定时录制"), tr("定时录制"), "record_timer");
    timerBtn->setCheckable(true);
    screenshotBtn = makeTool(tr("截图"), screenshotToolTip(), "record_screensh");
    teleprompterBtn = makeTool(tr("开启提词器"), tr("开启提词器"), "record_teleprompter");
    floatWindowBtn = makeTool(QString(), QString(), "record_float_window");
    setFloatWindowText(SettingStore::Obj()->getOption("suspension", 0).toInt());
    drawingBtn = makeTool(tr("开启标记"), tr("开启标记"), "record_drawing_board");
    connect(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged, this,
            &VovizodiWidget::onDrawingBoardVisibleChanged);

    noCameraLabel = new QLabel(tr("未检测到摄像头"), this);
    noCameraLabel->setStyleSheet(
        "QLabel{border-image:url(./resources/vovizodi/image/no_camera.png);background-repeat: no-repeat;"
        "background-color:transparent;font-size: 13px;font-family: Microsoft YaHei;color: #FFFFFF;"
        "padding: 0px 4px 6px 4px; text-align: center;}");
    noCameraLabel->hide();
    QFont font("Microsoft YaHei");
    font.setPixelSize(13);
    noCameraLabel->setFixedSize(QFontMetrics(font).boundingRect(noCameraLabel->text()).width() + 14, 27);

    auto *grid = new QGridLayout(toolsWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    grid->addWidget(imageBtn, 0, 0, Qt::AlignCenter);
    grid->addWidget(textBtn, 0, 1, Qt::AlignCenter);
    grid->addWidget(pipBtn, 0, 2, Qt::AlignCenter);
    grid->addWidget(timerBtn, 0, 3, Qt::AlignCenter);
    grid->addWidget(screenshotBtn, 1, 0, Qt::AlignCenter);
    grid->addWidget(teleprompterBtn, 1, 1, Qt::AlignCenter);
    grid->addWidget(drawingBtn, 1, 2, Qt::AlignCenter);
    grid->addWidget(floatWindowBtn, 1, 3, Qt::AlignCenter);
}

void VovizodiWidget::buildLayouts()
{
    const bool rtl = rightToLeft();
    topWidget = new QWidget(this);
    topWidget->setStyleSheet("QWidget{background: transparent;}");
    topLayout = new QHBoxLayout(topWidget);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addStretch();
    topLayout->addWidget(watermarkBtn);
    topLayout->addWidget(definitionBtn);

    auto column = [this](QWidget *&widget, QVBoxLayout *&layout, QLabel *label, QWidget *content) {
        widget = new QWidget(this);
        layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(label, 0, Qt::AlignLeft);
        layout->addWidget(content);
    };
    column(areaWidget, areaLayout, areaLabel, modeComboBox);
    column(audioWidget, audioLayout, audioLabel, audioComboBox);
    column(toolsColumn, toolsLayout, toolsLabel, toolsWidget);

    modeAudioWidget = new QWidget(this);
    modeAudioLayout = new QHBoxLayout(modeAudioWidget);
    modeAudioLayout->setContentsMargins(0, 0, 0, 0);
    modeAudioLayout->setSpacing(12);
    modeAudioLayout->addWidget(areaWidget);
    modeAudioLayout->addWidget(audioWidget);
    modeAudioLayout->addStretch();

    leftWidget = new QWidget(this);
    leftLayout = new QVBoxLayout(leftWidget);
    if (rtl)
        leftLayout->setContentsMargins(0, 16, 19, 0);
    else
        leftLayout->setContentsMargins(19, 16, 0, 0);
    leftLayout->addWidget(tabWidget);
    leftLayout->addSpacing(15);
    leftLayout->addWidget(modeAudioWidget);
    leftLayout->addSpacing(20);
    leftLayout->addWidget(toolsColumn);
    leftLayout->addStretch();

    rightWidget = new QWidget(this);
    rightLayout = new QVBoxLayout(rightWidget);
    if (rtl)
        rightLayout->setContentsMargins(16, 8, 0, 0);
    else
        rightLayout->setContentsMargins(0, 8, 16, 0);
    rightLayout->setSpacing(10);
    rightLayout->addWidget(topWidget);
    rightLayout->addWidget(preview);
    rightLayout->addWidget(pickerWidget);
    rightLayout->addStretch();

    mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(leftWidget);
    mainLayout->addStretch();
    mainLayout->addWidget(rightWidget);
}

void VovizodiWidget::installReports()
{
    auto *app = VovizodiApp::current();
    if (!app)
        return;
    app->installReportEvent(recordTab, tr("首页-功能-本地录制"), "2.14");
    app->installReportEvent(liveTab, tr("首页-功能-在线直播"), "2.15");
    app->installReportEvent(modeComboBox, QList<QVariantHash>{
                                              {{"2.16.1", tr("首页-功能-选择录制模式-全屏录制")}},
                                              {{"2.16.2", tr("首页-功能-选择录制模式-区域录制")}},
                                              {{"2.16.4", tr("首页-功能-选择录制模式-摄像头录制")}},
                                              {{"2.16.5", tr("首页-功能-选择录制模式-音频录制录制")}},
                                          });
    app->installReportEvent(audioComboBox, QList<QVariantHash>{
                                               {{"2.17.3", tr("首页-功能-选择录制音频-麦克风")}},
                                               {{"2.17.2", tr("首页-功能-选择录制音频-系统")}},
                                               {{"2.17.1", tr("首页-功能-选择录制音频-麦克风和系统")}},
                                               {{"2.17.4", tr("首页-功能-选择录制音频-不录音频")}},
                                               {{"2.17.5", tr("首页-功能-选择录制音频-录制设置")}},
                                           });
    app->installReportEvent(imageBtn, tr("首页-功能-工具-添加图片"), "2.18");
    app->installReportEvent(textBtn, tr("首页-功能-工具-添加文字"), "2.19");
    app->installReportEvent(pipBtn, tr("首页-功能-工具-开启/关闭摄像头"), "2.20");
    app->installReportEvent(timerBtn, tr("首页-功能-工具-定时录制"), "2.21");
    app->installReportEvent(watermarkBtn, tr("首页-功能-去水印"), "2.22");
    app->installReportEvent(definitionBtn, tr("首页-功能-无损（分辨率）"), "2.23");
}

QString VovizodiWidget::screenshotToolTip() const
{
    return tr("截图") + tr("（%1）").arg(SettingStore::Obj()->hotkey_data_to_text("hotkey_screenshot"));
}

void VovizodiWidget::onRecordBtnClicked()
{
    if (m_currentTab == 0)
        return;
    m_currentTab = 0;
    recordTab->setChecked(true);
}

void VovizodiWidget::onLiveBtnClicked()
{
    if (m_currentTab == 1)
        return;
    m_currentTab = 1;
    liveTab->setChecked(true);
}

void VovizodiWidget::set_watermarkBtn()
{
    watermarkBtn->setVisible(SettingStore::Obj()->getRecordLogo());
}

void VovizodiWidget::onRecordLogoClick()
{
    emit GlobalSignal::g->sendDataEvent("no_watermark");
    SettingStore *store = SettingStore::Obj();
    store->setOption("recordLogo", false);
    if (!store->saveOption(true))
        qWarning() << "VovizodiWidget::onRecordLogoClick skip: the options file could not be written";
    emit store->settingChangeSignal();
    emit GlobalSignal::g->recordLogoChanged();
}

void VovizodiWidget::onSettingsChanged()
{
    set_watermarkBtn();
    screenshotBtn->setToolTip(screenshotToolTip());
    onDrawingBoardVisibleChanged(drawingBtn->selected);
}

void VovizodiWidget::set_definition(QString definition)
{
    definitionBtn->setText(DefinitionSupport::text(definition, true, "RovidovidiWindow"));
}

void VovizodiWidget::set_pip_btn_style(bool embed)
{
    const QString suffix = tr("（%1）").arg(SettingStore::Obj()->hotkey_data_to_text("hotkey_webcam"));
    const QString text = embed ? tr("嵌入摄像头") : tr("关闭摄像头");
    pipBtn->setText(text);
    pipBtn->setToolTip(text + suffix);
    pipBtn->setIconGeometr(embed ? "record_pip" : "record_close_pip", 19, 8, 34, 34, false);
}

void VovizodiWidget::setFloatWindowText(int suspension)
{
    // The caption names the state; the tip says what it does.
    QString text;
    QString what;
    if (suspension == 2) {
        text = tr("悬浮窗(关)");
        what = tr("录制时不显示悬浮工具栏");
    } else if (suspension == 1) {
        text = tr("悬浮窗(开)");
        what = tr("录制时一直显示悬浮工具栏");
    } else {
        text = tr("悬浮窗(自动)");
        what = tr("录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起");
    }
    floatWindowBtn->selected = suspension == 2;
    floatWindowBtn->updateStyle();
    floatWindowBtn->setText(text);
    floatWindowBtn->setToolTip(tr("开启录制后根据当前设置状态判断是否显示右上角悬浮窗") + QLatin1Char('\n') + what);
}

void VovizodiWidget::onDrawingBoardVisibleChanged(bool visible)
{
    drawingBtn->setText(visible ? tr("关闭标记") : tr("开启标记"));
    if (!drawingBtn->isEnabled())
        drawingBtn->setToolTip(tr("当前录制模式下不可用"));
    else if (visible)
        drawingBtn->setToolTip(tr("关闭标记") + tr("（%1）").arg("Esc"));
    else
        drawingBtn->setToolTip(tr("开启标记")
                               + tr("（%1）").arg(SettingStore::Obj()->hotkey_data_to_text("hotkey_drawing")));
    drawingBtn->selected = visible;
    drawingBtn->updateStyle();
}

void VovizodiWidget::onTeleprompterClicked(bool checked)
{
    const QString text = checked ? tr("关闭提词器") : tr("开启提词器");
    teleprompterBtn->setText(text);
    teleprompterBtn->setToolTip(teleprompterBtn->isEnabled() ? text : tr("当前录制模式下不可用"));
    teleprompterBtn->selected = checked;
    teleprompterBtn->updateStyle();
}

void VovizodiWidget::showTip(QString text)
{
    tipLabel->setText(text);
    tipLabel->show();
    tipLabel->raise();
    QTimer::singleShot(2000, this, [this]() {
        tipLabel->hide();
        update();
    });
}

void VovizodiWidget::showNoCameraTipForPip()
{
    if (noCameraLabel->isVisible())
        return;
    noCameraLabel->show();
    noCameraLabel->raise();
    QTimer::singleShot(2000, this, [this]() {
        noCameraLabel->hide();
        update();
    });
}

void VovizodiWidget::placePickerParts()
{
    const int w = monitorComboBox->width();
    if (rightToLeft()) {
        monitorIcon->setGeometry(w - 29, 1, 29, 26);
        cameraIcon->setGeometry(w - 29, 1, 29, 26);
        monitorSeparator->setGeometry(21, 0, 1, 28);
        cameraSeparator->setGeometry(21, 0, 1, 28);
    } else {
        monitorIcon->setGeometry(0, 1, 29, 26);
        cameraIcon->setGeometry(0, 1, 29, 26);
        monitorSeparator->setGeometry(w - 21, 0, 1, 28);
        cameraSeparator->setGeometry(w - 21, 0, 1, 28);
    }
}

bool VovizodiWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show && firstShow) {
        placePickerParts();
        firstShow = false;
        // Centred over the PiP button, its bottom on the button's top edge.
        // The grid sits below the tools label in its column, hence the label's
        // height and the column's spacing on top of the mapped position.
        const QPoint p = toolsColumn->mapTo(leftWidget, pipBtn->pos());
        const int x = p.x() + (pipBtn->width() - noCameraLabel->width()) / 2;
        const int y = p.y() + toolsLabel->height() + toolsLayout->spacing() - noCameraLabel->height();
        noCameraLabel->move(x, y);
    }
    return QObject::eventFilter(watched, event);
}

void VovizodiWidget::resizeEvent(QResizeEvent *) {}
