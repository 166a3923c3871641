// SPDX-License-Identifier: MIT
#include "store/Picture.h"

namespace tonvex {

// Builds picture objects that stay unchanged, so copies can share them. Each factory call makes a
// new object: two pictures loaded from one resource path compare unequal.
Picture Picture::Empty() {
    Picture p;
    p.object_ = std::make_shared<const Object>();
    return p;
}

Picture Picture::FromImage(QImage image) {
    Picture p;
    p.object_ = std::make_shared<const Object>(Object{std::move(image), QString()});
    return p;
}

Picture Picture::FromResource(const QString& resourcePath) {
    Picture p;
    p.object_ = std::make_shared<const Object>(Object{QImage(resourcePath), resourcePath});
    return p;
}

const QImage& Picture::Image() const {
    // Static because the caller gets a reference that must outlive this call.
    static const QImage none;
    return object_ ? object_->image : none;
}

QString Picture::ResourcePath() const {
    return object_ ? object_->resourcePath : QString();
}

}  // namespace tonvex
