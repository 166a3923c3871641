// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include "core/TerminalText.h"

#include <cstdlib>
#include <string>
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

namespace {

// A translated message with the display's name in place of its %1, byte for byte (QString's
// arg would take the name for UTF-8 text).
std::string WithDisplayName(std::string message, const char* display) {
    const std::size_t at = message.find("%1");
    return at == std::string::npos ? message : message.replace(at, 2, EscapedForTerminal(display));
}

}  // namespace

std::optional<std::string> MissingDisplay(
    const char* qtQpaPlatform, const char* display, const char* waylandDisplay,
    const std::function<bool(const char* display)>& canOpenX) {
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
        return QCoreApplication::translate(
                   "DisplayPlatform",
                   "tonvex: needs a graphical session with an X display: this Wayland session "
                   "has none (DISPLAY is not set; Xwayland provides one)")
            .toStdString();
    }
    if (!named) {
        return QCoreApplication::translate("DisplayPlatform",
                                           "tonvex: needs a graphical session: DISPLAY is not "
                                           "set, so there is no X display to open")
            .toStdString();
    }
    return WithDisplayName(
        QCoreApplication::translate(
            "DisplayPlatform",
            "tonvex: needs a graphical session: cannot open the X display \"%1\"")
            .toStdString(),
        display);
}

std::optional<std::string> UndrawableVisual(std::uint8_t visualClass, std::uint8_t depth) {
    const bool directColours =
        visualClass == XCB_VISUAL_CLASS_TRUE_COLOR || visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR;
    // Qt's X11 back end paints into images of 15 bits per pixel or more, with no colour map.
    if (directColours && depth >= 15) {
        return std::nullopt;
    }
    const QString reason =
        directColours ? QCoreApplication::translate(
                            "DisplayPlatform",
                            "its screen has %1-bit colour pixels; it needs 15-bit colour or more")
                      : QCoreApplication::translate("DisplayPlatform",
                                                    "its screen has %1-bit colour-mapped pixels; "
                                                    "it needs 15-bit colour or more");
    return reason.arg(depth).toStdString();
}

namespace {

// UndrawableVisual for the root window of the connection's own screen.
std::optional<std::string> UndrawableScreen(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = screens.data;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                return UndrawableVisual(visuals.data->_class, depths.data->depth);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

QtDisplayArguments ReadQtDisplayArguments(int argc, char** argv) {
    QtDisplayArguments found;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.substr(0, 2) == "--") {
            option.remove_prefix(1);
        }
        if (option == "-platform") {
            found.platform = argv[++i];
        } else if (option == "-display") {
            found.display = argv[++i];
        }
    }
    return found;
}

std::optional<std::string> UnusableScale(const char* qtScaleFactor) {
    if (qtScaleFactor == nullptr) {
        return std::nullopt;
    }
    // Read as Qt reads it, so that what Qt ignores is left to Qt.
    bool number = false;
    const double scale = QString::fromLocal8Bit(qtScaleFactor).toDouble(&number);
    if (!number || (scale >= kSmallestScale && scale <= kLargestScale)) {
        return std::nullopt;
    }
    //: Qt's scale (the environment's QT_SCALE_FACTOR) gives no usable window. %1: the value as
    //: set, %2 and %3: the smallest and largest scale taken.
    return QCoreApplication::translate("DisplayPlatform",
                                       "tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a "
                                       "scale from %2 to %3")
        .arg(QString::fromStdString(EscapedForTerminal(qtScaleFactor)))
        .arg(kSmallestScale)
        .arg(kLargestScale)
        .toStdString();
}

namespace {

// The check's connection, kept until Qt has its own: a bare X server resets when its last client
// leaves, and refuses connections while it does, so Qt's could fail on a loaded machine.
xcb_connection_t* checkedDisplay = nullptr;

}  // namespace

void ReleaseCheckedDisplay() {
    if (checkedDisplay != nullptr) {
        xcb_disconnect(checkedDisplay);
        checkedDisplay = nullptr;
    }
}

std::optional<std::string> DisplayProblem(const QtDisplayArguments& arguments) {
    const char* platform =
        arguments.platform != nullptr ? arguments.platform : std::getenv("QT_QPA_PLATFORM");
    const char* displayName =
        arguments.display != nullptr ? arguments.display : std::getenv("DISPLAY");
    std::optional<std::string> undrawable;
    const auto missing = MissingDisplay(
        platform, displayName, std::getenv("WAYLAND_DISPLAY"), [&undrawable](const char* display) {
            int screenNumber = 0;
            xcb_connection_t* connection = xcb_connect(display, &screenNumber);
            const bool opened = xcb_connection_has_error(connection) == 0;
            if (!opened) {
                xcb_disconnect(connection);
                return false;
            }
            undrawable = UndrawableScreen(connection, screenNumber);
            ReleaseCheckedDisplay();
            checkedDisplay = connection;
            return true;
        });
    if (missing) {
        return missing;
    }
    if (undrawable) {
        // The language's colon between the line and its reason (French spaces it).
        //: The undrawable display's line, then why.
        const QString join = QCoreApplication::translate("DisplayPlatform", "%1: %2");
        const qsizetype first = join.indexOf(QLatin1String("%1"));
        const qsizetype second = join.indexOf(QLatin1String("%2"));
        const std::string separator = first >= 0 && second > first
                                          ? join.mid(first + 2, second - first - 2).toStdString()
                                          : std::string(": ");
        return WithDisplayName(QCoreApplication::translate(
                                   "DisplayPlatform", "tonvex: cannot draw on the X display \"%1\"")
                                   .toStdString(),
                               displayName) +
               separator + *undrawable;
    }
    return UnusableScale(std::getenv("QT_SCALE_FACTOR"));
}

}  // namespace tonvex
