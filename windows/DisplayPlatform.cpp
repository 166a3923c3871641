// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

#include <QCoreApplication>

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

std::optional<std::string> MissingDisplay(const char* qtQpaPlatform, const char* display,
                                          const char* waylandDisplay,
                                          bool (*canOpenX)(const char* display)) {
    const std::string_view platforms =
        qtQpaPlatform != nullptr && *qtQpaPlatform != '\0' ? qtQpaPlatform : "xcb";
    if (platforms.substr(0, platforms.find(';')) != "xcb") {
        return std::nullopt;
    }
    const bool named = display != nullptr && *display != '\0';
    if (named && canOpenX(display)) {
        return std::nullopt;
    }
    // Qt goes on to Wayland when that comes next in its list and a compositor is named.
    if (platforms.find(";wayland") != std::string_view::npos && waylandDisplay != nullptr &&
        *waylandDisplay != '\0') {
        return std::nullopt;
    }
    if (!named) {
        return QCoreApplication::translate("DisplayPlatform",
                                           "tonvex: needs a graphical session: DISPLAY is not "
                                           "set, so there is no X display to open")
            .toStdString();
    }
    // The display's name goes in byte for byte.
    std::string message = QCoreApplication::translate(
                              "DisplayPlatform",
                              "tonvex: needs a graphical session: cannot open the X display \"%1\"")
                              .toStdString();
    const std::size_t at = message.find("%1");
    return at == std::string::npos ? message : message.replace(at, 2, display);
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
