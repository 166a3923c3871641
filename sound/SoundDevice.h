// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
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

    // Asks to be told, once, that the open device was lost (its sound server went away), when
    // it happens rather than at the next call. The listener runs on the back end's own thread
    // and must do nothing but post to the GUI thread; it is never called once the device
    // closes. Set it before OpenDefaultDevice. A device that cannot be lost ignores it.
    virtual void SetLossListener(std::function<void()> /*listener*/) {}
    // Raises RuntimeError(SoundDeviceFailure, "the sound device was lost: <how>") once the
    // device is lost; else does nothing.
    virtual void ThrowIfLost() const {}

    // A hint: true when changes are expected soon (a user is at the window), false when the
    // tone may rest. A back end that can trade wake-ups for latency keeps a short queue or a
    // small quantum only while changes are expected; a change is heard all the same at rest,
    // only later on some servers. Devices start at rest. Others ignore it.
    virtual void ExpectChanges(bool /*soon*/) {}
};

}  // namespace tonvex
