// SPDX-License-Identifier: MIT
#include "slider/SliderBackground.h"

namespace tonvex::slider {

// The picture comes from tonvex_assets, which each executable links directly; without it the
// image is null and the surface shows only the background colour.
const QImage& SliderBackgroundPicture() {
    static const QImage picture(QStringLiteral(":/tonvex/slider-background.png"));
    return picture;
}

}  // namespace tonvex::slider
