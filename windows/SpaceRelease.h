// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QWidget;

namespace tonvex {

// Hands Qt the release of a Space key for the target's window, as if it came from the window
// system, with the keyboard's own code for Space. Qt's accessibility bridge reports such a key
// to the screen reader before the target gets it, as it does a typed one; the target receives
// it after all input already queued. Modifiers and time come from the key that caused it. A
// release alone: a screen reader echoes presses only, so no key the user did not type is spoken.
// GUI thread only.
void FeedSpaceRelease(QWidget& target, const QKeyEvent& cause);

}  // namespace tonvex
