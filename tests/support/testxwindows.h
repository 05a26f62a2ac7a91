#pragma once
#include <QColor>
#include <QList>
#include <QRect>

#include <xcb/xcb.h>

namespace CapdeckTest {

// Plain X windows of known geometry and colour on this process's display,
// made through a connection of their own (another client, as other
// applications' windows are), with no window manager needed. The server
// paints their background. Windows left over are destroyed with the object.
class TestXWindows
{
public:
    TestXWindows();
    ~TestXWindows();
    TestXWindows(const TestXWindows &) = delete;
    TestXWindows &operator=(const TestXWindows &) = delete;

    bool isConnected() const { return m_root != XCB_WINDOW_NONE; }
    xcb_window_t root() const { return m_root; }

    // Creates and maps a window at `geometry` (device pixels, relative to
    // `parent`; none: the root), on top of its siblings. Returns once the
    // server has mapped it.
    xcb_window_t map(const QRect &geometry, const QColor &color, xcb_window_t parent = XCB_WINDOW_NONE);
    void raise(xcb_window_t window);
    void destroy(xcb_window_t window);
    // Every request so far has been handled by the server once this returns.
    void sync();

private:
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QList<xcb_window_t> m_windows;
};

} // namespace CapdeckTest
