// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// One static sound buffer of a fixed byte length. Releasing it (destroying the object) silences
// it; its bytes are not read afterwards. Every back end fades it out over 5 ms (the mixer's
// crossfade), or into the buffer created before the release once that one plays. GUI thread
// only.
namespace tonvex {

class SoundBuffer {
  public:
    virtual ~SoundBuffer() = default;

    // Overwrites the entire buffer, also while it plays. data.size() must equal the buffer's
    // length; anything else raises RuntimeError(SoundDeviceFailure).
    virtual void WriteBuffer(std::span<const std::uint8_t> data) = 0;

    // Starts the buffer playing with kPlayLooping; if it already plays, it keeps playing from
    // where it is. Raises RuntimeError(SoundDeviceFailure) on failure.
    virtual void Play(std::uint32_t flags) = 0;
};

}  // namespace tonvex
