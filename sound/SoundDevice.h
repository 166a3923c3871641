// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "sound/SoundBuffer.h"
#include "sound/SoundFormat.h"

// The operations the tone's sound output relies on, in the order it calls them. GUI thread only.
// Every failure raises RuntimeError(SoundDeviceFailure, "<what failed>: <the back end's reason>").
// Buffers may outlive the device; they are silent once it is gone.
namespace tonvex {

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;

    // The audio system's entry point (the back end's start-up).
    virtual void CreateRoot() = 0;
    // Opens the default playback device.
    virtual void OpenDefaultDevice() = 0;
    virtual void SetCooperativeLevel(std::uintptr_t windowHandle, std::int32_t level) = 0;
    // A new buffer of description.bufferBytes bytes in the given format; it is silent until Play.
    virtual std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                           const WaveFormat& format) = 0;
};

}  // namespace tonvex
