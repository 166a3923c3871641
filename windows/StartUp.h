// SPDX-License-Identifier: MIT
#pragma once

#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <memory>
#include <optional>
#include <string>

namespace tonvex {

// The program's start-up window, not yet loaded, and the one place that builds the sound device:
// its close builds the device, creates, loads and shows the one main window and hands it to
// `mainWindow`, which must outlive the event loop (the sound is released when it is destroyed).
// The splash deletes itself when closed.
frmSplash* CreateStartUpWindow(std::unique_ptr<frmMain>& mainWindow);

// Whether the process's limits (ulimit -n, -v) leave the program what it needs, raising a soft
// limit where it can; else one line for stderr naming the limit. Before the display is opened,
// with translations installed.
std::optional<std::string> ProcessLimitsProblem();

}  // namespace tonvex
