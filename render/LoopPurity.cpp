// SPDX-License-Identifier: MIT
#include "render/LoopPurity.h"

#include <cmath>
#include <limits>

namespace tonvex {
namespace {

// 10 log10 of a ratio of powers; a zero ratio (nothing at all) is minus infinity.
double Decibels(double ratio) {
    return ratio > 0.0 ? 10.0 * std::log10(ratio) : -std::numeric_limits<double>::infinity();
}

}  // namespace

LoopPurity MeasureLoopPurity(const LoopSpectrum& spectrum, std::size_t fundamental) {
    LoopPurity purity;
    if (fundamental == 0 || fundamental > spectrum.TopBin()) {
        return purity;
    }
    const double tone = spectrum.BinPower(fundamental);
    if (!(tone > 0.0)) {
        return purity;
    }
    double harmonics = 0.0;
    for (std::size_t k = 2 * fundamental; k <= spectrum.TopBin(); k += fundamental) {
        harmonics += spectrum.BinPower(k);
    }
    // Parseval leaves the rest. Below 1e-12 of the whole it is the sums' rounding, not sound:
    // one step of one sample in 44100 (the longest block, 1 Hz) is 3e-9 of a full-scale tone.
    const double whole = spectrum.VaryingPower();
    double rest = whole - tone - harmonics;
    if (rest < 1e-12 * whole) {
        rest = 0.0;
    }
    purity.sinadDb = -Decibels((harmonics + rest) / tone);
    if (2 * fundamental <= spectrum.TopBin()) {
        purity.thdDb = Decibels(harmonics / tone);
    }
    purity.nonHarmonicDb = Decibels(rest / tone);
    return purity;
}

}  // namespace tonvex
