// SPDX-License-Identifier: MIT
#include "desktop/WindowStacking.h"

#include "desktop/X11Connection.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace tonvex {
namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// The root window the window lives on. A display of one X screen (RandR outputs are one screen)
// names it in the connection's setup, without a round trip.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 1) {
        return screens.data->root;
    }
    xcb_window_t root = XCB_WINDOW_NONE;
    if (xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr)) {
        root = tree->root;
        free(tree);
    }
    return root;
}

}  // namespace

bool SetWindowTopMost(WId window, bool topMost) {
    QWidget* widget = QWidget::find(window);
    if (widget == nullptr || !widget->isWindow()) {
        return false;
    }
    Qt::WindowFlags flags = widget->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    // QWidget::setWindowFlags would hide the window; the native window takes the flag in place
    // (and tells the window manager at once when mapped, or at the next map when not).
    widget->overrideWindowFlags(flags);
    if (QWindow* handle = widget->windowHandle()) {
        handle->setFlags(flags);
    }
    return true;
}

void HideFromTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr) {
        return;
    }
    // Atoms are the X server's and outlive a connection: asked once, by the first caller (the
    // splash at start), never again on a press.
    static const xcb_atom_t netWmState = InternAtom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skipTaskbar = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (netWmState == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(handle->winId());
    // Qt 6.4 replaces the whole property when it maps the window, so the state is asked for
    // after the map request, in the same request stream, as the client message of EWMH. The
    // window manager has the map request first and takes the window on before it reads the
    // message. Not also appended to the property: xfwm4 would then list the state twice.
    // Nothing here waits for a reply.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = netWmState;
    message.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = 1;  // source: an ordinary application
    const xcb_window_t root = RootOf(connection, id);
    if (root != XCB_WINDOW_NONE) {
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
}

void TakeNoFocus(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply == nullptr) {
        return;
    }
    const xcb_atom_t takeFocus = InternAtom(connection, "WM_TAKE_FOCUS");
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] != takeFocus) {
            kept.push_back(atoms[i]);
        }
    }
    free(reply);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(kept.size()), kept.data());
    xcb_flush(connection);
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->geometry();
    const QRect frame = window.frameGeometry();
    // In 64 bits and clamped: at a scale Qt cannot draw at, the rectangles reach the ends of
    // int, and their difference would overflow.
    const auto centred = [](int screenLow, int screenHigh, int frameLow, int frameHigh, int at) {
        const std::int64_t screenCentre = (std::int64_t{screenLow} + screenHigh) / 2;
        const std::int64_t frameCentre = (std::int64_t{frameLow} + frameHigh) / 2;
        return static_cast<int>(std::clamp<std::int64_t>(screenCentre - frameCentre + at,
                                                         std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    window.move(
        centred(available.left(), available.right(), frame.left(), frame.right(), window.x()),
        centred(available.top(), available.bottom(), frame.top(), frame.bottom(), window.y()));
}

}  // namespace tonvex
