#include "mainwindow/rovidovidiwindow.h"

// Global hotkeys: twelve system-wide shortcuts from the hotkey options, kept
// in step with what the settings dialog saves, all released while that
// dialog is shown (its hotkey page takes the combinations itself), and each
// activation relayed through the status thread object to its action slot.
// The actions belong to recording, live streaming, screenshots, cameras and
// the on-screen tools; this file decides which runs and under which guards.

#include "ui_rovidovidimainwindow.h"

#include "capturearea/customprecinctdialog.h"
#include "capturearea/recordmodededicatedcombobox.h"
#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/hotkeycodeckeys.h"
#include "core/keycodepropertycodec.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/statusthread.h"
#include "services/qhotkey.h"
#include "settings/settingdialog.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QDebug>
#include <QJsonObject>
#include <QSet>
#include <QTimer>

namespace {

// The region frame takes the picked rectangle a little after the mode box has
// switched to region recording, once the frame has been laid out.
constexpr int kRegionHandOverMs = 50;
// Row 1 of the mode box: region recording.
constexpr int kRegionModeRow = 1;

// The hotkey options in the order refreshHotkey reads and applies them (the
// hotkeys themselves stand in table order, see hotkeyOf).
const char *const kRefreshOrder[] = {
    "hotkey_start",  "hotkey_stop",    "hotkey_cancel",  "hotkey_show_window", "hotkey_start_living",
    "hotkey_stop_living", "hotkey_screenshot", "hotkey_pause", "hotkey_webcam", "hotkey_zoom",
    "hotkey_drawing", "hotkey_rect_record",
};

// Guards the region hotkey against a second picker while one runs (its modal
// loop lets further hotkeys in).
bool regionPickerOpen = false;

QString portable(const QKeySequence &sequence) { return sequence.toString(QKeySequence::PortableText); }

QJsonObject hotkeyOption(const char *key) { return SettingStore::Obj()->getOption(QLatin1String(key), QJsonValue()).toObject(); }

// The action rereads its option: an activation that arrives after the
// shortcut was cleared in the settings does nothing.
bool hotkeyStillSet(const char *key) { return hotkeyOption(key).contains(QStringLiteral("vcode")); }

} // namespace

QKeySequence RovidovidiWindow::hotkeySequence(const QJsonObject &option)
{
    const int stored = option.value(QStringLiteral("vcode")).toVariant().toInt();
    const KeyCodePropertyCodec *codec = KeyCodePropertyCodec::Get();
    const int code = codec->getWin32KeyFromKey(stored);
    const QString text = codec->getTextByKeyCode(code);
    if (text.isEmpty() || code < 0)
        return QKeySequence();
    const int key = HotkeyCodecKeys::qtKeyForCodecText(text);
    if (!key)
        return QKeySequence();
    int mods = 0;
    if (option.value(QStringLiteral("ctrl")).toBool())
        mods |= Qt::ControlModifier;
    if (option.value(QStringLiteral("alt")).toBool())
        mods |= Qt::AltModifier;
    if (option.value(QStringLiteral("shift")).toBool())
        mods |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination::fromCombined(mods | key));
}

