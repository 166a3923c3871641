// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::artwork {

// 162 x 15: the rail groove every slider carries under its thumb (rows 4 to 10).
QImage DrawSliderBackground();

}  // namespace tonvex::artwork
