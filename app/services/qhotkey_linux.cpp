#include "services/qhotkey.h"

// X11 back end of the global hotkeys: passive key grabs on the root window
// through Qt's own xcb connection, so the presses arrive in Qt's event stream
// and a native event filter picks them out. Each combination is grabbed four
// times, plain and with CapsLock, NumLock and both, since X matches the
// modifier state exactly and the lock keys are modifiers too. Every grab is
// checked: X refuses one (BadAccess) that another client holds, and then the
// hotkey takes none.

#include "services/hotkeykeysyms.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

// The modifiers a hotkey may hold; the state's other bits (lock keys, mouse
// buttons, the keyboard group) do not take part in matching.
constexpr uint16_t kHotkeyMods = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> adopt(T *reply)
{
    return XcbReply<T>(reply, &std::free);
}

// One grabbed key with its exact modifier state.
quint32 grabKey(xcb_keycode_t keycode, uint16_t mods) { return (quint32(keycode) << 16) | mods; }

struct Backend;
Backend *backend();

class KeyPressFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};

struct Backend
{
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    KeyPressFilter filter;
    bool filterInstalled = false;
    // Grabbed key -> the hotkeys that share it, in registration order.
    QHash<quint32, QList<QHotkey *>> owners;
    // Hotkey -> its grabbed keys.
    QHash<QHotkey *, QList<quint32>> grabsOf;
    // Modifier bits that pass through a hotkey (NumLock's bit is looked up).
    uint16_t lockMask = XCB_MOD_MASK_LOCK;
    uint16_t numLockMask = XCB_MOD_MASK_2;

    // Qt's connection, or null off X11.
    bool connect()
    {
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *qt = x11 ? x11->connection() : nullptr;
        if (!qt)
            return false;
        if (conn == qt)
            return true;
        conn = qt;
        // Qt opened $DISPLAY; its default screen's root takes the grabs.
        int screenNumber = 0;
        char *host = nullptr;
        int display = 0;
        if (xcb_parse_display(nullptr, &host, &display, &screenNumber) == 0)
            screenNumber = 0;
        std::free(host);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
        for (int i = 0; it.rem > 1 && i < screenNumber; ++i)
            xcb_screen_next(&it);
        root = it.rem ? it.data->root : XCB_WINDOW_NONE;
        if (!filterInstalled) {
            QCoreApplication::instance()->installNativeEventFilter(&filter);
            filterInstalled = true;
            // Hotkeys that outlive the application (a window never deleted)
            // must not reach a closed connection; the server drops their
            // grabs with it anyway.
            qAddPostRoutine([] {
                Backend *b = backend();
                b->conn = nullptr;
                b->filterInstalled = false;
                b->owners.clear();
                b->grabsOf.clear();
            });
        }
        return root != XCB_WINDOW_NONE;
    }

    // The modifier bit of the key that carries Num_Lock (Mod2 on most maps).
    void readNumLockMask(xcb_key_symbols_t *symbols)
    {
        std::unique_ptr<xcb_keycode_t, decltype(&std::free)> numLock(
            xcb_key_symbols_get_keycode(symbols, XK_Num_Lock), &std::free);
        auto reply = adopt(xcb_get_modifier_mapping_reply(conn, xcb_get_modifier_mapping(conn), nullptr));
        if (!numLock || !reply)
            return;
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply.get());
        const int perModifier = reply->keycodes_per_modifier;
        for (int mod = 0; mod < 8; ++mod)
            for (int i = 0; i < perModifier; ++i)
                for (const xcb_keycode_t *k = numLock.get(); *k != XCB_NO_SYMBOL; ++k)
                    if (codes[mod * perModifier + i] == *k) {
                        numLockMask = uint16_t(1u << mod);
                        return;
                    }
    }

    void release(const QList<quint32> &keys, QHotkey *hotkey)
    {
        for (const quint32 key : keys) {
            QList<QHotkey *> &list = owners[key];
            list.removeAll(hotkey);
            if (list.isEmpty()) {
                owners.remove(key);
                xcb_ungrab_key(conn, xcb_keycode_t(key >> 16), root, uint16_t(key & 0xFFFF));
            }
        }
        sync();
    }

    // Waits until the server has handled our requests, so that a released
    // combination is free for other clients when this returns.
    void sync() { std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr)); }

    void activate(xcb_keycode_t keycode, uint16_t state)
    {
        const auto it = owners.constFind(grabKey(keycode, state & (kHotkeyMods | lockMask | numLockMask)));
        if (it == owners.constEnd())
            return;
        // Queued: the slots may run modal dialogs, which must not nest inside
        // Qt's X event dispatch.
        for (QHotkey *hotkey : it.value())
            QMetaObject::invokeMethod(hotkey, [h = QPointer<QHotkey>(hotkey)] {
                if (h && h->isRegistered())
                    emit h->activated();
            }, Qt::QueuedConnection);
    }
};

