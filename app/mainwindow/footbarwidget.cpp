#include "mainwindow/footbarwidget.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/volumecontrol.h"
#include "widgets/extslider.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {
const char kToolTipRule[] = "QToolTip{background: rgb(255,255,255);}";

// The big buttons' picture is this wide; their text is 20 px high unless a
// translation needs a smaller size to fit in it.
constexpr int kBigButtonWidth = 202;
constexpr int kBigButtonTextPx = 20;
constexpr int kBigButtonSmallestTextPx = 15;
constexpr int kBigButtonTextMargin = 8;

QString bigButtonTemplate(const char *pressedColor)
{
    const QString common = "color:#FFFFFF;border-radius:0px;outline:none;font-size:#size#px;font-weight:bold;"
                           "font-family:'Microsoft YaHei';background-position:center;background-repeat:no-repeat;";
    return QString(kToolTipRule)
           + "QPushButton{" + common + "background-image:url('resources/vovizodi/icon/#name#_normal.png');}"
           + "QPushButton:hover{" + common + "background-image:url('resources/vovizodi/icon/#name#_hover.png');}"
           + "QPushButton:pressed{" + common + "color:" + pressedColor
           + ";background-image:url('resources/vovizodi/icon/#name#_pressed.png');}";
}

QString soundButtonStyle(const QString &normal, const QString &hover, const QString &disabled)
{
    const QString dir = "resources/vovizodi/icon/";
    const QString rest = "background-position:center;background-repeat:no-repeat;background-color:transparent;"
                         "border:none;margin:0px;";
    return QString(kToolTipRule)
           + "QToolButton{background-image:url('" + dir + normal + "');" + rest + "}"
           + "QToolButton:hover{background-image:url('" + dir + hover + "');" + rest + "}"
           + "QToolButton:pressed{background-image:url('" + dir + hover + "');" + rest + "}"
           + "QToolButton:disabled{background-image:url('" + dir + disabled + "');" + rest + "}";
}

QWidget *levelBox(QWidget *parent, VolumeControl *level, ExtSlider *slider)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addItem(new QSpacerItem(0, 100, QSizePolicy::Preferred, QSizePolicy::Preferred));
    layout->addWidget(level);
    layout->addWidget(slider);
    layout->addItem(new QSpacerItem(0, 100, QSizePolicy::Preferred, QSizePolicy::Preferred));
    return box;
}
} // namespace

