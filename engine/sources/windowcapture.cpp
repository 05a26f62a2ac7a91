// "window_capture": captures one X11 window.
//
// The "window" list holds the X window ids (decimal text) of the windows a
// user would pick, named by their titles. Windows are identified as the
// application's own window picker does: with a running EWMH window manager
// the clients of _NET_CLIENT_LIST, front-most first; without one (a bare
// Xvfb) the mapped top-level children of the root, top first, where a frame
// of a non-EWMH manager stands for the client inside it that carries
// WM_STATE.
//
// The picture comes from the Composite extension: the window is redirected
// (automatic mode, so it still shows on screen and any compositing manager
// keeps working) and its off-screen pixmap is read, so covered parts are
// captured too. Without Composite the window itself is read, which yields
// only its visible parts. Frames go out as asynchronous video at the
// engine's frame rate from a capture thread with its own xcb connection;
// xcb reports errors per request, so a window that disappears never reaches
// a process-wide error handler.
//
// "cursor" draws the pointer into the picture while it is over the window
// (XFixes cursor image); "client_area" is accepted, the picture always is
// the client area.
#include "sources/enginesources.h"

#include <obs-module.h>
#include <obs.hpp>
#include <util/platform.h>
#include <util/threading.h>

#include <xcb/composite.h>
#include <xcb/xfixes.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <obs-nix-platform.h>
// Last: Xlib's macros (None, Bool, Status) must not reach the headers above.
#include <X11/Xlib.h>

namespace {

constexpr int kClientSearchDepth = 3;

template <typename T>
struct FreeDeleter
{
    void operator()(T *p) const { free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

struct Connection
{
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t netSupportingWmCheck = XCB_ATOM_NONE;
    xcb_atom_t netClientList = XCB_ATOM_NONE;
    xcb_atom_t netClientListStacking = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    bool composite = false;
    bool xfixes = false;

    Connection()
    {
        // The display libobs was given, so capture and preview share a server.
        auto *display = static_cast<Display *>(obs_get_nix_platform_display());
        conn = xcb_connect(display ? XDisplayString(display) : nullptr, nullptr);
        if (xcb_connection_has_error(conn)) {
            xcb_disconnect(conn);
            conn = nullptr;
            return;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        const char *names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING",
                               "_NET_WM_NAME", "UTF8_STRING", "WM_STATE"};
        xcb_atom_t *targets[] = {&netSupportingWmCheck, &netClientList, &netClientListStacking,
                                 &netWmName, &utf8String, &wmState};
        xcb_intern_atom_cookie_t cookies[6];
        for (int i = 0; i < 6; ++i)
            cookies[i] = xcb_intern_atom(conn, 0, uint16_t(strlen(names[i])), names[i]);
        for (int i = 0; i < 6; ++i) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(conn, cookies[i], nullptr));
            *targets[i] = reply ? reply->atom : XCB_ATOM_NONE;
        }
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(conn, &xcb_composite_id);
        if (ext && ext->present) {
            Reply<xcb_composite_query_version_reply_t> version(xcb_composite_query_version_reply(
                conn, xcb_composite_query_version(conn, 0, 2), nullptr));
            // NameWindowPixmap needs Composite 0.2.
            composite = version && (version->major_version > 0 || version->minor_version >= 2);
        }
        const xcb_query_extension_reply_t *fixes = xcb_get_extension_data(conn, &xcb_xfixes_id);
        if (fixes && fixes->present) {
            // The version must be announced before any other XFixes request.
            Reply<xcb_xfixes_query_version_reply_t> version(
                xcb_xfixes_query_version_reply(conn, xcb_xfixes_query_version(conn, 4, 0), nullptr));
            xfixes = version && version->major_version >= 1;
        }
    }
    ~Connection()
    {
        if (conn)
            xcb_disconnect(conn);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    bool ok() const { return conn != nullptr; }
};

struct Property
{
    bool exists = false;
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    std::string data;
};

Property readProperty(const Connection &c, xcb_window_t window, xcb_atom_t atom,
                      xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY)
{
    Property result;
    // 1 MiB is far more than any title or client list holds.
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c.conn, xcb_get_property(c.conn, 0, window, atom, type, 0, 262144), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return result;
    result.exists = true;
    result.type = reply->type;
    result.format = reply->format;
    result.data.assign(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
    return result;
}

std::vector<uint32_t> longs(const Property &p)
{
    std::vector<uint32_t> values;
    if (p.format != 32)
        return values;
    values.resize(p.data.size() / 4);
    memcpy(values.data(), p.data.data(), values.size() * 4);
    return values;
}

xcb_window_t windowManagerCheck(const Connection &c)
{
    const auto check = longs(readProperty(c, c.root, c.netSupportingWmCheck, XCB_ATOM_WINDOW));
    if (check.empty() || check[0] == XCB_WINDOW_NONE)
        return XCB_WINDOW_NONE;
    // A manager that died leaves the root property behind.
    const auto self = longs(readProperty(c, check[0], c.netSupportingWmCheck, XCB_ATOM_WINDOW));
    return (!self.empty() && self[0] == check[0]) ? check[0] : XCB_WINDOW_NONE;
}

// Children bottom to top.
std::vector<xcb_window_t> treeChildren(const Connection &c, xcb_window_t window)
{
    std::vector<xcb_window_t> children;
    Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c.conn, xcb_query_tree(c.conn, window), nullptr));
    if (!reply)
        return children;
    const xcb_window_t *ids = xcb_query_tree_children(reply.get());
    children.assign(ids, ids + xcb_query_tree_children_length(reply.get()));
    return children;
}

std::vector<xcb_window_t> mappedTopLevels(const Connection &c, const std::vector<xcb_window_t> &windows)
{
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (xcb_window_t w : windows)
        cookies.push_back(xcb_get_window_attributes(c.conn, w));
    std::vector<xcb_window_t> mapped;
    for (size_t i = 0; i < windows.size(); ++i) {
        Reply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(c.conn, cookies[i], nullptr));
        if (!attrs || attrs->map_state == XCB_MAP_STATE_UNMAPPED || attrs->_class == XCB_WINDOW_CLASS_INPUT_ONLY ||
            attrs->override_redirect)
            continue;
        mapped.push_back(windows[i]);
    }
    return mapped;
}