Backend *backend()
{
    static Backend instance;
    return &instance;
}

bool KeyPressFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    Backend *b = backend();
    const quint32 key = grabKey(press->detail, press->state & (kHotkeyMods | b->lockMask | b->numLockMask));
    if (!b->owners.contains(key))
        return false;
    b->activate(press->detail, press->state);
    return true;
}

uint16_t xModifiers(Qt::KeyboardModifiers mods)
{
    uint16_t x = 0;
    if (mods & Qt::ShiftModifier)
        x |= XCB_MOD_MASK_SHIFT;
    if (mods & Qt::ControlModifier)
        x |= XCB_MOD_MASK_CONTROL;
    if (mods & Qt::AltModifier)
        x |= XCB_MOD_MASK_1;
    if (mods & Qt::MetaModifier)
        x |= XCB_MOD_MASK_4;
    return x;
}

} // namespace

bool QHotkey::grab(QHotkey *hotkey, QKeyCombination combination, QString *why)
{
    Backend *b = backend();
    if (!b->connect()) {
        static bool told = false;
        if (!told) {
            told = true;
            qWarning() << "QHotkey::grab skip: global hotkeys need an X11 display (xcb); none is registered";
        }
        *why = QStringLiteral("no X11 display");
        return false;
    }
    const unsigned long keysym = HotkeyKeysyms::toKeysym(combination);
    if (!keysym) {
        *why = QStringLiteral("no X key for this key");
        return false;
    }

    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(b->conn),
                                                                                 &xcb_key_symbols_free);
    if (!symbols) {
        *why = QStringLiteral("no keyboard map");
        return false;
    }
    b->readNumLockMask(symbols.get());
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> keycodes(
        xcb_key_symbols_get_keycode(symbols.get(), xcb_keysym_t(keysym)), &std::free);
    if (!keycodes || *keycodes == XCB_NO_SYMBOL) {
        *why = QStringLiteral("the keyboard map has no key for keysym 0x%1").arg(keysym, 0, 16);
        return false;
    }

    const uint16_t mods = xModifiers(combination.keyboardModifiers());
    const uint16_t variants[] = {0, b->lockMask, b->numLockMask, uint16_t(b->lockMask | b->numLockMask)};
    QList<quint32> keys;
    QList<quint32> fresh;
    QList<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t *k = keycodes.get(); *k != XCB_NO_SYMBOL; ++k) {
        for (const uint16_t variant : variants) {
            const quint32 key = grabKey(*k, mods | variant);
            if (keys.contains(key))
                continue;
            keys.append(key);
            // Another hotkey of ours holds it already: share its grab.
            if (b->owners.contains(key))
                continue;
            fresh.append(key);
            cookies.append(xcb_grab_key_checked(b->conn, 1, b->root, mods | variant, *k, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC));
        }
    }
    bool refused = false;
    QList<quint32> taken;
    for (int i = 0; i < cookies.size(); ++i) {
        if (xcb_generic_error_t *error = xcb_request_check(b->conn, cookies[i])) {
            refused = true;
            std::free(error);
        } else {
            taken.append(fresh[i]);
        }
    }
    if (refused) {
        for (const quint32 key : taken)
            xcb_ungrab_key(b->conn, xcb_keycode_t(key >> 16), b->root, uint16_t(key & 0xFFFF));
        b->sync();
        *why = QStringLiteral("another application holds this combination");
        return false;
    }
    for (const quint32 key : keys)
        b->owners[key].append(hotkey);
    b->grabsOf.insert(hotkey, keys);
    return true;
}

void QHotkey::ungrab(QHotkey *hotkey)
{
    Backend *b = backend();
    const QList<quint32> keys = b->grabsOf.take(hotkey);
    if (b->conn && !keys.isEmpty())
        b->release(keys, hotkey);
}
