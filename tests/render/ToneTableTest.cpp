// SPDX-License-Identifier: MIT
// The table's facts checked another way: cycles by counting zero crossings, purity against the
// textbook figures and levels worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "render/LoopPurity.h"
#include "render/LoopSpectrum.h"
#include "render/ToneTable.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

// Upward crossings of the zero level (127.5) over the block played in a loop, the step from
// its last sample back to its first included: one per period of a sampled sine.
int UpwardCrossings(const std::vector<std::uint8_t>& block) {
    int crossings = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::uint8_t before = block[(i + block.size() - 1) % block.size()];
        crossings += before < 128 && block[i] >= 128 ? 1 : 0;
    }
    return crossings;
}

TEST(ToneTable, TrueFrequencyIsTheLoopsCountedCycles) {
    // Slider positions 1 (one period), 3, 10 (the start), 50, 88 (the longest block) and 1 kHz,
    // which no position reaches.
    for (const std::int32_t Frequency : {4, 29, 304, 6450, 17672, 1000}) {
        const auto block = SynthesizeWave(Frequency, 1.0f, false, 1.0f);
        const int crossings = UpwardCrossings(block);
        const ToneTableRow row = ComputeToneRow(Frequency, 100, false);
        EXPECT_EQ(row.sampleCount, static_cast<std::int32_t>(block.size())) << Frequency;
        EXPECT_EQ(row.cycles, crossings) << Frequency;
        const double heard = crossings * 44100.0 / static_cast<double>(block.size());
        EXPECT_NEAR(row.loopFrequency, heard, 1e-9) << Frequency;
        EXPECT_NEAR(row.errorCents, 1200.0 * std::log2(heard / Frequency), 1e-9) << Frequency;
    }
}

// round(127.5 + level * 127.5 * sin): an 8-bit sine quantised and nothing else. 127 cycles in
// 4096 samples share no factor, so the rounding error is spread as evenly as noise.
std::vector<double> QuantisedSine(double level) {
    std::vector<double> samples(4096);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * 127.0 * static_cast<double>(i) / 4096.0;
        samples[i] = std::nearbyint(127.5 + level * 127.5 * std::sin(phase));
    }
    return samples;
}

TEST(ToneTable, SinadOfAQuantisedSineIsTheTextbookFigure) {
    // 6.02 * 8 + 1.76 dB at full scale, 20 log10(level) less below it.
    for (const double level : {1.0, 0.3}) {
        const auto samples = QuantisedSine(level);
        const auto sinad =
            MeasureLoopPurity(LoopSpectrum(std::span<const double>(samples)), 127).sinadDb;
        ASSERT_TRUE(sinad.has_value());
        EXPECT_NEAR(*sinad, 6.02 * 8 + 1.76 + 20.0 * std::log10(level), 2.0) << level;
    }
}

TEST(ToneTable, HarmonicsAndNoiseAreToldApart) {
    // A sine with its third harmonic at 1 % (-40 dB) and a 0.1 % tone between harmonics
    // (-60 dB), unquantised: THD sees only the harmonic, SINAD both.
    std::vector<double> samples(1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = 2.0 * std::numbers::pi * static_cast<double>(i) / 1000.0;
        samples[i] = 100.0 + std::sin(10 * t) + 0.01 * std::sin(30 * t) + 0.001 * std::cos(47 * t);
    }
    const LoopSpectrum spectrum{std::span<const double>(samples)};
    const LoopPurity purity = MeasureLoopPurity(spectrum, 10);
    EXPECT_NEAR(*purity.thdDb, -40.0, 1e-6);
    EXPECT_NEAR(*purity.nonHarmonicDb, -60.0, 1e-6);
    EXPECT_NEAR(*purity.sinadDb, -10.0 * std::log10(1e-4 + 1e-6), 1e-6);
    // The DFT's bins are scaled as Parseval's whole: the sine's power is half its peak squared.
    double bins = 0.0;
    for (std::size_t k = 1; k <= spectrum.TopBin(); ++k) {
        bins += spectrum.BinPower(k);
    }
    EXPECT_NEAR(bins, spectrum.VaryingPower(), 1e-12);
    EXPECT_NEAR(spectrum.BinPower(10), 0.5, 1e-12);
}

TEST(ToneTable, SquareAliasesAsWorkedOutByHand) {
    // 17640 Hz is 2.5 samples a period: 5 samples hold 2 cycles, the sine is positive at
    // samples 1 and 3 of each 5 (144 and 72 degrees), so the square is high there. The
    // difference from its low level is pulses at 1 and 3, whose DFT over 5 samples is
    // proportional to |1 + e^(-4 pi i k / 5)| = 2 |cos(2 pi k / 5)|. Bin 2 is the tone; bin 1,
    // 8820 Hz, is its third harmonic folded (52920 - 44100 Hz) and no harmonic of it. Alias
    // over tone: (cos 72 / cos 144)^2 = -8.36 dB. (The block's first sample is high where the
    // others at phase 0 fall just below zero: one sample in 5120 adds a little.)
    const double byHand =
        20.0 * std::log10(std::cos(0.4 * std::numbers::pi) / -std::cos(0.8 * std::numbers::pi));
    const ToneTableRow square = ComputeToneRow(17640, 100, true);
    ASSERT_TRUE(square.aliasDb.has_value());
    EXPECT_NEAR(*square.aliasDb, byHand, 0.1);
    EXPECT_FALSE(square.thdDb.has_value()) << "no harmonic of 17640 Hz lies below 22050 Hz";

    // 4 Hz is one period of exactly 11025 samples: every component is a harmonic, so no alias
    // at all, and the harmonics are a square's: sqrt(pi^2 / 8 - 1), -6.31 dB.
    const ToneTableRow slow = ComputeToneRow(4, 100, true);
    ASSERT_TRUE(slow.aliasDb.has_value());
    EXPECT_EQ(*slow.aliasDb, -INFINITY);
    EXPECT_NEAR(*slow.thdDb, 10.0 * std::log10(std::numbers::pi * std::numbers::pi / 8 - 1), 0.05);
}

TEST(ToneTable, CsvRows) {
    EXPECT_EQ(ToneTableHeader(false),
              "position,frequency_hz,samples,cycles,loop_frequency_hz,error_cents,sinad_db,thd_db");
    EXPECT_EQ(ToneTableHeader(true),
              "position,frequency_hz,samples,cycles,loop_frequency_hz,error_cents,alias_db,thd_db");
    const struct {
        ToneTableRow row;
        bool square;
        const char* line;
    } cases[] = {
        // 304 Hz: 28 cycles in 4062 samples, a hair low.
        {ComputeToneRow(304, 30, false), false, "10,304,4062,28,303.988,-0.067,39.16,-47.29"},
        // No harmonic below 22050 Hz: THD is left empty; a frequency off the slider has no
        // position.
        {ComputeToneRow(17640, 100, true), true, ",17640,5120,2048,17640.000,0.000,-8.34,"},
        // Silence has no tone to compare anything with; an exact loop has no error, not -0.
        {ComputeToneRow(14, 0, false), false, "2,14,3150,1,14.000,0.000,,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToneTableLine(c.row, c.square), c.line);
    }
}

}  // namespace
}  // namespace tonvex
