// SPDX-License-Identifier: MIT
#pragma once

#include "tone/SoundOutput.h"
#include "tone/ToneControls.h"

#include <cstdint>
#include <memory>

namespace tonvex {

// The main window's tone state and the refresh that turns the two sliders and the waveform
// choice into the playing tone and the two read-outs. Owns the sound output for its whole life;
// the controls must outlive it. Catches nothing: a failing sound operation leaves the calling
// event with its RuntimeError. GUI thread only.
class ToneSettings {
  public:
    ToneSettings(ToneControls& controls, std::unique_ptr<SoundOutput> output);

    // The host window's load: Gain = 1, sine, the sound output opened for the window, then the
    // first refresh.
    void Load(std::uintptr_t windowHandle);

    // Reads both sliders, stores the mapped Frequency and plays the tone they describe.
    void RefreshTone();

    // Frequency read-out, synthesis, play, period read-out, in this order: the frequency shows
    // before the sound changes, the period after.
    void GenerateSignal(std::int32_t Frequency, float amplitude, bool SquareWave);

    // The waveform choice; takes effect at the next refresh.
    void SetSquareWave(bool SquareWave) { state_.SquareWave = SquareWave; }

    // The sound output, for the host to hear of a lost device.
    SoundOutput& Output() { return *output_; }

    // Hertz, 4..22050 once loaded (0 before).
    std::int32_t Frequency() const { return state_.Frequency; }
    float Gain() const { return state_.Gain; }
    bool SquareWave() const { return state_.SquareWave; }

  private:
    // The tone state, under the names the design gives it; the members around it are ours.
    struct ToneState {
        std::int32_t Frequency = 0;
        float Gain = 0.0f;
        bool SquareWave = false;
    };

    ToneControls& controls_;
    std::unique_ptr<SoundOutput> output_;
    ToneState state_;
};

}  // namespace tonvex
