#include "mainwindow/rovidovidiwindow.h"

// The window's sound: the audio box's source keys turned into the engine's
// audio-device mask and the foot bar's state, the microphone and output lists
// read from the engine with the devices picked and remembered, the mute
// buttons and volume sliders of the foot bar, the microphone chooser and the
// 100 ms level poll.

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/styledrecordmodecombobox.h"
#include "core/globalsignal.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/volumecontrol.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "services/jsonhelper.h"
#include "settings/settingdialog.h"
#include "widgets/audiowidget.h"
#include "widgets/extslider.h"
#include "widgets/macsystemsoundtipdialog.h"

#include "ui_audiowidget.h"
#include "ui_rovidovidimainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

// Keys (and rows) of the audio box.
constexpr int kAudioMicOnly = 0;
constexpr int kAudioSystemOnly = 1;
constexpr int kAudioBoth = 2;
constexpr int kAudioNone = 3;
// "recordVoiceIndex" before the user ever chose: microphone and system sound.
constexpr int kAudioUnset = -1;

// The engine's audio-device mask.
constexpr int kMaskSystem = 1;
constexpr int kMaskMicrophone = 2;

// The mode box's audio-only row, where "不录音频" would record nothing.
constexpr int kAudioOnlyModeRow = 3;

// Foot bar states (FootBarWidget::setAudioState): which buttons can be used.
constexpr int kFootBoth = 0;
constexpr int kFootMicrophone = 1;
constexpr int kFootSystem = 2;

// The chooser's pages.
constexpr int kChooserChoicePage = 0;
constexpr int kChooserTipPage = 1;

// Built-in microphones are recognised by the first characters of their name.
constexpr int kBuiltInPrefixLength = 5;

// The engine's name of the system's default device, and the meters' sources.
const char *const kDefaultDevice = "Default";
const char *const kMicrophoneMeter = "Basic.AuxDevice1";
const char *const kSystemMeter = "Basic.DesktopDevice1";

const QString kVoiceFlag = QStringLiteral("recordVoiceFlag");
const QString kVolumeFlag = QStringLiteral("recordVolumeFlag");

bool flag(const QString &key) { return SettingStore::Obj()->getOption(key, true).toBool(); }

void setFlag(const QString &key, bool on) { SettingStore::Obj()->setOption(key, on); }

QString optionText(const char *key)
{
    return SettingStore::Obj()->getOption(QString::fromLatin1(key)).toString();
}

// "Default" as the settings dialog shows it.
QString defaultDeviceText() { return QCoreApplication::translate("SettingDialog", "系统默认设备"); }

QString deviceText(const QString &name)
{
    return name == QLatin1String(kDefaultDevice) ? defaultDeviceText() : name;
}

bool isBuiltInMicrophone(const QString &name, const QString &builtIn)
{
    return name.left(kBuiltInPrefixLength) == builtIn.left(kBuiltInPrefixLength);
}

// The names under "device" of an engine list; `found` tells whether the key
// was there at all.
QStringList deviceNames(const char *json, bool *found)
{
    const QVariantMap map = JsonHelper::toMap(QString::fromUtf8(json ? json : ""));
    *found = map.contains(QStringLiteral("device"));
    QStringList names;
    for (const QVariant &v : map.value(QStringLiteral("device")).toList())
        names << v.toString();
    return names;
}

} // namespace

// --- the audio source ------------------------------------------------------------

void RovidovidiWindow::_refreshAudioDevice()
{
    const bool voice = flag(kVoiceFlag);
    const bool volume = flag(kVolumeFlag);
    int mask = 0;
    switch (audioModeKey) {
    case kAudioMicOnly: mask = voice ? kMaskMicrophone : 0; break;
    case kAudioSystemOnly: mask = volume ? kMaskSystem : 0; break;
    case kAudioBoth: mask = (volume ? kMaskSystem : 0) | (voice ? kMaskMicrophone : 0); break;
    default: break;
    }
    if (OBSVovizodi *rec = recorder())
        rec->setAudioDevice(mask);
}

