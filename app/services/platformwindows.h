#pragma once
// Other applications' windows, as the platform layer and the KOR window
// functions see them. The X11 back end (platformwindows_linux.cpp) names
// windows by the ids the engine's window capture uses: the X ids of top-level
// client windows, taken from the window manager's _NET_CLIENT_LIST when one
// runs, else the mapped top-level children of the root window.
//
// Safe to call from any thread (xcb connections are thread-safe). Without an
// X display every query answers empty, false or null.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class PlatformWindows
{
public:
    using WindowId = quint32;

    // Client windows, front-most first.
    static QList<WindowId> clientWindows();
    // Mapped children of `window`, front-most first.
    static QList<WindowId> childWindows(WindowId window);
    // _NET_WM_NAME (UTF-8), else WM_NAME; empty when the window has neither.
    static QString title(WindowId window);
    static bool exists(WindowId window);
    // Open and not minimised: mapped (viewable) and not marked hidden or iconic.
    static bool isVisible(WindowId window);
    // Iconic (ICCCM WM_STATE) or marked _NET_WM_STATE_HIDDEN.
    static bool isMinimized(WindowId window);
    // The window's own area in root coordinates (device pixels); null when the
    // window does not exist.
    static QRect geometry(WindowId window);
    // The area of the window with its window-manager frame: its top-level
    // ancestor below the root, border included; null when it does not exist.
    static QRect frameGeometry(WindowId window);
    // The largest image of _NET_WM_ICON; null when the window has none.
    static QImage icon(WindowId window);
    // Makes the window let pointer input pass through (empty input shape) or
    // restores its normal input shape. False without the XFixes extension.
    static bool setInputTransparent(WindowId window, bool on);
};