xcb_window_t clientOf(const Connection &c, xcb_window_t top, int depth)
{
    if (readProperty(c, top, c.wmState, c.wmState).exists)
        return top;
    if (depth <= 0)
        return XCB_WINDOW_NONE;
    const auto children = treeChildren(c, top);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const xcb_window_t found = clientOf(c, *it, depth - 1);
        if (found != XCB_WINDOW_NONE)
            return found;
    }
    return XCB_WINDOW_NONE;
}

std::vector<xcb_window_t> clientWindows(const Connection &c)
{
    std::vector<xcb_window_t> result;
    if (windowManagerCheck(c) != XCB_WINDOW_NONE) {
        const Property list = readProperty(c, c.root, c.netClientList, XCB_ATOM_WINDOW);
        if (list.exists) {
            const auto clients = longs(list);
            const std::set<uint32_t> members(clients.begin(), clients.end());
            const auto stacking = longs(readProperty(c, c.root, c.netClientListStacking, XCB_ATOM_WINDOW));
            std::set<uint32_t> seen;
            for (auto it = stacking.crbegin(); it != stacking.crend(); ++it)
                if (members.count(*it) && seen.insert(*it).second)
                    result.push_back(*it);
            for (auto it = clients.crbegin(); it != clients.crend(); ++it)
                if (seen.insert(*it).second)
                    result.push_back(*it);
            return result;
        }
    }
    const auto tops = mappedTopLevels(c, treeChildren(c, c.root));
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        const xcb_window_t client = clientOf(c, *it, kClientSearchDepth);
        result.push_back(client != XCB_WINDOW_NONE ? client : *it);
    }
    return result;
}