void RovidovidiWindow::onAudioComboxIndexChanged(int type)
{
    StyledRecordModeComboBox *box = vovizodiWidget->audioComboBox;
    FootBarWidget *foot = ui->widget_foot_bar;
    switch (type) {
    case kAudioMicOnly:
        foot->setAudioState(kFootMicrophone, false);
        break;
    case kAudioSystemOnly:
    case kAudioBoth:
        if (load_output_audio_devices().size() <= 1) {
            // Nothing to take the system sound from; the choice holds anyway.
            showSystemSoundTip();
        }
        if (type == kAudioSystemOnly)
            foot->setAudioState(kFootSystem, false);
        else
            foot->setAudioState(kFootBoth, true);
        break;
    case kAudioNone:
        if (vovizodiWidget->modeComboBox->currentIndex() == kAudioOnlyModeRow) {
            // Audio only with no sound would record nothing.
            qInfo() << "RovidovidiWindow::onAudioComboxIndexChanged skip: no sound in audio-only mode";
            box->setCurrentIndex(kAudioMicOnly);
            return;
        }
        foot->setAudioState(kFootBoth, false);
        break;
    default: {
        showAudioSettingTab();
        // Back to the source in use without applying it again (which could
        // show the sound-driver tip a second time); the icon follows by hand.
        {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(audioModeKey);
        }
        box->onIndexChanged(audioModeKey);
        return;
    }
    }
    audioModeKey = type;
    _refreshAudioDevice();
    load_output_audio_devices();
    SettingStore::Obj()->setOption(QStringLiteral("recordVoiceIndex"), type);
    saveAudioOptions();
}

void RovidovidiWindow::showSystemSoundTip()
{
    if (firstShow) {
        // Chosen while the window is being built (the stored choice at
        // start): a modal tip then would hold the start, and in the embedded
        // edition the host's hand-over, until someone answered it.
        systemSoundTipPending = true;
        return;
    }
    systemSoundTipPending = false;
    if (systemSoundTip)
        return;
    qInfo() << "RovidovidiWindow::showSystemSoundTip no system sound to capture";
    auto *tip = new MacSystemSoundTipDialog(nullptr);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->setWindowModality(Qt::NonModal);
    // It has no parent: it goes with the window.
    connect(this, &QObject::destroyed, tip, &QObject::deleteLater);
    systemSoundTip = tip;
    tip->showCenter(this);
}

void RovidovidiWindow::readConf()
{
    StyledRecordModeComboBox *box = vovizodiWidget->audioComboBox;
    audioModeKey = SettingStore::Obj()->getOption(QStringLiteral("recordVoiceIndex"), kAudioUnset).toInt();
    // Only the sources themselves are ever stored; anything else (a hand-edited
    // file) would open the settings dialog at every start.
    if (audioModeKey < kAudioUnset || audioModeKey > kAudioNone)
        audioModeKey = kAudioUnset;
    if (audioModeKey == kAudioMicOnly) {
        // Row 0 is already current, so the box would not apply it.
        box->setCurrentIndex(kAudioMicOnly);
        onAudioComboxIndexChanged(kAudioMicOnly);
        return;
    }
    box->setCurrentIndex(audioModeKey == kAudioUnset ? kAudioBoth : audioModeKey);
}

void RovidovidiWindow::initAudio()
{
    FootBarWidget *foot = ui->widget_foot_bar;
    foot->setRecordVolumeValue(getRecordVolumeValue());
    foot->setRecordVoiceValue(getRecordVoiceValue());
    if (!flag(kVoiceFlag)) {
        // A microphone is picked in the engine even while it is muted.
        holdVoiceFlagOn();
        _refreshAudioDevice();
        initVoiceDevices();
        releaseVoiceFlag();
    }
    _refreshAudioDevice();
    if (RecordPreview *p = preview())
        p->onSettingChanged();
    initVoiceDevices();
    set_output_device(optionText("outVoiceDevice"));
    readConf();
}

// --- microphones -----------------------------------------------------------------

QString RovidovidiWindow::chosenMicrophone() const { return settingDialog ? settingDialog->voiceDevice : QString(); }

void RovidovidiWindow::setChosenMicrophone(const QString &name)
{
    if (settingDialog)
        settingDialog->voiceDevice = name;
}

