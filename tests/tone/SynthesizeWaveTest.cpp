// SPDX-License-Identifier: MIT
#include "tone/SynthesizeWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/RuntimeError.h"
#include "tone/FrequencyMapping.h"

namespace tonvex {
namespace {

// The counts follow from the period e = 44100 / f, its rounded length n, and q = 4096 / n whole
// periods. For 304 Hz, e is about 145.07, n is 145 and q is 28, so 28 * 145.07 gives 4062. For 4
// Hz, n is 11025 and q is 0, so a single period is used instead.
TEST(SampleCount, FitsWholeRoundedPeriodsIntoTheLengthTarget) {
    const struct {
        std::int32_t Frequency;
        std::int32_t count;
    } cases[] = {
        {4, 11025},  // one period
        {14, 3150},    {152, 4062},   {304, 4062},   {17672, 5111},
        {22050, 4096}, {17640, 5120},  // 2.5 samples: n = 2 by the tie to even
        {12600, 3584},                 // 3.5 samples: n = 4
        {10, 4410},    {11, 4009},    {366, 4097},   {850, 4047},
        {1776, 4047},  {1, 44100},    {44100, 4096}, {88199, 2048},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SampleCount(c.Frequency), c.count) << c.Frequency << " Hz";
    }
}

TEST(SynthesizeWave, StartToneBlocksHaveTheDesignedBytes) {
    const float amplitude = MapAmplitude(30);
    const auto sine = SynthesizeWave(304, amplitude, false, 1.0f);
    ASSERT_EQ(sine.size(), 4062u);
    const std::vector<std::uint8_t> start(sine.begin(), sine.begin() + 8);
    // The first sine sample is 0, whose level (0 + 1) * 127.5 = 127.5 is a tie that goes to the
    // even 128. At amplitude 0.3 the extremes are 0.7 * 127.5 = 89.25 and 1.3 * 127.5 = 165.75,
    // hence 89 and 166 below.
    EXPECT_EQ(start, (std::vector<std::uint8_t>{128, 129, 131, 132, 134, 136, 137, 139}));
    EXPECT_EQ(*std::min_element(sine.begin(), sine.end()), 89);
    EXPECT_EQ(*std::max_element(sine.begin(), sine.end()), 166);

    const auto square = SynthesizeWave(304, amplitude, true, 1.0f);
    ASSERT_EQ(square.size(), 4062u);
    EXPECT_EQ(square.front(), 166);
    EXPECT_EQ(std::set<std::uint8_t>(square.begin(), square.end()),
              (std::set<std::uint8_t>{89, 166}));
    for (std::size_t i = 0; i < square.size(); ++i) {
        // The square wave takes its sign from the sine, with zero counted as high, so it switches
        // exactly where the sine byte crosses between 127 and 128.
        ASSERT_EQ(square[i], sine[i] >= 128 ? 166 : 89) << i;
    }
}

TEST(SynthesizeWave, LevelsAtTheLimitsOfFrequencyAndAmplitude) {
    // With two samples a period the sine is sampled at its zero crossings. Only tiny arithmetic
    // errors remain, which tip 127.5 to 127 or 128.
    const auto nyquistSine = SynthesizeWave(22050, 1.0f, false, 1.0f);
    EXPECT_EQ(std::set<std::uint8_t>(nyquistSine.begin(), nyquistSine.end()),
              (std::set<std::uint8_t>{127, 128}));
    EXPECT_EQ(SynthesizeWave(22050, 1.0f, true, 1.0f).front(), 255);

    for (const bool square : {false, true}) {
        for (const std::int32_t Frequency : {4, 304, 17672}) {
            const auto silent = SynthesizeWave(Frequency, 0.0f, square, 1.0f);
            EXPECT_EQ(silent.size(), static_cast<std::size_t>(SampleCount(Frequency)));
            // Amplitude 0 leaves 127.5 for both waveforms, which rounds to 128.
            EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](auto b) { return b == 128; }))
                << Frequency << " Hz, square " << square;
        }
    }

    const auto fullSine = SynthesizeWave(4, 1.0f, false, 1.0f);
    // One period spans 11025 samples, so neighbouring levels differ by less than 0.08 and no byte
    // value is skipped.
    EXPECT_EQ(std::set<std::uint8_t>(fullSine.begin(), fullSine.end()).size(), 256u);
    const auto fullSquare = SynthesizeWave(4, 1.0f, true, 1.0f);
    EXPECT_EQ(std::set<std::uint8_t>(fullSquare.begin(), fullSquare.end()),
              (std::set<std::uint8_t>{0, 255}));
}

