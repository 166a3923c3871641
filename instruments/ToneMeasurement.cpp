// SPDX-License-Identifier: MIT
#include "instruments/ToneMeasurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "instruments/FrequencyEstimate.h"

namespace tonvex::e2e {

namespace {

// Measures a stretch of samples and names its waveform. MeasureTone first finds the range and the
// two commonest levels, then gathers sums and steps in a single pass. Classify reads the finished
// figures, so it has to follow levelShare and formFactor, and its answer decides whether the two
// frequency estimates are run.
constexpr int kSilenceSpan = 2;

Waveform Classify(const ToneMeasurement& m) {
    // Silence has to be tested first: with a span this small every sample lies within the level
    // tolerance, so the share would be 1 and pass for a square.
    if (m.maximum - m.minimum <= kSilenceSpan) {
        return Waveform::Silence;
    }
    if (m.levelShare >= 0.8) {
        return Waveform::Square;
    }
    // The rms of a sine is about 0.707 of its peak; a triangle's, about 0.577, falls below this
    // band.
    if (m.formFactor >= 0.62 && m.formFactor <= 0.78) {
        return Waveform::Sine;
    }
    return Waveform::Other;
}

}  // namespace

std::string_view WaveformName(Waveform waveform) {
    switch (waveform) {
        case Waveform::Silence:
            return "silence";
        case Waveform::Sine:
            return "sine";
        case Waveform::Square:
            return "square";
        case Waveform::Other:
            return "other";
    }
    return "other";
}

ToneMeasurement MeasureTone(Samples samples) {
    ToneMeasurement m;
    m.samples = samples.size();
    // Returning here keeps the iterators below from being dereferenced at the end and the count
    // from dividing by zero.
    if (samples.empty()) {
        return m;
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    m.minimum = *low;
    m.maximum = *high;
    const double span = m.maximum - m.minimum;
    const double middle = (m.maximum + m.minimum) / 2.0;

    // The most common level in each half: a square's two levels, even with ringing at its edges.
    std::array<std::size_t, 256> histogram{};
    for (const auto s : samples) {
        ++histogram[s];
    }
    int lowLevel = m.minimum;
    int highLevel = m.maximum;
    for (int level = m.minimum; level <= m.maximum; ++level) {
        // A level below the middle competes for the low half, the middle and above for the high
        // one. A tie keeps the earlier holder, which at the start is the extreme itself.
        int& best = level < middle ? lowLevel : highLevel;
        if (histogram[level] > histogram[best]) {
            best = level;
        }
    }
    // A span of 200 allows 10 steps either way; below a span of 40 the floor of 2 applies.
    const double levelTolerance = std::max(2.0, span * 0.05);

    double sum = 0.0;
    double squares = 0.0;
    double squaresAboutMiddle = 0.0;
    std::size_t atLevels = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double value = samples[i];
        sum += value;
        // These squares are taken about the zero level, so an offset raises the rms; those about
        // the middle leave it out of the form factor.
        squares += (value - kZeroLevel) * (value - kZeroLevel);
        squaresAboutMiddle += (value - middle) * (value - middle);
        if (std::abs(value - lowLevel) <= levelTolerance ||
            std::abs(value - highLevel) <= levelTolerance) {
            ++atLevels;
        }
        if (i > 0) {
            const int step = std::abs(int{samples[i]} - int{samples[i - 1]});
            // Of equal steps the first is kept, at the index of its later sample.
            if (step > m.maxStep) {
                m.maxStep = step;
                m.maxStepAt = i;
            }
        }
    }
    const double count = static_cast<double>(samples.size());
    m.mean = sum / count;
    m.amplitude = span / 2.0 / kFullScale;
    m.rms = std::sqrt(squares / count) / kFullScale;
    m.levelShare = static_cast<double>(atLevels) / count;
    // A square between 78 and 178 is 50 from its middle throughout, so this gives 50 / 50 = 1. A
    // flat input has no span to divide by and gets 0.
    m.formFactor = span > 0.0 ? std::sqrt(squaresAboutMiddle / count) / (span / 2.0) : 0.0;
    m.waveform = Classify(m);
    if (m.waveform != Waveform::Silence) {
        m.frequency = ZeroCrossingFrequency(samples);
        m.frequencyAutocorrelation = AutocorrelationFrequency(samples);
        // Two estimates of 0 would pass the difference test, hence the checks for positive values.
        // At 440 Hz the estimates may differ by 8.8 Hz.
        m.frequenciesAgree =
            m.frequency > 0.0 && m.frequencyAutocorrelation > 0.0 &&
            std::abs(m.frequency - m.frequencyAutocorrelation) <= 0.02 * m.frequencyAutocorrelation;
    }
    return m;
}

}  // namespace tonvex::e2e
