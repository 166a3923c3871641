// SPDX-License-Identifier: MIT
#pragma once

#include "core/RuntimeError.h"
#include "sound/SoundDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tonvex {

// What a RecordingSoundDevice saw: every block written, and the device calls in order in
// `calls` (which tests may share with fakes of their own to see the interleaving).
struct SoundRecord {
    std::vector<std::string> calls;
    std::vector<std::vector<std::uint8_t>> blocks;
    // Runs at each write, before it is recorded: a test looks at the window at that moment.
    std::function<void()> atWrite;
    // What the host asked to be told when the device is lost, and how it was lost (empty: not).
    std::function<void()> lossListener;
    std::string lost;
    // Each ExpectChanges hint, in order (kept apart from calls, which the order checks compare).
    std::vector<bool> hints;
};

// A sound device for order checks: buffers keep nothing and play nothing. GUI thread only.
class RecordingSoundDevice : public SoundDevice {
  public:
    explicit RecordingSoundDevice(SoundRecord& record) : record_(record) {}

    void CreateRoot() override {}
    void OpenDefaultDevice() override { record_.calls.push_back("open device"); }
    void SetCooperativeLevel(std::uintptr_t window, std::int32_t) override {
        record_.calls.push_back("window " + std::to_string(window));
    }
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                   const WaveFormat&) override {
        record_.calls.push_back("create " + std::to_string(description.bufferBytes));
        return std::make_unique<Buffer>(record_);
    }
    void SetLossListener(std::function<void()> listener) override {
        record_.lossListener = std::move(listener);
    }
    void ThrowIfLost() const override {
        if (!record_.lost.empty()) {
            throw RuntimeError(ErrorNumber::SoundDeviceFailure,
                               "the sound device was lost: " + record_.lost);
        }
    }

    void ExpectChanges(bool soon) override { record_.hints.push_back(soon); }

  private:
    class Buffer : public SoundBuffer {
      public:
        explicit Buffer(SoundRecord& record) : record_(record) {}
        void WriteBuffer(std::span<const std::uint8_t> data) override {
            if (record_.atWrite) {
                record_.atWrite();
            }
            record_.blocks.emplace_back(data.begin(), data.end());
            record_.calls.push_back("write " + std::to_string(data.size()));
        }
        void Play(std::uint32_t) override { record_.calls.push_back("play"); }

      private:
        SoundRecord& record_;
    };

    SoundRecord& record_;
};

}  // namespace tonvex
