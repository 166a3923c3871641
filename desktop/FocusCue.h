// SPDX-License-Identifier: MIT
#pragma once

#include <QRegion>

class QPainter;
class QWidget;

// Focus cues as desktops draw them for keyboard users: a window shows none until a key has been
// pressed in it (so a window used with the mouse alone keeps its face), then the focused control
// shows a two-pixel frame for the rest of the window's life. The frame lies round the control,
// never on it: every pixel of the control stays as it is. GUI thread only.
namespace tonvex {

// Called by a focusable control for every key press it receives, before handling it: marks its
// window as keyboard-used and repaints the cue when that turns it on.
void NoteKeyPress(QWidget& control);

// The control has the keyboard focus and its window has had a key press.
bool FocusCueShown(const QWidget& control);

// Repaints the place of the control's cue; a control calls it when it gains or loses the focus.
void UpdateFocusCue(QWidget& control);

// Where a child control's cue goes, in its parent's coordinates, ring by ring: `inner` touches
// the control's edge, `outer` lies one pixel further out. Each is cut to the parent's inside
// (its one-pixel edge, the window's border, stays) and never covers another focusable control.
// A side with no room (a control that reaches the window's edge) has no ring: the cue opens
// towards that edge.
struct FocusCueRings {
    QRegion inner;
    QRegion outer;
};
FocusCueRings FocusCuePlace(const QWidget& control);

// Draws the cue of the parent's focused child, if it shows; the parent calls it last in its
// paintEvent. Black next to the control, white outside it: whatever the picture beside the
// cue, one of the two stands out from it by at least 4.5:1, and they from each other by 21:1.
void DrawFocusCueOf(QPainter& painter, const QWidget& parent);

}  // namespace tonvex