void RovidovidiWindow::initVoiceDevices()
{
    micDevices.clear();
    if (!flag(kVoiceFlag)) {
        setChosenMicrophone(QString());
        loadVideoDevices(false);
        return;
    }
    loadVideoDevices(false);
    OBSVovizodi *rec = recorder();
    const int n = micDevices.size();
    if (n == 0) {
        // No microphone at all: muted, and no device is remembered.
        onVoiceBtnClick();
        return;
    }
    if (n == 1) {
        if (rec)
            rec->set_audio_device("input", 0);
        setChosenMicrophone(micDevices.first());
    } else if (micDevices.contains(chosenMicrophone())) {
        set_current_vovizodi_voice_dev();
    } else {
        const QString builtIn = tr("内装麦克风");
        for (int i = 0; i < n; ++i) {
            if (isBuiltInMicrophone(micDevices.at(i), builtIn))
                continue;
            if (rec)
                rec->set_audio_device("input", i);
            setChosenMicrophone(micDevices.at(i));
            break;
        }
    }
    SettingStore::Obj()->setOption(QStringLiteral("recordVoiceDevice"), chosenMicrophone());
    saveAudioOptions();
}

void RovidovidiWindow::loadVideoDevices(bool select)
{
    init_mic_devices_menu(QStringList());
    bool found = false;
    OBSVovizodi *rec = recorder();
    const QStringList names = deviceNames(rec ? rec->get_audio_list("input") : nullptr, &found);
    if (found)
        micDevices = names;
    init_mic_devices_menu(names);
    ui->widget_foot_bar->setVoiceDeviceCount(micDevices.size() - 1);
    if (select)
        set_current_vovizodi_voice_dev();
}

void RovidovidiWindow::init_mic_devices_menu(QStringList names)
{
    qInfo() << "RovidovidiWindow::init_mic_devices_menu: input value:" << names;
    StyledRecordModeComboBox *box = vovizodiWidget->audioComboBox;
    box->clear_sub_action(kAudioMicOnly);
    for (int i = 0; i < names.size(); ++i) {
        const QString text = deviceText(names.at(i));
        box->append_sub_action(kAudioMicOnly, text, QVariantMap{{"type", "mic"}, {"index", i}}, false, true);
        qInfo() << "RovidovidiWindow::init_mic_devices_menu: current device:" << text;
    }
}

void RovidovidiWindow::set_current_vovizodi_voice_dev()
{
    const int index = micDevices.indexOf(chosenMicrophone());
    if (index < 0)
        return;
    if (OBSVovizodi *rec = recorder())
        rec->set_audio_device("input", index);
}

// --- outputs ---------------------------------------------------------------------

QStringList RovidovidiWindow::load_output_audio_devices()
{
    outputDevices.clear();
    bool found = false;
    OBSVovizodi *rec = recorder();
    outputDevices = deviceNames(rec ? rec->get_audio_list("output") : nullptr, &found);
    return outputDevices;
}

void RovidovidiWindow::set_output_device(QString name)
{
    const QStringList names = load_output_audio_devices();
    if (names.isEmpty())
        return;
    const QString taken = names.contains(name) ? name : names.first();
    if (OBSVovizodi *rec = recorder())
        rec->set_audio_device("output", names.indexOf(taken));
    SettingStore::Obj()->setOption(QStringLiteral("outVoiceDevice"), taken);
    saveAudioOptions();
}

void RovidovidiWindow::init_sys_audio_devices_menu(QStringList names)
{
    StyledRecordModeComboBox *box = vovizodiWidget->audioComboBox;
    box->clear_sub_action(kAudioSystemOnly);
    for (int j = 0; j < names.size(); ++j) {
        const QString text = j == 0 && names.at(j) == QLatin1String(kDefaultDevice) ? defaultDeviceText() : names.at(j);
        box->append_sub_action(kAudioSystemOnly, text, QVariantMap{{"type", "sys_audio"}, {"index", j}}, false,
                               true);
        qInfo() << "RovidovidiWindow::init_sys_audio_devices_menu: current device:" << text;
    }
}

// --- the audio box's menu --------------------------------------------------------

