// SPDX-License-Identifier: MIT
#include "windows/StartUp.h"

#include "desktop/SubstituteFonts.h"
#include "sound/DefaultSoundDevice.h"

#include <QTimer>

#include <cstdint>

#include "tone/SoundLimits.h"

namespace tonvex {

frmSplash* CreateStartUpWindow(std::unique_ptr<frmMain>& mainWindow) {
    auto* splash = new frmSplash([&mainWindow] {
        // Owned before it loads, so a failing load still leaves it to be destroyed at the end.
        mainWindow =
            std::make_unique<frmMain>(std::make_unique<SoundOutput>(MakeDefaultSoundDevice()));
        mainWindow->LoadAndShow();
    });
    // Finding the faces scans a font folder (some 15 ms): done while the splash stands, so the
    // main window's load, and the first tone, do not wait for it.
    QTimer::singleShot(0, splash, [] { PrepareDesignFonts(); });
    return splash;
}

std::optional<std::string> ProcessLimitsProblem() {
    // Measured with PulseAudio: below 16 descriptors GLib, libpulse or the X connection fail
    // (one aborted), below about 590 MiB of address space libpulse's shared memory does.
    return SoundLimitsProblem("tonvex", {32, std::uint64_t{1024} * 1024 * 1024});
}

}  // namespace tonvex
