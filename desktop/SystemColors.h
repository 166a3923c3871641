// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <cstdint>

// The system colours by their platform index, taken from the application's palette (the
// desktop's theme), and the 32-bit colour values that properties hold: 0x00BBGGRR for a fixed
// colour, or the system-colour flag 0x80000000 with an index in the low byte. GUI thread only.
namespace tonvex {

enum class SystemColorIndex : int {
    Window = 5,
    WindowText = 8,
    ButtonFace = 15,
    ButtonShadow = 16,
    ButtonText = 18,
    Highlight3D = 20,   // COLOR_3DHILIGHT
    DarkShadow3D = 21,  // COLOR_3DDKSHADOW
    Light3D = 22,       // COLOR_3DLIGHT
    InfoText = 23,
    InfoBackground = 24,  // the tooltip background
};

constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

// Unknown indexes give black, as the platform's own lookup does.
QColor SystemColor(SystemColorIndex index);
QColor SystemColor(int index);

// A property's colour value as a QColor: system colours resolve through SystemColor.
QColor ColorFromValue(std::int32_t value);
// A fixed colour in the property form 0x00BBGGRR.
constexpr std::int32_t ColorValueFromRgb(int red, int green, int blue) {
    return (blue << 16) | (green << 8) | red;
}

// The skin's face colour (RGB 247, 245, 244): behind the main window's picture and the
// sliders' design background.
inline constexpr std::int32_t kFaceColorValue = ColorValueFromRgb(247, 245, 244);
constexpr std::int32_t SystemColorValue(SystemColorIndex index) {
    return static_cast<std::int32_t>(kSystemColorFlag | static_cast<std::uint32_t>(index));
}

}  // namespace tonvex
