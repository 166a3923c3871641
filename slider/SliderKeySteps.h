// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The keyboard's and assistive technologies' way to a slider value, window-free: the value a key
// step leads to, and the value a requested number stands for. Both stay within Min..Max. Any
// thread; no state.
namespace tonvex::slider {

// Right/Up, Left/Down, Page Up, Page Down, Home, End.
enum class KeyStep { Up, Down, PageUp, PageDown, First, Last };

constexpr std::int32_t kLineStep = 1;
constexpr std::int32_t kPageStep = 10;

// The value after one key step from value: +1, -1, +10, -10, Min or Max, clamped to min..max
// (computed in 64 bits, so no step overflows). A value that lies outside the range (Max set
// below it) steps from where it is and lands inside. nullopt when min >= max: a stored range
// that inconsistent has no value to step to.
std::optional<std::int32_t> ValueAfterKeyStep(KeyStep step, std::int32_t value, std::int32_t min,
                                              std::int32_t max);

// The whole value nearest to a requested number (ties to even), clamped to min..max. nullopt for
// a number that is not finite or when min >= max.
std::optional<std::int32_t> ValueForRequest(double requested, std::int32_t min, std::int32_t max);

// For a slider that reports another number than its position (hertz for a frequency): the
// position in min..max whose reported number lies nearest to a requested one, the lower on a
// tie. report must not fall as the position rises. nullopt for a number that is not finite or
// when min >= max.
std::optional<std::int32_t> PositionForReported(double requested, std::int32_t min,
                                                std::int32_t max,
                                                const std::function<double(std::int32_t)>& report);

}  // namespace tonvex::slider
