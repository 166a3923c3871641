// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "sound/Playback.h"
#include "sound/SoundDevice.h"

// What the sound devices that play through a LoopMixer (SDL, PulseAudio, PipeWire) share: the
// checks of the cooperative level and of a buffer request, and the buffers themselves
// (LoopSoundBuffer). GUI thread only.
namespace tonvex {

class LoopSoundDevice : public SoundDevice {
  public:
    // No such notion on Linux: the tone sounds whether or not the window is in front. The level
    // is still checked, and a device must be open.
    void SetCooperativeLevel(std::uintptr_t windowHandle, std::int32_t level) override;
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                   const WaveFormat& format) override;
    void SetLossListener(std::function<void()> listener) override;
    void ThrowIfLost() const override;
    void ExpectChanges(bool soon) override;

  protected:
    virtual std::shared_ptr<Playback> SharedPlayback() const = 0;
};

}  // namespace tonvex