std::string latin1ToUtf8(const std::string &text)
{
    std::string out;
    for (unsigned char ch : text) {
        if (ch < 0x80) {
            out += char(ch);
        } else {
            out += char(0xC0 | (ch >> 6));
            out += char(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

std::string windowTitle(const Connection &c, xcb_window_t window)
{
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == '\0')
            s.pop_back();
        return s;
    };
    const Property net = readProperty(c, window, c.netWmName, c.utf8String);
    if (net.exists && !net.data.empty())
        return trimmed(net.data);
    const Property icccm = readProperty(c, window, XCB_ATOM_WM_NAME);
    if (!icccm.exists || icccm.format != 8)
        return std::string();
    // WM_NAME of type STRING is ISO 8859-1.
    return icccm.type == c.utf8String ? trimmed(icccm.data) : latin1ToUtf8(trimmed(icccm.data));
}

// Blends the pointer's image (premultiplied ARGB) into a window picture of
// cx x cy 32-bit pixels when the pointer is over the window.
void drawCursor(const Connection &c, xcb_window_t window, std::vector<uint8_t> &pixels, uint32_t cx, uint32_t cy)
{
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c.conn, xcb_translate_coordinates(c.conn, window, c.root, 0, 0), nullptr));
    Reply<xcb_xfixes_get_cursor_image_reply_t> cursor(
        xcb_xfixes_get_cursor_image_reply(c.conn, xcb_xfixes_get_cursor_image(c.conn), nullptr));
    if (!origin || !cursor)
        return;
    const uint32_t *image = xcb_xfixes_get_cursor_image_cursor_image(cursor.get());
    const int left = cursor->x - cursor->xhot - origin->dst_x;
    const int top = cursor->y - cursor->yhot - origin->dst_y;
    for (int y = 0; y < cursor->height; y++) {
        const int py = top + y;
        if (py < 0 || py >= int(cy))
            continue;
        for (int x = 0; x < cursor->width; x++) {
            const int px = left + x;
            if (px < 0 || px >= int(cx))
                continue;
            const uint32_t argb = image[y * cursor->width + x];
            const uint32_t alpha = argb >> 24;
            if (alpha == 0)
                continue;
            uint8_t *dst = &pixels[(size_t(py) * cx + size_t(px)) * 4];
            for (int k = 0; k < 3; k++) {
                const uint32_t src = (argb >> (8 * k)) & 0xFF; // B, G, R
                dst[k] = uint8_t(std::min<uint32_t>(255, src + dst[k] * (255 - alpha) / 255));
            }
        }
    }
}

struct WindowCapture
{
    obs_source_t *source = nullptr;
    std::atomic<uint32_t> window{XCB_WINDOW_NONE};
    std::atomic<bool> cursor{true};
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    bool stop = false; // guarded by lock

    void run();
};

// One frame of `window`; false when it cannot be read now (unmapped, gone,
// zero size).
bool grab(Connection &c, xcb_window_t window, std::vector<uint8_t> &pixels, uint32_t &cx, uint32_t &cy,
          bool &alpha, xcb_window_t &redirected)
{
    Reply<xcb_get_window_attributes_reply_t> attrs(
        xcb_get_window_attributes_reply(c.conn, xcb_get_window_attributes(c.conn, window), nullptr));
    if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c.conn, xcb_get_geometry(c.conn, window), nullptr));
    if (!geometry || geometry->width == 0 || geometry->height == 0)
        return false;

    xcb_drawable_t drawable = window;
    xcb_pixmap_t pixmap = XCB_NONE;
    if (c.composite) {
        if (redirected != window) {
            // Automatic redirection: the server keeps drawing the window on
            // screen; the redirect ends when this connection closes.
            if (redirected != XCB_WINDOW_NONE)
                xcb_composite_unredirect_window(c.conn, redirected, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
            xcb_composite_redirect_window(c.conn, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
            redirected = window;
        }
        // A named pixmap belongs to the window's current size, so a fresh
        // one is named for every frame.
        pixmap = xcb_generate_id(c.conn);
        xcb_void_cookie_t named = xcb_composite_name_window_pixmap_checked(c.conn, window, pixmap);
        if (xcb_generic_error_t *error = xcb_request_check(c.conn, named)) {
            free(error);
            pixmap = XCB_NONE;
        } else {
            drawable = pixmap;
        }
    }
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c.conn,
        xcb_get_image(c.conn, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0, geometry->width, geometry->height,
                      ~0u),
        nullptr));
    if (pixmap != XCB_NONE)
        xcb_free_pixmap(c.conn, pixmap);
    if (!image)
        return false;
    const size_t bytes = size_t(geometry->width) * geometry->height * 4;
    // Depths 24 and 32 come as 32 bits per pixel, BGRX/BGRA on this machine.
    if (size_t(xcb_get_image_data_length(image.get())) < bytes || (image->depth != 24 && image->depth != 32))
        return false;
    pixels.assign(xcb_get_image_data(image.get()), xcb_get_image_data(image.get()) + bytes);
    cx = geometry->width;
    cy = geometry->height;
    alpha = image->depth == 32;
    return true;
}

