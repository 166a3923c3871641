// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The spectrum of a block as it sounds when looped without end. Played over and over, the block
// is exactly periodic, so a plain DFT over its own length sees every component on a bin of its
// own: no window, no leakage. Bin k of an N-sample block is k * 44100 / N Hz, for k = 1 to N/2.
// Window-system-free; any thread, one object per thread.
namespace tonvex {

class LoopSpectrum {
  public:
    explicit LoopSpectrum(std::span<const std::uint8_t> block);
    // Any real samples (tests build synthetic ones).
    explicit LoopSpectrum(std::span<const double> samples);

    // N / 2: the bin at or just below half the sample rate.
    std::size_t TopBin() const { return varying_.size() / 2; }

    // Mean square of the block less its mean: the power of all bins 1..TopBin() together
    // (Parseval), found without the DFT.
    double VaryingPower() const;

    // Power of bin k (1..TopBin()) as a share of the mean square, its mirror image above half
    // the sample rate included. O(N).
    double BinPower(std::size_t k) const;

  private:
    // The samples less their mean: a constant block (silence) then has exact zeros in every
    // bin rather than rounding dust that would pass for a tone.
    std::vector<double> varying_;
    // The N-th roots of unity; bin k steps through them k places per sample, so no angle grows
    // large and every twiddle is as exact as one cos/sin call.
    std::vector<double> cosines_;
    std::vector<double> sines_;
};

}  // namespace tonvex