FootBarWidget::FootBarWidget(QWidget *parent)
    : QFrame(parent), stopButtonStyle(bigButtonTemplate("#FFB7B7")), startButtonStyle(bigButtonTemplate("#FFFFFF")),
      voiceOffStyle(soundButtonStyle("record_voice_close.png", "record_voice_close_hover.png",
                                     "record_voice_disabled.png")),
      voiceOnStyle(soundButtonStyle("record_voice.png", "record_voice_hover.png", "record_voice_disabled.png")),
      volumeOnStyle(soundButtonStyle("record_volume.png", "record_volume_hover.png", "record_volume_disabled.png")),
      volumeOffStyle(soundButtonStyle("record_volume_close.png", "record_volume_close_hover.png",
                                      "record_volume_disabled.png"))
{
    setLineWidth(0);
    setMidLineWidth(0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    timeLabel = new QLabel("00:00:00", this);
    timeLabel->setToolTip(tr("已录制时长"));
    timeLabel->setMinimumSize(223, 60);
    timeLabel->setAlignment(Qt::AlignCenter);
    QString timeStyle = QString(kToolTipRule)
                        + "QLabel{background-image:url('resources/vovizodi/icon/icon_time_#Direction#.png');"
                          "color:#0DA5EF; font-size:34px; font-family:'Microsoft YaHei';font-weight:bold;}";
    timeStyle.replace("#Direction#", QString::number(int(layoutDirection())));
    timeLabel->setStyleSheet(timeStyle);
    layout->addWidget(timeLabel);

    auto makeSlider = [this]() {
        auto *slider = new ExtSlider(this);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setMinimumSize(80, 13);
        slider->setCursor(Qt::PointingHandCursor);
        slider->setProperty("state", "rovidovidi");
        return slider;
    };

    layout->addSpacing(36);
    voiceButton = new QToolButton(this);
    voiceButton->setCursor(Qt::PointingHandCursor);
    voiceButton->setMinimumSize(24, 24);
    layout->addWidget(voiceButton);
    layout->addSpacing(14);
    voiceLevel = new VolumeControl(this);
    voiceLevel->setMinimumSize(80, 6);
    voiceSlider = makeSlider();
    voiceBox = levelBox(this, voiceLevel, voiceSlider);
    voiceBox->setObjectName("widget_main");
    layout->addWidget(voiceBox);

    layout->addSpacing(35);
    volumeButton = new QToolButton(this);
    volumeButton->setToolTip(tr("系统音量"));
    volumeButton->setCursor(Qt::PointingHandCursor);
    volumeButton->setMinimumSize(24, 24);
    layout->addWidget(volumeButton);
    layout->addSpacing(14);
    volumeLevel = new VolumeControl(this);
    volumeLevel->setMinimumSize(80, 6);
    volumeSlider = makeSlider();
    volumeBox = levelBox(this, volumeLevel, volumeSlider);
    volumeBox->setMinimumSize(80, 30);
    layout->addWidget(volumeBox);

    layout->addStretch();
    pauseButton = new QPushButton(this);
    pauseButton->setCheckable(true);
    pauseButton->setProperty("state", "home_record_pause");
    pauseButton->setCursor(Qt::PointingHandCursor);
    pauseButton->setMinimumSize(62, 60);
    pauseButton->hide();
    on_pause_rec_toggled(false);
    recordButton = new QPushButton(this);
    recordButton->setCursor(Qt::PointingHandCursor);
    recordButton->setMinimumSize(kBigButtonWidth, 60);
    recordButton->setMaximumWidth(kBigButtonWidth);
    liveButton = new QPushButton(this);
    liveButton->setCursor(Qt::PointingHandCursor);
    liveButton->setMinimumSize(kBigButtonWidth, 60);
    liveButton->setMaximumWidth(kBigButtonWidth);
    layout->addWidget(pauseButton);
    layout->addWidget(recordButton);
    layout->addWidget(liveButton);

    forceStopTipLabel = new QLabel(recordButton);
    forceStopTipLabel->setGeometry(0, 0, 201, 19);
    forceStopTipLabel->setAlignment(Qt::AlignCenter);
    forceStopTipLabel->setStyleSheet("QLabel {font-size: 12px;color: #FFFFFF;}");

    connect(volumeSlider, &QSlider::valueChanged, this, &FootBarWidget::setvolumeTip);
    connect(voiceSlider, &QSlider::valueChanged, this, &FootBarWidget::setVoiceTip);
    connect(pauseButton, &QPushButton::clicked, this, &FootBarWidget::on_pause_rec_clicked);
    connect(GlobalSignal::g, &GlobalSignal::RecordPauseSignal, pauseButton, &QPushButton::setChecked);
    connect(pauseButton, &QPushButton::toggled, this, &FootBarWidget::on_pause_rec_toggled);

    showRecBtn();
    changeStartRec(true);
    changeStartLive(true);
}

FootBarWidget::~FootBarWidget() = default;

void FootBarWidget::setBigButtonLook(QPushButton *button, const QString &styleTemplate, const QString &image,
                                     const QString &text)
{
    button->setToolTip(text);
    button->setText(text);
    button->setStyleSheet(QString(styleTemplate)
                              .replace("#name#", image)
                              .replace("#size#", QString::number(bigButtonTextPx(text))));
}

int FootBarWidget::bigButtonTextPx(const QString &text)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setBold(true);
    const int room = kBigButtonWidth - 2 * kBigButtonTextMargin;
    int px = kBigButtonTextPx;
    for (; px > kBigButtonSmallestTextPx; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return px;
}

void FootBarWidget::changeStartRec(bool idle)
{
    if (idle)
        setBigButtonLook(recordButton, startButtonStyle, "blue_btn_202x60", tr("开始录制"));
    else
        setBigButtonLook(recordButton, stopButtonStyle, "red_btn_202x60", tr("结束录制"));
}

void FootBarWidget::changeStartLive(bool idle)
{
    if (idle)
        setBigButtonLook(liveButton, startButtonStyle, "green_btn_202x60", tr("开始直播"));
    else
        setBigButtonLook(liveButton, stopButtonStyle, "red_btn_202x60", tr("结束直播"));
}

void FootBarWidget::readyStop()
{
    setBigButtonLook(recordButton, startButtonStyle, "blue_btn_202x60", tr("生成中..."));
}

void FootBarWidget::setForceStopTip(const QString &text)
{
    forceStopTipLabel->setText(text);
}

void FootBarWidget::check_pause_is_visible()
{
    // isHidden, not isVisible: the rule must hold while the bar itself is not shown.
    pauseButton->setVisible(GlobalSignal::g->isRecording() && !recordButton->isHidden()
                            && !GlobalSignal::g->hasLiving());
}

void FootBarWidget::setSliderValue(ExtSlider *slider, int value, const QString &label, const char *flagKey)
{
    const bool blocked = slider->blockSignals(true);
    slider->setValue(value);
    slider->setToolTip(label + ": " + QString::number(value));
    slider->setStyleSheet(kToolTipRule);
    if (!SettingStore::Obj()->getOption(flagKey, true).toBool() || value <= 0) {
        slider->setValue(0);
        slider->setToolTip(tr("静音"));
    }
    slider->blockSignals(blocked);
    update_sound_stylesheet();
}

void FootBarWidget::setRecordVolumeValue(int value)
{
    setSliderValue(volumeSlider, value, tr("系统音量"), "recordVolumeFlag");
}

void FootBarWidget::setRecordVoiceValue(int value)
{
    setSliderValue(voiceSlider, value, tr("麦克风音量"), "recordVoiceFlag");
}

void FootBarWidget::update_sound_stylesheet()
{
    SettingStore *store = SettingStore::Obj();
    if (voiceButton->isEnabled())
        voiceButton->setStyleSheet(store->getOption("recordVoiceFlag", true).toBool() ? voiceOnStyle : voiceOffStyle);
    if (volumeButton->isEnabled())
        volumeButton->setStyleSheet(store->getOption("recordVolumeFlag", true).toBool() ? volumeOnStyle
                                                                                         : volumeOffStyle);
}

void FootBarWidget::setVoiceDeviceCount(int count)
{
    voiceDeviceCount = count;
    setAudioState(audioType, audioEnabled);
}

void FootBarWidget::setAudioState(int type, bool flag)
{
    audioType = type;
    audioEnabled = flag;
    bool volumeOn = false;
    bool voiceOn = false;
    switch (type) {
    case 0: volumeOn = flag; voiceOn = flag; break;
    case 1: volumeOn = flag; voiceOn = !flag; break;
    case 2: volumeOn = !flag; voiceOn = flag; break;
    default: return;
    }
    volumeButton->setEnabled(volumeOn);
    volumeSlider->setEnabled(volumeOn);
    voiceButton->setEnabled(voiceOn);
    voiceSlider->setEnabled(voiceOn && voiceDeviceCount > 0);
}

void FootBarWidget::refresh_hotkey()
{
    on_pause_rec_toggled(pauseButton->isChecked());
}

void FootBarWidget::on_pause_rec_toggled(bool checked)
{
    const QString key = SettingStore::Obj()->hotkey_data_to_text("hotkey_pause");
    pauseButton->setToolTip((checked ? tr("继续录制 (%1)") : tr("暂停录制 (%1)")).arg(key));
    pauseButton->setStyleSheet(kToolTipRule);
}

void FootBarWidget::on_pause_rec_clicked(bool clicked)
{
    if (GlobalSignal::g->isRecording())
        emit GlobalSignal::g->RecordPauseSignal(clicked);
}

void FootBarWidget::setVoiceTip(int value)
{
    voiceSlider->setToolTip(tr("麦克风音量") + ": " + QString::number(value));
}

void FootBarWidget::setvolumeTip(int value)
{
    volumeSlider->setToolTip(tr("系统音量") + ": " + QString::number(value));
}

void FootBarWidget::showRecBtn()
{
    recordButton->setVisible(true);
    liveButton->setVisible(false);
    check_pause_is_visible();
}

void FootBarWidget::showLiveBtn()
{
    recordButton->setVisible(false);
    liveButton->setVisible(true);
    check_pause_is_visible();
}
