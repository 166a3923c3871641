// SPDX-License-Identifier: MIT
// One drag step of the frequency slider's shape (162 px, thumb 10 x 13, values 1..100, tip on):
// the pointer move, clamping, ValueFromThumb and snap, the Value assignment with its repaint of
// the retained surface, the tip's refill and placement, and Change. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "store/Picture.h"
#include "store/PropertyBag.h"
#include "tests/support/MouseEvents.h"

namespace {

using tonvex::ucSlider;

using tonvex::testing::SendMouse;

struct DragFixture {
    DragFixture() {
        QImage thumb(10, 13, QImage::Format_RGB32);
        thumb.fill(Qt::darkGray);
        tonvex::PropertyBag bag;
        bag.WriteInteger("Orientation", 0, 1);
        bag.WriteInteger("RailStyle", 99, 0);
        bag.WriteInteger("Min", 1, 0);
        bag.WriteInteger("Max", 100, 10);
        bag.WriteInteger("Value", 50, 0);
        bag.WritePicture("SliderImage", tonvex::Picture::FromImage(thumb), tonvex::Picture());
        slider.setGeometry(0, 0, 162, 15);
        slider.ReadProperties(bag);
        slider.show();
        QObject::connect(&slider, &ucSlider::Change, [this] { ++changes; });
        grip = slider.Thumb().left + 5;
        SendMouse(slider, QEvent::MouseButtonPress, {grip, 6}, Qt::LeftButton, Qt::LeftButton);
    }
    ~DragFixture() {
        SendMouse(slider, QEvent::MouseButtonRelease, {grip, 6}, Qt::LeftButton, Qt::NoButton);
    }
    ucSlider slider;
    float grip = 0;
    std::int64_t changes = 0;
};

// Each move lands one value step away from the last: every iteration is a full step.
void BM_DragStepNewValue(benchmark::State& state) {
    DragFixture f;
    const float step = 152.0f / 99.0f;
    bool forward = true;
    for (auto _ : state) {
        SendMouse(f.slider, QEvent::MouseMove, {f.grip + (forward ? step : 0.0f), 6}, Qt::NoButton,
                  Qt::LeftButton);
        forward = !forward;
    }
    state.counters["changes_per_move"] = benchmark::Counter(
        static_cast<double>(f.changes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DragStepNewValue);

// Moves inside one value step: a value computation and a snap, no repaint, no event.
void BM_DragMoveWithinStep(benchmark::State& state) {
    DragFixture f;
    bool forward = true;
    for (auto _ : state) {
        SendMouse(f.slider, QEvent::MouseMove, {f.grip + (forward ? 0.3f : 0.0f), 6}, Qt::NoButton,
                  Qt::LeftButton);
        forward = !forward;
    }
    state.counters["changes_per_move"] = benchmark::Counter(
        static_cast<double>(f.changes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DragMoveWithinStep);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tonvex::ucSliderTip::CloseShared();
    return 0;
}
