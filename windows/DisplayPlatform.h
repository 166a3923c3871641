// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The choice of Qt's display platform at start. Window-system-free; call before the
// application object exists.
namespace tonvex {

// The program places its own windows (centred splash and main window, title-strip drag), which
// native Wayland clients cannot do. On a Wayland session it therefore asks for X11 (Xwayland)
// alone; without an X server MissingDisplay says so. The user's own QT_QPA_PLATFORM always wins.
// Arguments are the environment's values (nullptr when unset); the result is the value to put
// into QT_QPA_PLATFORM, or nothing to leave it alone.
std::optional<std::string> PlatformOverride(const char* qtQpaPlatform, const char* xdgSessionType,
                                            const char* waylandDisplay);

// Applies PlatformOverride to this process's environment.
void PreferX11OnWayland();

// Why the program cannot show a window, as one line for stderr, or nothing when it can (or
// when the platform is not X11, which Qt judges itself). Without this Qt's X11 platform aborts
// with advice to reinstall. `canOpenX` tries to open the named X display (nullptr: none named).
// Arguments are the environment's values after PreferX11OnWayland (nullptr when unset).
std::optional<std::string> MissingDisplay(const char* qtQpaPlatform, const char* display,
                                          const char* waylandDisplay,
                                          const std::function<bool(const char* display)>& canOpenX);

// Why Qt could not draw on an X screen whose root window has this visual (a colour map of 8
// bits, say, where every window would stay black), as the end of a sentence, or nothing when it
// can. `visualClass` is the core protocol's (XCB_VISUAL_CLASS_TRUE_COLOR, ...).
std::optional<std::string> UndrawableVisual(std::uint8_t visualClass, std::uint8_t depth);

// MissingDisplay for this process, trying the X display for real, then UndrawableVisual for
// its screen through the same connection (a bare X server resets when its last client leaves,
// and refuses a second one meanwhile). One line for stderr, or nothing.
std::optional<std::string> DisplayProblem();

}  // namespace tonvex
