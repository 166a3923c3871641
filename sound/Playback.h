// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "sound/LoopMixer.h"

// What a sound device's buffers talk to: the mixer the device's output is made from and the
// policy between buffers (a released buffer hands over to one that is about to play). Each change
// is prepared in the mixer first (the block copied, no lock held) and then handed over to the
// back end's thread with one atomic exchange (LoopMixer::Publish), which that thread applies at
// its next fill, so it never waits for this side. A back end that queues output ahead may take
// its lock around the hand-over to replace output queued but not yet played (PulsePlayback).
// Shared (std::shared_ptr) by the device and its buffers. GUI thread only; the back end's own
// thread only ever calls the mixer's device side (Fill, Rewind) and ReportLost.
namespace tonvex {

class Playback {
  public:
    Playback() = default;
    virtual ~Playback() = default;
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    virtual bool IsOpen() const = 0;
    // Raises RuntimeError(SoundDeviceFailure, "the sound device was lost: ...") once the back
    // end has lost its sound server or device.
    virtual void ThrowIfLost() const = 0;
    // SoundDevice::SetLossListener. GUI thread, before the back end starts.
    void SetLossListener(std::function<void()> listener) { lossListener_ = std::move(listener); }
    // SoundDevice::ExpectChanges. GUI thread; a back end without such a trade ignores it.
    virtual void ExpectChanges(bool /*soon*/) {}

    // A buffer was created that has not played yet. While one exists, releasing the sounding
    // buffer hands over to it: the old sound goes on until the new one plays, and fades into
    // it, so the gap between the two steps is never silent.
    void BufferCreated();
    // firstPlay: the buffer had not played before (BufferCreated counted it).
    void Play(const std::uint8_t* samples, std::size_t length, bool firstPlay);
    // The buffer's bytes are about to go; played: it had played (else BufferCreated counted it).
    void Release(const std::uint8_t* samples, bool played);
    // Each of the above prepares its change outside any lock (copying at most the block), then
    // hands it over (PublishChange).
    void Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data);

  protected:
    // Around the hand-over of every change while the device is open (nothing is copied
    // between them). A back end whose thread pulls from the mixer does nothing here: the change
    // is heard from its next fill. One that queues output ahead takes its lock in Lock, takes
    // back what it can (LoopMixer::Rewind) and sends the changed output in Unlock, so a change
    // is heard soon after it is made.
    virtual void LockForChange() {}
    virtual void UnlockAfterChange() {}
    // Hands a change prepared in mixer_ over, inside Lock/UnlockAfterChange; nothing if none is.
    void PublishChange();

    // The back end's thread, once it knows the device is lost: tells the listener, the first
    // time only.
    void ReportLost();
    // GUI thread, under the back end's lock, as the device closes: nothing is reported after.
    void EndLossReports() { lossReported_.store(true); }

    LoopMixer mixer_;

  private:
    class ChangeScope;
    int unplayedBuffers_ = 0;
    std::function<void()> lossListener_;
    std::atomic<bool> lossReported_{false};
};

}  // namespace tonvex
