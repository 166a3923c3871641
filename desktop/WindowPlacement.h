// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

class QWidget;

// A window's place on the screen and showing a window above others without activating it.
// GUI thread only.
namespace tonvex {

// The top-left corner of the widget's window in screen pixels (child widgets included).
QPoint WindowScreenTopLeft(const QWidget& widget);

// Shows a top-level window (if hidden) and raises it above the ordinary windows without making
// it active or giving it focus. The window must have been created with
// Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus; this sets
// Qt::WA_ShowWithoutActivating itself. It is not made topmost.
void ShowAboveWithoutActivating(QWidget& window);

}  // namespace tonvex