void RovidovidiWindow::connectHotkeySlots()
{
    StatusThread *relay = statusThread;
    connect(relay, &StatusThread::_HotkeyRecordStartSignal, this, &RovidovidiWindow::onHotkeyStart);
    connect(relay, &StatusThread::_HotkeyRecordStopSignal, this, &RovidovidiWindow::onHotkeyStop);
    connect(relay, &StatusThread::_HotkeyRecordPauseSignal, this, &RovidovidiWindow::onHotkeyPause);
    connect(relay, &StatusThread::_HotkeyRecordCancelSignal, this, &RovidovidiWindow::onHotkeyCancel);
    connect(relay, &StatusThread::_HotkeyShowWindowSignal, this, &RovidovidiWindow::onHotkeyShowWindow);
    connect(relay, &StatusThread::_HotkeyLiveStartSignal, this, &RovidovidiWindow::onHotkeyLiveStart);
    connect(relay, &StatusThread::_HotkeyLiveStopSignal, this, &RovidovidiWindow::onHotkeyLiveStop);
    connect(relay, &StatusThread::_HotkeyScreenshotSignal, this, &RovidovidiWindow::onHotkeyScreenshot);
    connect(relay, &StatusThread::_HotkeyWebcamSignal, this, &RovidovidiWindow::onHotkeyWebcam);
    connect(relay, &StatusThread::_HotkeyZoomSignal, this, &RovidovidiWindow::onZoomClicked);
    connect(relay, &StatusThread::_HotkeyDrawingSignal, this, &RovidovidiWindow::onHotkeyDrawingSignal);
    connect(relay, &StatusThread::_HotkeyRectRecordSignal, this, &RovidovidiWindow::onHotKeyShowCustomPrecinctDialog);

    // Other windows ask for the same actions through the bus.
    GlobalSignal *bus = GlobalSignal::g;
    connect(bus, &GlobalSignal::HotkeyRecordStartSignal, this, &RovidovidiWindow::onHotkeyStart);
    connect(bus, &GlobalSignal::HotkeyRecordStopSignal, this, &RovidovidiWindow::onHotkeyStop);
    connect(bus, &GlobalSignal::HotkeyRecordCancelSignal, this, &RovidovidiWindow::onHotkeyCancel);
    connect(bus, &GlobalSignal::HotkeyShowWindowSignal, this, &RovidovidiWindow::onHotkeyShowWindow);
    connect(bus, &GlobalSignal::HotkeyLiveStartSignal, this, &RovidovidiWindow::onHotkeyLiveStart);
    connect(bus, &GlobalSignal::HotkeyLiveStopSignal, this, &RovidovidiWindow::onHotkeyLiveStop);
    connect(bus, &GlobalSignal::HotkeyScreenshotSignal, this, &RovidovidiWindow::onHotkeyScreenshot);
    connect(bus, &GlobalSignal::HotkeyRecordPauseSignal, this, &RovidovidiWindow::onHotkeyPause);
    connect(bus, &GlobalSignal::HotkeyWebcamSignal, this, &RovidovidiWindow::onHotkeyWebcam);

    connect(SettingStore::Obj(), &SettingStore::settingChangeSignal, this, &RovidovidiWindow::onSettingChanged);
    connect(KORGlobalVariant::Obj(), &KORGlobalVariant::disableHotkeyChanged, this,
            &RovidovidiWindow::onDisableHotkeyChanged);
}

void RovidovidiWindow::_initHotkeys()
{
    for (QHotkey *&hotkey : hotkeys) {
        hotkey = new QHotkey(this);
        connect(hotkey, &QHotkey::activated, this, &RovidovidiWindow::onHotkeyActivated);
    }
}

QHotkey *RovidovidiWindow::hotkeyOf(const QString &option) const
{
    static const char *const tableOrder[HotkeyCount] = {
        "hotkey_start",      "hotkey_stop",       "hotkey_pause",  "hotkey_cancel",
        "hotkey_show_window", "hotkey_start_living", "hotkey_stop_living", "hotkey_screenshot",
        "hotkey_webcam",     "hotkey_zoom",       "hotkey_drawing", "hotkey_rect_record",
    };
    for (int i = 0; i < HotkeyCount; ++i)
        if (option == QLatin1String(tableOrder[i]))
            return hotkeys[i];
    return nullptr;
}

void RovidovidiWindow::refreshHotkey()
{
    QList<QJsonObject> options;
    for (const char *key : kRefreshOrder)
        options.append(hotkeyOption(key));
    // Options without a key are said once each, not at every save.
    static QSet<QString> saidWithoutKey;
    for (int i = 0; i < int(std::size(kRefreshOrder)); ++i) {
        const QString name = QLatin1String(kRefreshOrder[i]);
        if (options[i].contains(QStringLiteral("vcode"))) {
            saidWithoutKey.remove(name);
            _setHotkey(options[i], hotkeyOf(name));
        } else if (!saidWithoutKey.contains(name)) {
            saidWithoutKey.insert(name);
            qInfo().noquote() << "RovidovidiWindow::refreshHotkey skip:" << name << "holds no \"vcode\"";
        }
    }
}

