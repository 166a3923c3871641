// SPDX-License-Identifier: MIT
#include "sound/Playback.h"

namespace tonvex {

class Playback::ChangeScope {
  public:
    explicit ChangeScope(Playback& playback) : playback_(playback) { playback_.LockForChange(); }
    ~ChangeScope() { playback_.UnlockAfterChange(); }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

  private:
    Playback& playback_;
};

void Playback::BufferCreated() {
    ++unplayedBuffers_;
}

void Playback::Play(const std::uint8_t* samples, std::size_t length, bool firstPlay) {
    if (firstPlay) {
        --unplayedBuffers_;
    }
    if (!IsOpen()) {
        return;
    }
    ChangeScope change(*this);
    mixer_.Play(samples, length);
}

void Playback::Release(const std::uint8_t* samples, bool played) {
    if (!played) {
        --unplayedBuffers_;
    }
    if (!IsOpen()) {
        return;
    }
    ChangeScope change(*this);
    if (!played) {
        if (unplayedBuffers_ == 0) {
            mixer_.EndHandOver();
        }
    } else if (unplayedBuffers_ > 0) {
        mixer_.HandOver(samples);
    } else {
        mixer_.Stop(samples);
    }
}

void Playback::Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data) {
    if (!IsOpen()) {
        // Unlocked is safe: before the device opens no output thread runs, and once it closes
        // the thread reads nothing of the mixer's (SDL: stopped, no buffer referenced;
        // PulseAudio: sends nothing more; PipeWire: fills silence only).
        mixer_.Overwrite(target, data);
        return;
    }
    ChangeScope change(*this);
    mixer_.Overwrite(target, data);
}

void Playback::ReportLost() {
    if (!lossReported_.exchange(true) && lossListener_) {
        lossListener_();
    }
}

}  // namespace tonvex
