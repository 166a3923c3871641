// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The two slider-to-tone mappings. Window-system-free and stateless: any thread.
namespace tonvex {

// Frequency slider position (1..100) to a Frequency in hertz (4..22050), rising faster than
// linearly. Positions whose logarithm is undefined (<= -100) raise error 6.
std::int32_t MapFrequency(std::int32_t sliderValue);

// Amplitude slider position (0..100) to the amplitude factor 0..1, held in single precision
// (30 gives 0.30000001192092896).
float MapAmplitude(std::int32_t sliderValue);

}  // namespace tonvex
