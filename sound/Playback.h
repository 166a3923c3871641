// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "sound/LoopMixer.h"

// One sound back end (PipeWirePlayback, PulsePlayback, SdlPlayback): it connects, opens a
// playback stream on the default output, has its own thread fill that stream from the mixer
// (LoopMixer::Fill), reports a loss of its server or device, and closes within a bound. What
// every back end shares is written here once: the policy between buffers (a released buffer
// hands over to one that is about to play), the hand-over of each change, the loss state and
// its error text, and the close (fade out, wait for the fade to be heard, then end the stream
// on a helper thread); a back end writes only its own steps. LoopSoundDevice is the one sound
// device over it.
// Each change is prepared in the mixer first (the block copied, no lock held) and then handed
// over to the back end's thread with one atomic exchange (LoopMixer::Publish), which that
// thread applies at its next fill, so it never waits for this side. A back end that queues
// output ahead may take its lock around the hand-over to replace output queued but not yet
// played (PulsePlayback).
// Shared (std::shared_ptr) by the device, its buffers and the thread that closes it. GUI thread
// only, except where a member says otherwise; the back end's own threads call only the mixer's
// device side (Fill, Rewind), NoteLost and ReportLost.
namespace tonvex {

class Playback {
  public:
    // How long the end of the program waits for a back end to end its stream and connection
    // (SDL: to close a device that answers; one that stalled is not waited for).
    static constexpr std::chrono::milliseconds kCloseBound{2000};

    Playback() = default;
    virtual ~Playback() = default;
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Connects to the sound server or starts the audio library (once: a back end connected
    // already goes on). Raises RuntimeError(SoundDeviceFailure) with the reason.
    virtual void Connect() = 0;
    // The playback stream on the default output (SDL: its default device), playing silence
    // from the moment it is ready. Raises RuntimeError(SoundDeviceFailure) with the reason.
    virtual void OpenStream() = 0;
    virtual bool IsOpen() const = 0;
    // Raises RuntimeError(SoundDeviceFailure, "the sound device was lost: <how>") once the
    // back end has lost its sound server or device (NoteLost).
    virtual void ThrowIfLost() const;
    // SoundDevice::SetLossListener. GUI thread, before the back end starts.
    void SetLossListener(std::function<void()> listener) { lossListener_ = std::move(listener); }
    // SoundDevice::ExpectChanges. A back end without such a trade ignores it.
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

    // Stops watching the output, fades the tone out and waits for the fade to be heard (at
    // most the back end's FadeWait::bound; not at all for a lost one), ends the playing, then
    // ends the stream and the connection (Disconnect) on a helper thread, waiting for that at
    // most `bound`, or not at all when the device stalled during the fade. Once only.
    static void CloseWithin(const std::shared_ptr<Playback>& playback,
                            std::chrono::milliseconds bound);

    // Raises RuntimeError(SoundDeviceFailure, what): the error every back end's failure is.
    [[noreturn]] static void ThrowFailure(const std::string& what);

  protected:
    // How the close waits for the fade to be heard (WatchFadeOut).
    struct FadeWait {
        // SamplesPlayed() at which the fade has been heard.
        std::int64_t heardAt = 0;
        // The longest it is waited for, and how often SamplesPlayed() is asked meanwhile.
        std::chrono::milliseconds bound{0};
        std::chrono::milliseconds poll{5};
        // A device whose SamplesPlayed() stands still this long stalled (a suspended sink, a
        // stopped server): its close is not waited for. Zero: never judged so.
        std::chrono::milliseconds stallLimit{0};
    };

    // Around the hand-over of every change while the device is open (nothing is copied
    // between them). A back end whose thread pulls from the mixer does nothing here: the change
    // is heard from its next fill. One that queues output ahead takes its lock in Lock, takes
    // back what it can (LoopMixer::Rewind) and sends the changed output in Unlock, so a change
    // is heard soon after it is made.
    virtual void LockForChange() {}
    virtual void UnlockAfterChange() {}
    // Hands a change prepared in mixer_ over, inside Lock/UnlockAfterChange; nothing if none is.
    void PublishChange();

    // Any of the back end's threads, under its lock if it has one: the device is lost, and
    // `how` says how. Kept (ThrowIfLost) and told to the listener the first time only, and only
    // while the device is open (IsOpen): nothing counts as lost once the close has begun.
    void NoteLost(std::string how);
    bool Lost() const { return lost_.load(std::memory_order_acquire); }
    // Any thread: tells the listener of a loss, the first time only, without noting it (a back
    // end that cannot build the text there, such as SDL's callback, says it in ThrowIfLost).
    void ReportLost();
    // GUI thread, under the back end's lock, as the device closes: nothing is reported after.
    void EndLossReports() { lossReported_.store(true); }

    LoopMixer mixer_;

  private:
    class ChangeScope;

    // The close's steps (CloseWithin), in the order it takes them. GUI thread.
    // Connected (or the library started) and not yet closing: there is something to close.
    virtual bool NeedsClose() const = 0;
    // Stops the output's watch (OutputWatchdog), if the back end keeps one.
    virtual void StopWatching() = 0;
    // The tone may fade out: the stream plays and is not lost.
    virtual bool MayFadeOut() const { return IsOpen() && !Lost(); }
    // Right after the fade was handed over (PublishChange): how to wait for it.
    virtual FadeWait WatchFadeOut() = 0;
    // How far the device has played or taken, in samples, as WatchFadeOut counts; none when
    // it cannot tell (the fade is then not waited for any longer).
    virtual std::optional<std::int64_t> SamplesPlayed() = 0;
    // Under the back end's lock: nothing sounds or is reported any more, and the back end's
    // thread sends nothing more.
    virtual void EndPlaying() = 0;
    // On the closing helper thread (RunWithin), which may be left behind holding this object:
    // ends the stream and the connection.
    virtual void Disconnect() = 0;

    // False when the device stalled meanwhile (FadeWait::stallLimit).
    bool FadeOutBeforeClosing();

    int unplayedBuffers_ = 0;
    std::function<void()> lossListener_;
    std::atomic<bool> lossReported_{false};
    std::atomic<bool> lost_{false};
    std::string lostReason_;  // written before lost_ is set, read after
};

}  // namespace tonvex
