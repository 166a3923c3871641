// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "slider/ucSlider.h"
#include "tests/support/MouseEvents.h"

namespace tonvex::testing {

// Records a slider's events in the order they are raised, plus anything a test adds.
class EventLog {
  public:
    explicit EventLog(ucSlider& slider) {
        QObject::connect(&slider, &ucSlider::Click, [this] { events.push_back("Click"); });
        QObject::connect(&slider, &ucSlider::ArrivedFirst,
                         [this] { events.push_back("ArrivedFirst"); });
        QObject::connect(&slider, &ucSlider::ArrivedLast,
                         [this] { events.push_back("ArrivedLast"); });
        QObject::connect(&slider, &ucSlider::Change, [this] { events.push_back("Change"); });
        QObject::connect(&slider, &ucSlider::MouseDown,
                         [this](short&) { events.push_back("MouseDown"); });
        QObject::connect(&slider, &ucSlider::MouseUp,
                         [this](short&) { events.push_back("MouseUp"); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

// A 10 x 13 thumb picture in one colour.
inline Picture ThumbPicture(QColor color = QColor(200, 30, 40), int w = 10, int h = 13) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return Picture::FromImage(image);
}

// The main window's kind of slider: horizontal, 162 wide, rail style 99 without a rail
// picture, a 10 x 13 thumb picture, range min..max at value. Shown, so the layout has run.
inline void MakeMainWindowSlider(ucSlider& slider, std::int32_t min, std::int32_t max,
                                 std::int32_t value) {
    PropertyBag bag;
    bag.WriteInteger("Orientation", 0, 1);
    bag.WriteInteger("RailStyle", 99, 0);
    bag.WriteInteger("Min", min, 0);
    bag.WriteInteger("Max", max, 10);
    bag.WriteInteger("Value", value, 0);
    bag.WritePicture("SliderImage", ThumbPicture(), Picture());
    bag.WritePicture("RailImage", Picture::Empty(), Picture());
    slider.setGeometry(0, 0, 162, 15);
    slider.ReadProperties(bag);
    slider.show();
}

}  // namespace tonvex::testing
