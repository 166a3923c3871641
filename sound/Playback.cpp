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
    mixer_.Play(samples, length);
    PublishChange();
}

void Playback::Release(const std::uint8_t* samples, bool played) {
    if (!played) {
        --unplayedBuffers_;
    }
    if (!IsOpen()) {
        return;
    }
    if (!played) {
        if (unplayedBuffers_ == 0) {
            mixer_.EndHandOver();
        }
    } else if (unplayedBuffers_ > 0) {
        mixer_.HandOver(samples);
    } else {
        mixer_.Stop(samples);
    }
    PublishChange();
}

void Playback::Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data) {
    mixer_.Overwrite(target, data);
    if (IsOpen()) {
        PublishChange();
    }
    // Closed or not yet open, nothing sounds, so nothing was prepared: the bytes are only kept.
}

void Playback::PublishChange() {
    if (!mixer_.HasUnpublishedChange()) {
        return;
    }
    ChangeScope change(*this);
    mixer_.Publish();
}

void Playback::ReportLost() {
    if (!lossReported_.exchange(true) && lossListener_) {
        lossListener_();
    }
}

}  // namespace tonvex
