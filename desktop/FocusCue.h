// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRect;
class QWidget;

// Focus cues as desktops draw them for keyboard users: a window shows none until a key has been
// pressed in it (so a window used with the mouse alone keeps its face), then the focused control
// shows a one-pixel dotted rectangle for the rest of the window's life. GUI thread only.
namespace tonvex {

// Called by a focusable control for every key press it receives, before handling it: marks its
// window as keyboard-used and repaints the control when that turns its cue on.
void NoteKeyPress(QWidget& control);

// The control has the keyboard focus and its window has had a key press.
bool FocusCueShown(const QWidget& control);

// The cue itself: every other pixel along the rectangle's inner edge, starting at its top-left
// corner, inverted, so it shows on light and dark pictures alike.
void DrawFocusCue(QPainter& painter, const QRect& rect);

}  // namespace tonvex
