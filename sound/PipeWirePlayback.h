// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "sound/Playback.h"

// The back end for a PipeWire server, natively: one playback stream, mono 44100 Hz, its 8-bit
// samples sent as signed 16-bit ones (SampleConversion), pulled by the graph in small quanta
// (kNodeLatency) from the mixer while changes are expected, in large ones (kRestNodeLatency)
// at rest, so a change is heard one or two quanta after it is made and a
// stall of the server needs no recovery: the graph simply pulls again. Shared (std::shared_ptr)
// by the device, its buffers and the thread that closes it. GUI thread for every member;
// PipeWire's thread loop runs the state callbacks with its lock held, and the graph's real-time
// data thread fills each buffer (Process) without taking any lock: each change reaches it
// through the mixer's wait-free hand-over, and what the other threads read of it is atomic.
namespace tonvex {

class PipeWirePlayback : public Playback {
  public:
    // How long connecting and opening the stream may take before they count as failed.
    static constexpr std::chrono::milliseconds kStartBound{3000};
    // How long the end of the tone may take to fade out before the stream goes.
    static constexpr std::chrono::milliseconds kFadeOutBound{200};
    // The quantum asked of the graph: 256 samples, 5.8 ms at 44100 Hz (128 dropped out on a
    // loaded machine).
    static constexpr const char* kNodeLatency = "256/44100";
    // At rest: 2048 samples, 46 ms, the most the graph allows by default; the graph and this
    // stream's data thread wake about 22 times a second instead of 172.
    static constexpr const char* kRestNodeLatency = "2048/44100";

    PipeWirePlayback();
    ~PipeWirePlayback() override;
    PipeWirePlayback(const PipeWirePlayback&) = delete;
    PipeWirePlayback& operator=(const PipeWirePlayback&) = delete;

    // Connects to the PipeWire daemon (PIPEWIRE_REMOTE, else the user's socket), without
    // starting one. Raises RuntimeError(SoundDeviceFailure) with the reason.
    void Connect() override;
    // The playback stream, linked to the default sink by the session manager; plays silence
    // from the moment it is ready.
    void OpenStream() override;
    bool IsOpen() const override { return streaming_ && !closing_; }
    // The stream starts at rest; expecting changes, it asks the graph for the small quantum
    // (node.latency, changed while it plays), which the graph takes within a cycle or two.
    void ExpectChanges(bool soon) override;

  private:
    // The most samples one quantum is filled with; larger requests are filled in part.
    static constexpr std::size_t kMaxQuantum = 8192;

    // PipeWire's objects and the callbacks it calls (on its thread, lock held); both defined
    // beside the code, so no PipeWire type shows here.
    struct Native;
    struct Callbacks;

    // PipeWire's thread: fills one buffer from the mixer.
    void Process();
    // After OpenStream: a stream the graph stops pulling while the daemon answers is lost
    // (OutputWatchdog).
    void WatchOutput();

    // The close (Playback::CloseWithin): the fade is heard once the graph has pulled it (at
    // most kFadeOutBound); then the data thread fills silence only.
    bool NeedsClose() const override;
    void StopWatching() override;
    FadeWait WatchFadeOut() override;
    std::optional<std::int64_t> SamplesPlayed() override;
    void EndPlaying() override;
    void Disconnect() override;

    std::unique_ptr<Native> native_;
    // The stream was opened: written by the GUI thread, read by both under the loop's lock.
    bool streaming_ = false;
    // Set under the loop's lock by the GUI thread; the data thread then fills silence only.
    std::atomic<bool> closing_{false};
    bool atRest_ = true;  // thread loop's lock held: the latency the stream asks for
    // Written by the data thread only.
    std::atomic<std::int64_t> filled_{0};            // samples handed to the graph
    std::atomic<std::int64_t> quantum_{0};           // how many it took last
    std::array<std::uint8_t, kMaxQuantum> block_{};  // the data thread's
};

}  // namespace tonvex
