// SPDX-License-Identifier: MIT
#include "slider/ImageHolder.h"

namespace tonvex::slider {

void ImageHolder::SetPicture(const Picture& picture) {
    // A picture that is Nothing is stored as the empty one, so picture_ remains an object that
    // HasImage() can ask.
    picture_ = picture.IsNothing() ? Picture::Empty() : picture;
    if (picture_.HasImage()) {
        box_.width = static_cast<float>(picture_.Image().width());
        box_.height = static_cast<float>(picture_.Image().height());
    }
}

}  // namespace tonvex::slider
