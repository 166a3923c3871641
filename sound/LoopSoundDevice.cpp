// SPDX-License-Identifier: MIT
#include "sound/LoopSoundDevice.h"

#include <new>
#include <string>
#include <utility>

#include "core/RuntimeError.h"
#include "sound/LoopSoundBuffer.h"

namespace tonvex {
namespace {

// The largest buffer accepted (256 MiB less one byte): far beyond the longest block the tone
// makes, so a larger one is a caller's mistake, refused before anything is allocated.
constexpr std::uint32_t kMaxBufferBytes = 0x0FFFFFFF;

[[noreturn]] void ThrowFailure(const std::string& what) {
    throw RuntimeError(ErrorNumber::SoundDeviceFailure, what);
}

}  // namespace

void LoopSoundDevice::SetCooperativeLevel(std::uintptr_t /*windowHandle*/, std::int32_t level) {
    if (!SharedPlayback()->IsOpen()) {
        ThrowFailure("setting the cooperative level failed: no device is open");
    }
    if (level < 1 || level > 3) {
        ThrowFailure("setting the cooperative level failed: unknown level " +
                     std::to_string(level));
    }
}

std::unique_ptr<SoundBuffer> LoopSoundDevice::CreateSoundBuffer(
    const BufferDescription& description, const WaveFormat& format) {
    const char* what = "creating a sound buffer failed: ";
    std::shared_ptr<Playback> playback = SharedPlayback();
    if (!playback->IsOpen()) {
        ThrowFailure(std::string(what) + "no device is open");
    }
    playback->ThrowIfLost();
    if (!(format == kToneWaveFormat)) {
        ThrowFailure(std::string(what) + "only 8-bit unsigned mono PCM at 44100 Hz is supported");
    }
    if (description.flags != kBufferStatic) {
        ThrowFailure(std::string(what) + "only static buffers are supported");
    }
    if (description.bufferBytes == 0 || description.bufferBytes > kMaxBufferBytes) {
        ThrowFailure(std::string(what) + "invalid length of " +
                     std::to_string(description.bufferBytes) + " bytes");
    }
    try {
        return std::make_unique<LoopSoundBuffer>(std::move(playback), description.bufferBytes);
    } catch (const std::bad_alloc&) {
        ThrowFailure(std::string(what) + "out of memory");
    }
}

void LoopSoundDevice::SetLossListener(std::function<void()> listener) {
    SharedPlayback()->SetLossListener(std::move(listener));
}

void LoopSoundDevice::ThrowIfLost() const {
    SharedPlayback()->ThrowIfLost();
}

void LoopSoundDevice::ExpectChanges(bool soon) {
    SharedPlayback()->ExpectChanges(soon);
}

}  // namespace tonvex
