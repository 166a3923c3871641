// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace tonvex {

std::optional<std::string> PlatformOverride(const char* qtQpaPlatform, const char* xdgSessionType,
                                            const char* waylandDisplay) {
    if (qtQpaPlatform != nullptr && *qtQpaPlatform != '\0') {
        return std::nullopt;
    }
    const bool wayland =
        (xdgSessionType != nullptr && std::string_view(xdgSessionType) == "wayland") ||
        (waylandDisplay != nullptr && *waylandDisplay != '\0');
    if (!wayland) {
        return std::nullopt;
    }
    // Only X11: without an X server it says so in one line. Qt's Wayland plugin is not a
    // dependency, and falling through to it aborted where it was missing.
    return std::string("xcb");
}

void PreferX11OnWayland() {
    const std::optional<std::string> platform =
        PlatformOverride(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"),
                         std::getenv("WAYLAND_DISPLAY"));
    if (platform) {
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    }
}

std::optional<std::string> MissingDisplay(const char* qtQpaPlatform, const char* display,
                                          const char* waylandDisplay,
                                          bool (*canOpenX)(const char* display)) {
    const std::string_view platforms =
        qtQpaPlatform != nullptr && *qtQpaPlatform != '\0' ? qtQpaPlatform : "xcb";
    if (platforms.substr(0, platforms.find(';')) != "xcb") {
        return std::nullopt;
    }
    const bool named = display != nullptr && *display != '\0';
    const bool wayland = waylandDisplay != nullptr && *waylandDisplay != '\0';
    if (named && canOpenX(display)) {
        return std::nullopt;
    }
    // Qt goes on to Wayland when that comes next in its list and a compositor is named.
    if (platforms.find(";wayland") != std::string_view::npos && wayland) {
        return std::nullopt;
    }
    if (!named && wayland) {
        return std::string(
            "tonvex: needs a graphical session with an X display: this Wayland session has "
            "none (DISPLAY is not set; Xwayland provides one)");
    }
    if (!named) {
        return std::string(
            "tonvex: needs a graphical session: DISPLAY is not set, so there is no X display "
            "to open");
    }
    return "tonvex: needs a graphical session: cannot open the X display \"" +
           std::string(display) + "\"";
}

std::optional<std::string> MissingDisplay() {
    return MissingDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                          std::getenv("WAYLAND_DISPLAY"), [](const char* display) {
                              xcb_connection_t* connection = xcb_connect(display, nullptr);
                              const bool opened = xcb_connection_has_error(connection) == 0;
                              xcb_disconnect(connection);
                              return opened;
                          });
}

}  // namespace tonvex
