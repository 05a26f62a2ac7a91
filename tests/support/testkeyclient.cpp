#include "testkeyclient.h"
#include "xcbdisplay.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace CapdeckTest {

namespace {
// The modifier keys XTest holds for each X modifier bit.
const struct
{
    uint16_t mask;
    unsigned long keysym;
} kModifierKeys[] = {
    {XCB_MOD_MASK_SHIFT, 0xffe1 /* Shift_L */},
    {XCB_MOD_MASK_CONTROL, 0xffe3 /* Control_L */},
    {XCB_MOD_MASK_1, 0xffe9 /* Alt_L */},
    {XCB_MOD_MASK_4, 0xffeb /* Super_L */},
};
} // namespace

TestKeyClient::TestKeyClient()
{
    m_root = connectDisplay(&m_conn);
    if (isConnected())
        m_symbols = xcb_key_symbols_alloc(m_conn);
}

TestKeyClient::~TestKeyClient()
{
    if (isConnected()) {
        for (const auto &g : m_grabs)
            xcb_ungrab_key(m_conn, xcb_keycode_t(g.first), m_root, g.second);
        for (const unsigned keycode : m_mapped) {
            const xcb_keysym_t none = XCB_NO_SYMBOL;
            xcb_change_keyboard_mapping(m_conn, 1, xcb_keycode_t(keycode), 1, &none);
        }
        if (m_window != XCB_WINDOW_NONE)
            xcb_destroy_window(m_conn, m_window);
        sync();
    }
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_conn);
}

void TestKeyClient::sync()
{
    std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
}

void TestKeyClient::refreshSymbols()
{
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    m_symbols = xcb_key_symbols_alloc(m_conn);
}

xcb_window_t TestKeyClient::focusWindow(const QRect &geometry)
{
    if (!isConnected())
        return XCB_WINDOW_NONE;
    if (m_window == XCB_WINDOW_NONE) {
        m_window = xcb_generate_id(m_conn);
        const uint32_t values[] = {0x336699, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, m_root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                          values);
    }
    xcb_map_window(m_conn, m_window);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_conn, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    sync();
    // Focus on an unviewable window is refused; the map is done by now.
    xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
    sync();
    return m_window;
}

xcb_window_t TestKeyClient::focusedWindow()
{
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr);
    const xcb_window_t w = reply ? reply->focus : XCB_WINDOW_NONE;
    std::free(reply);
    return w;
}

unsigned TestKeyClient::firstKeycode(unsigned long keysym)
{
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, xcb_keysym_t(keysym));
    const unsigned code = codes ? codes[0] : 0;
    std::free(codes);
    return code;
}

bool TestKeyClient::grab(unsigned long keysym, uint16_t mods)
{
    const unsigned keycode = firstKeycode(keysym);
    return keycode && grabKeycode(keycode, mods);
}

bool TestKeyClient::grabKeycode(unsigned keycode, uint16_t mods)
{
    xcb_generic_error_t *error = xcb_request_check(
        m_conn, xcb_grab_key_checked(m_conn, 1, m_root, mods, xcb_keycode_t(keycode), XCB_GRAB_MODE_ASYNC,
                                     XCB_GRAB_MODE_ASYNC));
    if (error) {
        std::free(error);
        return false;
    }
    m_grabs.append({keycode, mods});
    return true;
}

void TestKeyClient::ungrab(unsigned long keysym, uint16_t mods)
{
    const unsigned keycode = firstKeycode(keysym);
    xcb_ungrab_key(m_conn, xcb_keycode_t(keycode), m_root, mods);
    m_grabs.removeAll(qMakePair(keycode, mods));
    sync();
}

int TestKeyClient::takePresses(int waitMs, unsigned long keysym)
{
    const unsigned keycode = keysym ? firstKeycode(keysym) : 0;
    int presses = 0;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
            if ((event->response_type & ~0x80) == XCB_KEY_PRESS
                && (!keycode || reinterpret_cast<xcb_key_press_event_t *>(event)->detail == keycode))
                ++presses;
            std::free(event);
        }
        if (presses > 0 || clock.elapsed() >= waitMs)
            return presses;
        QThread::msleep(10);
    }
}

bool TestKeyClient::ensureKeysym(unsigned long keysym)
{
    if (firstKeycode(keysym))
        return true;
    const xcb_setup_t *setup = xcb_get_setup(m_conn);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(m_conn, xcb_get_keyboard_mapping(m_conn, xcb_keycode_t(first), uint8_t(count)),
                                       nullptr);
    if (!map)
        return false;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode;
    int spare = 0;
    // From the top: the low free codes are the ones a layout switch may fill.
    for (int i = count - 1; i >= 0 && !spare; --i) {
        bool empty = true;
        for (int j = 0; j < per; ++j)
            empty = empty && syms[i * per + j] == XCB_NO_SYMBOL;
        if (empty && !m_mapped.contains(unsigned(first + i)))
            spare = first + i;
    }
    std::free(map);
    if (!spare)
        return false;
    const xcb_keysym_t sym = xcb_keysym_t(keysym);
    xcb_change_keyboard_mapping(m_conn, 1, xcb_keycode_t(spare), 1, &sym);
    m_mapped.append(unsigned(spare));
    sync();
    refreshSymbols();
    return firstKeycode(keysym) != 0;
}

bool TestKeyClient::type(unsigned long keysym, uint16_t mods)
{
    const unsigned keycode = firstKeycode(keysym);
    if (!keycode)
        return false;
    QList<unsigned> held;
    for (const auto &m : kModifierKeys)
        if (mods & m.mask)
            held.append(firstKeycode(m.keysym));
    for (const unsigned k : held)
        xcb_test_fake_input(m_conn, XCB_KEY_PRESS, uint8_t(k), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(m_conn, XCB_KEY_PRESS, uint8_t(keycode), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(m_conn, XCB_KEY_RELEASE, uint8_t(keycode), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    for (int i = held.size() - 1; i >= 0; --i)
        xcb_test_fake_input(m_conn, XCB_KEY_RELEASE, uint8_t(held[i]), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    sync();
    return true;
}

bool TestKeyClient::xdotool(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
           == 0;
}

} // namespace CapdeckTest
