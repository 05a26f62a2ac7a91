#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class HotkeyLineEdit;
class KeyCodePropertyCodec;
class QLineEdit;

namespace Ui {
class Hotkey;
}

// The hotkeys tab: the application's twelve global hotkeys in small
// read-only boxes, and the switch of the hotkey sound cues. A left click on
// a box empties it and starts a capture there; the next key pressed with its
// modifiers becomes the box's text ("Ctrl+5", "Alt+Shift+R"), unless another
// box already uses that key (the key part decides, the modifiers do not: a
// warning, and the box empties) or the main window could not bind it (then
// nothing changes). Apply stores every box as a HotkeyOption and the main
// window rebinds its hotkeys from them; nothing is stored before.
//
// HotkeyOption, the value of each hotkey option: {"ctrl", "alt", "shift":
// bool, "vcode": the key as a macOS virtual key code, in decimal text}; ctrl
// is Command on macOS and Control here. Cleared form: the flags false and
// vcode the number -1, shown as an empty box. Text form: "Ctrl", "Shift",
// "Alt" for the flags in that order, then SettingStore::keyTextForCode of
// vcode, joined by "+"; a capture shows Ctrl or Alt (Alt wins), then Shift.
//
// Each form line edit hosts one HotkeyLineEdit over itself; the boxes take
// the clicks, the focus and the texts. GUI thread only.
class SettingNavHotkey : public QWidget
{
    Q_OBJECT
public:
    explicit SettingNavHotkey(QWidget *parent);
    ~SettingNavHotkey() override;

    // The stored hotkeys and sound switch into the boxes, none selected.
    void refresh();
    // Every box and the sound switch into the store, in memory only; no
    // duplicate check, never fails.
    void save();

    void initData();
    // The option's text form into the box; a value without flags and
    // without vcode leaves the box as it was.
    void initHotkeyText(HotkeyLineEdit *box, const QString &key);
    void save_hotkey(HotkeyLineEdit *box, const QString &key);
    // True when no two boxes share a key part; false after the warning.
    bool checkHotkeyTxt();
    void _showMsg();

public slots:
    // Every box and host line edit normal; `box`, when given, selected.
    void updateLineEditStyleSheet(QLineEdit *box);

    // A click on a box: it empties and is selected.
    void onClearStartHotkeyLineEdit();
    void onClearStopHotkeyLineEdit();
    void onClearShowHotkeyLineEdit();
    void onClearPauseLineEdit();
    void onClearStartLivingLineEdit();
    void onClearStopLivingLineEdit();
    void onClearScreenshotLineEdit();
    void onClearCancelHotkeyLineEdit();
    void onClearWebcamLineEdit();
    void onZoomLineEdit();
    void onDrawLineEdit();
    void onRectRecordHotkeyLineEdit();

protected:
    // The capture: the boxes are read-only, so a key press they do not
    // handle themselves (cursor keys, select-all, copy) passes to the page.
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry
    {
        const char *key;
        QLineEdit *host;
        HotkeyLineEdit *box;
    };
    HotkeyLineEdit *boxOf(const char *key) const;
    void clearBox(const char *key);

    std::unique_ptr<Ui::Hotkey> ui;
    static constexpr int kBoxCount = 12;
    // In page order: row by row, left then right.
    Entry entries[kBoxCount] = {};
    const KeyCodePropertyCodec *codec = nullptr;
    // The text being built for the focused box.
    QString buffer;
};
