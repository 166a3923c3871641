// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sound/SoundBuffer.h"
#include "sound/SoundDevice.h"
#include "sound/SoundFormat.h"
#include "tone/PlaybackTrace.h"

// Keeps the tone's sample block playing in an endless loop on the device it was given.
// GUI thread only. Every device failure raises RuntimeError(SoundDeviceFailure, reason); none
// is handled here. Destroying the object releases the buffer (silence) and then the device.
namespace tonvex {

class SoundOutput {
  public:
    // Plays through the device it is given: the program's start-up builds the real one.
    explicit SoundOutput(std::unique_ptr<SoundDevice> device);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Once, before the first PlaySamples: opens the device and fixes the format.
    void OpenSoundOutput(std::uintptr_t windowHandle);
    // The device's SetLossListener (the listener runs on the back end's thread and may only
    // post) and ThrowIfLost, for the host to report a lost device when it happens.
    void SetLossListener(std::function<void()> listener);
    void ThrowIfLost() const;
    // The device's ExpectChanges hint (LatencyOnDemand says when).
    void ExpectChanges(bool soon);
    // Puts the block into the playing buffer: rewritten in place when its length is the
    // current one, otherwise in a new buffer that replaces (and silences) the old one.
    void PlaySamples(const std::vector<std::uint8_t>& block);

  private:
    std::unique_ptr<SoundDevice> device_;
    WaveFormat waveFormat_;
    // bufferBytes is the one record of the current buffer's length (0: none yet).
    BufferDescription bufferDescription_;
    // Declared after device_ so it is released first.
    std::unique_ptr<SoundBuffer> currentBuffer_;
    // Only when TONVEX_TRACE_FILE is set.
    std::unique_ptr<PlaybackTrace> trace_ = PlaybackTrace::FromEnvironment();
};

}  // namespace tonvex
