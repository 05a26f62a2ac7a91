#pragma once
#include <xcb/xcb.h>

namespace CapdeckTest {

// A connection of its own to $DISPLAY and the root window of its default
// screen; XCB_WINDOW_NONE when the display cannot be reached (the connection
// is still returned, to be disconnected by the caller).
inline xcb_window_t connectDisplay(xcb_connection_t **conn)
{
    int screenNumber = 0;
    *conn = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(*conn))
        return XCB_WINDOW_NONE;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(*conn));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : XCB_WINDOW_NONE;
}

} // namespace CapdeckTest
