// SPDX-License-Identifier: MIT
// One step of a frequency drag inside the program: a pointer move on slidFreq that changes its
// value, through Change, RefreshTone, the synthesis and PlaySamples into the real SDL2 device
// (disk driver, no real-time pacing), until the move handler returns.
#include "slider/ucSlider.h"
#include "sound/DefaultSoundDevice.h"
#include "tests/support/MouseEvents.h"
#include "windows/frmMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using tonvex::testing::SendMouse;

// Centre of the thumb at a value on the 162-pixel slider with its 10-pixel thumb, range 1..100.
QPointF ThumbCentre(std::int32_t value) {
    return {152.0 * (value - 1) / 99.0 + 5.0, 6.0};
}

void BM_FrequencyDragStep(benchmark::State& state) {
    const auto from = static_cast<std::int32_t>(state.range(0));
    auto window = std::make_unique<tonvex::frmMain>(
        std::make_unique<tonvex::SoundOutput>(tonvex::MakeDefaultSoundDevice()));
    window->LoadAndShow();
    tonvex::ucSlider& slider = window->slidFreq();
    slider.SetValue(from);
    SendMouse(slider, QEvent::MouseButtonPress, ThumbCentre(from), Qt::LeftButton, Qt::LeftButton);
    bool up = true;
    for (auto _ : state) {
        SendMouse(slider, QEvent::MouseMove, ThumbCentre(up ? from + 1 : from), Qt::NoButton,
                  Qt::LeftButton);
        up = !up;
    }
    if (slider.Value() != from && slider.Value() != from + 1) {
        state.SkipWithError("the drag did not step between the two values");
    }
    SendMouse(slider, QEvent::MouseButtonRelease, ThumbCentre(from), Qt::LeftButton, {});
    state.SetLabel(window->lblFreq().text().toStdString());
}
// Slider values and their frequencies: 1-2 (4/14 Hz, the longest blocks), 10-11, 99-100.
BENCHMARK(BM_FrequencyDragStep)->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Defaults for a measuring run; a caller's own settings win.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    QApplication app(argc, argv);
    // The offscreen platform warns at every raise of the value tip; keep the figures readable.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg) {
            fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
