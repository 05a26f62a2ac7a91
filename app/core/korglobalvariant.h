#pragma once
// Run-time flags that windows share. One instance, created on first use and
// kept until exit; every field is written and read on the GUI thread, except
// stopStatusThread, which the engine status thread polls.

#include <QObject>
#include <QString>

#include <atomic>

class KORGlobalVariant : public QObject
{
    Q_OBJECT

public:
    static KORGlobalVariant *Obj();

    bool debugMode = false;
    bool hasNewVersion = false;
    // Polled by the engine status thread on every pass; atomic so that the
    // GUI thread's write is seen without a lock.
    std::atomic<bool> stopStatusThread{false};
    QString launchUrl;
    bool showRedDotFlag = false;
    bool ignoreFrame = false;
    bool notBringTextAndNotifyWhileAddTrack = false;
    bool editingTextBG = false;
    bool rootedPaths = true;
    bool audition = false;
    bool captureApiOff = false;
    bool disableHotkey = false;
    bool drawingBoardVisible = false;
    bool autoLoggingIn = false;
    bool drawingBoardFullScreen = false;
    bool highDpiEnabled = false;
    bool bossKeyHidden = false;
    bool notWindows = false;
    bool showAudioPageExtras = true;
    bool showMousePageExtras = true;
    bool showFunctionPageExtras = true;
    bool showMessageEntry = true;

    // Each stores the value and emits its signal only when the value changes.
    void setShowRedDotFlag(bool flag);
    void setAudition(bool flag);
    // For the settings dialog: its show and hide both land here, so showing it
    // twice announces the switch-off once.
    void setDisableHotkey(bool disabled);

public slots:
    void setIgnoreFrame(bool flag);
    void setNotBringTextAndNotifyWhileAddTrack(bool flag);
    void setEditingTextBG(bool flag);

signals:
    void showRedDotFlagChanged();
    void auditionChangedSignal();
    void disableHotkeyChanged(bool disabled);

private:
    KORGlobalVariant() = default;
};
