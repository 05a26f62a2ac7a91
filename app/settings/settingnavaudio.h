#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class QComboBox;

namespace Ui {
class Audio;
}

// The audio tab: which microphone and which system-sound device are
// recorded (from the engine's lists), a live level meter and the recording
// volume of each, and the microphone's noise suppression (its rows shown
// only while KORGlobalVariant::showAudioPageExtras is set when the page is
// built; their options are loaded and saved either way).
//
// The volume sliders act at once: every move goes out as changeVoice or
// changeVolume, which the dialog passes to the main window's own sliders.
// Device choices reach the engine through the main window when the page is
// saved; the page asks the engine only for the two device lists. The device
// boxes and noise controls are locked while a recording runs.
//
// A box entry carries the engine's device name as its data; the entries that
// stand for the system's default device (the engine lists it first) show a
// translated label and are marked, so that saving them stores "Default"
// whatever the label reads. GUI thread only.
class SettingNavAudio : public QFrame
{
    Q_OBJECT
public:
    explicit SettingNavAudio(QWidget *parent);
    ~SettingNavAudio() override;

    // Both device lists from the engine, then the stored options.
    void refresh();
    // The options in memory; the main window writes the file when it
    // switches the system-sound device.
    void save();

    // True unless noise suppression is off.
    bool isNoise() const;
    // One reading of the main window's level poll: the engine's microphone
    // and system-sound sources reach their meters, other names none.
    void setVolumeValue(int volumeId, QString name, int peak, int volume, bool muted);

    void loadAudioInputs();
    void loadAudioOutputs();

    // Not a slot: Qt's by-name connection of the form would take the name
    // for a widget's signal and warn about it. True locks, false releases.
    void on_record_pause(bool _switch);

signals:
    void changeVolume(int volume);
    void changeVoice(int volume);

public slots:
    void onDenoiseIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _initUi();
    void _connectSlots();
    void _setupStyleSheet();
    // Rebuilds `box` from the engine's list of `kind`, the stored device of
    // `optionKey` first. `output` adds the system-sound box's rules: a
    // tooltip on the placeholder, and an empty option filled and written.
    void loadDevices(QComboBox *box, const char *kind, const QString &optionKey, bool output);
    // What saving the current entry stores: the engine's name, "Default"
    // for the default device.
    static QString chosenDevice(const QComboBox *box);

    std::unique_ptr<Ui::Audio> ui;
};
