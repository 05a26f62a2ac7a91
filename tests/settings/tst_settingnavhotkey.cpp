// The settings dialog's hotkeys page with the main window on the engine
// stand-in, on a display of its own: boxes clicked and combinations typed
// through xdotool as a user types them (the display order of the flags,
// Shift+5 as the 5 key, a key alone, the keypad, Escape and Return that
// neither close the dialog nor clear the box), keys that change nothing
// (modifiers alone, Super, keys the main window cannot bind), duplicates,
// cleared boxes, Cancel, Apply of stored values the page has to read back,
// key events with and without native fields, every key the codec stores,
// and a new combination acting in the main window once applied.
#include "../mainwindow/modaldriver.h"
#include "../mainwindow/windowtestoptions.h"
#include "../recording/fakeengine.h"
#include "logcapture.h"
#include "settingdialogprobe.h"
#include "testkeyclient.h"
#include "testmain.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mackeycodes.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/rovidovidiwindow.h"
#include "recording/obsvovizodi.h"
#include "services/qhotkey.h"
#include "settings/hotkeylineedit.h"
#include "settings/settingdialog.h"
#include "settings/settingnavhotkey.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QtGui/qguiapplication_platform.h>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

namespace {
constexpr int kWaitMs = 10000;
// A key that changes nothing has had this long to arrive.
constexpr int kNoKeyMs = 400;
const char *const kDuplicate = "快捷键值不能重复";

const char *const kOptions[] = {
    "hotkey_start",       "hotkey_stop",        "hotkey_show_window", "hotkey_pause",
    "hotkey_start_living", "hotkey_stop_living", "hotkey_screenshot",  "hotkey_cancel",
    "hotkey_webcam",      "hotkey_zoom",        "hotkey_drawing",     "hotkey_rect_record",
};
// The form line edit each box covers, in the order of kOptions.
const char *const kHosts[] = {
    "lineEdit_startRecord",  "lineEdit_stopRecord", "lineEdit_home",       "lineEdit_pause",
    "lineEdit_startLiving",  "lineEdit_stopLiving", "lineEdit_screenshot", "lineEdit_cancelRecord",
    "lineEdit_webcam",       "lineEdit_zoom",       "lineEdit_drawing",    "lineEdit_rect_record_hotkey",
};

QJsonObject option(bool ctrl, bool alt, bool shift, const QJsonValue &vcode)
{
    return {{"ctrl", ctrl}, {"alt", alt}, {"shift", shift}, {"vcode", vcode}};
}
const QJsonObject kCleared = option(false, false, false, -1);

QJsonObject stored(const char *key) { return SettingStore::Obj()->getOption(key).toObject(); }

// The first key code of the keysym in the server's keyboard map, 0 without.
quint32 keycodeOf(unsigned long keysym)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(x11->connection());
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, xcb_keysym_t(keysym));
    const quint32 code = codes ? codes[0] : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    return code;
}

bool xdotoolClick(const QPoint &global)
{
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(global.x()),
                                         QString::number(global.y()), "click", "1"})
           == 0;
}
} // namespace

