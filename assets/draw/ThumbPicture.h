// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::artwork {

// 10 x 13: the upright metal knob both sliders of the main window use.
QImage DrawThumbPicture();

}  // namespace tonvex::artwork
