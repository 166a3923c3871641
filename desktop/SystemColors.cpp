// SPDX-License-Identifier: MIT
#include "desktop/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tonvex {

namespace {
// Turns platform colour indexes and stored 32-bit values into QColor. ColorFromValue takes a value
// apart into three channels or, with the flag set, an index for SystemColor, and both SystemColor
// overloads end in SystemColorFromPalette, which picks a palette role. The palette is read on each
// call and nothing is cached, so a lookup after a theme change gives the new colours.
QColor SystemColorFromPalette(int index);
}

QColor SystemColor(SystemColorIndex index) {
    return SystemColor(static_cast<int>(index));
}

QColor SystemColor(int index) {
    // Palette colours carry 16-bit channels; surfaces hold 8-bit ones, so compare as those.
    return QColor(SystemColorFromPalette(index).rgb());
}

namespace {
QColor SystemColorFromPalette(int index) {
    // Before the application object exists, a default-constructed palette is used instead.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
    // The enum has a fixed underlying type, so casting an arbitrary int is well defined; a number
    // without a case reaches the black below.
    switch (static_cast<SystemColorIndex>(index)) {
        case SystemColorIndex::Window:
            return palette.color(QPalette::Active, QPalette::Base);
        case SystemColorIndex::WindowText:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case SystemColorIndex::ButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case SystemColorIndex::ButtonShadow:
            return palette.color(QPalette::Active, QPalette::Dark);
        case SystemColorIndex::ButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case SystemColorIndex::Highlight3D:
            return palette.color(QPalette::Active, QPalette::Light);
        case SystemColorIndex::DarkShadow3D:
            return palette.color(QPalette::Active, QPalette::Shadow);
        case SystemColorIndex::Light3D:
            return palette.color(QPalette::Active, QPalette::Midlight);
        case SystemColorIndex::InfoText:
            return palette.color(QPalette::Active, QPalette::ToolTipText);
        case SystemColorIndex::InfoBackground:
            return palette.color(QPalette::Active, QPalette::ToolTipBase);
    }
    return QColor(0, 0, 0);
}
}  // namespace

QColor ColorFromValue(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits & kSystemColorFlag) {
        // Just the low byte counts as the index: 0x8000000F gives 15, ButtonFace.
        return SystemColor(static_cast<int>(bits & 0xFFu));
    }
    // Red is the lowest byte, so 0x00F4F5F7 gives 247, 245, 244; bits 24 to 30 are ignored.
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

}  // namespace tonvex
