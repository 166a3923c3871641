// SPDX-License-Identifier: MIT
#pragma once

namespace tonvex {

// Registers what assistive technologies see of the program's windows and controls with Qt's
// accessibility: the windows as frames, the hot spots as push buttons with a press action, the
// sliders and the value tip (InstallSliderAccessibility). Once per process, before the first
// window is shown; any number of calls. GUI thread.
void InstallAccessibility();

// Qt's bridge to assistive technologies reads whether a screen reader runs once, at start, and
// never hears of one started later; as the desktop's own toolkits do, the program therefore
// joins the accessibility bus whenever the desktop runs one, unless the user turns that off the
// desktop's way (NO_AT_BRIDGE=1). Before the application object exists.
void KeepAssistiveTechnologiesWelcome();

}  // namespace tonvex
