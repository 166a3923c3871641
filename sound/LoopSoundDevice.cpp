// SPDX-License-Identifier: MIT
#include "sound/LoopSoundDevice.h"

#include <new>
#include <string>
#include <utility>

#include "sound/LoopSoundBuffer.h"

namespace tonvex {
namespace {

// The largest buffer accepted (256 MiB less one byte): far beyond the longest block the tone
// makes, so a larger one is a caller's mistake, refused before anything is allocated.
constexpr std::uint32_t kMaxBufferBytes = 0x0FFFFFFF;

}  // namespace

LoopSoundDevice::LoopSoundDevice(std::shared_ptr<Playback> backEnd)
    : playback_(std::move(backEnd)) {}

LoopSoundDevice::~LoopSoundDevice() {
    // Each buffer holds its own shared_ptr to the playback, so the object may outlive this device.
    // That is why the close is asked for here and not left to the playback's destructor.
    Playback::CloseWithin(playback_, Playback::kCloseBound);
}

void LoopSoundDevice::CreateRoot() {
    playback_->Connect();
}

void LoopSoundDevice::OpenDefaultDevice() {
    playback_->OpenStream();
}

void LoopSoundDevice::SetCooperativeLevel(std::uintptr_t /*windowHandle*/, std::int32_t level) {
    if (!playback_->IsOpen()) {
        Playback::ThrowFailure("setting the cooperative level failed: no device is open");
    }
    // Levels 1, 2 and 3 pass, 0 and 4 throw. The level is only checked, neither stored nor passed
    // on.
    if (level < 1 || level > 3) {
        Playback::ThrowFailure("setting the cooperative level failed: unknown level " +
                               std::to_string(level));
    }
}

std::unique_ptr<SoundBuffer> LoopSoundDevice::CreateSoundBuffer(
    const BufferDescription& description, const WaveFormat& format) {
    const char* what = "creating a sound buffer failed: ";
    // A second reference, so that it can be moved into the new buffer below while playback_ keeps
    // its own.
    std::shared_ptr<Playback> playback = playback_;
    if (!playback->IsOpen()) {
        Playback::ThrowFailure(std::string(what) + "no device is open");
    }
    playback->ThrowIfLost();
    if (!(format == kToneWaveFormat)) {
        Playback::ThrowFailure(std::string(what) +
                               "only 8-bit unsigned mono PCM at 44100 Hz is supported");
    }
    if (description.flags != kBufferStatic) {
        Playback::ThrowFailure(std::string(what) + "only static buffers are supported");
    }
    // Zero is refused because LoopSoundBuffer needs a length above 0. At the upper end 268435455
    // bytes still pass and 268435456 do not.
    if (description.bufferBytes == 0 || description.bufferBytes > kMaxBufferBytes) {
        Playback::ThrowFailure(std::string(what) + "invalid length of " +
                               std::to_string(description.bufferBytes) + " bytes");
    }
    // The buffer allocates its samples in its constructor. Only running out of memory is turned
    // into a sound failure here; other exceptions go on to the caller as they are.
    try {
        return std::make_unique<LoopSoundBuffer>(std::move(playback), description.bufferBytes);
    } catch (const std::bad_alloc&) {
        Playback::ThrowFailure(std::string(what) + "out of memory");
    }
}

void LoopSoundDevice::SetLossListener(std::function<void()> listener) {
    playback_->SetLossListener(std::move(listener));
}

void LoopSoundDevice::ThrowIfLost() const {
    playback_->ThrowIfLost();
}

void LoopSoundDevice::ExpectChanges(bool soon) {
    playback_->ExpectChanges(soon);
}

}  // namespace tonvex
