// SPDX-License-Identifier: MIT
#include "sound/Playback.h"

#include <thread>

#include "core/RuntimeError.h"
#include "sound/RunWithin.h"

namespace tonvex {

// Turns what happens to buffers into mixer changes, hands them over, records a loss and runs the
// close. Play, Release, Overwrite and the final fade each prepare a change in mixer_ and then call
// PublishChange, which holds a ChangeScope around the hand-over so that the back end's unlock step
// follows even if an exception leaves the scope.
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
    // Counted even while the stream is closed, so unplayedBuffers_ stays right for when it opens.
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
    // Example: A sounds and B is created, so the count is 1 and releasing A hands its sound over.
    // If B is then released unplayed, the count falls to 0 and the hand-over ends, as nothing is
    // left to take it up.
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

void Playback::ThrowFailure(const std::string& what) {
    throw RuntimeError(ErrorNumber::SoundDeviceFailure, what);
}

void Playback::NoteLost(std::string how) {
    if (!IsOpen() || lost_.load(std::memory_order_relaxed)) {
        return;
    }
    // The text is written before the release store; a reader that sees lost_ through the acquire
    // load in Lost() therefore sees the whole text.
    lostReason_ = std::move(how);
    lost_.store(true, std::memory_order_release);
    ReportLost();
}

void Playback::ThrowIfLost() const {
    if (Lost()) {
        ThrowFailure("the sound device was lost: " + lostReason_);
    }
}

void Playback::ReportLost() {
    // The exchange lets a single caller through, even when two threads report at once.
    if (!lossReported_.exchange(true) && lossListener_) {
        lossListener_();
    }
}

void Playback::CloseWithin(const std::shared_ptr<Playback>& playback,
                           std::chrono::milliseconds bound) {
    Playback& self = *playback;
    if (!self.NeedsClose()) {
        return;
    }
    // Not under the back end's lock: the watch may be waiting for it.
    self.StopWatching();
    // The end of the tone fades like any change, instead of breaking off with a click.
    const bool answers = !self.MayFadeOut() || self.FadeOutBeforeClosing();
    self.EndPlaying();
    // A device that stalled is not waited for at all: its library's close waits for it.
    RunWithin([keep = playback] { keep->Disconnect(); },
              answers ? bound : std::chrono::milliseconds(0));
}

bool Playback::FadeOutBeforeClosing() {
    mixer_.FadeOut();
    PublishChange();
    const FadeWait wait = WatchFadeOut();
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait.bound;
    auto lastMoved = start;
    std::optional<std::int64_t> progress;
    for (auto now = start; now < deadline; now = std::chrono::steady_clock::now()) {
        const std::optional<std::int64_t> played = SamplesPlayed();
        // No reading ends the wait as a success, so the close still gets its full bound.
        if (!played || *played >= wait.heardAt) {
            return true;
        }
        // The first reading always differs from the empty progress, so it starts the stall clock.
        // With a stallLimit of 100 ms, a count that stays at 4096 for that long returns false.
        if (played != progress) {
            progress = played;
            lastMoved = now;
        } else if (wait.stallLimit.count() > 0 && now - lastMoved >= wait.stallLimit) {
            return false;
        }
        std::this_thread::sleep_for(wait.poll);
    }
    // Out of time but not judged stalled: the device still counts as answering.
    return true;
}

}  // namespace tonvex
