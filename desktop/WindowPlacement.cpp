// SPDX-License-Identifier: MIT
#include "desktop/WindowPlacement.h"

#include "desktop/X11Connection.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace tonvex {

QPoint WindowScreenTopLeft(const QWidget& widget) {
    const QWidget* top = widget.window();
    const QWindow* handle = top->windowHandle();
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || handle == nullptr || !top->testAttribute(Qt::WA_WState_Created)) {
        return widget.mapToGlobal(QPoint(0, 0));
    }
    // The program's windows live on the first screen of the display (Qt opens only that one).
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(handle->winId()), root, 0,
                                  0),
        nullptr);
    if (reply == nullptr) {
        return widget.mapToGlobal(QPoint(0, 0));
    }
    // The server counts device pixels; Qt's coordinates are device-independent.
    const double ratio = handle->devicePixelRatio();
    const QPoint origin(static_cast<int>(std::lround(reply->dst_x / ratio)),
                        static_cast<int>(std::lround(reply->dst_y / ratio)));
    std::free(reply);
    return origin + widget.mapTo(top, QPoint(0, 0));
}

std::optional<QPoint> ScreenTopLeftFromPointer(const QMouseEvent& event) {
    if (!event.spontaneous()) {
        return std::nullopt;
    }
    return (event.globalPosition() - event.position()).toPoint();
}

void ShowAboveWithoutActivating(QWidget& window) {
    // On X11 the window is mapped with the time of the user's last event, not the 0 that
    // WA_ShowWithoutActivating gives: metacity and mutter mark a window mapped with time 0 over
    // the focused one as demanding attention. The no-input model (TakeNoFocus) keeps it
    // unfocused there. Elsewhere Qt's attribute does that.
    window.setAttribute(Qt::WA_ShowWithoutActivating, X11Connection() == nullptr);
    if (!window.isVisible()) {
        window.show();
    }
    window.raise();
}

}  // namespace tonvex
