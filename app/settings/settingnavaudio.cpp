#include "settings/settingnavaudio.h"

#include "ui_settingnavaudio.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "recording/obstolvo.h"
#include "services/jsonhelper.h"
#include "settings/settingpagehost.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHelpEvent>
#include <QImage>
#include <QListView>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// The engine's sources whose levels the two meters show.
const char *const kMicrophoneSource = "Basic.AuxDevice1";
const char *const kSystemSource = "Basic.DesktopDevice1";
// What a saved choice of the default device stores.
const char *const kDefaultDevice = "Default";

// The engine's name of an entry, and the mark of the entries that stand for
// the default device.
constexpr int kDeviceRole = Qt::UserRole;
constexpr int kDefaultRole = Qt::UserRole + 1;

// The noise-suppression choices, by stored level.
constexpr int kDenoiseOff = 0;
constexpr int kDenoiseManual = 2;

// The meters' strokes stand further apart than the main window's.
constexpr int kMeterPitch = 7;
const char *const kMeterIcon = "resources/vovizodi/blue/settings_volume_icon.png";

SettingStore *store() { return SettingStore::Obj(); }

// The dialog's texts for the device boxes.
QString defaultDeviceLabel() { return QCoreApplication::translate("SettingDialog", "系统默认设备"); }
QString noDeviceLabel() { return QCoreApplication::translate("SettingDialog", "未接入设备"); }

// The names under "device" of the engine's list of `kind`; empty without an
// engine, before it has started, or for a list that is not one.
QStringList engineDevices(const char *kind)
{
    OBSTolvo *engine = OBSTolvo::get();
    const char *json = engine ? engine->get_audio_list(kind) : nullptr;
    const QVariantMap map = JsonHelper::toMap(QString::fromUtf8(json ? json : ""));
    QStringList names;
    if (!map.contains(QStringLiteral("device"))) {
        qInfo().noquote() << "SettingNavAudio::loadDevices the engine lists no" << kind << "device";
        return names;
    }
    for (const QVariant &name : map.value(QStringLiteral("device")).toList())
        names << name.toString();
    return names;
}

} // namespace

SettingNavAudio::SettingNavAudio(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::Audio>())
{
    ui->setupUi(this);
    _initUi();
    _connectSlots();
    _setupStyleSheet();
    ui->denoise_help_pbtn->installEventFilter(this);
}

SettingNavAudio::~SettingNavAudio() = default;

void SettingNavAudio::_initUi()
{
    // A plain list view, so that the application style sheet reaches the items.
    for (QComboBox *box : {ui->comboBox_audioInput, ui->comboBox_soundsystem, ui->denoise_cb})
        box->setView(new QListView(this));
    ui->voice_slider->setRange(0, 100);
    ui->volume_slider->setRange(0, 100);
    ui->denoise_slider->setRange(-60, 0);

    ui->denoise_cb->addItem(tr("不开启"));
    ui->denoise_cb->addItem(tr("智能调节"));
    ui->denoise_cb->addItem(tr("手动调节"));
    ui->denoise_help_pbtn->setToolTip(tr("使用智能调节背景音降\n噪时，相对会占用更高\n的cpu使用，当cpu使\n用率过高时，请调整为\n"
                                         "手动调节或关闭。"));
    ui->denoise_slider->hide();
    ui->denoise_lb->hide();

    const QImage icon(QString::fromLatin1(kMeterIcon));
    if (icon.isNull())
        qWarning().noquote() << "SettingNavAudio::_initUi skip: no meter icon at" << kMeterIcon;
    for (VolumeControl *meter : {ui->audioInput_vc, ui->audiooutput_vc}) {
        meter->setBarPitch(kMeterPitch);
        meter->setIcon(icon);
    }

    // The system's own sound settings have no counterpart here.
    ui->audio_setting_btn->hide();
    ui->sound_setting_btn->hide();

    if (!KORGlobalVariant::Obj()->showAudioPageExtras) {
        for (QWidget *w : std::initializer_list<QWidget *>{ui->label_10, ui->denoise_cb, ui->denoise_help_pbtn,
                                                           ui->denoise_slider, ui->denoise_tip_lb})
            w->hide();
    }
}

