// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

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
    return std::string("xcb;wayland");
}

void PreferX11OnWayland() {
    const std::optional<std::string> platform =
        PlatformOverride(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"),
                         std::getenv("WAYLAND_DISPLAY"));
    if (platform) {
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    }
}

}  // namespace tonvex
