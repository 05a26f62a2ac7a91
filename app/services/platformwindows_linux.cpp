#include "services/platformwindows.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An _NET_WM_ICON larger than this (in pixels per side) is taken as garbage.
constexpr quint32 kMaxIconSide = 1024;
// Upper bound of one property read, in 32-bit units: enough for several large
// icons, small enough that a hostile property cannot exhaust memory.
constexpr quint32 kMaxPropertyLongs = 4 * 1024 * 1024;
// Without a window manager a reparented client sits at most this deep below
// its top-level window (the frame, or a frame inside a decoration window).
constexpr int kClientSearchDepth = 2;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> adopt(T *reply)
{
    return XcbReply<T>(reply, &std::free);
}

enum AtomIndex {
    NetSupportingWmCheck,
    NetClientList,
    NetClientListStacking,
    NetWmName,
    Utf8String,
    WmState,
    NetWmState,
    NetWmStateHidden,
    NetWmIcon,
    AtomCount
};

const char *const kAtomNames[AtomCount] = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING",
    "_NET_WM_NAME", "UTF8_STRING", "WM_STATE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
    "_NET_WM_ICON",
};

// ICCCM WM_STATE value of a minimised window.
constexpr quint32 kIconicState = 3;

// The connection we talk over: Qt's own when the application runs on xcb, else
// one of our own to $DISPLAY (core applications, other platform plugins).
struct X11Link
{
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    bool own = false;
    xcb_atom_t atoms[AtomCount] = {};
    bool xfixesChecked = false;
    bool xfixes = false;
};

QMutex g_linkMutex;
X11Link g_link;

xcb_connection_t *qtConnection()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool internAtoms(X11Link &link)
{
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(link.conn, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
    bool ok = true;
    for (int i = 0; i < AtomCount; ++i) {
        auto reply = adopt(xcb_intern_atom_reply(link.conn, cookies[i], nullptr));
        if (!reply)
            ok = false;
        else
            link.atoms[i] = reply->atom;
    }
    return ok;
}

// Returns the link, set up on first use; null without an X display.
const X11Link *link()
{
    QMutexLocker lock(&g_linkMutex);
    // A broken connection of our own is replaced, never closed: another
    // thread may still be waiting on it (its replies then just come back null).
    if (g_link.conn && g_link.own && xcb_connection_has_error(g_link.conn))
        g_link = X11Link();
    xcb_connection_t *qt = qtConnection();
    if (g_link.conn)
        return &g_link;

    X11Link fresh;
    int screenNumber = 0;
    if (qt) {
        fresh.conn = qt;
        // Qt's connection opened $DISPLAY too; take the same default screen.
        char *host = nullptr;
        int display = 0;
        if (xcb_parse_display(nullptr, &host, &display, &screenNumber) == 0)
            screenNumber = 0;
        std::free(host);
    } else {
        fresh.conn = xcb_connect(nullptr, &screenNumber);
        fresh.own = true;
        if (xcb_connection_has_error(fresh.conn)) {
            xcb_disconnect(fresh.conn);
            return nullptr;
        }
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(fresh.conn));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem || !internAtoms(fresh)) {
        qWarning() << "PlatformWindows::link skip: X server did not answer";
        if (fresh.own)
            xcb_disconnect(fresh.conn);
        return nullptr;
    }
    fresh.root = it.data->root;
    g_link = fresh;
    return &g_link;
}

struct Property
{
    bool exists = false;
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    QByteArray data;
};

