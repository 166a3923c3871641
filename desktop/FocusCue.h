// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRect;
class QWidget;

// Focus cues as desktops draw them for keyboard users: a window shows none until a key has been
// pressed in it (so a window used with the mouse alone keeps its face), then the focused control
// shows a two-pixel frame for the rest of the window's life. GUI thread only.
namespace tonvex {

// Called by a focusable control for every key press it receives, before handling it: marks its
// window as keyboard-used and repaints the control when that turns its cue on.
void NoteKeyPress(QWidget& control);

// The control has the keyboard focus and its window has had a key press.
bool FocusCueShown(const QWidget& control);

// Where a control's cue goes: the part of the control its parent shows (a control may reach past
// the window's edge).
QRect FocusCueRect(const QWidget& control);

// The cue itself, along the rectangle's inner edge: a black one-pixel frame with a white one
// inside it, so it shows against every picture beside it.
void DrawFocusCue(QPainter& painter, const QRect& rect);

}  // namespace tonvex
