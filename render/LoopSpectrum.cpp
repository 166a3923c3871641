// SPDX-License-Identifier: MIT
#include "render/LoopSpectrum.h"

#include <cmath>
#include <numbers>

namespace tonvex {

// Takes the mean off a block once, tabulates one turn of cosines and sines, then works out the
// total power or the power of a single bin on request. The power methods only read what the
// constructors prepared, so they can be called in any order.
LoopSpectrum::LoopSpectrum(std::span<const double> samples)
    : varying_(samples.begin(), samples.end()), cosines_(samples.size()), sines_(samples.size()) {
    const std::size_t n = samples.size();
    if (n == 0) {
        return;
    }
    double mean = 0.0;
    for (const double x : varying_) {
        mean += x;
    }
    mean /= static_cast<double>(n);
    for (double& x : varying_) {
        x -= mean;
    }
    for (std::size_t m = 0; m < n; ++m) {
        const double angle =
            2.0 * std::numbers::pi * static_cast<double>(m) / static_cast<double>(n);
        cosines_[m] = std::cos(angle);
        sines_[m] = std::sin(angle);
    }
}

// The temporary vector lives until the delegated constructor returns, by which time the samples
// have been copied out of the span.
LoopSpectrum::LoopSpectrum(std::span<const std::uint8_t> block)
    : LoopSpectrum(std::span<const double>(std::vector<double>(block.begin(), block.end()))) {}

double LoopSpectrum::VaryingPower() const {
    double sum = 0.0;
    for (const double x : varying_) {
        sum += x * x;
    }
    return varying_.empty() ? 0.0 : sum / static_cast<double>(varying_.size());
}

double LoopSpectrum::BinPower(std::size_t k) const {
    const std::size_t n = varying_.size();
    double re = 0.0;
    double im = 0.0;
    std::size_t index = 0;
    for (std::size_t i = 0; i < n; ++i) {
        re += varying_[i] * cosines_[index];
        im -= varying_[i] * sines_[index];
        // With k at most n / 2 the sum stays below 2n, so one subtraction wraps it: for n = 8 and
        // k = 3, index runs 0, 3, 6, 1.
        index += k;
        if (index >= n) {
            index -= n;
        }
    }
    // Bins below half the sample rate have a mirror image of the same power; that one does not.
    const double mirrors = 2 * k == n ? 1.0 : 2.0;
    // A sine of amplitude A on a bin below n / 2 gives re² + im² = (An / 2)², hence A² / 2, its
    // mean square.
    const double nn = static_cast<double>(n) * static_cast<double>(n);
    return mirrors * (re * re + im * im) / nn;
}

}  // namespace tonvex
