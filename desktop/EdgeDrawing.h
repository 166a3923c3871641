// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QPainter;

// The stand-in for the platform's edge drawing: two-pixel sunken and raised borders and the
// one-pixel rings they are made of, drawn in the system colours. Rectangles are (left, top,
// right, bottom) with right and bottom exclusive. GUI thread only.
namespace tonvex {

namespace edge {
constexpr std::uint32_t RaisedOuter = 0x1;                   // BDR_RAISEDOUTER
constexpr std::uint32_t SunkenOuter = 0x2;                   // BDR_SUNKENOUTER
constexpr std::uint32_t RaisedInner = 0x4;                   // BDR_RAISEDINNER
constexpr std::uint32_t SunkenInner = 0x8;                   // BDR_SUNKENINNER
constexpr std::uint32_t Raised = RaisedOuter | RaisedInner;  // EDGE_RAISED, 5
constexpr std::uint32_t Sunken = SunkenOuter | SunkenInner;  // EDGE_SUNKEN, 10
}  // namespace edge

namespace border {
constexpr std::uint32_t Left = 0x1;
constexpr std::uint32_t Top = 0x2;
constexpr std::uint32_t Right = 0x4;
constexpr std::uint32_t Bottom = 0x8;
constexpr std::uint32_t Rect = Left | Top | Right | Bottom;  // BF_RECT, 15
}  // namespace border

// Draws the outer ring on the rectangle's outermost pixels and the inner ring just inside it,
// each on the sides named in borderFlags; edge code 0 draws nothing. A rectangle too small for a
// ring gets what fits. Top-left lines are drawn first, so the two odd corners take the
// bottom-right colour.
void DrawEdge(QPainter& painter, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom, std::uint32_t edgeCode, std::uint32_t borderFlags);

}  // namespace tonvex
