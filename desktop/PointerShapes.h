// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QWidget;
class QImage;

// The control pointer shape numbers (0 default, 1 arrow, 2 cross, 3 I-beam, 5/15 size all,
// 6 to 9 sizing, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and
// question mark, 99 the custom picture) applied to a widget's cursor. Unknown numbers and 99
// without a picture use the default cursor. GUI thread only.
namespace tonvex {

constexpr std::int16_t kCustomPointerShape = 99;

void ApplyPointerShape(QWidget& widget, std::int16_t shape, const QImage& customPicture);

}  // namespace tonvex
