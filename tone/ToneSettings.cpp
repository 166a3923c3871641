// SPDX-License-Identifier: MIT
#include "tone/ToneSettings.h"

#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SynthesizeWave.h"

#include <QLocale>

#include <utility>

namespace tonvex {

// Turns the slider positions into a playing tone and its read-outs. Load opens the output before
// the first refresh, since PlaySamples needs the opened device and its format; RefreshTone maps
// the sliders and passes the values to GenerateSignal, which synthesizes one block and plays it.
ToneSettings::ToneSettings(ToneControls& controls, std::unique_ptr<SoundOutput> output)
    : controls_(controls), output_(std::move(output)) {}

void ToneSettings::Load(std::uintptr_t windowHandle) {
    state_.Gain = 1.0f;
    state_.SquareWave = false;
    output_->OpenSoundOutput(windowHandle);
    RefreshTone();
}

void ToneSettings::RefreshTone() {
    // Stored before anything can fail in synthesis or playing, so after an error Frequency()
    // already gives the new value.
    state_.Frequency = MapFrequency(controls_.FrequencySliderValue());
    const float amplitude = MapAmplitude(controls_.AmplitudeSliderValue());
    GenerateSignal(state_.Frequency, amplitude, state_.SquareWave);
}

void ToneSettings::GenerateSignal(std::int32_t Frequency, float amplitude, bool SquareWave) {
    // The user's regional settings decide separators and grouping; only the decimals are fixed.
    const QLocale locale = QLocale::system();
    controls_.ShowFrequencyReadout(FrequencyReadout(Frequency, locale));
    output_->PlaySamples(SynthesizeWave(Frequency, amplitude, SquareWave, state_.Gain));
    controls_.ShowPeriodReadout(PeriodReadout(Frequency, locale));
}

}  // namespace tonvex
