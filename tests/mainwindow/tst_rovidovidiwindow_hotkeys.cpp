// The main window's global hotkeys on the engine stand-in, on a display of
// their own with another X client holding the focus: the defaults typed
// through XTest (also with NumLock and CapsLock on), a recording started,
// paused and stopped by hotkey while the window stays minimised, the stop
// and cancel keys ending a countdown, combinations another client holds,
// cleared and changed shortcuts after a save, everything off while the
// settings dialog shows (relays included), the guards of each row, the
// region picker's re-entry guard and every key the key-code codec stores.
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "modaldriver.h"
#include "testkeyclient.h"
#include "testmain.h"
#include "windowtestoptions.h"

#include "capturearea/customprecinctdialog.h"
#include "capturearea/recordmodededicatedcombobox.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "mackeycodes.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obsvovizodi.h"
#include "recording/statusthread.h"
#include "services/hotkeykeysyms.h"
#include "services/qhotkey.h"
#include "settings/settingdialog.h"
#include "tools/drawingboard.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <X11/keysym.h>
// Last: Xlib's macros (None, Bool, ...) would meet the Qt headers above.
// XStringToKeysym reads X's own key names.
#include <X11/Xlib.h>

#include <functional>
#include <memory>

namespace {
constexpr int kWaitMs = 10000;
// A key that reaches nobody has had this long to arrive.
constexpr int kNoKeyMs = 400;

const char *const kOptions[] = {
    "hotkey_start",      "hotkey_stop",         "hotkey_pause",       "hotkey_cancel",
    "hotkey_show_window", "hotkey_start_living", "hotkey_stop_living", "hotkey_screenshot",
    "hotkey_webcam",     "hotkey_zoom",         "hotkey_drawing",     "hotkey_rect_record",
};
// The defaults as shortcuts and as xdotool types them, in table order.
const char *const kDefaultTexts[] = {"Ctrl+5",      "Ctrl+6",      "Ctrl+7",      "Ctrl+3",
                                     "Ctrl+4",      "Ctrl+1",      "Ctrl+2",      "Alt+Shift+R",
                                     "Alt+Shift+S", "Alt+Shift+F", "Alt+Shift+D", "Alt+Shift+A"};
const char *const kDefaultKeys[] = {"ctrl+5",      "ctrl+6",      "ctrl+7",      "ctrl+3",
                                    "ctrl+4",      "ctrl+1",      "ctrl+2",      "alt+shift+r",
                                    "alt+shift+s", "alt+shift+f", "alt+shift+d", "alt+shift+a"};

QJsonObject option(bool ctrl, bool alt, bool shift, const QJsonValue &vcode)
{
    return {{"ctrl", ctrl}, {"alt", alt}, {"shift", shift}, {"vcode", vcode}};
}

int countPickers()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<CustomPrecinctDialog *>(w) && w->isVisible())
            ++n;
    return n;
}
} // namespace