void RovidovidiWindow::on_about_popup_mode_menu_audio()
{
    StyledRecordModeComboBox *box = vovizodiWidget->audioComboBox;
    init_sys_audio_devices_menu(outputDevices);
    box->set_sub_action_checked(kAudioMicOnly, qMax(0, micDevices.indexOf(optionText("recordVoiceDevice"))), true);
    box->set_sub_action_checked(kAudioSystemOnly, qMax(0, outputDevices.indexOf(optionText("outVoiceDevice"))),
                                true);
}

void RovidovidiWindow::on_mode_menu_sub_clicked_audio(QVariantMap data)
{
    if (data.isEmpty())
        return;
    const QString type = data.value(QStringLiteral("type")).toString();
    const int index = data.value(QStringLiteral("index"), -1).toInt();
    OBSVovizodi *rec = recorder();
    SettingStore *store = SettingStore::Obj();
    if (type == QLatin1String("mic") && index >= 0 && index < micDevices.size()) {
        if (rec)
            rec->set_audio_device("input", index);
        setChosenMicrophone(micDevices.at(index));
        store->setOption(QStringLiteral("recordVoiceDevice"), micDevices.at(index));
        saveAudioOptions();
    } else if (type == QLatin1String("sys_audio") && index >= 0 && index < outputDevices.size()) {
        if (rec)
            rec->set_audio_device("output", index);
        store->setOption(QStringLiteral("outVoiceDevice"), outputDevices.at(index));
        saveAudioOptions();
    }
}

void RovidovidiWindow::before_on_mode_menu_sub_clicked_audio(QVariantMap) {}

// --- mute buttons and volume sliders ----------------------------------------------

void RovidovidiWindow::onVolumeBtnClick(bool drag) { switchSound(true, drag); }

void RovidovidiWindow::onVoiceBtnClick()
{
    // The microphone's slider is never moved here.
    if (switchSound(false, true))
        loadVideoDevices(true);
}

bool RovidovidiWindow::switchSound(bool system, bool drag)
{
    FootBarWidget *foot = ui->widget_foot_bar;
    const QString &key = system ? kVolumeFlag : kVoiceFlag;
    int &last = system ? volumeValue : voiceValue;
    const auto show = [&](int value) {
        if (system)
            foot->setRecordVolumeValue(value);
        else
            foot->setRecordVoiceValue(value);
    };
    if (flag(key)) {
        setFlag(key, false);
        _refreshAudioDevice();
        last = system ? getRecordVolumeValue() : getRecordVoiceValue();
        show(0);
    } else {
        if (last < 1)
            last = system ? getRecordVolumeValue() : getRecordVoiceValue();
        if (last < 1)
            return false;
        if (!drag) {
            const QSignalBlocker blocker(foot->volumeSlider);
            foot->volumeSlider->setValue(last);
        }
        restoreVolume(system, last);
        setFlag(key, true);
        show(last);
        _refreshAudioDevice();
    }
    saveAudioOptions();
    return true;
}

void RovidovidiWindow::restoreVolume(bool system, int value)
{
    // Muting by the slider left the engine at 0 %: switching the sound on
    // again at the restored value must reach the engine too, or the recording
    // stays silent under a slider that shows a volume.
    if (OBSVovizodi *rec = recorder()) {
        if (system)
            rec->desktopAudioDeviceVolumeChanged(value);
        else
            rec->auxAudioDeviceVolumeChanged(value);
    }
    SettingStore::Obj()->setOption(system ? QStringLiteral("recordVolume") : QStringLiteral("recordVoice"), value);
}

void RovidovidiWindow::onVolumeSliderChanged(int value)
{
    if (OBSVovizodi *rec = recorder())
        rec->desktopAudioDeviceVolumeChanged(value);
    SettingStore::Obj()->setOption(QStringLiteral("recordVolume"), value);
    saveAudioOptions();
    if (!(value > 0 && flag(kVolumeFlag))) {
        volumeValue = value;
        onVolumeBtnClick(false);
    }
}

void RovidovidiWindow::onVoiceSliderChanged(int value)
{
    if (OBSVovizodi *rec = recorder())
        rec->auxAudioDeviceVolumeChanged(value);
    SettingStore::Obj()->setOption(QStringLiteral("recordVoice"), value);
    saveAudioOptions();
    if (!(value > 0 && flag(kVoiceFlag))) {
        voiceValue = value;
        onVoiceBtnClick();
    }
}

