// SPDX-License-Identifier: MIT
#include "tone/SynthesizeWave.h"

#include <cmath>

#include "core/Rounding.h"
#include "core/RuntimeError.h"

namespace tonvex {
namespace {

constexpr double kSampleRate = 44100.0;
constexpr std::int32_t kLengthTarget = 4096;
// Deliberately the 15-digit decimal, 7 ulp below the double nearest to pi: the bytes are
// defined with this value.
constexpr double kPi = 3.14159265358979;
constexpr float kOffset = 1.0f;
constexpr float kScale = 127.5f;

// Period length in samples, held in single precision as the rule stores it.
float PeriodSamples(std::int32_t Frequency) {
    if (Frequency == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    return static_cast<float>(kSampleRate / static_cast<double>(Frequency));
}

float SignAsSingle(float s) {
    if (s > 0.0f) {
        return 1.0f;
    }
    if (s < 0.0f) {
        return -1.0f;
    }
    return 0.0f;
}

}  // namespace

std::int32_t SampleCount(std::int32_t Frequency) {
    const float e = PeriodSamples(Frequency);
    const std::int32_t n = RoundToInt32(static_cast<double>(e));
    const std::int32_t q = CheckedDivide(kLengthTarget, n);
    std::int32_t count = RoundToInt32(static_cast<double>(e) * static_cast<double>(q));
    if (count == 0) {
        count = RoundToInt32(static_cast<double>(e));
    }
    return count;
}

std::vector<std::uint8_t> SynthesizeWave(std::int32_t Frequency, float amplitude, bool SquareWave,
                                         float Gain) {
    const std::int32_t count = SampleCount(Frequency);
    if (count < 1) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    std::vector<std::uint8_t> block(static_cast<std::size_t>(count));
    const double frequency = static_cast<double>(Frequency);
    for (std::int32_t i = 0; i < count; ++i) {
        // count <= 44100 (at 1 Hz), so the 32-bit product cannot overflow.
        const std::int32_t twoI = 2 * i;
        const double x = ((static_cast<double>(twoI) * kPi) / kSampleRate) * frequency;
        float s = static_cast<float>(std::sin(x));
        if (SquareWave) {
            s = SignAsSingle(s);
            if (s == 0.0f) {
                s = 1.0f;
            }
        }
        const double level =
            ((static_cast<double>(s) * static_cast<double>(Gain)) * static_cast<double>(amplitude) +
             static_cast<double>(kOffset)) *
            static_cast<double>(kScale);
        block[static_cast<std::size_t>(i)] = RoundToByte(level);
    }
    return block;
}

}  // namespace tonvex