void SettingNavAudio::_connectSlots()
{
    connect(GlobalSignal::g, &GlobalSignal::RecordStartSignal, this, [this] { on_record_pause(true); });
    // The stop comes from the recording controller's worker thread; the page
    // as context makes the reaction run queued on the GUI thread.
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, this, [this] { on_record_pause(false); });
    connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, this, [this] { on_record_pause(false); });

    connect(ui->volume_slider, &QSlider::valueChanged, this, [this](int value) {
        emit changeVolume(value);
        ui->volume_slider->setToolTip(tr("系统音量") + QStringLiteral(": ") + QString::number(value));
        ui->volume_lb->setText(QStringLiteral("%1%").arg(value));
    });
    connect(ui->voice_slider, &QSlider::valueChanged, this, [this](int value) {
        emit changeVoice(value);
        ui->voice_slider->setToolTip(tr("麦克风音量") + QStringLiteral(": ") + QString::number(value));
        ui->voice_lb->setText(QStringLiteral("%1%").arg(value));
    });
    connect(ui->denoise_slider, &QSlider::valueChanged, this, [this](int value) {
        ui->denoise_slider->setToolTip(tr("抑制程度") + QStringLiteral(": ") + QString::number(value));
        ui->denoise_lb->setText(QStringLiteral("%1dB").arg(value));
    });
    connect(ui->denoise_cb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingNavAudio::onDenoiseIndexChanged);
}

void SettingNavAudio::_setupStyleSheet()
{
    // White as the dialog's other pages; before the style sheet, which
    // takes the palette it finds when it polishes the frame.
    SettingPageHost::fillWhite(this);
    setStyleSheet(QStringLiteral("*{color: #333333;}"));
    ui->sound_setting_btn->setProperty("state", QStringLiteral("dialog_more_btn"));
    ui->audio_setting_btn->setProperty("state", QStringLiteral("dialog_more_btn"));
    for (QSlider *slider : {static_cast<QSlider *>(ui->voice_slider), static_cast<QSlider *>(ui->volume_slider),
                            static_cast<QSlider *>(ui->denoise_slider)})
        slider->setProperty("state", QStringLiteral("rovidovidi"));
    for (QLabel *label : {ui->voice_lb, ui->volume_lb, ui->denoise_lb})
        label->setStyleSheet(QStringLiteral("QLabel{color:#999999;}"));
    ui->denoise_tip_lb->setStyleSheet(QStringLiteral("QLabel{font-size: 12px; color: #666666;}"));
    ui->denoise_help_pbtn->setStyleSheet(
        QStringLiteral("QPushButton{background: url(resources/vovizodi/icon/capture_help.png) center no-repeat;}"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBox_audioInput, ui->comboBox_soundsystem, ui->denoise_cb, ui->voice_slider, ui->volume_slider,
             ui->denoise_slider, ui->denoise_help_pbtn, ui->sound_setting_btn, ui->audio_setting_btn})
        w->setAttribute(Qt::WA_MacShowFocusRect, false);
}

// --- Device boxes -------------------------------------------------------------------

void SettingNavAudio::loadAudioInputs()
{
    loadDevices(ui->comboBox_audioInput, "input", QStringLiteral("recordVoiceDevice"), false);
}

void SettingNavAudio::loadAudioOutputs()
{
    loadDevices(ui->comboBox_soundsystem, "output", QStringLiteral("outVoiceDevice"), true);
}

void SettingNavAudio::loadDevices(QComboBox *box, const char *kind, const QString &optionKey, bool output)
{
    box->clear();
    const QStringList names = engineDevices(kind);
    // The box deletes the model it replaces when it owns it.
    auto *model = new QStandardItemModel(box);

    if (names.size() > 1) {
        if (output && store()->getOption(optionKey).toString().isEmpty() && !names.contains(QString())) {
            // A first choice to come back to, written at once.
            store()->setOption(optionKey, names.first());
            store()->saveOption(true);
        }
        const QString stored = store()->getOption(optionKey, QJsonValue()).toVariant().toString();
        for (const QString &name : names) {
            const bool isDefault = name == names.first();
            const QString text = isDefault ? defaultDeviceLabel() : name;
            auto *item = new QStandardItem(text);
            item->setToolTip(text);
            item->setData(name, kDeviceRole);
            item->setData(isDefault, kDefaultRole);
            if (name == stored)
                model->insertRow(0, item);
            else
                model->appendRow(item);
        }
        box->setEnabled(!GlobalSignal::g->isRecording());
    } else {
        // Only the system's default device, or nothing: nothing to choose.
        auto *item = new QStandardItem(noDeviceLabel());
        if (output)
            item->setToolTip(noDeviceLabel());
        model->appendRow(item);
        box->setEnabled(false);
    }
    box->setModel(model);
    box->setCurrentIndex(0);
}

