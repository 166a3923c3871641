// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "sound/OutputWatchdog.h"
#include "sound/Playback.h"

// The back end on SDL2 audio: SDL's default playback device (SDL_AUDIODRIVER chooses SDL's
// driver), the tone's 8-bit samples sent as signed 16-bit ones, mono 44100 Hz. The audio
// subsystem, the opened device and the mixer its callback reads; shared (std::shared_ptr) by
// the device and its buffers, and by the thread that closes it, so a close that never returns
// cannot leave the callback on freed memory. GUI thread for every member except Callback
// (SDL's audio thread), which waits on nothing of the GUI's: each change reaches it through the
// mixer's wait-free hand-over.
struct SDL_AudioSpec;

namespace tonvex {

class SdlPlayback : public Playback {
  public:
    // Device buffer in sample frames, measured through SDL's PulseAudio back end into a null
    // sink (bench/measure-device-buffer, 60 s of tone and 20 rewrites per run): 512 frames are
    // heard after 15-16 ms but had dropouts in one run of four, 640 had dropouts, 704 one in
    // four runs; 768 none in four runs, a rewrite heard after 19-21 ms (median) and at most
    // 30 ms; 1024 and more take 40 ms and longer. SDL's PulseAudio driver keeps one buffer at
    // the server, so the buffer is all the slack its thread has.
    static constexpr std::uint16_t kDefaultDeviceFrames = 768;
    // For measuring the buffer trade-off with the real program: TONVEX_DEVICE_FRAMES (64..16384
    // frames) if set, else kDefaultDeviceFrames; a value outside that range is reported on
    // stderr and ignored.
    static std::uint16_t DeviceFramesFromEnvironment();

    // deviceFrames: samples per callback asked of SDL.
    explicit SdlPlayback(std::uint16_t deviceFrames = kDefaultDeviceFrames);

    // SDL's audio subsystem; SDL_AUDIODRIVER picks the back end. When SDL may choose its
    // PulseAudio driver, the server is asked first (at most kProbeBound) and one without a sink
    // is refused.
    void Connect() override;
    static constexpr std::chrono::milliseconds kProbeBound{2000};
    // SDL's default playback device, signed 16-bit mono 44100 Hz exactly as asked (SDL
    // converts if the hardware differs), deviceFrames samples per callback; the mixer's 8-bit
    // samples are converted exactly (SampleConversion), so SDL's disk driver records each as
    // its 16-bit value. Plays silence from the moment it opens.
    void OpenStream() override;
    bool IsOpen() const override { return device_ != 0 && !closing_; }
    // Raises once SDL has stopped the open device too: its back end lost the sound server. SDL
    // reports that in the device's status, which needs no event loop.
    void ThrowIfLost() const override;

    // The close (Playback::CloseWithin) waits at most kFadeOutBound for the fade to be played,
    // then closes the device and ends the audio subsystem, or does not wait for that at all
    // when the device took nothing for kStallLimit (or four of its periods, if longer) during
    // the fade. SDL_CloseAudioDevice blocks for as long as the device stalls (a suspended
    // PulseAudio sink, a stopped server), forever if it never recovers; the closing thread is
    // then left behind, holding this object, and the program goes on to its end.
    static constexpr std::chrono::milliseconds kFadeOutBound{150};
    static constexpr std::chrono::milliseconds kStallLimit{60};

  private:
    // The callback SDL calls on its audio thread; defined beside the code, so no SDL type
    // shows here.
    struct Callbacks;
    // Through SDL's PulseAudio driver: a stream the running server never asks for more is
    // given a new device once, then lost (OutputWatchdog); one left behind by a stop of the
    // server gets the new device as soon as the server goes on.
    void WatchOutput();
    // SDL's device id, 0 if SDL refused, paused; its callback fills from self's mixer. Any
    // thread, SDL's audio subsystem started.
    static std::uint32_t OpenDevice(std::uint16_t deviceFrames, SdlPlayback* self,
                                    SDL_AudioSpec* obtained);
    // The watchdog's thread: a new device in place of the open one, which is closed without
    // being waited for, faded in; none if SDL does not open one within kReopenBound.
    void ReopenDevice();
    static constexpr std::chrono::milliseconds kReopenBound{2000};

    bool NeedsClose() const override;
    void StopWatching() override;
    // Only a device that plays fades out.
    bool MayFadeOut() const override;
    FadeWait WatchFadeOut() override;
    std::optional<std::int64_t> SamplesPlayed() override;
    void EndPlaying() override;
    void Disconnect() override;

    const std::uint16_t askedFrames_;
    bool audioInitialized_ = false;
    bool closing_ = false;
    // SDL's device id, 0: none. Replaced only by ReopenDevice.
    std::atomic<std::uint32_t> device_{0};
    std::uint16_t deviceFrames_ = 0;            // samples per callback, as SDL granted them
    std::array<std::uint8_t, 4096> scratch_{};  // the callback's 8-bit samples, in parts
    std::atomic<std::int64_t> taken_{0};        // bytes the callback has filled
    // The fade in of a new device (ReopenDevice): samples of it played, kReopenFadeSamples when
    // none is due. Set while both devices are paused; the callback's own otherwise.
    static constexpr std::size_t kReopenFadeSamples = 441;  // 10 ms
    std::size_t fadedIn_ = kReopenFadeSamples;
    OutputWatchdog watchdog_;
};

}  // namespace tonvex