void WindowCapture::run()
{
    os_set_thread_name("window_capture");
    Connection c;
    if (!c.ok()) {
        blog(LOG_ERROR, "window_capture: cannot connect to the X server");
        return;
    }
    if (!c.composite)
        blog(LOG_WARNING, "window_capture: no Composite extension, covered parts of a window are not captured");
    std::vector<uint8_t> pixels;
    xcb_window_t redirected = XCB_WINDOW_NONE;
    bool showing = false;
    for (;;) {
        struct obs_video_info ovi = {};
        uint64_t intervalNs = 33333333;
        if (obs_get_video_info(&ovi) && ovi.fps_num)
            intervalNs = uint64_t(1000000000ULL) * ovi.fps_den / ovi.fps_num;
        {
            std::unique_lock<std::mutex> guard(lock);
            if (wake.wait_for(guard, std::chrono::nanoseconds(intervalNs), [this] { return stop; }))
                break;
        }
        // Replies asked for without an error pointer leave their errors in
        // the event queue (a window that is gone fails every frame); drop them.
        while (xcb_generic_event_t *event = xcb_poll_for_event(c.conn))
            free(event);
        const xcb_window_t target = window.load();
        uint32_t cx = 0, cy = 0;
        bool alpha = false;
        if (target != XCB_WINDOW_NONE && grab(c, target, pixels, cx, cy, alpha, redirected)) {
            if (cursor && c.xfixes)
                drawCursor(c, target, pixels, cx, cy);
            struct obs_source_frame frame = {};
            frame.data[0] = pixels.data();
            frame.linesize[0] = cx * 4;
            frame.width = cx;
            frame.height = cy;
            frame.format = alpha ? VIDEO_FORMAT_BGRA : VIDEO_FORMAT_BGRX;
            frame.timestamp = os_gettime_ns();
            frame.full_range = true;
            video_format_get_parameters_for_format(VIDEO_CS_SRGB, VIDEO_RANGE_FULL, frame.format,
                                                   frame.color_matrix, frame.color_range_min,
                                                   frame.color_range_max);
            obs_source_output_video(source, &frame);
            showing = true;
        } else if (showing) {
            // The window is gone or hidden: show nothing rather than a
            // frozen last picture.
            obs_source_output_video(source, nullptr);
            showing = false;
        }
    }
    if (showing)
        obs_source_output_video(source, nullptr);
}

const char *getName(void *)
{
    return "Window Capture";
}

void update(void *data, obs_data_t *settings)
{
    auto *wc = static_cast<WindowCapture *>(data);
    const char *text = obs_data_get_string(settings, "window");
    char *end = nullptr;
    const unsigned long id = text && *text ? strtoul(text, &end, 10) : 0;
    wc->window = (end && *end == '\0') ? uint32_t(id) : uint32_t(XCB_WINDOW_NONE);
    wc->cursor = obs_data_get_bool(settings, "cursor");
}

void *create(obs_data_t *settings, obs_source_t *source)
{
    auto *wc = new WindowCapture;
    wc->source = source;
    update(wc, settings);
    wc->thread = std::thread([wc] { wc->run(); });
    return wc;
}

void destroy(void *data)
{
    auto *wc = static_cast<WindowCapture *>(data);
    {
        std::lock_guard<std::mutex> guard(wc->lock);
        wc->stop = true;
    }
    wc->wake.notify_all();
    wc->thread.join();
    delete wc;
}

void getDefaults(obs_data_t *settings)
{
    obs_data_set_default_string(settings, "window", "");
    obs_data_set_default_bool(settings, "cursor", true);
    obs_data_set_default_bool(settings, "client_area", false);
}

obs_properties_t *getProperties(void *)
{
    obs_properties_t *props = obs_properties_create();
    obs_property_t *list =
        obs_properties_add_list(props, "window", "Window", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_STRING);
    Connection c;
    if (c.ok()) {
        for (xcb_window_t w : clientWindows(c))
            obs_property_list_add_string(list, windowTitle(c, w).c_str(), std::to_string(w).c_str());
    }
    obs_properties_add_bool(props, "cursor", "Capture Cursor");
    obs_properties_add_bool(props, "client_area", "Client Area");
    return props;
}

} // namespace

void RegisterWindowCapture()
{
    struct obs_source_info info = {};
    info.id = "window_capture";
    info.type = OBS_SOURCE_TYPE_INPUT;
    info.output_flags = OBS_SOURCE_ASYNC_VIDEO | OBS_SOURCE_DO_NOT_DUPLICATE;
    info.get_name = getName;
    info.create = create;
    info.destroy = destroy;
    info.update = update;
    info.get_defaults = getDefaults;
    info.get_properties = getProperties;
    info.icon_type = OBS_ICON_TYPE_WINDOW_CAPTURE;
    obs_register_source(&info);
}
