// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

namespace tonvex {

// What the tone settings need of the window that hosts them: the two sliders' values and the
// two read-outs. The main window implements it; tone/ knows no window. GUI thread only.
class ToneControls {
  public:
    virtual ~ToneControls() = default;
    // The frequency slider's Value, 1..100.
    virtual std::int32_t FrequencySliderValue() = 0;
    // The amplitude slider's Value, 0..100.
    virtual std::int32_t AmplitudeSliderValue() = 0;
    virtual void ShowFrequencyReadout(const QString& text) = 0;
    virtual void ShowPeriodReadout(const QString& text) = 0;
};

}  // namespace tonvex
