// Global hotkeys on a display of their own: combinations registered on the
// root window fire while another client's window has the focus, also with
// NumLock and CapsLock on, and that client never sees the key; combinations
// another client holds, empty and unmappable sequences are refused without a
// grab; a released combination goes back to other clients; two hotkeys with
// one combination share it. The offscreen entry checks the refusal off X11.
#include "logcapture.h"
#include "testkeyclient.h"
#include "testmain.h"

#include "services/hotkeykeysyms.h"
#include "services/qhotkey.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <X11/keysym.h>

#include <memory>

namespace {
constexpr int kWaitMs = 5000;
// A client that gets the key has it within this time.
constexpr int kNoKeyMs = 300;

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
} // namespace

class TestQHotkey : public QObject
{
    Q_OBJECT

    std::unique_ptr<CapdeckTest::LogCapture> log;
    std::unique_ptr<CapdeckTest::TestKeyClient> other;

    // Leaves the lock keys off.
    void setLocks(bool numLock, bool capsLock)
    {
        if (numLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Num_Lock"));
        if (capsLock)
            QVERIFY(CapdeckTest::TestKeyClient::xdotool("Caps_Lock"));
    }

private slots:
    void initTestCase()
    {
        log = std::make_unique<CapdeckTest::LogCapture>();
        if (!onX11())
            return;
        other = std::make_unique<CapdeckTest::TestKeyClient>();
        QVERIFY(other->isConnected());
        const xcb_window_t front = other->focusWindow();
        QCOMPARE(other->focusedWindow(), front);
    }
    void init()
    {
        log->clear();
        if (other)
            other->takePresses(0);
    }

    void firesWhileAnotherWindowHasFocus_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qulonglong>("keysym");
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<bool>("capsLock");
        const struct
        {
            const char *name;
            QKeySequence shortcut;
            const char *keys;
            unsigned long keysym;
        } combos[] = {
            {"Ctrl+5", QKeySequence(Qt::CTRL | Qt::Key_5), "ctrl+5", XK_5},
            {"Alt+Shift+R", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_R), "alt+shift+r", XK_r},
            {"Ctrl+F12", QKeySequence(Qt::CTRL | Qt::Key_F12), "ctrl+F12", XK_F12},
            {"Ctrl+Alt+keypad 1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::KeypadModifier | Qt::Key_1), "ctrl+alt+KP_End",
             XK_KP_1},
        };
        const struct
        {
            const char *name;
            bool num, caps;
        } locks[] = {{"", false, false}, {", NumLock", true, false}, {", CapsLock", false, true}, {", both", true, true}};
        for (const auto &c : combos)
            for (const auto &l : locks)
                QTest::addRow("%s%s", c.name, l.name)
                    << c.shortcut << QString::fromLatin1(c.keys) << qulonglong(c.keysym) << l.num << l.caps;
    }
    void firesWhileAnotherWindowHasFocus()
    {
        if (!onX11())
            QSKIP("needs X11");
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, keys);
        QFETCH(qulonglong, keysym);
        QFETCH(bool, numLock);
        QFETCH(bool, capsLock);
        QHotkey hotkey;
        QSignalSpy fired(&hotkey, &QHotkey::activated);
        QVERIFY(hotkey.setShortcut(shortcut, true));
        QVERIFY(hotkey.isRegistered());
        setLocks(numLock, capsLock);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool(keys));
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, kWaitMs);
        // The grab took the key: the focused window never saw it.
        QCOMPARE(other->takePresses(kNoKeyMs, keysym), 0);
        setLocks(numLock, capsLock);
        QVERIFY(hotkey.setRegistered(false));
        QVERIFY(!hotkey.isRegistered());
        QCOMPARE(hotkey.shortcut(), shortcut);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool(keys));
        QVERIFY(other->takePresses(kWaitMs, keysym) > 0);
        QCOMPARE(fired.size(), 1);
    }

    // Nothing to grab: refused, logged, and no key of the keyboard is taken
    // (another client can still grab every key with every modifier state).
    void refusedSequences_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QKeySequence() << QString();
        QTest::newRow("a modifier alone") << QKeySequence(Qt::CTRL | Qt::Key_Control) << "no X key";
        QTest::newRow("a key no keyboard has") << QKeySequence(Qt::CTRL | Qt::Key_Launch0) << "no X key";
        QTest::newRow("a character that is no key") << QKeySequence(Qt::CTRL | Qt::Key(0x2318)) << "no X key";
        QTest::newRow("two combinations") << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_A), QKeyCombination(Qt::Key_B)) << "several combinations";
    }
    void refusedSequences()
    {
        if (!onX11())
            QSKIP("needs X11");
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, reason);
        QHotkey hotkey;
        QVERIFY(!hotkey.setShortcut(shortcut, true));
        QVERIFY(!hotkey.isRegistered());
        QVERIFY(!hotkey.setRegistered(true));
        if (!reason.isEmpty())
            QVERIFY2(log->count(reason) >= 1, qPrintable(log->lines().join('\n')));
        // AnyKey with AnyModifier conflicts with any grab on the root.
        CapdeckTest::TestKeyClient probe;
        QVERIFY(probe.grabKeycode(XCB_GRAB_ANY, XCB_MOD_MASK_ANY));
    }

    // A combination another client holds (even in one lock variant only) is
    // refused as a whole, said once however often it is retried, and taken
    // once that client lets it go.
    void heldByAnotherClient()
    {
        if (!onX11())
            QSKIP("needs X11");
        QVERIFY(other->grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2));
        QHotkey hotkey;
        QSignalSpy changes(&hotkey, &QHotkey::registeredChanged);
        QVERIFY(!hotkey.setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K), true));
        QVERIFY(!hotkey.isRegistered());
        QVERIFY(!hotkey.setRegistered(true));
        QVERIFY(!hotkey.setRegistered(true));
        QCOMPARE(log->count("another application holds this combination"), 1);
        QCOMPARE(changes.size(), 0);
        // Nothing of ours stayed grabbed: the plain variant is free.
        QVERIFY(other->grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        other->ungrab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        other->ungrab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2);
        QVERIFY(hotkey.setRegistered(true));
        QCOMPARE(changes.size(), 1);
        // Now ours: the other client is refused.
        QVERIFY(!other->grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        QVERIFY(!other->grab(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK));
    }

    // Cleared or replaced, the old combination goes back to other clients.
    void releasedCombinationGoesBack_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("cleared") << false;
        QTest::newRow("replaced") << true;
    }
    void releasedCombinationGoesBack()
    {
        if (!onX11())
            QSKIP("needs X11");
        QFETCH(bool, replace);
        QHotkey hotkey(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J), true);
        QVERIFY(hotkey.isRegistered());
        QVERIFY(!other->grab(XK_j, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        if (replace)
            QVERIFY(hotkey.setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), true));
        else
            QVERIFY(hotkey.resetShortcut());
        QCOMPARE(hotkey.isRegistered(), replace);
        QVERIFY(other->grab(XK_j, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+alt+j"));
        QVERIFY(other->takePresses(kWaitMs, XK_j) > 0);
        other->ungrab(XK_j, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    }

    // Two hotkeys on one combination both fire; the grab stays until the last goes.
    void sharedCombination()
    {
        if (!onX11())
            QSKIP("needs X11");
        const QKeySequence shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_9);
        QHotkey first(shortcut, true);
        auto second = std::make_unique<QHotkey>(shortcut, true);
        QVERIFY(first.isRegistered() && second->isRegistered());
        QSignalSpy firstFired(&first, &QHotkey::activated);
        QSignalSpy secondFired(second.get(), &QHotkey::activated);
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+shift+9"));
        QTRY_COMPARE_WITH_TIMEOUT(firstFired.size(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(secondFired.size(), 1, kWaitMs);
        second.reset();
        QVERIFY(!other->grab(XK_9, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
        QVERIFY(CapdeckTest::TestKeyClient::xdotool("ctrl+shift+9"));
        QTRY_COMPARE_WITH_TIMEOUT(firstFired.size(), 2, kWaitMs);
    }

    // Off X11 nothing registers, and that is said once.
    void refusedOffX11()
    {
        if (onX11())
            QSKIP("runs on the offscreen entry");
        QHotkey a;
        QHotkey b;
        QVERIFY(!a.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5), true));
        QVERIFY(!b.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_6), true));
        QVERIFY(!a.isRegistered() && !b.isRegistered());
        QCOMPARE(log->count("global hotkeys need an X11 display"), 1);
    }

    // Each Qt key the table knows is the keysym of the same key.
    void keysyms_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<qulonglong>("keysym");
        QTest::newRow("letter") << QKeySequence(Qt::Key_Q) << qulonglong(XK_q);
        QTest::newRow("digit") << QKeySequence(Qt::Key_7) << qulonglong(XK_7);
        QTest::newRow("keypad digit") << QKeySequence(Qt::KeypadModifier | Qt::Key_7) << qulonglong(XK_KP_7);
        QTest::newRow("keypad minus") << QKeySequence(Qt::KeypadModifier | Qt::Key_Minus) << qulonglong(XK_KP_Subtract);
        QTest::newRow("minus") << QKeySequence(Qt::Key_Minus) << qulonglong(XK_minus);
        QTest::newRow("F15") << QKeySequence(Qt::Key_F15) << qulonglong(XK_F15);
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << qulonglong(XK_Return);
        QTest::newRow("page down") << QKeySequence(Qt::Key_PageDown) << qulonglong(XK_Next);
        QTest::newRow("Shift alone") << QKeySequence(Qt::Key_Shift) << qulonglong(0);
    }
    void keysyms()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(qulonglong, keysym);
        QCOMPARE(qulonglong(HotkeyKeysyms::toKeysym(shortcut[0])), keysym);
    }
};

CAPDECK_TEST_MAIN(TestQHotkey)
#include "tst_qhotkey.moc"
