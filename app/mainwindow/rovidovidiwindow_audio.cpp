#include "mainwindow/rovidovidiwindow.h"

// The window's sound: the audio box's source keys turned into the engine's
// audio-device mask and the foot bar's state.

#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/styledrecordmodecombobox.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"

#include "ui_rovidovidimainwindow.h"

#include <QDebug>
#include <QSignalBlocker>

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

bool option(const char *key)
{
    return SettingStore::Obj()->getOption(QString::fromLatin1(key), true).toBool();
}

} // namespace

void RovidovidiWindow::_refreshAudioDevice()
{
    const bool voice = option("recordVoiceFlag");
    const bool volume = option("recordVolumeFlag");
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
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("recordVoiceIndex"), type);
    store->saveOption(false);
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

void RovidovidiWindow::on_audio_only()
{
    if (RecordPreview *p = preview())
        p->audioOnly();
}
