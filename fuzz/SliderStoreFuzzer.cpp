// SPDX-License-Identifier: MIT
// Loads arbitrary stored text into real sliders the way a host window does, then lays them out,
// paints them and drags them. Inconsistent stored sets (Max <= Min, Value outside the range, an
// unknown Orientation or RailStyle, odd pictures) must never crash or hang; the numbered errors
// the store and the properties raise are the only way out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QApplication>
#include <QMouseEvent>

#include "core/RuntimeError.h"
#include "slider/ucSlider.h"
#include "store/StoredForm.h"
#include "store/StoredFormError.h"

namespace {

void Mouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void Exercise(const tonvex::StoredControl& control, std::uint8_t salt) {
    tonvex::ucSlider slider;
    try {
        slider.ReadProperties(control.properties);
    } catch (const tonvex::RuntimeError&) {
        return;
    } catch (const tonvex::StoredFormError&) {
        return;
    }
    slider.setGeometry(0, 0, 20 + salt % 200, 5 + salt % 60);
    slider.show();
    slider.grab();
    const QPointF from(salt % 50, salt % 13);
    Mouse(slider, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = -3; step < 12; ++step) {
        Mouse(slider, QEvent::MouseMove, from + QPointF(step * 17.25, step * 7.5), Qt::NoButton,
              Qt::LeftButton);
    }
    Mouse(slider, QEvent::MouseButtonRelease, from + QPointF(300, 300), Qt::LeftButton,
          Qt::NoButton);
    tonvex::PropertyBag written;
    slider.WriteProperties(written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: its end would run after the thread storage it needs is gone.
    new QApplication(*argc, *argv);
    // Fonts, the pictures and the shared tip are loaded once, on first use; do that here so
    // that what stays loaded is not taken for a leak of the first input.
    const auto seeds = tonvex::ParseStoredForm(
        "Begin Tonvex.ucSlider s\n Orientation = 0\n Max = 100\n Value = 30\n"
        " SliderImage = picture(:/tonvex/thumb.png)\n RailImage = picture()\nEnd\n");
    Exercise(seeds.front(), 7);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto controls = tonvex::ParseStoredForm(text);
        for (std::size_t i = 0; i < controls.size() && i < 4; ++i) {
            Exercise(controls[i], size > 0 ? data[size - 1 - i % size] : 0);
        }
    } catch (const tonvex::StoredFormError&) {
    }
    return 0;
}
