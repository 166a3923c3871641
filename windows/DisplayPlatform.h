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

// Qt's own options that choose the platform and the X display: -platform NAME and -display
// NAME (also with two dashes), the last of each, as Qt reads them; nullptr where not given.
// They win over QT_QPA_PLATFORM and DISPLAY.
struct QtDisplayArguments {
    const char* platform = nullptr;
    const char* display = nullptr;
};
QtDisplayArguments ReadQtDisplayArguments(int argc, char** argv);

// Why the program cannot draw at the scale QT_SCALE_FACTOR asks for (nullptr when unset), as
// one line for stderr, or nothing. A value Qt does not read as a number Qt ignores itself; zero,
// a negative or a non-finite one, or one outside kSmallestScale..kLargestScale, gave no usable
// window at all.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 16.0;
std::optional<std::string> UnusableScale(const char* qtScaleFactor);

// MissingDisplay for this process, trying the X display for real, then UndrawableVisual for
// its screen through the same connection (a bare X server resets when its last client leaves,
// and refuses a second one meanwhile), then UnusableScale. One line for stderr, or nothing.
// The X connection DisplayProblem opened stays open until this is called, once Qt has its own.
std::optional<std::string> DisplayProblem(const QtDisplayArguments& arguments);
void ReleaseCheckedDisplay();

}  // namespace tonvex
