// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::artwork {

// 248 x 95: the start-up picture (white border, striped field, cylinder logo, the name in
// two lines, a faint sine period).
QImage DrawSplashPicture();

}  // namespace tonvex::artwork
