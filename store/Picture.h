// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace tonvex {

// A shared reference to a picture object, as picture properties hold them. Three states:
// no object at all ("no picture", the default of the picture keys), an object holding no image
// (what an image holder keeps when it shows nothing), and an object holding an image.
// Copies share the object; equality is identity of the object. GUI thread only (QImage).
class Picture {
  public:
    Picture() = default;

    static Picture Empty();
    static Picture FromImage(QImage image);
    // Loads a Qt resource (":/..."); the object remembers the path so it is stored as one.
    // A resource that does not decode gives an object without an image and ResourcePath() set.
    static Picture FromResource(const QString& resourcePath);

    bool IsNothing() const { return !object_; }
    bool HasImage() const { return object_ && !object_->image.isNull(); }
    // A null image when there is no object or it holds none.
    const QImage& Image() const;
    // Empty unless the picture was loaded from a resource.
    QString ResourcePath() const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.object_ == b.object_; }

  private:
    struct Object {
        QImage image;
        QString resourcePath;
    };
    std::shared_ptr<const Object> object_;
};

}  // namespace tonvex
