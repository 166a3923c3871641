// SPDX-License-Identifier: MIT
#include "windows/SpaceRelease.h"

#include "desktop/X11Connection.h"

#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tonvex {
namespace {

// Looks up the Space key in the X server's keyboard mapping on each call, then passes Qt a key
// release built from it and the causing key. Where the lookup gives 0, the release is still sent.
constexpr std::uint32_t kSpaceKeysym = 0x20;

// The X keycode that gives Space unshifted, or 0 off X11 or where no key does.
std::uint32_t SpaceKeycode() {
    xcb_connection_t* x11 = X11Connection();
    if (x11 == nullptr) {
        return 0;
    }
    const xcb_setup_t* setup = xcb_get_setup(x11);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    // Waits for the server's answer; the reply is malloc'ed by xcb, hence std::free.
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(
            x11, xcb_get_keyboard_mapping(x11, setup->min_keycode, count), nullptr),
        &std::free);
    if (!mapping || mapping->keysyms_per_keycode == 0) {
        return 0;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    // Tests only the first keysym of each keycode. With min_keycode 8 and 7 keysyms per keycode, a
    // match at i = 399 gives 8 + 57 = 65.
    for (int i = 0; i < length; i += mapping->keysyms_per_keycode) {
        if (keysyms[i] == kSpaceKeysym) {
            return setup->min_keycode + i / mapping->keysyms_per_keycode;
        }
    }
    return 0;
}

}  // namespace

void FeedSpaceRelease(QWidget& target, const QKeyEvent& cause) {
    QWindow* window = target.window()->windowHandle();
    // A top-level widget has no window handle until its native window is created.
    if (window == nullptr) {
        return;
    }
    // A Return from the keypad carries KeypadModifier, which a Space would not, so it is masked
    // out.
    QWindowSystemInterface::handleExtendedKeyEvent(
        window, cause.timestamp(), QEvent::KeyRelease, Qt::Key_Space,
        cause.modifiers() & ~Qt::KeypadModifier, SpaceKeycode(), kSpaceKeysym,
        cause.nativeModifiers(), QStringLiteral(" "), false, 1, false);
}

}  // namespace tonvex