class TestSettingNavHotkey : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    std::unique_ptr<CapdeckTest::TestKeyClient> other;
    RovidovidiWindow *window = nullptr;
    SettingDialog *dialog = nullptr;
    SettingNavHotkey *page = nullptr;
    QJsonObject defaults[12];

    static QString text(const char *source) { return SettingDialogProbe::text(source); }
    QPushButton *button(const char *source) const { return SettingDialogProbe::button(dialog, source); }
    static int row(const char *key)
    {
        for (int i = 0; i < 12; ++i)
            if (qstrcmp(kOptions[i], key) == 0)
                return i;
        return -1;
    }
    HotkeyLineEdit *box(const char *key) const
    {
        auto *host = page->findChild<QLineEdit *>(kHosts[row(key)]);
        return host ? host->findChild<HotkeyLineEdit *>() : nullptr;
    }
    bool idle() const
    {
        return !GlobalSignal::g->isRecording() && !GlobalSignal::g->stoppingRecord && window->isEnabled()
               && window->findChild<FootBarWidget *>()->recordButton->isEnabled();
    }

    // The dialog as the settings button opens it, on the hotkeys tab, with
    // the keyboard's focus.
    void open()
    {
        // Without a window manager nothing takes the focus from a hidden
        // dialog: Qt would still count its window as the focused one and
        // take the next focus-in there as no change, so the dialog would
        // never become active again. The main window takes the focus first,
        // as a manager gives it back when the dialog closes.
        const QString main = QString::number(window->winId());
        QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute("xdotool", {"windowfocus", "--sync", main}) == 0
                                     && window->isActiveWindow(),
                                 kWaitMs);
        window->onSettingBtnClick();
        dialog->setCurrentTab(text("热键"));
        QVERIFY(dialog->isVisible());
        // No window manager runs on this display: shown again, the dialog
        // would keep its place below the main window's mask, and a click
        // would give it no focus. The test raises and focuses it as one
        // would (once the server has mapped it).
        const QString id = QString::number(dialog->winId());
        QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute("xdotool", {"windowraise", id}) == 0
                                     && QProcess::execute("xdotool", {"windowfocus", "--sync", id}) == 0
                                     && dialog->isActiveWindow(),
                                 kWaitMs);
    }
    // A user's click on the box: it empties, is selected and has the focus.
    void clickBox(const char *key)
    {
        HotkeyLineEdit *b = box(key);
        QVERIFY(xdotoolClick(b->mapToGlobal(b->rect().center())));
        QTRY_VERIFY_WITH_TIMEOUT(b->hasFocus() && b->text().isEmpty(), kWaitMs);
        QVERIFY(b->styleSheet().contains("#0DA5EF"));
    }
    static void type(const QString &keys) { QVERIFY(CapdeckTest::TestKeyClient::xdotool(keys)); }
    void apply()
    {
        button("应用")->click();
        QVERIFY(dialog->isVisible());
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(WindowTest::useRecordingOptions());
        // A system sound source, so that no sound-driver tip blocks a start.
        fake.setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
        for (int i = 0; i < 12; ++i)
            defaults[i] = stored(kOptions[i]);

        window = RovidovidiWindow::getInstance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog = window->settingsDialog();
        page = dialog->findChild<SettingNavHotkey *>();
        QVERIFY(page);
        for (const char *key : kOptions)
            QVERIFY2(box(key), key);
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
        SettingStore::Obj()->setOption("hotkeySound", false);
        emit SettingStore::Obj()->settingChangeSignal();
        log->clear();
    }
    void cleanup() { dialog->hide(); }

    // The page as the dialog first shows it: the stored hotkeys in their
    // boxes, none selected, the boxes over their hosts, the sound switch.
    void shownAsStored()
    {
        SettingStore::Obj()->setOption("hotkeySound", true);
        open();
        const char *const texts[] = {"Ctrl+5",      "Ctrl+6",      "Ctrl+4",      "Ctrl+7",
                                     "Ctrl+1",      "Ctrl+2",      "Shift+Alt+R", "Ctrl+3",
                                     "Shift+Alt+S", "Shift+Alt+F", "Shift+Alt+D", "Shift+Alt+A"};
        for (int i = 0; i < 12; ++i) {
            HotkeyLineEdit *b = box(kOptions[i]);
            QCOMPARE(b->text(), QString(texts[i]));
            QVERIFY(b->isReadOnly() && b->parentWidget()->property("readOnly").toBool());
            QCOMPARE(b->geometry(), b->parentWidget()->rect());
            QVERIFY(b->isVisible());
            QVERIFY(!b->styleSheet().contains("#0DA5EF"));
            // The whole text is drawn inside the box.
            QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width());
        }
        QVERIFY(page->findChild<QCheckBox *>("checkBox_hotkey")->isChecked());
    }

    // A combination typed into a clicked box: what the box shows while
    // capturing, what Apply stores, and what the box shows after a reload
    // (the flags in the fixed order). Escape and Return are keys like any
    // other: the dialog stays open.
    void capture_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QJsonObject>("saved");
        QTest::addColumn<QString>("reloaded");
        // The box showed Ctrl+5 before its click.
        QTest::newRow("Ctrl+5 again") << "hotkey_start" << "ctrl+5" << "Ctrl+5" << option(true, false, false, "23")
                                      << "Ctrl+5";
        QTest::newRow("Alt and Shift") << "hotkey_screenshot" << "alt+shift+r" << "Alt+Shift+R"
                                       << option(false, true, true, "15") << "Shift+Alt+R";
        QTest::newRow("Ctrl and Shift") << "hotkey_zoom" << "ctrl+shift+k" << "Ctrl+Shift+K"
                                        << option(true, false, true, "40") << "Ctrl+Shift+K";
        QTest::newRow("Alt wins over Ctrl") << "hotkey_zoom" << "ctrl+alt+k" << "Alt+K"
                                            << option(false, true, false, "40") << "Alt+K";
        QTest::newRow("Shift+5 is the 5 key") << "hotkey_start" << "shift+5" << "Shift+5"
                                              << option(false, false, true, "23") << "Shift+5";
        QTest::newRow("a key alone") << "hotkey_zoom" << "F5" << "F5" << option(false, false, false, "96") << "F5";
        // NumLock off: the key's first level is KP_Home.
        QTest::newRow("a keypad key") << "hotkey_zoom" << "ctrl+KP_Home" << "Ctrl+NumPad 7"
                                      << option(true, false, false, "89") << "Ctrl+NumPad 7";
        QTest::newRow("a long one") << "hotkey_zoom" << "ctrl+shift+Next" << "Ctrl+Shift+PAGE_DOWN"
                                    << option(true, false, true, "121") << "Ctrl+Shift+PAGE_DOWN";
        QTest::newRow("Escape") << "hotkey_zoom" << "Escape" << "ESCAPE" << option(false, false, false, "53")
                                << "ESCAPE";
        QTest::newRow("Return") << "hotkey_zoom" << "Return" << "ENTER" << option(false, false, false, "36")
                                << "ENTER";
        QTest::newRow("the second of two") << "hotkey_zoom" << "ctrl+g alt+j" << "Alt+J"
                                           << option(false, true, false, "38") << "Alt+J";
    }
    void capture()
    {
        QFETCH(QString, key);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QJsonObject, saved);
        QFETCH(QString, reloaded);
        const QByteArray name = key.toLatin1();
        open();
        clickBox(name);
        type(keys);
        QTRY_COMPARE_WITH_TIMEOUT(box(name)->text(), shown, kWaitMs);
        QVERIFY(dialog->isVisible());
        // Nothing stored before Apply.
        QCOMPARE(stored(name), defaults[row(name)]);
        apply();
        QCOMPARE(stored(name), saved);
        dialog->refresh();
        QCOMPARE(box(name)->text(), reloaded);
        QVERIFY(!box(name)->styleSheet().contains("#0DA5EF"));
        // The box shows all of it.
        QVERIFY(QFontMetrics(box(name)->font()).horizontalAdvance(reloaded) < box(name)->width());
    }

    // Keys that change nothing: a modifier alone (it passes on), Super
    // alone or held with a key (the main window cannot hold Super, and
    // without it the key would be taken bare), and keys the main window
    // cannot bind. The box keeps the combination typed before.
    void keysThatChangeNothing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("said"); // empty: no capture at all
        QTest::newRow("Shift alone") << "Shift_L" << "";
        QTest::newRow("Control alone") << "Control_L" << "";
        QTest::newRow("Alt alone") << "Alt_L" << "";
        QTest::newRow("Super alone") << "Super_L" << "SettingNavHotkey::keyPressEvent";
        QTest::newRow("Super held") << "super+5" << "skip: Super held";
        QTest::newRow("Super with Ctrl") << "ctrl+super+m" << "skip: Super held";
        // The read-only box takes Ctrl+K itself (delete to the line's end).
        QTest::newRow("the box's own key") << "ctrl+k" << "";
        QTest::newRow("Insert") << "Insert" << "key / code: INSERT -3";
        QTest::newRow("a key without a text") << "ctrl+bracketleft" << "key / code:  -1";
    }
    void keysThatChangeNothing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, said);
        open();
        clickBox("hotkey_zoom");
        type("ctrl+j");
        QTRY_COMPARE_WITH_TIMEOUT(box("hotkey_zoom")->text(), QString("Ctrl+J"), kWaitMs);
        log->clear();
        type(keys);
        if (said.isEmpty())
            QTest::qWait(kNoKeyMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(log->count(said) >= 1, kWaitMs);
        QCOMPARE(box("hotkey_zoom")->text(), QString("Ctrl+J"));
        QCOMPARE(log->count("SettingNavHotkey::checkHotkeyTxt"), 0);
    }

    // The key part decides: Alt+5 meets Ctrl+5, the warning shows and the
    // box empties; the other boxes keep theirs.
    void duplicateKeyPart()
    {
        ModalDriver driver;
        open();
        clickBox("hotkey_zoom");
        type("alt+5");
        QTRY_VERIFY_WITH_TIMEOUT(driver.sawText(kDuplicate), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
        QCOMPARE(box("hotkey_zoom")->text(), QString());
        QCOMPARE(box("hotkey_start")->text(), QString("Ctrl+5"));
        QCOMPARE(log->count("SettingNavHotkey::checkHotkeyTxt 有重复键了"), 1);
        apply();
        QCOMPARE(stored("hotkey_zoom"), kCleared);
    }

    // Two stored hotkeys on one key: every capture fails the check until one
    // of them is cleared; Apply without a capture saves both as they are.
    void storedDuplicates()
    {
        SettingStore::Obj()->setOption("hotkey_zoom", option(true, false, false, "2"));
        ModalDriver driver;
        open();
        QCOMPARE(box("hotkey_zoom")->text(), QString("Ctrl+D"));
        clickBox("hotkey_webcam");
        type("ctrl+j");
        QTRY_COMPARE_WITH_TIMEOUT(log->count("有重复键了"), 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
        QCOMPARE(box("hotkey_webcam")->text(), QString());
        QCOMPARE(driver.seen.size(), 1);

        clickBox("hotkey_drawing");
        clickBox("hotkey_webcam");
        type("ctrl+j");
        QTRY_COMPARE_WITH_TIMEOUT(box("hotkey_webcam")->text(), QString("Ctrl+J"), kWaitMs);
        QCOMPARE(driver.seen.size(), 1);

        dialog->refresh();
        apply();
        QCOMPARE(stored("hotkey_zoom"), option(true, false, false, "2"));
        QCOMPARE(stored("hotkey_drawing"), defaults[row("hotkey_drawing")]);
    }

    // A clicked box is saved as the cleared form and stays empty after a
    // reload; Cancel keeps the stored hotkey, shown again at the next opening.
    void clearedAndCancelled()
    {
        open();
        clickBox("hotkey_pause");
        button("取消")->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(stored("hotkey_pause"), defaults[row("hotkey_pause")]);
        open();
        QCOMPARE(box("hotkey_pause")->text(), QString("Ctrl+7"));

        clickBox("hotkey_pause");
        apply();
        QCOMPARE(stored("hotkey_pause"), kCleared);
        open();
        QCOMPARE(box("hotkey_pause")->text(), QString());
    }

    // Apply without a change rewrites every hotkey as it was, whatever the
    // stored form: a key part that is a modifier key (settings of the macOS
    // build) reads back as that key and not as a flag; a value with flags
    // and no usable key keeps no key; a value that is no object leaves the
    // box as it was.
    void applyRewritesStoredValues_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QJsonValue>("saved");
        QTest::newRow("defaults") << QJsonValue(defaults[row("hotkey_drawing")]) << "Shift+Alt+D"
                                  << QJsonValue(defaults[row("hotkey_drawing")]);
        QTest::newRow("the Control key") << QJsonValue(option(true, false, false, "59")) << "Ctrl+Left Ctrl"
                                         << QJsonValue(option(true, false, false, "59"));
        QTest::newRow("the Command key") << QJsonValue(option(false, false, true, 55)) << "Shift+Super"
                                         << QJsonValue(option(false, false, true, "55"));
        QTest::newRow("the Shift and Option keys")
            << QJsonValue(option(false, true, false, "56")) << "Alt+Left Shift"
            << QJsonValue(option(false, true, false, "56"));
        QTest::newRow("cleared") << QJsonValue(kCleared) << "" << QJsonValue(kCleared);
        QTest::newRow("no vcode") << QJsonValue(QJsonObject{{"ctrl", true}}) << "Ctrl"
                                  << QJsonValue(option(true, false, false, -1));
        QTest::newRow("an unknown code") << QJsonValue(option(false, true, false, "10")) << "Alt"
                                         << QJsonValue(option(false, true, false, -1));
        QTest::newRow("a number code") << QJsonValue(option(true, false, false, 49)) << "Ctrl+SPACE"
                                       << QJsonValue(option(true, false, false, "49"));
        QTest::newRow("not an object") << QJsonValue("Ctrl+9") << "Shift+Alt+D"
                                       << QJsonValue(defaults[row("hotkey_drawing")]);
        QTest::newRow("an empty object") << QJsonValue(QJsonObject()) << "Shift+Alt+D"
                                         << QJsonValue(defaults[row("hotkey_drawing")]);
    }
    void applyRewritesStoredValues()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QFETCH(QJsonValue, saved);
        // The box shows the default from an opening before.
        open();
        QCOMPARE(box("hotkey_drawing")->text(), QString("Shift+Alt+D"));
        dialog->hide();
        SettingStore::Obj()->setOption("hotkey_drawing", value);
        SettingStore::Obj()->setOption("hotkeySound", true);
        open();
        QCOMPARE(box("hotkey_drawing")->text(), shown);
        apply();
        QCOMPARE(SettingStore::Obj()->getOption("hotkey_drawing"), saved);
        for (int i = 0; i < 12; ++i)
            if (qstrcmp(kOptions[i], "hotkey_drawing") != 0)
                QCOMPARE(stored(kOptions[i]), defaults[i]);
        QCOMPARE(SettingStore::Obj()->getOption("hotkeySound"), QJsonValue(true));
        QCOMPARE(SettingDialogProbe::settingsFile().value("hotkey_drawing"), saved);
    }

    // Key events as Qt delivers them to the focused box, with the X key code
    // (the keyboard's key) or without native fields (a synthetic event, by
    // its Qt key). The box's own keys (cursor, select-all) never reach the
    // capture; modifiers alone pass on.
    void keyEvents_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<qulonglong>("keysym"); // 0: no native fields
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("accepted");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Shift+8 by its key") << int(Qt::Key_Asterisk) << shift << qulonglong(XK_8) << "Shift+8" << true;
        QTest::newRow("Shift+8 synthetic") << int(Qt::Key_Asterisk) << shift << 0ull << "Ctrl+K" << true;
        QTest::newRow("Ctrl+9 synthetic") << int(Qt::Key_9) << ctrl << 0ull << "Ctrl+9" << true;
        // NumLock on: the key's Qt key is its digit.
        QTest::newRow("keypad 7 by its key")
            << int(Qt::Key_7) << keypad << qulonglong(XK_KP_7) << "NumPad 7" << true;
        // NumLock off: the box takes it as its own Home key.
        QTest::newRow("keypad Home") << int(Qt::Key_Home) << keypad << qulonglong(XK_KP_7) << "Ctrl+K" << true;
        QTest::newRow("keypad 7 synthetic") << int(Qt::Key_7) << keypad << 0ull << "NumPad 7" << true;
        QTest::newRow("F12 synthetic") << int(Qt::Key_F12) << shift << 0ull << "Shift+F12" << true;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << qulonglong(XK_Shift_L) << "Ctrl+K" << false;
        QTest::newRow("Control alone") << int(Qt::Key_Control) << ctrl << 0ull << "Ctrl+K" << false;
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << 0ull << "Ctrl+K" << false;
        QTest::newRow("Meta alone") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0ull << "Ctrl+K" << true;
        QTest::newRow("Meta held") << int(Qt::Key_5) << int(Qt::MetaModifier) << qulonglong(XK_5) << "Ctrl+K"
                                   << true;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << qulonglong(XK_Insert) << "Ctrl+K" << true;
        QTest::newRow("select-all") << int(Qt::Key_A) << ctrl << qulonglong(XK_a) << "Ctrl+K" << true;
        QTest::newRow("cursor left") << int(Qt::Key_Left) << 0 << qulonglong(XK_Left) << "Ctrl+K" << true;
    }
    void keyEvents()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(qulonglong, keysym);
        QFETCH(QString, shown);
        QFETCH(bool, accepted);
        // A duplicate's warning would wait for an answer.
        ModalDriver driver;
        open();
        HotkeyLineEdit *zoom = box("hotkey_zoom");
        QTest::mouseClick(zoom, Qt::LeftButton);
        zoom->setText("Ctrl+K");
        QVERIFY(zoom->hasFocus());
        const quint32 keycode = keysym ? keycodeOf(keysym) : 0;
        QVERIFY(!keysym || keycode);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(mods), keycode, quint32(keysym), 0);
        QApplication::sendEvent(zoom, &press);
        QCOMPARE(zoom->text(), shown);
        QCOMPARE(press.isAccepted(), accepted);
        QVERIFY(driver.seen.isEmpty());
    }

    // Keys that reach the page while the sound switch has the focus do
    // nothing.
    void keysOnTheSoundSwitch()
    {
        open();
        auto *sound = page->findChild<QCheckBox *>("checkBox_hotkey");
        sound->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier);
        QApplication::sendEvent(page, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(box("hotkey_start")->text(), QString("Ctrl+5"));
        QCOMPARE(log->count("SettingNavHotkey::keyPressEvent"), 0);
    }

    // Every key the main window binds from a code of the codec is captured
    // as that code: the X key of the engine's table for the code, pressed
    // with Ctrl+Shift, reads back as the code. The keypad's "-" shares its
    // text with the main block's "-", which no key here has: it changes
    // nothing.
    void everyCodecKey_data()
    {
        QTest::addColumn<int>("code");
        const int codes[] = {57, 51, 125, 119, 36, 53, 122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105,
                             107, 113, 115, 123, 29, 18, 19, 20, 21, 23, 22, 26, 28, 25, 121, 116, 124, 49, 48, 126,
                             0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46, 45, 31, 35, 12, 15, 1, 17, 32, 9, 13,
                             7, 16, 6, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 65, 67, 78, 75};
        for (const int code : codes)
            QTest::addRow("%d %s", code, qPrintable(SettingStore::keyTextForCode(code))) << code;
    }
    void everyCodecKey()
    {
        QFETCH(int, code);
        const unsigned long keysym = MacKeyCodes::toKeysym(code);
        QVERIFY(other->ensureKeysym(keysym));
        if (!dialog->isVisible())
            open();
        HotkeyLineEdit *zoom = box("hotkey_zoom");
        QTest::mouseClick(zoom, Qt::LeftButton);
        // Other boxes hold digits and letters of the defaults.
        for (const char *key : kOptions)
            if (qstrcmp(key, "hotkey_zoom") != 0)
                box(key)->clear();
        const quint32 keycode = keycodeOf(keysym);
        QVERIFY(keycode);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier | Qt::ShiftModifier, keycode,
                        quint32(keysym), 0);
        QApplication::sendEvent(page, &press);
        if (code == 78) {
            QCOMPARE(zoom->text(), QString());
            return;
        }
        QCOMPARE(zoom->text(), "Ctrl+Shift+" + SettingStore::keyTextForCode(code));
        page->save();
        QCOMPARE(stored("hotkey_zoom"), option(true, false, true, QString::number(code)));
    }

    // A combination applied acts in the main window as soon as the dialog
    // is gone, typed while another application has the focus; a cleared one
    // no longer does, and its key goes to that application.
    void appliedCombinationActs()
    {
        open();
        clickBox("hotkey_start");
        type("ctrl+shift+k");
        QTRY_COMPARE_WITH_TIMEOUT(box("hotkey_start")->text(), QString("Ctrl+Shift+K"), kWaitMs);
        button("确定")->click();
        QVERIFY(!dialog->isVisible());
        QHotkey *start = window->globalHotkeys().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(start->isRegistered(), kWaitMs);
        other->focusWindow();
        other->takePresses(0);

        type("ctrl+shift+k");
        QTRY_VERIFY_WITH_TIMEOUT(GlobalSignal::g->isRecording(), kWaitMs);
        QCOMPARE(other->takePresses(kNoKeyMs / 4, XK_k), 0);
        // The old combination is free again.
        type("ctrl+5");
        QCOMPARE(other->takePresses(kWaitMs, XK_5), 1);
        type("ctrl+6");
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWaitMs);

        open();
        clickBox("hotkey_start");
        button("确定")->click();
        QCOMPARE(stored("hotkey_start"), kCleared);
        QTRY_VERIFY_WITH_TIMEOUT(!start->isRegistered(), kWaitMs);
        other->focusWindow();
        other->takePresses(0);
        type("ctrl+shift+k");
        QCOMPARE(other->takePresses(kWaitMs, XK_k), 1);
        QVERIFY(!GlobalSignal::g->isRecording());
    }
};

CAPDECK_TEST_MAIN(TestSettingNavHotkey)
#include "tst_settingnavhotkey.moc"
