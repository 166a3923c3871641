// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// Plays one tone block through the program's own sound output (the device layer and mixer it
// chooses: PulseAudio or SDL, a crossfade in and out) until SIGINT, SIGTERM or SIGHUP arrives,
// or for a given time. Main thread only, with no other thread started before it: it blocks the
// signals for the whole process, so that the sound threads never take them and they end the
// tone with its fade instead of the process.
namespace tonvex {

// Returns once the tone has faded out and the device is closed; a signal that ended it is not
// an error. Device failures raise RuntimeError(SoundDeviceFailure), a device lost while it plays
// too, as soon as the back end learns of it (it tells the main thread through an event
// counter, so that no signal of the user's is taken for it).
void PlayTone(const std::vector<std::uint8_t>& block,
              std::optional<std::chrono::microseconds> duration);

}  // namespace tonvex
