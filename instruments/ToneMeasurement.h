// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

#include "instruments/Recording.h"

namespace tonvex::e2e {

enum class Waveform { Silence, Sine, Square, Other };

std::string_view WaveformName(Waveform waveform);

// What a window of a recording sounds like. Levels are in 8-bit units, amplitude and rms are
// fractions of full scale (127.5 units), frequencies in Hz (0: none found).
struct ToneMeasurement {
    std::size_t samples = 0;
    int minimum = kZeroLevel;
    int maximum = kZeroLevel;
    double mean = kZeroLevel;
    double amplitude = 0.0;  // (maximum - minimum) / 2 / 127.5
    double rms = 0.0;        // about the zero level 128
    double frequency = 0.0;  // zero crossings
    double frequencyAutocorrelation = 0.0;
    bool frequenciesAgree = false;  // both found and within 2 % of each other
    double levelShare = 0.0;        // share of samples near the most common level of either half
    double formFactor = 0.0;        // rms about the midpoint / half the span: sine 0.71, square 1
    Waveform waveform = Waveform::Silence;
    int maxStep = 0;  // largest |s[i] - s[i-1]|
    std::size_t maxStepAt = 0;
};

// Silence: a span of at most 2 units. Square: at least 80 % of samples within 5 % of the span
// (2 units at least) of its two levels, the most common level of each half (a sine has about
// 30 %). Sine, if not a square: a form factor of 0.62..0.78. Anything else: Other.
ToneMeasurement MeasureTone(Samples samples);

}  // namespace tonvex::e2e
