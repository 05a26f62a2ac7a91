#pragma once
#include <QFrame>
#include <QString>

class ExtSlider;
class QLabel;
class QPushButton;
class QToolButton;
class VolumeControl;

// The strip along the bottom of the main window: elapsed time, microphone and
// system-sound buttons with level bars and sliders, pause, record and live.
// It holds no recording logic; the main window connects to its widgets.
class FootBarWidget : public QFrame
{
    Q_OBJECT
public:
    explicit FootBarWidget(QWidget *parent = nullptr);
    ~FootBarWidget() override;

    void changeStartRec(bool idle);
    void changeStartLive(bool idle);
    void readyStop();
    void setForceStopTip(const QString &text);
    void check_pause_is_visible();
    void setRecordVolumeValue(int value);
    void setRecordVoiceValue(int value);
    void update_sound_stylesheet();
    void setVoiceDeviceCount(int count);
    void setAudioState(int type, bool flag);
    void refresh_hotkey();

    QLabel *timeLabel = nullptr;
    QToolButton *volumeButton = nullptr;
    VolumeControl *volumeLevel = nullptr;
    ExtSlider *volumeSlider = nullptr;
    QToolButton *voiceButton = nullptr;
    VolumeControl *voiceLevel = nullptr;
    ExtSlider *voiceSlider = nullptr;
    QPushButton *pauseButton = nullptr;
    QPushButton *recordButton = nullptr;
    QPushButton *liveButton = nullptr;
    QWidget *voiceBox = nullptr;
    QWidget *volumeBox = nullptr;
    QLabel *forceStopTipLabel = nullptr;

public slots:
    void on_pause_rec_toggled(bool checked);
    void on_pause_rec_clicked(bool clicked);
    void setVoiceTip(int value);
    void setvolumeTip(int value);
    void showRecBtn();
    void showLiveBtn();

private:
    // The largest text size up to 20 px at which `text` fits on a big button.
    static int bigButtonTextPx(const QString &text);
    void setBigButtonLook(QPushButton *button, const QString &styleTemplate, const QString &image,
                          const QString &text);
    void setSliderValue(ExtSlider *slider, int value, const QString &label, const char *flagKey);

    QString stopButtonStyle;
    QString startButtonStyle;
    QString voiceOffStyle;
    QString voiceOnStyle;
    QString volumeOnStyle;
    QString volumeOffStyle;
    int voiceDeviceCount = 0;
    int audioType = 0;
    bool audioEnabled = true;
};
