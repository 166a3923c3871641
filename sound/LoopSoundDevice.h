// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "sound/Playback.h"
#include "sound/SoundDevice.h"

// The sound device, over one back end (a Playback: PipeWire, PulseAudio or SDL2;
// DefaultSoundDevice chooses and builds it): the default output, one buffer sounding at a time,
// the one played last, through the back end's LoopMixer. It checks the cooperative level and
// each buffer request, and makes the buffers (LoopSoundBuffer). GUI thread only.
namespace tonvex {

class LoopSoundDevice : public SoundDevice {
  public:
    explicit LoopSoundDevice(std::shared_ptr<Playback> backEnd);
    // Fades out and closes the back end, waiting at most Playback::kCloseBound.
    ~LoopSoundDevice() override;
    LoopSoundDevice(const LoopSoundDevice&) = delete;
    LoopSoundDevice& operator=(const LoopSoundDevice&) = delete;

    // Connects the back end (once: one connected already goes on).
    void CreateRoot() override;
    // Opens the back end's playback stream.
    void OpenDefaultDevice() override;
    // No such notion on Linux: the tone sounds whether or not the window is in front. The level
    // is still checked, and a device must be open.
    void SetCooperativeLevel(std::uintptr_t windowHandle, std::int32_t level) override;
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                   const WaveFormat& format) override;
    void SetLossListener(std::function<void()> listener) override;
    void ThrowIfLost() const override;
    void ExpectChanges(bool soon) override;

    const Playback& BackEnd() const { return *playback_; }

  private:
    std::shared_ptr<Playback> playback_;
};

}  // namespace tonvex
