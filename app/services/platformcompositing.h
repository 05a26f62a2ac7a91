#pragma once

#include <QString>

// Whether translucent windows can be shown as such. On X11 a window with an
// alpha channel is only blended by a compositing manager (the owner of the
// _NET_WM_CM_S<screen> selection); without one its transparent pixels come
// out black, so translucent windows fall back to an opaque form. Asked when a
// window is about to show: a compositor may start or stop at any time.
class PlatformCompositing
{
public:
    // The application's own X display. False without an X display.
    static bool isCompositingManagerRunning();
    // Another X display, by name (":N" or ":N.S"); for callers that watch a
    // display of their own. False when it cannot be opened.
    static bool isCompositingManagerRunning(const QString &displayName);
};
