#include "testxwindows.h"
#include "xcbdisplay.h"

#include <cstdlib>

namespace CapdeckTest {

TestXWindows::TestXWindows()
{
    m_root = connectDisplay(&m_conn);
}

TestXWindows::~TestXWindows()
{
    if (isConnected()) {
        for (const xcb_window_t w : m_windows)
            xcb_destroy_window(m_conn, w);
        sync();
    }
    xcb_disconnect(m_conn);
}

xcb_window_t TestXWindows::map(const QRect &geometry, const QColor &color, xcb_window_t parent)
{
    if (!isConnected())
        return XCB_WINDOW_NONE;
    const xcb_window_t w = xcb_generate_id(m_conn);
    // TrueColor 24-bit visuals take the pixel as 0xRRGGBB.
    const uint32_t values[] = {uint32_t(color.rgb() & 0xFFFFFF)};
    xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, w, parent ? parent : m_root, int16_t(geometry.x()),
                      int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(m_conn, w);
    m_windows.append(w);
    sync();
    return w;
}

void TestXWindows::raise(xcb_window_t window)
{
    const uint32_t mode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_conn, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    sync();
}

void TestXWindows::destroy(xcb_window_t window)
{
    xcb_destroy_window(m_conn, window);
    m_windows.removeAll(window);
    sync();
}

void TestXWindows::sync()
{
    std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
}

} // namespace CapdeckTest
