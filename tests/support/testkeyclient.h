#pragma once
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace CapdeckTest {

// Another X client on this process's display, for global-hotkey tests: it
// holds the focus with a window of its own, grabs key combinations on the
// root window as any other application may, counts the key presses it gets,
// and types through the XTest extension. Everything it grabbed or mapped is
// released with the object.
class TestKeyClient
{
public:
    TestKeyClient();
    ~TestKeyClient();
    TestKeyClient(const TestKeyClient &) = delete;
    TestKeyClient &operator=(const TestKeyClient &) = delete;

    bool isConnected() const { return m_root != XCB_WINDOW_NONE; }

    // Maps a window of this client, gives it the input focus and listens to
    // its key presses. Returns once the server has done so.
    xcb_window_t focusWindow(const QRect &geometry = QRect(40, 40, 320, 200));
    // The window that has the input focus now.
    xcb_window_t focusedWindow();

    // A passive grab of the key with exactly these X modifier bits; false
    // when the server refuses it (another client holds it).
    bool grab(unsigned long keysym, uint16_t mods);
    // The same by key code (XCB_GRAB_ANY: every key).
    bool grabKeycode(unsigned keycode, uint16_t mods);
    void ungrab(unsigned long keysym, uint16_t mods);

    // Presses of the keysym's key this client received (of any key with 0),
    // waiting up to `waitMs` for the first.
    int takePresses(int waitMs, unsigned long keysym = 0);

    // Binds the keysym to a key without symbols when the keyboard map has
    // none for it (Xvfb's map lacks F13 to F15); false when no key is free.
    bool ensureKeysym(unsigned long keysym);
    // Presses and releases the key of the keysym with the X modifier bits
    // held (Shift, Control, Mod1, Mod4), through XTest; the lock keys' state
    // is the keyboard's.
    bool type(unsigned long keysym, uint16_t mods);
    // The same with xdotool's names ("ctrl+5", "Num_Lock"; several separated
    // by spaces), as a user's typing tool sends them.
    static bool xdotool(const QString &keys);

    void sync();

private:
    unsigned firstKeycode(unsigned long keysym);
    void refreshSymbols();

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_key_symbols_t *m_symbols = nullptr;
    QList<QPair<unsigned, uint16_t>> m_grabs;
    QList<unsigned> m_mapped;
};

} // namespace CapdeckTest
