#include "services/platformkeys.h"

// X11: the event's key code read at the first level of the keyboard map
// through Qt's own xcb connection, so the map in use is the server's now
// (it may change while the application runs).

#include "services/hotkeykeysyms.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

namespace {

xcb_connection_t *qtConnection()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The keysym of the key without modifiers. A keypad key's first level is
// its cursor function (KP_Home) and its digit the second, the NumLock level;
// the global hotkeys grab the keypad digits by that second level, so that
// one names the key here.
xcb_keysym_t unmodifiedKeysym(xcb_connection_t *conn, xcb_keycode_t keycode)
{
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(conn),
                                                                                 &xcb_key_symbols_free);
    if (!symbols)
        return XCB_NO_SYMBOL;
    const xcb_keysym_t first = xcb_key_symbols_get_keysym(symbols.get(), keycode, 0);
    if (xcb_is_keypad_key(first)) {
        const xcb_keysym_t second = xcb_key_symbols_get_keysym(symbols.get(), keycode, 1);
        if (xcb_is_keypad_key(second))
            return second;
    }
    return first;
}

} // namespace

QKeyCombination PlatformKeys::pressedKey(const QKeyEvent &event)
{
    const quint32 keycode = event.nativeScanCode();
    xcb_connection_t *conn = keycode ? qtConnection() : nullptr;
    if (!conn) {
        const Qt::KeyboardModifiers keypad = event.modifiers() & Qt::KeypadModifier;
        return QKeyCombination(keypad, Qt::Key(event.key()));
    }
    const xcb_keysym_t keysym = unmodifiedKeysym(conn, xcb_keycode_t(keycode));
    return keysym == XCB_NO_SYMBOL ? QKeyCombination(Qt::Key_unknown) : HotkeyKeysyms::fromKeysym(keysym);
}
