/*
 * Plays one borrowed block in a loop by keeping its address, length and next position. Play and
 * Stop change that state, and Fill advances the position from callback to callback. A null
 * samples_ stands for silence.
 */
#include "platform/LoopMixer.h"

#include <algorithm>
#include <cstring>

namespace tonvex {

void LoopMixer::Play(const std::uint8_t* samples, std::size_t length) {
    if (IsSounding(samples) && length == length_) {
        return;
    }
    // A block of length 0 becomes silence, as Fill would copy nothing and loop forever on it.
    samples_ = length > 0 ? samples : nullptr;
    length_ = length;
    position_ = 0;
}

void LoopMixer::Stop(const std::uint8_t* samples) {
    if (IsSounding(samples)) {
        StopAll();
    }
}

void LoopMixer::StopAll() {
    samples_ = nullptr;
    length_ = 0;
    position_ = 0;
}

void LoopMixer::Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data) {
    if (!data.empty()) {
        std::memcpy(target, data.data(), data.size());
    }
}

void LoopMixer::Fill(std::uint8_t* stream, std::size_t length) noexcept {
    if (samples_ == nullptr) {
        std::memset(stream, kSilence, length);
        return;
    }
    std::size_t written = 0;
    while (written < length) {
        // From position 3 of a 5-byte block, 9 bytes are copied as 2, 5 and 2.
        const std::size_t chunk = std::min(length - written, length_ - position_);
        std::memcpy(stream + written, samples_ + position_, chunk);
        written += chunk;
        position_ += chunk;
        if (position_ == length_) {
            position_ = 0;
        }
    }
}

}  // namespace tonvex
