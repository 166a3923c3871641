// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>

// Fixed colours of the artwork, shared by several pictures.
namespace tonvex::artwork {

constexpr QRgb kOutline = 0xFF2C2C2C;
constexpr QRgb kBody = 0xFFF4F5F7;
constexpr QRgb kLettering = 0xFF3B3B3B;
constexpr QRgb kTitleLettering = 0xFF3F3F3F;
constexpr QRgb kPanelFrame = 0xFF3B3B3B;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

}  // namespace tonvex::artwork
