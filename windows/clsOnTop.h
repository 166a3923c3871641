// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace tonvex {

// Switches a top-level window into and out of the topmost layer. Holds no data; a failure
// (a handle that names no window of ours) leaves the window as it was and is not reported.
// GUI thread only.
class clsOnTop {
  public:
    void MakeTopMost(WId hWnd) const;
    void MakeNormal(WId hWnd) const;
};

}  // namespace tonvex