Property readProperty(const X11Link &l, xcb_window_t window, xcb_atom_t atom,
                      xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY)
{
    Property result;
    quint32 offset = 0;
    while (offset < kMaxPropertyLongs) {
        auto reply = adopt(xcb_get_property_reply(
            l.conn, xcb_get_property(l.conn, 0, window, atom, type, offset, kMaxPropertyLongs - offset),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return result;
        result.exists = true;
        result.type = reply->type;
        result.format = reply->format;
        const int bytes = xcb_get_property_value_length(reply.get());
        result.data.append(static_cast<const char *>(xcb_get_property_value(reply.get())), bytes);
        if (reply->bytes_after == 0 || bytes == 0)
            break;
        offset += quint32(bytes) / 4;
    }
    return result;
}

QList<quint32> longs(const Property &p)
{
    QList<quint32> values;
    if (p.format != 32)
        return values;
    const qsizetype n = p.data.size() / 4;
    values.resize(n);
    std::memcpy(values.data(), p.data.constData(), size_t(n) * 4);
    return values;
}

// The window manager's check window when a compliant manager runs, else 0.
xcb_window_t windowManagerCheck(const X11Link &l)
{
    const QList<quint32> check = longs(readProperty(l, l.root, l.atoms[NetSupportingWmCheck], XCB_ATOM_WINDOW));
    if (check.isEmpty() || check.first() == XCB_WINDOW_NONE)
        return XCB_WINDOW_NONE;
    // A manager that died leaves the root property behind; the check window
    // then is gone or no longer points at itself.
    const QList<quint32> self = longs(readProperty(l, check.first(), l.atoms[NetSupportingWmCheck], XCB_ATOM_WINDOW));
    return (!self.isEmpty() && self.first() == check.first()) ? check.first() : XCB_WINDOW_NONE;
}

// Children of `window` bottom to top; empty when it does not exist.
QList<xcb_window_t> treeChildren(const X11Link &l, xcb_window_t window, xcb_window_t *parent = nullptr)
{
    QList<xcb_window_t> children;
    auto reply = adopt(xcb_query_tree_reply(l.conn, xcb_query_tree(l.conn, window), nullptr));
    if (!reply)
        return children;
    if (parent)
        *parent = reply->parent;
    const xcb_window_t *ids = xcb_query_tree_children(reply.get());
    const int n = xcb_query_tree_children_length(reply.get());
    children.reserve(n);
    for (int i = 0; i < n; ++i)
        children.append(ids[i]);
    return children;
}

// Of `windows`, the ones that are mapped ordinary windows, in the same order.
QList<xcb_window_t> mappedWindows(const X11Link &l, const QList<xcb_window_t> &windows, bool skipOverrideRedirect)
{
    QList<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows)
        cookies.append(xcb_get_window_attributes(l.conn, w));
    QList<xcb_window_t> mapped;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        auto attrs = adopt(xcb_get_window_attributes_reply(l.conn, cookies[i], nullptr));
        if (!attrs || attrs->map_state == XCB_MAP_STATE_UNMAPPED || attrs->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        if (skipOverrideRedirect && attrs->override_redirect)
            continue;
        mapped.append(windows[i]);
    }
    return mapped;
}

bool hasWmState(const X11Link &l, xcb_window_t window)
{
    return readProperty(l, window, l.atoms[WmState], l.atoms[WmState]).exists;
}

// The ICCCM client inside a top-level window: the window itself, or the first
// descendant carrying WM_STATE when a (non-EWMH) manager reparented it.
xcb_window_t clientOf(const X11Link &l, xcb_window_t top, int depth)
{
    if (hasWmState(l, top))
        return top;
    if (depth <= 0)
        return XCB_WINDOW_NONE;
    const QList<xcb_window_t> children = treeChildren(l, top);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const xcb_window_t found = clientOf(l, *it, depth - 1);
        if (found != XCB_WINDOW_NONE)
            return found;
    }
    return XCB_WINDOW_NONE;
}

bool hasNetState(const X11Link &l, xcb_window_t window, xcb_atom_t state)
{
    return longs(readProperty(l, window, l.atoms[NetWmState], XCB_ATOM_ATOM)).contains(state);
}

} // namespace

QList<PlatformWindows::WindowId> PlatformWindows::clientWindows()
{
    QList<WindowId> result;
    const X11Link *l = link();
    if (!l)
        return result;

    if (windowManagerCheck(*l) != XCB_WINDOW_NONE) {
        const Property list = readProperty(*l, l->root, l->atoms[NetClientList], XCB_ATOM_WINDOW);
        if (list.exists) {
            const QList<quint32> clients = longs(list);
            const QSet<quint32> members(clients.cbegin(), clients.cend());
            // The stacking list runs bottom to top; front-most first is wanted.
            const QList<quint32> stacking =
                longs(readProperty(*l, l->root, l->atoms[NetClientListStacking], XCB_ATOM_WINDOW));
            QSet<quint32> seen;
            for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
                if (members.contains(*it) && !seen.contains(*it)) {
                    result.append(*it);
                    seen.insert(*it);
                }
            }
            // Clients the stacking list misses, newest first.
            for (auto it = clients.crbegin(); it != clients.crend(); ++it) {
                if (!seen.contains(*it)) {
                    result.append(*it);
                    seen.insert(*it);
                }
            }
            return result;
        }
    }

    const QList<xcb_window_t> tops = mappedWindows(*l, treeChildren(*l, l->root), true);
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        const xcb_window_t client = clientOf(*l, *it, kClientSearchDepth);
        result.append(client != XCB_WINDOW_NONE ? client : *it);
    }
    return result;
}

QList<PlatformWindows::WindowId> PlatformWindows::childWindows(WindowId window)
{
    QList<WindowId> result;
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return result;
    const QList<xcb_window_t> mapped = mappedWindows(*l, treeChildren(*l, window), false);
    for (auto it = mapped.crbegin(); it != mapped.crend(); ++it)
        result.append(*it);
    return result;
}