class TestRovidovidiWindowHotkeys : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    std::unique_ptr<CapdeckTest::TestKeyClient> other;
    RovidovidiWindow *window = nullptr;
    QJsonObject defaults[12];

    QHotkey *hotkey(int row) const { return window->globalHotkeys().at(row); }
    void save(const char *key, const QJsonValue &value)
    {
        SettingStore::Obj()->setOption(key, value);
        emit SettingStore::Obj()->settingChangeSignal();
    }
    bool type(int row) { return CapdeckTest::TestKeyClient::xdotool(QString::fromLatin1(kDefaultKeys[row])); }
    bool allRegistered() const
    {
        for (QHotkey *h : window->globalHotkeys())
            if (!h->isRegistered())
                return false;
        return true;
    }
    // Every hotkey but `broken` is registered, and the cancel key still fires.
    void othersStillWork(QHotkey *broken)
    {
        for (QHotkey *h : window->globalHotkeys())
            if (h != broken)
                QVERIFY(h->isRegistered());
        QSignalSpy fired(hotkey(3), &QHotkey::activated);
        QVERIFY(type(3));
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, kWaitMs);
    }
    bool idle() const
    {
        return !GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord && window->isEnabled()
               && window->findChild<FootBarWidget *>()->recordButton->isEnabled();
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        SettingStore::Obj()->setOption("streamUrl", "rtmp://127.0.0.1:9/live");
        SettingStore::Obj()->setOption("streamKey", "hotkey-test");
        // A system sound source, so that no sound-driver tip blocks the start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        for (int i = 0; i < 12; ++i)
            defaults[i] = SettingStore::Obj()->getOption(kOptions[i]).toObject();

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        other = std::make_unique<CapdeckTest::TestKeyClient>();
        QVERIFY(other->isConnected());
    }
    void cleanupTestCase()
    {
        other.reset();
        WindowTest::closeWindow(window);
        log.reset();
    }
    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        for (int i = 0; i < 12; ++i)
            SettingStore::Obj()->setOption(kOptions[i], defaults[i]);
        emit SettingStore::Obj()->settingChangeSignal();
        QVERIFY(allRegistered());
        // Another application in front.
        const xcb_window_t front = other->focusWindow();
        QCOMPARE(other->focusedWindow(), front);
        other->takePresses(0);
        fake.clearCalls();
        log->clear();
    }
    void cleanup()
    {
        window->settingsDialog()->hide();
        GlobalSignal::g->setLivingState(false);
        window->optionsPage()->pipBtn->setEnabled(true);
    }

    void defaultsAtStart()
    {
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(hotkey(i)->shortcut().toString(QKeySequence::PortableText), QString(kDefaultTexts[i]));
            QVERIFY2(hotkey(i)->isRegistered(), kOptions[i]);
            QCOMPARE(window->hotkeyOf(kOptions[i]), hotkey(i));
        }
    }

    // Every default fires with each lock state while another client's window
    // has the focus (which never gets the key), and runs its action: a
    // recording started, paused, resumed and stopped, the window minimised
    // and shown, a stream started and stopped, a screenshot, the region
    // picker; the webcam key meets a disabled PiP button and the drawing
    // board has no compositor.
    void defaultsFireWithLocks_data()
    {
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<bool>("capsLock");
        QTest::newRow("no lock") << false << false;
        QTest::newRow("NumLock") << true << false;
        QTest::newRow("CapsLock") << false << true;
        QTest::newRow("both") << true << true;
    }
    void defaultsFireWithLocks()
    {
        QFETCH(bool, numLock);
        QFETCH(bool, capsLock);
        window->optionsPage()->pipBtn->setEnabled(false);
        ModalDriver driver;
        int pickers = 0;
        QTimer closer;
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *picker = qobject_cast<CustomPrecinctDialog *>(QApplication::activeModalWidget())) {
                ++pickers;
                picker->done(0);
            }
        });
        closer.start();
        if (numLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Num_Lock"));
        if (capsLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Caps_Lock"));

        OBSVovizodi *rec = window->recorder();
        const unsigned long keysyms[12] = {XK_5, XK_6, XK_7, XK_3, XK_4, XK_1, XK_2, XK_r, XK_s, XK_f, XK_d, XK_a};
        // Each step's action, seen afterwards; `wasMinimised` is the window's
        // flag before the key (the start minimises the window, and the show
        // key toggles the flag).
        const struct
        {
            int row;
            std::function<bool(bool wasMinimised)> after;
        } steps[] = {
            {0, [](bool) { return GlobalSignal::g->isRecording(); }},
            {2, [rec](bool) { return rec->is_pause(); }},
            {2, [rec](bool) { return !rec->is_pause(); }},
            {1, [this](bool) { return idle() && fake.calls("obs_tolvo_stop_recording(").size() == 1; }},
            {3, [](bool) { return true; }},
            {4, [this](bool was) { return window->isMinimizedByButton() != was; }},
            {4, [this](bool was) { return window->isMinimizedByButton() != was; }},
            {5, [this](bool) { return fake.calls("obs_tolvo_start_streaming(").size() == 1; }},
            {6, [this](bool) { return fake.calls("obs_tolvo_stop_streaming(").size() == 1; }},
            {7, [this](bool) {
                 return !fake.calls("obs_tolvo_get_thumbnail(").isEmpty()
                        || log->count("RovidovidiWindow::onScreenshotClicked skip") == 1;
             }},
            {8, [](bool) { return true; }},
            {9, [](bool) { return true; }},
            {10, [](bool) { return true; }},
            {11, [&pickers](bool) { return pickers == 1; }},
        };
        for (const auto &step : steps) {
            other->focusWindow();
            const bool wasMinimised = window->isMinimizedByButton();
            QSignalSpy fired(hotkey(step.row), &QHotkey::activated);
            QVERIFY(type(step.row));
            QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, kWaitMs);
            QTRY_VERIFY2_WITH_TIMEOUT(step.after(wasMinimised), kDefaultTexts[step.row], kWaitMs);
            QCOMPARE(other->takePresses(kNoKeyMs / 4, keysyms[step.row]), 0);
        }
        if (numLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Num_Lock"));
        if (capsLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Caps_Lock"));
        QVERIFY(!window->isPipOn());
        QVERIFY(!window->drawingBoardForTest() || !window->drawingBoardForTest()->isVisible());
        fake.pushStreamState(0);
    }

    // Ctrl+5 starts, Ctrl+7 pauses and resumes, Ctrl+6 stops; the window,
    // minimised with its own button, stays so throughout.
    void recordByHotkeyStaysMinimised()
    {
        window->onMinBtnClick();
        QVERIFY(window->isMinimizedByButton());
        other->focusWindow();
        QVERIFY(type(0));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording(), kWaitMs);
        OBSVovizodi *rec = window->recorder();
        QVERIFY(type(2));
        QTRY_VERIFY_WITH_TIMEOUT(rec->is_pause(), kWaitMs);
        QVERIFY(type(2));
        QTRY_VERIFY_WITH_TIMEOUT(!rec->is_pause(), kWaitMs);
        QVERIFY(type(1));
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->isRecording(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);
        QCOMPARE(fake.calls("obs_tolvo_start_recording").size(), 1);
        // The engine was told of the start while the start cue's wait ran.
        const QStringList calls = fake.calls();
        const int prepared = calls.indexOf(QStringLiteral("obs_tolvo_set_bool(PrepareRecording,true)"));
        QVERIFY2(prepared >= 0 && prepared < calls.indexOf(QStringLiteral("obs_tolvo_start_recording()")),
                 qPrintable(calls.join(QLatin1Char(' '))));
        QCOMPARE(fake.calls("obs_tolvo_pause_recording").size(), 1);
        QCOMPARE(fake.calls("obs_tolvo_unpause_recording").size(), 1);
        QCOMPARE(fake.calls("obs_tolvo_stop_recording(").size(), 1);
        QVERIFY(window->isMinimizedByButton());
        QVERIFY(window->isMinimized() || !window->isVisible());
        // Ctrl+4 brings it back.
        QVERIFY(type(4));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimizedByButton(), kWaitMs);
        QVERIFY(window->isVisible() && !window->isMinimized());
    }

    // During the countdown the stop and cancel keys end it with result 1 and
    // nothing is recorded.
    void countdownCancelledByKey_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("stop") << 1;
        QTest::newRow("cancel") << 3;
    }
    void countdownCancelledByKey()
    {
        QFETCH(int, row);
        SettingStore::Obj()->setOption("reciprocal", true);
        SettingStore::Obj()->setOption("recordCountdown", 3);
        QSignalSpy results(window->floatingToolbar(), &FloatWindow::reciprocalDialogResultSignal);
        QVERIFY(type(0));
        QTRY_VERIFY_WITH_TIMEOUT(window->floatingToolbar()->is_reciprocal(), kWaitMs);
        QVERIFY(type(row));
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, kWaitMs);
        QCOMPARE(results.at(0).at(0).toInt(), 1);
        // Past the whole count: no second result, no start.
        QTest::qWait(3500);
        QCOMPARE(results.size(), 1);
        QVERIFY(!GlobalSignal::g->isRecording());
        QVERIFY(fake.calls("obs_tolvo_start_recording").isEmpty());
        QVERIFY(window->isEnabled());
        SettingStore::Obj()->setOption("reciprocal", false);
    }

    // A combination another client took first stays unregistered and is
    // logged false; every other hotkey keeps working.
    void heldByAnotherClient()
    {
        QVERIFY(other->grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        save("hotkey_zoom", option(true, true, false, "40"));
        QHotkey *zoom = window->hotkeyOf("hotkey_zoom");
        QVERIFY(!zoom->isRegistered());
        QCOMPARE(log->count("RovidovidiWindow::_setHotkey Alt+Shift+F Ctrl+Alt+K false"), 1);
        QCOMPARE(log->count("another application holds this combination"), 1);
        othersStillWork(zoom);
        // The other client keeps its key.
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+alt+k"));
        QVERIFY(other->takePresses(kWaitMs, XK_k) > 0);
        other->ungrab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    }

    // A cleared shortcut lets its combination go to other clients.
    void clearedShortcutReleases()
    {
        QVERIFY(!other->grab(XK_3, XCB_MOD_MASK_CONTROL));
        save("hotkey_cancel", option(true, false, false, -1));
        QHotkey *cancel = window->hotkeyOf("hotkey_cancel");
        QVERIFY(!cancel->isRegistered());
        QVERIFY(cancel->shortcut().isEmpty());
        QCOMPARE(log->count("RovidovidiWindow::_setHotkey: 解除热键 Ctrl+3"), 1);
        QVERIFY(other->grab(XK_3, XCB_MOD_MASK_CONTROL));
        QSignalSpy fired(cancel, &QHotkey::activated);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+3"));
        QVERIFY(other->takePresses(kWaitMs, XK_3) > 0);
        QCOMPARE(fired.size(), 0);
        other->ungrab(XK_3, XCB_MOD_MASK_CONTROL);
        // Saved again unchanged, it is not said again.
        emit SettingStore::Obj()->settingChangeSignal();
        QCOMPARE(log->count("解除热键"), 1);
    }

    // After a save only the changed shortcut is grabbed again.
    void onlyChangedShortcutRegisteredAgain()
    {
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QHotkey *h : window->globalHotkeys())
            spies.append(std::make_shared<QSignalSpy>(h, &QHotkey::registeredChanged));
        save("hotkey_screenshot", option(false, true, true, "17"));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(spies[i]->size(), i == 7 ? 2 : 0);
        QCOMPARE(hotkey(7)->shortcut().toString(QKeySequence::PortableText), QString("Alt+Shift+T"));
        QCOMPARE(log->count("RovidovidiWindow::_setHotkey Alt+Shift+R Alt+Shift+T true"), 1);
        QCOMPARE(log->count("RovidovidiWindow::_setHotkey"), 1);
        QVERIFY(other->grab(XK_r, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1));
        other->ungrab(XK_r, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1);
    }

    // While the settings dialog shows every combination is free and no key
    // reaches the window; rows 1 to 9 refuse their relays too. All come back
    // when it hides.
    void offWhileSettingsShow()
    {
        window->onRecordBtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording(), kWaitMs);
        fake.clearCalls();
        SettingDialog *dialog = window->settingsDialog();
        dialog->show();
        QVERIFY(KORGlobalVariant::Obj()->disableHotkey);
        for (QHotkey *h : window->globalHotkeys())
            QVERIFY(!h->isRegistered());
        QVERIFY(other->grab(XK_5, XCB_MOD_MASK_CONTROL));
        other->ungrab(XK_5, XCB_MOD_MASK_CONTROL);

        QList<std::shared_ptr<QSignalSpy>> fired;
        for (QHotkey *h : window->globalHotkeys())
            fired.append(std::make_shared<QSignalSpy>(h, &QHotkey::activated));
        QVERIFY(type(1));
        QVERIFY(type(4));
        QTest::qWait(kNoKeyMs);
        for (const auto &spy : fired)
            QCOMPARE(spy->size(), 0);

        const bool minimised = window->isMinimizedByButton();
        const bool pip = window->isPipOn();
        QSignalSpy pauses(GlobalSignal::g, &GlobalSignal::RecordPauseSignal);
        StatusThread *relay = window->statusPoller();
        GlobalSignal *bus = GlobalSignal::g;
        emit relay->_HotkeyRecordStartSignal();
        emit relay->_HotkeyRecordStopSignal();
        emit relay->_HotkeyRecordPauseSignal();
        emit relay->_HotkeyRecordCancelSignal();
        emit relay->_HotkeyShowWindowSignal();
        emit relay->_HotkeyLiveStartSignal();
        emit relay->_HotkeyLiveStopSignal();
        emit relay->_HotkeyScreenshotSignal();
        emit relay->_HotkeyWebcamSignal();
        emit bus->HotkeyRecordStartSignal();
        emit bus->HotkeyRecordStopSignal();
        emit bus->HotkeyRecordPauseSignal();
        emit bus->HotkeyRecordCancelSignal();
        emit bus->HotkeyShowWindowSignal();
        emit bus->HotkeyLiveStartSignal();
        emit bus->HotkeyLiveStopSignal();
        emit bus->HotkeyScreenshotSignal();
        emit bus->HotkeyWebcamSignal();
        QVERIFY(GlobalSignal::g->isRecording());
        QCOMPARE(pauses.size(), 0);
        QCOMPARE(window->isMinimizedByButton(), minimised);
        QCOMPARE(window->isPipOn(), pip);
        QVERIFY(!GlobalSignal::g->hasLiving());
        QCOMPARE(log->count("设置窗口已打开，不截图"), 2);
        for (const char *call : {"obs_tolvo_start_recording(", "obs_tolvo_stop_recording(",
                                 "obs_tolvo_pause_recording(", "obs_tolvo_start_streaming(", "obs_tolvo_get_thumbnail("})
            QVERIFY2(fake.calls(call).isEmpty(), call);

        dialog->hide();
        QVERIFY(allRegistered());
        QVERIFY(type(3));
        QTRY_VERIFY_WITH_TIMEOUT(!GlobalSignal::g->isRecording(), kWaitMs);
        QCOMPARE(fake.calls("obs_tolvo_cancel_recording").size() + fake.calls("obs_tolvo_stop_recording").size()
                     > 0,
                 true);
    }

    // The conditions of single rows, typed as keys.
    void rowGuards_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("living");
        QTest::addColumn<bool>("webcamEnabled");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("pauses");
        QTest::newRow("pause while idle") << 2 << false << false << true << QString() << 0 << 0;
        QTest::newRow("pause while recording") << 2 << true << false << true << QString() << 0 << 1;
        QTest::newRow("live start while idle") << 5 << false << false << true << "obs_tolvo_start_streaming" << 1 << 0;
        QTest::newRow("live start while live") << 5 << false << true << true << "obs_tolvo_start_streaming" << 0 << 0;
        QTest::newRow("live stop while live") << 6 << false << true << true << "obs_tolvo_stop_streaming" << 1 << 0;
        QTest::newRow("live stop while idle") << 6 << false << false << true << "obs_tolvo_stop_streaming" << 0 << 0;
        QTest::newRow("webcam, button disabled") << 8 << false << false << false << QString() << 0 << 0;
    }
    void rowGuards()
    {
        QFETCH(int, row);
        QFETCH(bool, recording);
        QFETCH(bool, living);
        QFETCH(bool, webcamEnabled);
        QFETCH(QString, call);
        QFETCH(int, calls);
        QFETCH(int, pauses);
        GlobalSignal::g->setRecording(recording);
        GlobalSignal::g->setLivingState(living);
        window->optionsPage()->pipBtn->setEnabled(webcamEnabled);
        const bool pip = window->isPipOn();
        QSignalSpy pauseSignals(GlobalSignal::g, &GlobalSignal::RecordPauseSignal);
        QSignalSpy fired(hotkey(row), &QHotkey::activated);
        ModalDriver driver;
        QVERIFY(type(row));
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, kWaitMs);
        QCoreApplication::processEvents();
        if (!call.isEmpty())
            QCOMPARE(fake.calls(call).size(), calls);
        QCOMPARE(pauseSignals.size(), pauses);
        QCOMPARE(window->isPipOn(), pip);
        if (pauses)
            emit GlobalSignal::g->RecordPauseSignal(false);
        GlobalSignal::g->setRecording(false);
        if (row == 5 && calls) {
            // The stream the key started ends again.
            window->_stop_stream(false);
            fake.pushStreamState(0);
        }
    }

    // Two quick presses open one region picker; accepted, it switches to
    // region recording. None opens while recording.
    void regionPickerGuard()
    {
        int most = 0;
        int seen = 0;
        QTimer watch;
        watch.setInterval(50);
        bool accept = false;
        QElapsedTimer shown;
        connect(&watch, &QTimer::timeout, this, [&] {
            const int n = countPickers();
            most = std::max(most, n);
            if (n == 0) {
                shown.invalidate();
                return;
            }
            if (!shown.isValid()) {
                ++seen;
                shown.start();
            }
            // Long enough for the second press to have come in.
            if (shown.elapsed() > 600)
                if (auto *picker = qobject_cast<CustomPrecinctDialog *>(QApplication::activeModalWidget()))
                    picker->done(accept ? 1 : 0);
        });
        watch.start();
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("alt+shift+a alt+shift+a"));
        QTRY_VERIFY_WITH_TIMEOUT(seen == 1 && countPickers() == 0, kWaitMs);
        QTest::qWait(kNoKeyMs);
        QCOMPARE(seen, 1);
        QCOMPARE(most, 1);

        accept = true;
        QVERIFY(type(11));
        QTRY_VERIFY_WITH_TIMEOUT(seen == 2 && countPickers() == 0, kWaitMs);
        QCOMPARE(window->currentRecordModeKey(), 1);
        window->optionsPage()->modeComboBox->setCurrentIndex(0);

        GlobalSignal::g->setRecording(true);
        QSignalSpy fired(hotkey(11), &QHotkey::activated);
        QVERIFY(type(11));
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, kWaitMs);
        QTest::qWait(kNoKeyMs);
        QCOMPARE(seen, 2);
        GlobalSignal::g->setRecording(false);
    }

    // Every key the codec stores with a code of its own (not a modifier)
    // registers as the X key named in its row, and fires when typed. The
    // names are written out here (Carbon's kVK_ codes against X's key names),
    // so a wrong row of the shared keysym table cannot pass by agreeing with
    // itself.
    void everyCodecKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("xKey");
        const struct
        {
            int code;
            const char *xKey;
        } keys[] = {
            {57, "Caps_Lock"}, {51, "Delete"}, {125, "Down"}, {119, "End"}, {36, "Return"}, {53, "Escape"},
            {122, "F1"}, {120, "F2"}, {99, "F3"}, {118, "F4"}, {96, "F5"}, {97, "F6"}, {98, "F7"}, {100, "F8"},
            {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"}, {105, "F13"}, {107, "F14"}, {113, "F15"},
            {115, "Home"}, {123, "Left"}, {29, "0"}, {18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}, {23, "5"},
            {22, "6"}, {26, "7"}, {28, "8"}, {25, "9"}, {121, "Next"}, {116, "Prior"}, {124, "Right"},
            {49, "space"}, {48, "Tab"}, {126, "Up"}, {0, "a"}, {11, "b"}, {8, "c"}, {2, "d"}, {14, "e"},
            {3, "f"}, {5, "g"}, {4, "h"}, {34, "i"}, {38, "j"}, {40, "k"}, {37, "l"}, {46, "m"}, {45, "n"},
            {31, "o"}, {35, "p"}, {12, "q"}, {15, "r"}, {1, "s"}, {17, "t"}, {32, "u"}, {9, "v"}, {13, "w"},
            {7, "x"}, {16, "y"}, {6, "z"}, {82, "KP_0"}, {83, "KP_1"}, {84, "KP_2"}, {85, "KP_3"},
            {86, "KP_4"}, {87, "KP_5"}, {88, "KP_6"}, {89, "KP_7"}, {91, "KP_8"}, {92, "KP_9"},
            {65, "KP_Decimal"}, {67, "KP_Multiply"}, {78, "KP_Subtract"}, {75, "KP_Divide"},
        };
        for (const auto &key : keys)
            QTest::addRow("%d %s %s", key.code, qPrintable(SettingStore::keyTextForCode(key.code)), key.xKey)
                << key.code << QString::fromLatin1(key.xKey);
    }
    void everyCodecKey()
    {
        QFETCH(int, code);
        QFETCH(QString, xKey);
        const unsigned long keysym = XStringToKeysym(qPrintable(xKey));
        QVERIFY2(keysym != NoSymbol, qPrintable(xKey));
        QCOMPARE(MacKeyCodes::toKeysym(code), keysym);
        QVERIFY(other->ensureKeysym(keysym));
        // Ctrl+Shift: the server itself takes Ctrl+Alt+F1 to F12 (console switches).
        save("hotkey_zoom", option(true, false, true, QString::number(code)));
        QHotkey *zoom = window->hotkeyOf("hotkey_zoom");
        QVERIFY2(zoom->isRegistered(), qPrintable(log->lines().join('\n')));
        QCOMPARE(HotkeyKeysyms::toKeysym(zoom->shortcut()[0]), keysym);
        QSignalSpy fired(zoom, &QHotkey::activated);
        QVERIFY(other->type(keysym, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
        QTRY_VERIFY_WITH_TIMEOUT(fired.size() >= 1, kWaitMs / 2);
        if (keysym == XK_Caps_Lock)
            QVERIFY(other->type(keysym, 0)); // back off
    }

    // Stored hotkeys the window cannot use: that one shortcut stays
    // unregistered and is said once; the others keep working.
    void unusableStoredHotkeys_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("a modifier key") << QJsonValue(option(true, false, true, "55")) << "解除热键 Alt+Shift+F";
        QTest::newRow("an unknown code") << QJsonValue(option(true, false, true, "10")) << "解除热键 Alt+Shift+F";
        QTest::newRow("a negative code") << QJsonValue(option(true, false, true, "-2")) << "解除热键 Alt+Shift+F";
        QTest::newRow("no vcode") << QJsonValue(QJsonObject{{"ctrl", true}}) << "hotkey_zoom holds no \"vcode\"";
    }
    void unusableStoredHotkeys()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, said);
        const bool kept = !value.toObject().contains("vcode");
        save("hotkey_zoom", value);
        save("hotkey_zoom", value);
        QHotkey *zoom = window->hotkeyOf("hotkey_zoom");
        // Without a key the option is skipped and the shortcut left as it was.
        QCOMPARE(zoom->isRegistered(), kept);
        QCOMPARE(log->count(said), 1);
        othersStillWork(zoom);
    }
};

CAPDECK_TEST_MAIN(TestRovidovidiWindowHotkeys)
#include "tst_rovidovidiwindow_hotkeys.moc"
