// SPDX-License-Identifier: MIT
#include "tone/SoundOutput.h"

#include <limits>
#include <string>
#include <utility>

#include "core/RuntimeError.h"

namespace tonvex {

// Passes device calls on to the owned SoundDevice and keeps one sound buffer looping on it.
// OpenSoundOutput has to run first, because it fills in the format and flags that PlaySamples
// hands over when it creates a buffer. PlaySamples then rewrites the current buffer or replaces
// it, judging by the block's length alone.
SoundOutput::SoundOutput(std::unique_ptr<SoundDevice> device) : device_(std::move(device)) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::OpenSoundOutput(std::uintptr_t windowHandle) {
    device_->CreateRoot();
    device_->OpenDefaultDevice();
    device_->SetCooperativeLevel(windowHandle, kCooperativeLevelNormal);
    waveFormat_ = kToneWaveFormat;
    bufferDescription_.flags = kBufferStatic;
}

void SoundOutput::SetLossListener(std::function<void()> listener) {
    device_->SetLossListener(std::move(listener));
}

void SoundOutput::ThrowIfLost() const {
    device_->ThrowIfLost();
}

void SoundOutput::ExpectChanges(bool soon) {
    device_->ExpectChanges(soon);
}

void SoundOutput::PlaySamples(const std::vector<std::uint8_t>& block) {
    // The description holds the length in 32 bits, so a longer block is refused before the cast
    // below could shorten the count; the current buffer is untouched by then.
    if (block.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                           "creating a sound buffer failed: a block of " +
                               std::to_string(block.size()) + " bytes is too long");
    }
    const auto count = static_cast<std::uint32_t>(block.size());
    // With 4000 bytes recorded, another block of 4000 reuses the buffer, while one of 4009 creates
    // a new one.
    const bool newBuffer = count != bufferDescription_.bufferBytes;
    if (newBuffer) {
        // Set before creating: a failed creation leaves the new length recorded.
        bufferDescription_.bufferBytes = count;
        currentBuffer_ = device_->CreateSoundBuffer(bufferDescription_, waveFormat_);
    }
    if (!currentBuffer_) {
        // Only an empty block gets here: its length matches the initial "no buffer" record.
        throw RuntimeError(
            ErrorNumber::SoundDeviceFailure,
            "writing the sound buffer failed: there is no buffer for an empty block");
    }
    currentBuffer_->WriteBuffer(block);
    currentBuffer_->Play(kPlayLooping);
    if (trace_) {
        trace_->BlockPlayed(block.size(), newBuffer);
    }
}

}  // namespace tonvex
