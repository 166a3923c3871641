// SPDX-License-Identifier: MIT
#include "windows/clsOnTop.h"

#include "desktop/WindowStacking.h"

namespace tonvex {

// Both methods hand the window to SetWindowTopMost and differ only in the flag.
void clsOnTop::MakeTopMost(WId hWnd) const {
    SetWindowTopMost(hWnd, true);
}

void clsOnTop::MakeNormal(WId hWnd) const {
    SetWindowTopMost(hWnd, false);
}

}  // namespace tonvex
