// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "sound/SoundBuffer.h"

// A static buffer on a device that plays through a LoopMixer: the bytes live here, and the mixer
// copies them when they start to sound or change, so the device's thread never reads them. GUI
// thread only. WriteBuffer and Play raise RuntimeError(SoundDeviceFailure) once the device is lost
// (Playback::ThrowIfLost).
namespace tonvex {

class Playback;

class LoopSoundBuffer : public SoundBuffer {
  public:
    // length > 0; the buffer starts silent (128) and not playing.
    LoopSoundBuffer(std::shared_ptr<Playback> playback, std::size_t length);
    ~LoopSoundBuffer() override;
    LoopSoundBuffer(const LoopSoundBuffer&) = delete;
    LoopSoundBuffer& operator=(const LoopSoundBuffer&) = delete;

    void WriteBuffer(std::span<const std::uint8_t> data) override;
    void Play(std::uint32_t flags) override;

  private:
    std::shared_ptr<Playback> playback_;
    std::vector<std::uint8_t> samples_;  // never resized: the mixer knows it by its address
    bool played_ = false;
};

}  // namespace tonvex
