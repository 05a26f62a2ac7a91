#include "services/platformcompositing.h"

#include <QByteArray>
#include <QDebug>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool selectionOwned(xcb_connection_t *connection, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return owned;
}

// The screen number of a display name such as ":3.1"; 0 when it has none.
int screenOf(const QByteArray &displayName)
{
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(displayName.isEmpty() ? nullptr : displayName.constData(), &host, &display, &screen))
        std::free(host);
    return screen;
}

} // namespace

bool PlatformCompositing::isCompositingManagerRunning()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    return selectionOwned(x11->connection(), screenOf(qgetenv("DISPLAY")));
}

bool PlatformCompositing::isCompositingManagerRunning(const QString &displayName)
{
    const QByteArray name = displayName.toLocal8Bit();
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(name.constData(), &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        qWarning().noquote() << "PlatformCompositing::isCompositingManagerRunning skip: cannot open display" << displayName;
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    const bool owned = selectionOwned(connection, screen);
    xcb_disconnect(connection);
    return owned;
}