QString PlatformWindows::title(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return QString();
    const auto text = [&](const Property &p) {
        QByteArray bytes = p.data;
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        // WM_NAME of type STRING is ISO 8859-1; UTF8_STRING is UTF-8.
        return p.type == l->atoms[Utf8String] ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    };
    const Property net = readProperty(*l, window, l->atoms[NetWmName], l->atoms[Utf8String]);
    if (net.exists && !net.data.isEmpty())
        return text(net);
    const Property icccm = readProperty(*l, window, XCB_ATOM_WM_NAME);
    return icccm.exists && icccm.format == 8 ? text(icccm) : QString();
}

bool PlatformWindows::exists(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return false;
    auto attrs = adopt(xcb_get_window_attributes_reply(l->conn, xcb_get_window_attributes(l->conn, window), nullptr));
    return bool(attrs);
}

bool PlatformWindows::isVisible(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return false;
    auto attrs = adopt(xcb_get_window_attributes_reply(l->conn, xcb_get_window_attributes(l->conn, window), nullptr));
    if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    return !isMinimized(window);
}

bool PlatformWindows::isMinimized(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return false;
    const QList<quint32> state = longs(readProperty(*l, window, l->atoms[WmState], l->atoms[WmState]));
    if (!state.isEmpty() && state.first() == kIconicState)
        return true;
    return hasNetState(*l, window, l->atoms[NetWmStateHidden]);
}

QRect PlatformWindows::geometry(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return QRect();
    const auto geomCookie = xcb_get_geometry(l->conn, window);
    const auto transCookie = xcb_translate_coordinates(l->conn, window, l->root, 0, 0);
    auto geom = adopt(xcb_get_geometry_reply(l->conn, geomCookie, nullptr));
    auto trans = adopt(xcb_translate_coordinates_reply(l->conn, transCookie, nullptr));
    if (!geom || !trans)
        return QRect();
    return QRect(trans->dst_x, trans->dst_y, geom->width, geom->height);
}

QRect PlatformWindows::frameGeometry(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE || window == l->root)
        return QRect();
    xcb_window_t top = window;
    for (int guard = 0; guard < 64; ++guard) {
        xcb_window_t parent = XCB_WINDOW_NONE;
        auto tree = adopt(xcb_query_tree_reply(l->conn, xcb_query_tree(l->conn, top), nullptr));
        if (!tree)
            return QRect();
        parent = tree->parent;
        if (parent == l->root || parent == XCB_WINDOW_NONE)
            break;
        top = parent;
    }
    auto geom = adopt(xcb_get_geometry_reply(l->conn, xcb_get_geometry(l->conn, top), nullptr));
    if (!geom)
        return QRect();
    const int border = geom->border_width;
    return QRect(geom->x, geom->y, geom->width + 2 * border, geom->height + 2 * border);
}

QImage PlatformWindows::icon(WindowId window)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return QImage();
    const QList<quint32> data = longs(readProperty(*l, window, l->atoms[NetWmIcon], XCB_ATOM_CARDINAL));
    // The property is a run of (width, height, width * height ARGB pixels).
    qsizetype best = -1;
    quint64 bestArea = 0;
    for (qsizetype at = 0; at + 2 <= data.size();) {
        const quint32 w = data[at], h = data[at + 1];
        if (w == 0 || h == 0 || w > kMaxIconSide || h > kMaxIconSide)
            break;
        const quint64 area = quint64(w) * h;
        if (quint64(data.size() - at - 2) < area)
            break;
        if (area > bestArea) {
            bestArea = area;
            best = at;
        }
        at += 2 + qsizetype(area);
    }
    if (best < 0)
        return QImage();
    const int w = int(data[best]), h = int(data[best + 1]);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), data.constData() + best + 2 + qsizetype(y) * w, size_t(w) * 4);
    return image;
}

bool PlatformWindows::setInputTransparent(WindowId window, bool on)
{
    const X11Link *l = link();
    if (!l || window == XCB_WINDOW_NONE)
        return false;
    {
        QMutexLocker lock(&g_linkMutex);
        if (!g_link.xfixesChecked) {
            g_link.xfixesChecked = true;
            // Input shapes need XFixes 2; the version must be announced before use.
            auto version = adopt(xcb_xfixes_query_version_reply(
                l->conn, xcb_xfixes_query_version(l->conn, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
            g_link.xfixes = version && version->major_version >= 2;
        }
        if (!g_link.xfixes)
            return false;
    }
    xcb_xfixes_region_t region = XCB_NONE;
    if (on) {
        region = xcb_generate_id(l->conn);
        xcb_xfixes_create_region(l->conn, region, 0, nullptr);
    }
    const auto cookie = xcb_xfixes_set_window_shape_region_checked(l->conn, window, XCB_SHAPE_SK_INPUT, 0, 0, region);
    if (region != XCB_NONE)
        xcb_xfixes_destroy_region(l->conn, region);
    auto error = adopt(xcb_request_check(l->conn, cookie));
    return !error;
}
