/*
 * Owns the bytes of one sound and passes their address to the shared SdlPlayback. played_ tells
 * the playback whether this buffer still counts among the unplayed ones, both at Play and at
 * release.
 */
#include "platform/SdlSoundBuffer.h"

#include <string>

#include "platform/LoopMixer.h"
#include "platform/RuntimeError.h"
#include "platform/SdlPlayback.h"
#include "platform/SoundFormat.h"

namespace tonvex {

// The bytes are allocated before BufferCreated: if that fails, no destructor runs to take the
// count back.
SdlSoundBuffer::SdlSoundBuffer(std::shared_ptr<SdlPlayback> playback, std::size_t length)
    : playback_(std::move(playback)), samples_(length, LoopMixer::kSilence) {
    playback_->BufferCreated();
}

// Runs before samples_ is freed, so the playback can let go of the bytes while they still exist.
SdlSoundBuffer::~SdlSoundBuffer() {
    playback_->Release(samples_.data(), played_);
}

void SdlSoundBuffer::WriteBuffer(std::span<const std::uint8_t> data) {
    if (data.size() != samples_.size()) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "writing the sound buffer failed: " + std::to_string(data.size()) +
                               " bytes given for a buffer of " + std::to_string(samples_.size()));
    }
    playback_->ThrowIfLost();
    playback_->Overwrite(samples_.data(), data);
}

void SdlSoundBuffer::Play(std::uint32_t flags) {
    if (flags != kPlayLooping) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "playing the sound buffer failed: only looping playback is supported");
    }
    if (!playback_->IsOpen()) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "playing the sound buffer failed: the device is closed");
    }
    playback_->ThrowIfLost();
    playback_->Play(samples_.data(), samples_.size(), !played_);
    // Set only after Play returns, so a failed first attempt still counts as unplayed.
    played_ = true;
}

}  // namespace tonvex
