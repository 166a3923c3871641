// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Window stacking for top-level widgets that Qt does not offer itself: a topmost layer, leaving
// the taskbar, centring on the screen. GUI thread only.
namespace tonvex {

// The topmost switch: the window joins (true) or leaves (false) the layer above ordinary
// windows, keeping its position, size and visibility. Works on a hidden or a shown window; on
// X11 the window manager gets _NET_WM_STATE_ABOVE. Returns false when the handle names none of
// our windows (nothing changes then).
bool SetWindowTopMost(WId window, bool topMost);

// Leaves the window out of taskbars (_NET_WM_STATE_SKIP_TASKBAR on X11). Call it right after
// show(): Qt 6.4 rewrites the window's whole state when it maps it. Lasts until the window is
// hidden; the window manager sets it once. A no-op on platforms without X11 (offscreen, native
// Wayland).
void HideFromTaskbar(QWidget& window);

// Takes WM_TAKE_FOCUS out of the window's protocols. With Qt::WindowDoesNotAcceptFocus (input
// hint False) the window then follows the ICCCM's no-input model, so that no window manager
// offers it focus, and none counts a map without focus as focus refused. Creates the native
// window; asks the X server for atoms, so call it once, before the window is first shown. A
// no-op without X11.
void TakeNoFocus(QWidget& window);

// Moves the window so that its frame is centred on the screen it is on (the primary one when
// it has none yet), keeping its size.
void CentreOnScreen(QWidget& window);

}  // namespace tonvex
