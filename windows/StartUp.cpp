// SPDX-License-Identifier: MIT
#include "windows/StartUp.h"

#include "sound/DefaultSoundDevice.h"

namespace tonvex {

frmSplash* CreateStartUpWindow(std::unique_ptr<frmMain>& mainWindow) {
    return new frmSplash([&mainWindow] {
        // Owned before it loads, so a failing load still leaves it to be destroyed at the end.
        mainWindow =
            std::make_unique<frmMain>(std::make_unique<SoundOutput>(MakeDefaultSoundDevice()));
        mainWindow->Show();
    });
}

}  // namespace tonvex
