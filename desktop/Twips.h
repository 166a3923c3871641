// SPDX-License-Identifier: MIT
#pragma once

// The screen's twips-per-pixel factors: 1440 twips per inch over the primary screen's logical
// dots per inch (15 at 96 DPI). Before a screen exists the 96-DPI factor is returned.
// GUI thread only.
namespace tonvex {

double TwipsPerPixelX();
double TwipsPerPixelY();

}  // namespace tonvex
