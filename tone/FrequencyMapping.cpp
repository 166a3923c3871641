// SPDX-License-Identifier: MIT
#include "tone/FrequencyMapping.h"

#include <cmath>

#include "core/Rounding.h"

namespace tonvex {

std::int32_t MapFrequency(std::int32_t sliderValue) {
    const std::int32_t p = CheckedMultiply(10, sliderValue);
    // The factor is the single-precision 22.049 (22.048999786376953125) widened to double; the
    // rest is double arithmetic in exactly this order, so results match to the last bit.
    const double factor = static_cast<double>(22.049f);
    const double x = ((static_cast<double>(p) * factor) *
                      std::log(static_cast<double>(sliderValue) / 100.0 + 1.0)) /
                         std::log(2.0) +
                     1.0;
    return RoundToInt32(x);
}

float MapAmplitude(std::int32_t sliderValue) {
    return static_cast<float>(static_cast<double>(sliderValue) / 100.0);
}

}  // namespace tonvex
