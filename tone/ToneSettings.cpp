// SPDX-License-Identifier: MIT
#include "tone/ToneSettings.h"

#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SynthesizeWave.h"

#include <QLocale>

#include <utility>

namespace tonvex {

ToneSettings::ToneSettings(ToneControls& controls, std::unique_ptr<SoundOutput> output)
    : controls_(controls), output_(std::move(output)) {}

void ToneSettings::Load(std::uintptr_t windowHandle) {
    Gain_ = 1.0f;
    SquareWave_ = false;
    output_->OpenSoundOutput(windowHandle);
    RefreshTone();
}

void ToneSettings::RefreshTone() {
    Frequency_ = MapFrequency(controls_.FrequencySliderValue());
    const float amplitude = MapAmplitude(controls_.AmplitudeSliderValue());
    GenerateSignal(Frequency_, amplitude, SquareWave_);
}

void ToneSettings::GenerateSignal(std::int32_t Frequency, float amplitude, bool SquareWave) {
    // The user's regional settings decide separators and grouping; only the decimals are fixed.
    const QLocale locale = QLocale::system();
    controls_.ShowFrequencyReadout(FrequencyReadout(Frequency, locale));
    output_->PlaySamples(SynthesizeWave(Frequency, amplitude, SquareWave, Gain_));
    controls_.ShowPeriodReadout(PeriodReadout(Frequency, locale));
}

}  // namespace tonvex
