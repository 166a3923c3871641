// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// The choice of Qt's display platform at start. Window-system-free; call before the
// application object exists.
namespace tonvex {

// The program places its own windows (centred splash and main window, title-strip drag), which
// native Wayland clients cannot do. On a Wayland session it therefore asks for X11 (XWayland),
// falling back to Wayland when no X server answers. The user's own QT_QPA_PLATFORM always wins.
// Arguments are the environment's values (nullptr when unset); the result is the value to put
// into QT_QPA_PLATFORM, or nothing to leave it alone.
std::optional<std::string> PlatformOverride(const char* qtQpaPlatform, const char* xdgSessionType,
                                            const char* waylandDisplay);

// Applies PlatformOverride to this process's environment.
void PreferX11OnWayland();

}  // namespace tonvex
