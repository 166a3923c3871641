// SPDX-License-Identifier: MIT
#pragma once

#include "slider/SliderGeometry.h"
#include "store/Picture.h"

namespace tonvex::slider {

// One of the slider's two image holders: a picture reference and a rectangle in surface pixels.
// It never shows itself; the slider paints its picture. The picture is always an object (an
// empty one when nothing was assigned). GUI thread only.
class ImageHolder {
  public:
    ImageHolder(float width, float height) : box_{0, 0, width, height} {}

    const Picture& picture() const { return picture_; }
    bool HasImage() const { return picture_.HasImage(); }
    // A picture with an image sets the holder's size to the image's; one without leaves it.
    void SetPicture(const Picture& picture);

    ThumbBox& box() { return box_; }
    const ThumbBox& box() const { return box_; }

  private:
    Picture picture_ = Picture::Empty();
    ThumbBox box_;
};

}  // namespace tonvex::slider
