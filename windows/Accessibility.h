// SPDX-License-Identifier: MIT
#pragma once

namespace tonvex {

// Registers what assistive technologies see of the program's windows and controls with Qt's
// accessibility: the windows as frames, the hot spots as push buttons with a press action, the
// sliders and the value tip (InstallSliderAccessibility). Once per process, before the first
// window is shown; any number of calls. GUI thread.
void InstallAccessibility();

}  // namespace tonvex
