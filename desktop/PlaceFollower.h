// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace tonvex {

// Keeps what Qt believes about a top-level window's place equal to where the X server has it.
// Qt's belief is what its accessibility bridge reports (screen readers click there, magnifiers
// follow it), and it can stay at (0,0) after the window manager has placed or moved the window:
// seen when winId() came before the first move. After each structure or property event of the
// window, the X server is asked where the window is; if Qt believes otherwise, the window is sent
// a configure notification of its place, as a window manager sends one after a move (ICCCM
// 4.1.5). Nothing is moved or requested of the window manager, so a pending move is never undone:
// a later change brings its own event. Does nothing on platforms other than X11. GUI thread only.
void FollowServerPlace(QWidget& window);

}  // namespace tonvex
