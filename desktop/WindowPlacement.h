// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <optional>

class QMouseEvent;
class QWidget;

// A window's place on the screen and showing a window above others without activating it.
// GUI thread only.
namespace tonvex {

// The top-left corner of the widget (a window or a child) in screen pixels, asked of the window
// system: on X11 the X server translates the top-level window's origin (one round trip). Never
// Qt's remembered position of the top-level window, which can lag behind the window manager or
// stay stale after an early winId(). Elsewhere (offscreen, native Wayland) Qt's mapping.
QPoint WindowScreenTopLeft(const QWidget& widget);

// The receiver's top-left corner in screen pixels as the window system reported it with this
// pointer event: the event's screen position less its position in the receiver, both measured
// by the window system at the same moment. Nothing for an event that did not come from the
// window system (sent by the program itself). Costs no round trip.
std::optional<QPoint> ScreenTopLeftFromPointer(const QMouseEvent& event);

// Shows a top-level window (if hidden) and raises it above the ordinary windows without making
// it active or giving it focus, nor asking for attention. The window must have been created with
// Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus, and given TakeNoFocus
// (desktop/WindowStacking.h); this sets Qt::WA_ShowWithoutActivating itself where the platform
// is not X11. It is not made topmost.
void ShowAboveWithoutActivating(QWidget& window);

}  // namespace tonvex
