// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "sound/LoopSoundDevice.h"

// The sound device on SDL2 audio: SDL's default playback device (SDL_AUDIODRIVER chooses the
// back end), the tone's 8-bit samples sent as signed 16-bit ones, mono 44100 Hz, one buffer
// sounding at a time: the one that was played last. GUI thread only.
namespace tonvex {

class SdlPlayback;

class SdlSoundDevice : public LoopSoundDevice {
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
    // How long the end of the program waits for SDL to close a device that answers (a stalled
    // one is not waited for; SdlPlayback::CloseWithin).
    static constexpr std::chrono::milliseconds kCloseBound{2000};

    explicit SdlSoundDevice(std::uint16_t deviceFrames = kDefaultDeviceFrames);
    // Silences and closes the device, waiting at most kCloseBound.
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void CreateRoot() override;
    void OpenDefaultDevice() override;

  protected:
    std::shared_ptr<Playback> SharedPlayback() const override;

  private:
    std::uint16_t deviceFrames_;
    std::shared_ptr<SdlPlayback> playback_;
};

}  // namespace tonvex
