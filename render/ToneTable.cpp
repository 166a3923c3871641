// SPDX-License-Identifier: MIT
#include "render/ToneTable.h"

#include <charconv>
#include <cmath>

#include "core/Rounding.h"
#include "render/LoopPurity.h"
#include "render/LoopSpectrum.h"
#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

// Measures how closely a looped tone block matches the frequency asked for and how pure it is, and
// writes the results as comma-separated text. A row is computed by synthesizing the block,
// deriving the pitch it has when looped from its length, and measuring its spectrum. The full
// table repeats this for each slider position. Header, row and line must be given the same
// SquareWave, since it selects which purity figure fills the seventh column.
constexpr double kSampleRate = 44100.0;
constexpr std::int32_t kFirstPosition = 1;
constexpr std::int32_t kLastPosition = 100;

// Searches upwards, so if several positions map to one frequency the lowest is returned; a
// frequency that no position maps to gives nothing.
std::optional<std::int32_t> PositionOf(std::int32_t Frequency) {
    for (std::int32_t v = kFirstPosition; v <= kLastPosition; ++v) {
        if (MapFrequency(v) == Frequency) {
            return v;
        }
    }
    return std::nullopt;
}

// Fixed decimals through to_chars, which ignores the locale; "-0.000" loses its sign.
std::string Fixed(double value, int decimals) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string out(text, result.ptr);
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, 1);
    }
    return out;
}

// An absent value becomes an empty field, so the later columns keep their places.
std::string Field(const std::optional<double>& value) {
    return value ? Fixed(*value, 2) : std::string();
}

}  // namespace

// 440 Hz over 1000 samples is 9.977 cycles, which rounds to 10.
std::int32_t WholeCycles(std::int32_t Frequency, std::int32_t sampleCount) {
    return RoundToInt32(static_cast<double>(Frequency) * static_cast<double>(sampleCount) /
                        kSampleRate);
}

ToneTableRow ComputeToneRow(std::int32_t Frequency, std::int32_t amplitudeSlider, bool SquareWave) {
    const auto block = SynthesizeWave(Frequency, MapAmplitude(amplitudeSlider), SquareWave, 1.0f);
    ToneTableRow row;
    row.position = PositionOf(Frequency);
    row.Frequency = Frequency;
    row.sampleCount = static_cast<std::int32_t>(block.size());
    row.cycles = WholeCycles(Frequency, row.sampleCount);
    // The pitch heard when the block repeats: 10 cycles in 1000 samples give 441 Hz. The block
    // must not be empty, as its size is the divisor.
    row.loopFrequency =
        static_cast<double>(row.cycles) * kSampleRate / static_cast<double>(row.sampleCount);
    // Positive when the loop is sharp: 441 Hz for a requested 440 is about 3.93 cents. Frequency
    // must be above 0.
    row.errorCents = 1200.0 * std::log2(row.loopFrequency / static_cast<double>(Frequency));

    const LoopPurity purity =
        MeasureLoopPurity(LoopSpectrum(block), static_cast<std::size_t>(row.cycles));
    if (SquareWave) {
        row.aliasDb = purity.nonHarmonicDb;
    } else {
        row.sinadDb = purity.sinadDb;
    }
    row.thdDb = purity.thdDb;
    return row;
}

std::vector<ToneTableRow> ComputeToneTable(std::int32_t amplitudeSlider, bool SquareWave) {
    std::vector<ToneTableRow> rows;
    for (std::int32_t v = kFirstPosition; v <= kLastPosition; ++v) {
        rows.push_back(ComputeToneRow(MapFrequency(v), amplitudeSlider, SquareWave));
    }
    return rows;
}

std::string ToneTableHeader(bool SquareWave) {
    return std::string("position,frequency_hz,samples,cycles,loop_frequency_hz,error_cents,") +
           (SquareWave ? "alias_db" : "sinad_db") + ",thd_db";
}

// Fields follow the order of ToneTableHeader, so change both together. No newline is appended.
std::string ToneTableLine(const ToneTableRow& row, bool SquareWave) {
    std::string line = row.position ? std::to_string(*row.position) : std::string();
    line += ',' + std::to_string(row.Frequency);
    line += ',' + std::to_string(row.sampleCount);
    line += ',' + std::to_string(row.cycles);
    line += ',' + Fixed(row.loopFrequency, 3);
    line += ',' + Fixed(row.errorCents, 3);
    line += ',' + Field(SquareWave ? row.aliasDb : row.sinadDb);
    line += ',' + Field(row.thdDb);
    return line;
}

}  // namespace tonvex
