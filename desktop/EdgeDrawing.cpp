// SPDX-License-Identifier: MIT
#include "desktop/EdgeDrawing.h"

#include <QPainter>
#include <optional>

#include "desktop/SystemColors.h"

namespace tonvex {
namespace {

// Draws a bevelled edge as up to two nested rings, each with one system colour for its top and
// left lines and another for its right and bottom lines. DrawEdge turns the edge code into these
// rings, and DrawRing paints the requested sides as filled rectangles. The outer ring has to come
// first, because the rectangle is shrunk for the inner one only after it.
struct Ring {
    SystemColorIndex topLeft;
    SystemColorIndex bottomRight;
};

// One one-pixel ring; coordinates are inclusive here. Wide arithmetic: a rectangle may come from
// stored data and sit anywhere in 32 bits.
void DrawRing(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t lastX,
              std::int64_t lastY, const Ring& ring, std::uint32_t sides) {
    // Reached when the outer ring used up a narrow rectangle: left 0 and right 1 give l = 0 and r
    // = 0, then 1 and -1 after shrinking, so no inner ring is drawn.
    if (lastX < left || lastY < top) {
        return;
    }
    auto fill = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                    SystemColorIndex color) {
        // Both ends are inclusive, hence the + 1: x0 = x1 = 4 is one pixel wide.
        painter.fillRect(QRectF(double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)),
                         SystemColor(color));
    };
    if (sides & border::Top) {
        fill(left, top, lastX, top, ring.topLeft);
    }
    if (sides & border::Left) {
        fill(left, top, left, lastY, ring.topLeft);
    }
    if (sides & border::Right) {
        fill(lastX, top, lastX, lastY, ring.bottomRight);
    }
    if (sides & border::Bottom) {
        fill(left, lastY, lastX, lastY, ring.bottomRight);
    }
}

}  // namespace

void DrawEdge(QPainter& painter, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom, std::uint32_t edgeCode, std::uint32_t borderFlags) {
    // Widened before subtracting, since the smallest 32-bit value minus 1 would overflow.
    std::int64_t l = left, t = top, r = std::int64_t{right} - 1, b = std::int64_t{bottom} - 1;
    std::optional<Ring> outer, inner;
    // If a code carries both the raised and the sunken bit of a ring, raised wins.
    if (edgeCode & edge::RaisedOuter) {
        outer = Ring{SystemColorIndex::Light3D, SystemColorIndex::DarkShadow3D};
    } else if (edgeCode & edge::SunkenOuter) {
        outer = Ring{SystemColorIndex::ButtonShadow, SystemColorIndex::Highlight3D};
    }
    if (edgeCode & edge::RaisedInner) {
        inner = Ring{SystemColorIndex::Highlight3D, SystemColorIndex::ButtonShadow};
    } else if (edgeCode & edge::SunkenInner) {
        inner = Ring{SystemColorIndex::DarkShadow3D, SystemColorIndex::Light3D};
    }
    if (outer) {
        DrawRing(painter, l, t, r, b, *outer, borderFlags);
        // The inner ring sits inside the sides the outer one took.
        if (borderFlags & border::Left)
            ++l;
        if (borderFlags & border::Top)
            ++t;
        if (borderFlags & border::Right)
            --r;
        if (borderFlags & border::Bottom)
            --b;
    }
    // Without an outer ring nothing was shrunk, so the inner ring's colours land on the
    // rectangle's outermost pixels.
    if (inner) {
        DrawRing(painter, l, t, r, b, *inner, borderFlags);
    }
}

}  // namespace tonvex
