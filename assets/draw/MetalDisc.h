// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::artwork {

// The end face of a turned metal cylinder, lit from the upper left: a dark rim, a brushed
// grey face, a bevelled centre bore. Drawn anti-aliased over what is already in the image.
// Centre and radius in pixels (pixel (x, y) covers x..x+1, y..y+1).
void DrawMetalDisc(QImage& image, double centreX, double centreY, double radius);

}  // namespace tonvex::artwork