int RovidovidiWindow::getRecordVolumeValue()
{
    const int value = SettingStore::Obj()->getOption(QStringLiteral("recordVolume"), 100).toInt();
    return value == 0 ? 50 : value;
}

int RovidovidiWindow::getRecordVoiceValue()
{
    const int value = SettingStore::Obj()->getOption(QStringLiteral("recordVoice"), 100).toInt();
    return value == 0 ? 50 : value;
}

bool RovidovidiWindow::getRecordVolumeMuteFlag() { return !flag(kVolumeFlag); }
bool RovidovidiWindow::getRecordVoiceMuteFlag() { return !flag(kVoiceFlag); }
bool RovidovidiWindow::getIsRecordVolumeMute() { return getRecordVolumeMuteFlag() || getRecordVolumeValue() == 0; }
bool RovidovidiWindow::getIsRecordVoiceMute() { return getRecordVoiceMuteFlag() || getRecordVoiceValue() == 0; }

void RovidovidiWindow::setVoiceMute(bool mute)
{
    if (flag(kVoiceFlag) == !mute)
        return;
    setFlag(kVoiceFlag, !mute);
    _refreshAudioDevice();
    saveAudioOptions();
}

void RovidovidiWindow::setVolumeButtonStyleSheet(bool muted, bool hovered)
{
    ui->widget_foot_bar->volumeButton->setStyleSheet(muted ? (hovered ? muteHoverStyle : volumeCloseStyle)
                                                           : (hovered ? volumeHoverStyle : volumeStyle));
}

void RovidovidiWindow::setVoiceButtonStyleSheet(bool muted, bool hovered)
{
    ui->widget_foot_bar->voiceButton->setStyleSheet(muted ? (hovered ? noVoiceHoverStyle : voiceCloseStyle)
                                                          : (hovered ? voiceHoverStyle : voiceStyle));
}

// --- the microphone button and its chooser ----------------------------------------

void RovidovidiWindow::selectAudioInput()
{
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("micro"));
    if (flag(kVoiceFlag)) {
        onVoiceBtnClick();
        return;
    }
    holdVoiceFlagOn();
    _refreshAudioDevice();
    releaseVoiceFlag();
    const QStringList oldDevices = micDevices;
    loadVideoDevices(false);
    _refreshAudioDevice();

    if (!audioWidget)
        audioWidget = new AudioWidget(this);
    Ui::AudioWidget *form = audioWidget->ui.get();
    form->startRecordBtn->setText(tr("确定"));
    form->comboBox->clear();
    for (const QString &name : micDevices)
        form->comboBox->addItem(deviceText(name));

    OBSVovizodi *rec = recorder();
    const QString builtIn = tr("内装麦克风");
    // The name is taken before the microphone goes on: switching it on
    // selects the taken name in the engine again, which must be this one.
    const auto selectQuietly = [&](int index) {
        if (rec)
            rec->set_audio_device("input", index);
        setChosenMicrophone(micDevices.at(index));
        onVoiceBtnClick();
    };
    const int n = micDevices.size();
    if (n == 1) {
        // Only the system default: no usable device to switch on.
        form->comboBox->hide();
        form->label->setText(tr("提示"));
        form->stackedWidget->setCurrentIndex(kChooserTipPage);
        connect(form->okBtn, &QPushButton::clicked, audioWidget, &QWidget::close, Qt::UniqueConnection);
        audioWidget->showCenter(this);
        setFlag(kVoiceFlag, false);
        _refreshAudioDevice();
        saveAudioOptions();
        return;
    }
    if (n >= 2)
        form->comboBox->show();
    if (n >= 3) {
        // The kept chooser may still carry the tip page's title.
        form->label->setText(QCoreApplication::translate("AudioWidget", "麦克风选择"));
        form->stackedWidget->setCurrentIndex(kChooserChoicePage);
    }
    bool choose = false;
    if (n == 2) {
        selectQuietly(micDevices.at(1) == chosenMicrophone() ? 1 : 0);
    } else if (n == 3) {
        if (isBuiltInMicrophone(micDevices.at(1), builtIn))
            selectQuietly(1);
        else if (isBuiltInMicrophone(micDevices.at(2), builtIn))
            selectQuietly(2);
        else
            choose = true;
    } else if (n >= 4) {
        choose = true;
    }
    if (choose) {
        if (micDevices.contains(chosenMicrophone())
            && (micDevices == oldDevices || micDevices.size() < oldDevices.size())) {
            // Nothing new was plugged in: the remembered device goes on again.
            onVoiceBtnClick();
            return;
        }
        connect(audioWidget, &AudioWidget::startAuidoClicked, this, &RovidovidiWindow::setAudioDeviceName,
                Qt::UniqueConnection);
        for (int i = 0; i < n; ++i)
            if (!oldDevices.contains(micDevices.at(i))) {
                form->comboBox->setCurrentIndex(i);
                break;
            }
        audioWidget->showCenter(this);
    }
    SettingStore::Obj()->setOption(QStringLiteral("recordVoiceDevice"), chosenMicrophone());
    saveAudioOptions();
}

