// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::slider {

// The background picture every slider's surface carries (162 x 15: a horizontal groove with
// rounded ends on rows 4 to 10). Loaded once from the program's resources. GUI thread only.
const QImage& SliderBackgroundPicture();

}  // namespace tonvex::slider
