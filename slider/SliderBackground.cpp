#include "slider/SliderBackground.h"

#include <QPainter>

namespace tonvex::slider {
namespace {

// Drawn to the artwork's geometry and colours until the resource is linked in.
QImage DrawnBackground() {
    QImage image(162, 15, QImage::Format_RGB32);
    image.fill(QColor(244, 245, 247));
    QPainter painter(&image);
    const QColor outline(138, 171, 166);
    painter.fillRect(1, 4, 160, 1, outline);
    painter.fillRect(1, 10, 160, 1, outline);
    painter.fillRect(0, 5, 1, 5, outline);
    painter.fillRect(161, 5, 1, 5, outline);
    painter.fillRect(1, 5, 160, 5, QColor(202, 216, 220));
    return image;
}

}  // namespace

const QImage& SliderBackgroundPicture() {
    static const QImage picture = [] {
        QImage fromResource(QStringLiteral(":/tonvex/slider-background.png"));
        return fromResource.isNull() ? DrawnBackground() : fromResource;
    }();
    return picture;
}

}  // namespace tonvex::slider