void RovidovidiWindow::setAudioDeviceName()
{
    if (!audioWidget)
        return;
    Ui::AudioWidget *form = audioWidget->ui.get();
    const int index = form->comboBox->currentIndex();
    if (index < 0 || index >= micDevices.size()) {
        audioWidget->close();
        return;
    }
    if (OBSVovizodi *rec = recorder())
        rec->set_audio_device("input", index);
    QString name = form->comboBox->currentText();
    if (name == defaultDeviceText())
        name = QString::fromLatin1(kDefaultDevice);
    setChosenMicrophone(name);
    SettingStore::Obj()->setOption(QStringLiteral("recordVoiceDevice"), name);
    saveAudioOptions();
    // Only ever switches the microphone on: the chooser is offered while it is off.
    if (!flag(kVoiceFlag))
        onVoiceBtnClick();
    audioWidget->close();
}

// --- level meters ----------------------------------------------------------------

void RovidovidiWindow::update_volume_info()
{
    if (ModelLocator::Get()->isExiting) {
        if (volumeTimer)
            volumeTimer->stop();
        return;
    }
    OBSVovizodi *rec = recorder();
    if (!rec)
        return;
    FootBarWidget *foot = ui->widget_foot_bar;
    for (const QVariantMap &meter : rec->update_volume_info()) {
        const int id = meter.value(QStringLiteral("volume_id")).toInt();
        const QString name = meter.value(QStringLiteral("name")).toString();
        const int peak = meter.value(QStringLiteral("peak")).toInt();
        const int volume = int(meter.value(QStringLiteral("volume")).toFloat());
        const bool muted = meter.value(QStringLiteral("muted")).toBool();
        if (name == QLatin1String(kMicrophoneMeter))
            foot->voiceLevel->set_volume_value(id, name, peak, volume, muted);
        else if (name == QLatin1String(kSystemMeter))
            foot->volumeLevel->set_volume_value(id, name, peak, volume, muted);
        if (settingDialog)
            settingDialog->setVolumeValue(id, name, peak, volume, muted);
    }
}

void RovidovidiWindow::on_audio_only()
{
    if (RecordPreview *p = preview())
        p->audioOnly();
}

// --- saving while the microphone is switched on for a moment ----------------------

void RovidovidiWindow::holdVoiceFlagOn()
{
    heldVoiceFlag = flag(kVoiceFlag) ? 1 : 0;
    setFlag(kVoiceFlag, true);
}

void RovidovidiWindow::releaseVoiceFlag()
{
    if (heldVoiceFlag < 0)
        return;
    setFlag(kVoiceFlag, heldVoiceFlag == 1);
    heldVoiceFlag = -1;
}

void RovidovidiWindow::saveAudioOptions()
{
    SettingStore *store = SettingStore::Obj();
    if (heldVoiceFlag < 0) {
        store->saveOption(false);
        return;
    }
    // The microphone is on only for this moment: the file keeps the user's
    // own choice, even if the program ends before the flag is put back.
    const QJsonValue current = store->getOption(kVoiceFlag, true);
    store->setOption(kVoiceFlag, heldVoiceFlag == 1);
    store->saveOption(false);
    store->setOption(kVoiceFlag, current);
}
