// SPDX-License-Identifier: MIT
#include "sound/LoopSoundBuffer.h"

#include <string>

#include "core/RuntimeError.h"
#include "sound/LoopMixer.h"
#include "sound/Playback.h"
#include "sound/SoundFormat.h"

namespace tonvex {

// Keeps a sound's bytes and passes each change of them to the shared playback, which knows the
// block by the vector's data address. Writing and playing both check their arguments and the
// device before forwarding anything, so a refused call changes nothing here. The destructor
// releases that address while the vector still owns the memory.
LoopSoundBuffer::LoopSoundBuffer(std::shared_ptr<Playback> playback, std::size_t length)
    : playback_(std::move(playback)), samples_(length, LoopMixer::kSilence) {
    playback_->BufferCreated();
}

LoopSoundBuffer::~LoopSoundBuffer() {
    playback_->Release(samples_.data(), played_);
}

void LoopSoundBuffer::WriteBuffer(std::span<const std::uint8_t> data) {
    if (data.size() != samples_.size()) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "writing the sound buffer failed: " + std::to_string(data.size()) +
                               " bytes given for a buffer of " + std::to_string(samples_.size()));
    }
    playback_->ThrowIfLost();
    playback_->Overwrite(samples_.data(), data);
}

void LoopSoundBuffer::Play(std::uint32_t flags) {
    if (flags != kPlayLooping) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "playing the sound buffer failed: only looping playback is supported");
    }
    if (!playback_->IsOpen()) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "playing the sound buffer failed: the device is closed");
    }
    playback_->ThrowIfLost();
    // The last argument is true until a Play has succeeded: played_ is set after the call, so one
    // that throws leaves the next still counted as first.
    playback_->Play(samples_.data(), samples_.size(), !played_);
    played_ = true;
}

}  // namespace tonvex