QString SettingNavAudio::chosenDevice(const QComboBox *box)
{
    if (box->currentData(kDefaultRole).toBool())
        return QString::fromLatin1(kDefaultDevice);
    return box->currentData(kDeviceRole).toString();
}

// --- Refresh and save ---------------------------------------------------------------

void SettingNavAudio::refresh()
{
    loadAudioInputs();
    loadAudioOutputs();
    ui->voice_slider->setEnabled(ui->comboBox_audioInput->count() > 1);
    ui->volume_slider->setEnabled(ui->comboBox_soundsystem->count() > 1);
    // An unchanged value runs no reaction: the main window's sliders already
    // stand there.
    ui->voice_slider->setValue(store()->getOption(QStringLiteral("recordVoice"), 100).toVariant().toInt());
    ui->volume_slider->setValue(store()->getOption(QStringLiteral("recordVolume"), 100).toVariant().toInt());

    {
        const QSignalBlocker blocker(ui->denoise_cb);
        int level = store()->getOption(QStringLiteral("audio_filter_level"), -1).toVariant().toInt();
        // Negative is off; a level beyond the choices is one the recording
        // controller applies no method for, and shows as off too.
        if (level < 0 || level >= ui->denoise_cb->count())
            level = kDenoiseOff;
        ui->denoise_cb->setCurrentIndex(level);
        onDenoiseIndexChanged(level);
    }
    ui->denoise_slider->setValue(store()->getOption(QStringLiteral("audio_filter_value"), -30).toVariant().toInt());
}

void SettingNavAudio::save()
{
    RovidovidiWindow *window = SettingPageHost::mainWindowOf(this);
    if (ui->comboBox_audioInput->isEnabled()) {
        const QString microphone = chosenDevice(ui->comboBox_audioInput);
        // Stored and handed to the main window before it reloads its list,
        // so that its selection by the dialog's microphone name switches the
        // engine to this device now, not at the next switch.
        store()->setOption(QStringLiteral("recordVoiceDevice"), microphone);
        if (window) {
            window->setChosenMicrophone(microphone);
            window->loadVideoDevices(true);
        }
    }

    // A disabled box passes no name: the main window settles on the engine's
    // first entry, the default device.
    const QString output = ui->comboBox_soundsystem->isEnabled() ? chosenDevice(ui->comboBox_soundsystem) : QString();
    if (window)
        window->set_output_device(output);

    store()->setOption(QStringLiteral("audio_filter_level"), ui->denoise_cb->currentIndex());
    store()->setOption(QStringLiteral("audio_filter_value"), ui->denoise_slider->value());
}

// --- Meters, noise, lock ------------------------------------------------------------

bool SettingNavAudio::isNoise() const { return ui->denoise_cb->currentIndex() != kDenoiseOff; }

void SettingNavAudio::setVolumeValue(int volumeId, QString name, int peak, int volume, bool muted)
{
    if (name == QLatin1String(kMicrophoneSource))
        ui->audioInput_vc->set_volume_value(volumeId, std::move(name), peak, volume, muted);
    else if (name == QLatin1String(kSystemSource))
        ui->audiooutput_vc->set_volume_value(volumeId, std::move(name), peak, volume, muted);
}

void SettingNavAudio::onDenoiseIndexChanged(int index)
{
    // Never while the noise rows are switched off.
    const bool manual = index == kDenoiseManual && !ui->denoise_cb->isHidden();
    ui->denoise_slider->setVisible(manual);
    ui->denoise_lb->setVisible(manual);
}

void SettingNavAudio::on_record_pause(bool _switch)
{
    if (_switch) {
        for (QWidget *w : std::initializer_list<QWidget *>{ui->comboBox_audioInput, ui->comboBox_soundsystem,
                                                           ui->denoise_cb, ui->denoise_slider})
            w->setEnabled(false);
        return;
    }
    ui->comboBox_audioInput->setEnabled(ui->comboBox_audioInput->count() > 1);
    ui->comboBox_soundsystem->setEnabled(ui->comboBox_soundsystem->count() > 1);
    ui->denoise_cb->setEnabled(true);
    ui->denoise_slider->setEnabled(true);
}

bool SettingNavAudio::eventFilter(QObject *watched, QEvent *event)
{
    // A click shows the help as hovering does.
    if (watched == ui->denoise_help_pbtn && event->type() == QEvent::MouseButtonRelease) {
        QWidget *button = ui->denoise_help_pbtn;
        const QPoint corner(button->width(), button->height());
        QCoreApplication::postEvent(button, new QHelpEvent(QEvent::ToolTip, corner, button->mapToGlobal(corner)));
    }
    return QFrame::eventFilter(watched, event);
}
