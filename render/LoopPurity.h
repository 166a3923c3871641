// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

#include "render/LoopSpectrum.h"

// How pure a looped tone is, from its spectrum and the bin of its fundamental: the bin of as
// many cycles as the block holds. The block's mean (DC) never counts: the zero level of 8-bit
// audio is not heard. Harmonics are the bins at whole multiples of the fundamental up to the
// top bin (22050 Hz); anything else is noise, or an alias (a harmonic above 22050 Hz folded
// back between the true ones). Levels are dB relative to the fundamental; each is empty when
// it is undefined (no fundamental: silence, or a bin outside the spectrum).
// Window-system-free, stateless, any thread.
namespace tonvex {

struct LoopPurity {
    // Signal to noise and distortion: the fundamental over everything else (positive; plus
    // infinity when there is nothing else).
    std::optional<double> sinadDb;
    // Total harmonic distortion: harmonics 2, 3, ... over the fundamental (negative). Empty
    // also when no harmonic lies below 22050 Hz.
    std::optional<double> thdDb;
    // Neither the fundamental nor a harmonic, over the fundamental (negative; minus infinity
    // when there is none): for a two-level square, its aliases.
    std::optional<double> nonHarmonicDb;
};

// The harmonics' bins are each a DFT of the block; everything else is what Parseval leaves.
LoopPurity MeasureLoopPurity(const LoopSpectrum& spectrum, std::size_t fundamental);

}  // namespace tonvex