void RovidovidiWindow::_setHotkey(const QJsonObject &option, QHotkey *hotkey)
{
    if (!hotkey)
        return;
    const QString current = portable(hotkey->shortcut());
    const QKeySequence sequence = hotkeySequence(option);
    if (sequence.isEmpty()) {
        // Cleared (-1), a code no table knows, or a key no keyboard has here.
        if (current.isEmpty() && !hotkey->isRegistered())
            return;
        const bool result = hotkey->resetShortcut();
        const int stored = option.value(QStringLiteral("vcode")).toVariant().toInt();
        const KeyCodePropertyCodec *codec = KeyCodePropertyCodec::Get();
        qInfo().noquote() << "RovidovidiWindow::_setHotkey: 解除热键" << current << "vcode" << stored << "key"
                          << codec->getTextByKeyCode(codec->getWin32KeyFromKey(stored)) << (result ? "true" : "false");
        return;
    }
    const QString text = portable(sequence);
    if (text == current)
        return;
    // While the settings dialog holds the hotkeys off, the new shortcut waits
    // for them to come back.
    const bool hold = KORGlobalVariant::Obj()->disableHotkey;
    const bool result = hotkey->setShortcut(sequence, !hold);
    qInfo().noquote() << "RovidovidiWindow::_setHotkey" << current << text << (result ? "true" : "false");
}

void RovidovidiWindow::onHotkeyActivated()
{
    auto *hotkey = qobject_cast<QHotkey *>(sender());
    if (!hotkey) {
        qInfo() << "RovidovidiWindow::onHotkeyActivated skip: key item is nullprt";
        return;
    }
    qInfo().noquote() << "RovidovidiWindow::onHotkeyActivated code:" << portable(hotkey->shortcut());
    if (!statusThread)
        return;
    using Relay = void (StatusThread::*)();
    static const Relay relays[HotkeyCount] = {
        &StatusThread::_HotkeyRecordStartSignal, &StatusThread::_HotkeyRecordStopSignal,
        &StatusThread::_HotkeyRecordPauseSignal, &StatusThread::_HotkeyRecordCancelSignal,
        &StatusThread::_HotkeyShowWindowSignal,  &StatusThread::_HotkeyLiveStartSignal,
        &StatusThread::_HotkeyLiveStopSignal,    &StatusThread::_HotkeyScreenshotSignal,
        &StatusThread::_HotkeyWebcamSignal,      &StatusThread::_HotkeyZoomSignal,
        &StatusThread::_HotkeyDrawingSignal,     &StatusThread::_HotkeyRectRecordSignal,
    };
    for (int i = 0; i < HotkeyCount; ++i) {
        if (hotkeys[i] == hotkey) {
            // The status thread object lives in the GUI thread: the slot runs now.
            emit(statusThread->*relays[i])();
            return;
        }
    }
}

void RovidovidiWindow::onDisableHotkeyChanged(bool disable)
{
    qInfo().noquote() << "RovidovidiWindow::onDisableHotkeyChanged" << (disable ? "true" : "false");
    for (QHotkey *hotkey : hotkeys)
        if (hotkey)
            hotkey->setRegistered(!disable);
}

void RovidovidiWindow::onSettingChanged()
{
    refreshHotkey();
    ui->widget_foot_bar->refresh_hotkey();
    if (pipOn) {
        const bool separate = SettingStore::Obj()->getOption("camera_pip_separate_model", false).toBool();
        if (separate != property("camera_pip_separate_model").toBool()) {
            onPipBtnClick(true);
            onPipBtnClick(false);
        }
    }
}

