// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sound/ChangeLead.h"
#include "sound/Playback.h"
#include "sound/TripsInFlight.h"

// The back end for a PulseAudio server (PipeWire's too): one playback stream, mono 44100 Hz,
// fed from the mixer on libpulse's own thread, its 8-bit samples sent as signed 16-bit ones
// (SampleConversion). The stream keeps QueueSchedule::kAheadSamples queued, topped up every
// QueueSchedule::kTopUpMs, so the program wakes rarely; each change replaces the queued samples
// from just ahead of the sink on, so it is heard within a few milliseconds all the same. How far
// ahead is learnt from the changes' own trips to the server (ChangeLead), measured by a timing
// request sent after each. When the queue runs dry or the server stalls (QueueSchedule's gap),
// the stream is opened again, since the old one's clocks can stay wrong for many seconds; one
// that cannot be opened again is a lost device. Shared (std::shared_ptr) by the device, its
// buffers and the thread that closes it. GUI thread for every member; libpulse's thread runs
// the callbacks, under its lock (the callbacks never block inside it). The GUI side prepares each
// change (the block's copy) before it takes that lock, and holds it only to take back the queued
// output, hand the change over and render and send the replaced samples: at most the queue, a
// few tens of microseconds, while the server still has over 150 ms queued to play.
namespace tonvex {

class PulsePlayback : public Playback {
  public:
    // How long connecting and opening the stream may take before they count as failed.
    static constexpr std::chrono::milliseconds kStartBound{3000};
    // How long the end of the tone may take to fade out before the stream goes.
    static constexpr std::chrono::milliseconds kFadeOutBound{200};

    PulsePlayback();
    ~PulsePlayback() override;

    // Connects to the default server (PULSE_SERVER and the user's client.conf say which),
    // without starting one. Raises RuntimeError(SoundDeviceFailure) with the server's reason.
    void Connect() override;
    // What the connected server calls itself ("pulseaudio", or PipeWire's name for its
    // PulseAudio server); empty if it does not say within kStartBound.
    std::string ServerName();
    // The playback stream on the default sink; plays silence from the moment it is ready.
    void OpenStream() override;
    bool IsOpen() const override { return streaming_ && !closing_; }
    // On PulseAudio itself, at rest the sink takes a deep share (100 ms instead of 2.5) and the
    // queue reaches further, so the server wakes rarely; expecting changes, the stream takes
    // the small share again and has the sink give back the rest at once. Through other servers
    // (which do not take back what their sink took) the stream is always ready.
    void ExpectChanges(bool soon) override;

  protected:
    void LockForChange() override;
    void UnlockAfterChange() override;

  private:
    // A power of two above the queue, so positions map to it by a mask.
    static constexpr std::size_t kRingSamples = 32768;

    // libpulse's objects, and the callbacks it calls (on its thread, lock held); both are
    // defined beside the code, so no libpulse type shows here.
    struct Native;
    struct Callbacks;

    // Waits (lock held) until ready() or the state callbacks report failure or kStartBound
    // passes; raises with `what` on failure.
    template <typename Ready>
    void WaitUntil(Ready ready, const char* what);

    // Lock held. The sample the sink plays now, by the server's read index (carried on by the
    // age of its answer), and how many the sink has taken beyond it; none until the server has
    // reported its timing.
    std::optional<std::int64_t> SinkPlayingSample() const;
    std::int64_t SinkQueuedSamples() const;
    // The furthest the sink may have taken by now (SinkReach); none until the server has
    // reported its timing.
    std::optional<std::int64_t> SinkTakenSample() const;
    // Lock held: a new playback stream on the default sink, connecting (state callbacks follow);
    // false if libpulse refused it at once.
    bool ConnectStream();
    // Lock held, the stream ready: starts it playing from its first sample, topped up.
    void StartStream();
    // libpulse's thread: the stream starts again as a new one after the server stalled, since
    // the old one's clocks can stay wrong for many seconds. A stream that cannot be opened again
    // is a lost device.
    void ReopenStream();
    // libpulse's thread: renders and sends up to QueueSchedule's queue ahead (longer at rest).
    void TopUp();
    // Lock held, once the server has the small share again: sends again, unchanged, what the
    // sink took beyond it.
    void TakeBackSinkShare();
    // Lock held: ends the above once the server's timing tells that the sink holds no more than
    // the small share.
    void EndTakingBackOnceSmall();
    // Renders [from, to) from the mixer into the ring (nothing is sent).
    void Render(std::int64_t from, std::int64_t to);
    // Sends ring samples [from, to) to be played at those positions.
    void Send(std::int64_t from, std::int64_t to);
    // Asks the server where the sink reads once it has the change just sent; the answer is the
    // change's trip (Callbacks::OnChangeTiming).
    void MeasureTrip();
    // libpulse's thread: the answer to a measured timing request ends the oldest trip, which
    // the lead learns from.
    void EndTrip(int success);
    // After OpenStream: a stream the server runs on but never reads is lost (OutputWatchdog).
    void WatchOutput();

    // The close (Playback::CloseWithin): the fade is heard once the sink plays past it (at most
    // kFadeOutBound); then libpulse's thread sends nothing more.
    bool NeedsClose() const override;
    void StopWatching() override;
    FadeWait WatchFadeOut() override;
    std::optional<std::int64_t> SamplesPlayed() override;
    void EndPlaying() override;
    void Disconnect() override;

    // The ring position of an absolute sample position.
    static std::size_t RingIndex(std::int64_t at) {
        return static_cast<std::size_t>(at) & (kRingSamples - 1);
    }

    std::unique_ptr<Native> native_;
    bool failed_ = false;  // a start-up step failed (state callbacks), lock held
    bool deadlinePassed_ = false;
    bool timingKnown_ = false;
    // The stream was opened: written by the GUI thread, read by both under the lock.
    bool streaming_ = false;
    // Set under the lock by the GUI thread; libpulse's thread then sends nothing more.
    bool closing_ = false;
    std::int64_t written_ = 0;
    std::int64_t changeAt_ = 0;  // between LockForChange and UnlockAfterChange
    // What the sink may have taken when the change was made (SinkTakenSample).
    std::int64_t takenAtChange_ = 0;
    std::uint64_t estimatedAt_ = 0;  // when that was estimated (pa_rtclock_now)
    ChangeLead lead_;
    TripsInFlight trips_;
    // libpulse's thread: a new stream is on its way after a stall (ReopenStream), and when the
    // last one was asked for (pa_rtclock_now).
    bool reopening_ = false;
    bool queueTimingAsked_ = false;  // a top-up's timing request is on its way
    // Lock held: the server is PulseAudio itself (OpenStream), and the stream rests now.
    bool mayRest_ = false;
    bool atRest_ = false;
    // Lock held: out of a rest until the server tells that the sink holds the small share.
    bool takingBack_ = false;
    std::uint64_t lastReopen_ = 0;
    std::array<std::uint8_t, kRingSamples> ring_{};  // what was sent, by position
    std::array<std::uint8_t, kRingSamples> changed_{};
    std::array<std::int16_t, kRingSamples> sent_{};  // what Send hands to libpulse, converted
};

}  // namespace tonvex
