/*
 * Adds two states to the window's _NET_WM_STATE property directly over Qt's own X11 connection.
 * Without such a connection, or if an atom cannot be had, the window is left as it is.
 */
#include "platform/TaskbarExclusion.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace tonvex {
namespace {

// Creates the atom if the server does not know it yet, and waits for the reply. A failed request
// gives a null reply, and so XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply) {
        atom = reply->atom;
    }
    std::free(reply);
    return atom;
}

}  // namespace

void ExcludeFromTaskbar(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return;
    }
    // Forces the native window into being; before that, windowHandle() may be null.
    window.winId();
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    // Qt merges its own states into what it finds on the unmapped window, so these survive.
    const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE) {
        return;
    }
    // Appending keeps states already set. The flush sends the request, which xcb would otherwise
    // hold in its buffer.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
}

}  // namespace tonvex