// Written separately from the library, one arithmetic step a line as the wave is defined (the
// block holds 4096 / round(44100 / f) periods, rounded to whole samples; each sample is rounded
// to even), to catch a reordered or fused operation, a wrong constant or a rounding that does
// not go to even.
std::vector<std::uint8_t> ReferenceWave(int Frequency, float amplitude, bool square, float gain) {
    // The period is narrowed to float here and widened again below; keeping it in double could
    // change a rounding.
    const float e = static_cast<float>(44100.0 / Frequency);
    const int n = static_cast<int>(std::rint(static_cast<double>(e)));
    const int q = 4096 / n;
    int count = static_cast<int>(std::rint(static_cast<double>(e) * q));
    // Reached when n exceeds 4096, which for positive whole frequencies means 10 Hz and below.
    if (count == 0) {
        count = n;
    }
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i) {
        // volatile forces a store after each step, so the compiler cannot fuse or regroup the
        // operations.
        volatile double x = 2 * i;
        x = x * 3.14159265358979;
        x = x / 44100.0;
        x = x * Frequency;
        float s = static_cast<float>(std::sin(x));
        if (square) {
            s = s < 0.0f ? -1.0f : 1.0f;
        }
        volatile double level = static_cast<double>(s) * gain;
        level = level * amplitude;
        level = level + 1.0;
        level = level * 127.5;
        const double r = std::rint(level);
        EXPECT_TRUE(r >= 0.0 && r <= 255.0);
        out.push_back(static_cast<std::uint8_t>(r));
    }
    return out;
}

TEST(SynthesizeWave, MatchesAnIndependentlyWrittenWave) {
    std::vector<std::int32_t> frequencies;
    // The inputs are the frequencies of slider positions 1 to 100, then an even sweep up to 22050
    // Hz, then values chosen around rounding ties and above 22050 Hz.
    for (std::int32_t v = 1; v <= 100; ++v) {
        frequencies.push_back(MapFrequency(v));
    }
    for (std::int32_t f = 1; f <= 22050; f += 97) {
        frequencies.push_back(f);
    }
    for (std::int32_t f : {12600, 17640, 22049, 30000, 44100, 88199}) {
        frequencies.push_back(f);
    }
    const float amplitudes[] = {
        0.0f, MapAmplitude(1), MapAmplitude(30), MapAmplitude(77), MapAmplitude(99), 1.0f};
    for (const std::int32_t f : frequencies) {
        for (const float a : amplitudes) {
            for (const bool square : {false, true}) {
                ASSERT_EQ(SynthesizeWave(f, a, square, 1.0f), ReferenceWave(f, a, square, 1.0f))
                    << f << " Hz, amplitude " << a << ", square " << square;
            }
        }
    }
}

TEST(SynthesizeWave, ArithmeticFaultsRaiseNumberedErrors) {
    const auto errorOf = [](auto&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return static_cast<int>(e.number());
        }
        // No error yields 0, so a missing throw shows up as a mismatch with the expected number.
        return 0;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(errorOf([] { SampleCount(0); }), 11);
    // 44100 / 88200 is 0.5, which rounds to the even 0 and leaves no period length to divide by.
    // 88199 Hz is just above the tie and still works.
    EXPECT_EQ(errorOf([] { SampleCount(88200); }), 11);
    EXPECT_EQ(errorOf([] { SampleCount(std::numeric_limits<std::int32_t>::max()); }), 11);
    EXPECT_EQ(errorOf([] { SynthesizeWave(0, 0.3f, false, 1.0f); }), 11);
    EXPECT_EQ(errorOf([] { SynthesizeWave(100000, 0.3f, true, 1.0f); }), 11);
    // A gain of 1.01 lifts the peak to about 2.01 * 127.5 = 256.3, past the largest byte.
    EXPECT_EQ(errorOf([] { SynthesizeWave(304, 1.0f, false, 1.01f); }), 6);
    EXPECT_EQ(errorOf([] { SynthesizeWave(304, 1.0f, true, 2.0f); }), 6);
    EXPECT_EQ(errorOf([&] { SynthesizeWave(304, nan, false, 1.0f); }), 6);
    // By the same formula n is -11025 and q is 0, so the count becomes -11025: a different error
    // from that of frequency 0.
    EXPECT_EQ(errorOf([] { SynthesizeWave(-4, 0.3f, false, 1.0f); }), 6);
}

}  // namespace
}  // namespace tonvex