bool RovidovidiWindow::hotkeyActionAllowed(const char *option)
{
    if (!isSettingDialogHidden()) {
        qInfo().noquote() << QStringLiteral("RovidovidiWindow::hotkeyActionAllowed skip: %1, the settings dialog is open")
                                 .arg(QLatin1String(option));
        return false;
    }
    return hotkeyStillSet(option);
}

bool RovidovidiWindow::cancelCountdown()
{
    ReciprocalWindow *countdown = floatWindow && floatWindow->is_reciprocal() ? floatWindow->countdownWindow()
                                                                               : nullptr;
    if (!countdown)
        return false;
    countdown->hotkey();
    return true;
}

void RovidovidiWindow::onHotkeyStart()
{
    if (hotkeyActionAllowed("hotkey_start"))
        _startRecord(false);
}

void RovidovidiWindow::onHotkeyStop()
{
    if (!hotkeyActionAllowed("hotkey_stop"))
        return;
    // During the countdown nothing records yet: the key cancels the start.
    if (cancelCountdown())
        return;
    _stopRecord(true);
}

void RovidovidiWindow::onHotkeyPause()
{
    if (!hotkeyActionAllowed("hotkey_pause") || !GlobalSignal::g->isRecording())
        return;
    OBSVovizodi *rec = recorder();
    emit GlobalSignal::g->RecordPauseSignal(!(rec && rec->is_pause()));
}

void RovidovidiWindow::onHotkeyCancel()
{
    if (!hotkeyActionAllowed("hotkey_cancel"))
        return;
    if (cancelCountdown())
        return;
    _cancelRecord(true);
}

void RovidovidiWindow::onHotkeyShowWindow()
{
    if (!hotkeyActionAllowed("hotkey_show_window"))
        return;
    qInfo().noquote() << "RovidovidiWindow::onHotkeyShowWindow is Min: " << (minimizedByButton ? "true" : "false");
    if (minimizedByButton)
        onShowWindow();
    else
        onMinBtnClick();
}

void RovidovidiWindow::onHotkeyLiveStart()
{
    if (hotkeyActionAllowed("hotkey_start_living") && !GlobalSignal::g->hasLiving())
        startLiving(false);
}

void RovidovidiWindow::onHotkeyLiveStop()
{
    if (hotkeyActionAllowed("hotkey_stop_living") && GlobalSignal::g->hasLiving())
        _stop_stream(false);
}

void RovidovidiWindow::onHotkeyScreenshot()
{
    if (!isSettingDialogHidden()) {
        qInfo() << "设置窗口已打开，不截图";
        return;
    }
    if (hotkeyStillSet("hotkey_screenshot"))
        onScreenshotClicked();
}

void RovidovidiWindow::onHotkeyWebcam()
{
    if (!hotkeyActionAllowed("hotkey_webcam"))
        return;
    IconBotton *pip = vovizodiWidget ? vovizodiWidget->pipBtn : nullptr;
    if (pip && pip->isEnabled())
        pip->click();
}

void RovidovidiWindow::onHotkeyDrawingSignal() { emit GlobalSignal::g->showDrawingBoard(); }

void RovidovidiWindow::onHotKeyShowCustomPrecinctDialog()
{
    if (regionPickerOpen)
        return;
    regionPickerOpen = true;
    if (GlobalSignal::g->isRecording()) {
        regionPickerOpen = false;
        return;
    }
    const int screen = GlobalSignal::g->screenIndex;
    CustomPrecinctDialog picker(screen);
    picker.show(screen);
    if (picker.exec() == 1) {
        vovizodiWidget->modeComboBox->setCurrentIndex(kRegionModeRow);
        const QRect rect = picker.get_rect();
        const int pickedScreen = picker.screenIndex();
        QTimer::singleShot(kRegionHandOverMs, this, [this, rect, pickedScreen] {
            if (redFrame)
                redFrame->on_select_finish(rect, pickedScreen);
        });
    }
    regionPickerOpen = false;
}

QList<QHotkey *> RovidovidiWindow::globalHotkeys() const
{
    QList<QHotkey *> list;
    for (QHotkey *hotkey : hotkeys)
        list.append(hotkey);
    return list;
}
