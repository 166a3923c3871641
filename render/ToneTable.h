// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the tone plays, computed: for a Frequency, the looped block's length, the whole cycles
// it holds, the frequency that loop really has and how pure its 8-bit samples are. The text
// form is CSV with a point as the decimal separator, whatever the locale.
// Window-system-free, stateless, any thread.
namespace tonvex {

struct ToneTableRow {
    std::optional<std::int32_t> position;  // the frequency slider's, if one maps to Frequency
    std::int32_t Frequency = 0;            // nominal, as the read-out shows it
    std::int32_t sampleCount = 0;
    std::int32_t cycles = 0;     // whole periods in the block: the loop's fundamental bin
    double loopFrequency = 0.0;  // cycles * 44100 / sampleCount, hertz
    double errorCents = 0.0;     // of loopFrequency against Frequency
    // Sine: signal to noise and distortion. Square: the aliases (non-harmonic components).
    // Empty at amplitude 0.
    std::optional<double> sinadDb;
    std::optional<double> aliasDb;
    std::optional<double> thdDb;  // empty also when no harmonic lies below 22050 Hz
};

// Whole periods of Frequency in a block of sampleCount samples, to the nearest.
std::int32_t WholeCycles(std::int32_t Frequency, std::int32_t sampleCount);

// Frequency 1..22050 (errors of the synthesis propagate), amplitude slider 0..100.
ToneTableRow ComputeToneRow(std::int32_t Frequency, std::int32_t amplitudeSlider, bool SquareWave);

// The rows of the frequency slider's positions 1..100.
std::vector<ToneTableRow> ComputeToneTable(std::int32_t amplitudeSlider, bool SquareWave);

// CSV lines without the line end. The square's table has alias_db where the sine's has
// sinad_db.
std::string ToneTableHeader(bool SquareWave);
std::string ToneTableLine(const ToneTableRow& row, bool SquareWave);

}  // namespace tonvex
