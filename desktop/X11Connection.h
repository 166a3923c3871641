// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>
#include <QGuiApplication>

namespace tonvex {

// Qt's own connection to the X server, or null on another platform (offscreen, Wayland).
// GUI thread only.
inline xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace tonvex
