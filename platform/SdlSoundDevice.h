#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/SoundDevice.h"

// The sound device on SDL2 audio: SDL's default playback device (SDL_AUDIODRIVER chooses the
// back end), 8-bit unsigned mono 44100 Hz, one buffer sounding at a time: the one that was
// played last. GUI thread only.
namespace tonvex {

class SdlPlayback;

class SdlSoundDevice : public SoundDevice {
  public:
    // Device buffer in sample frames, chosen by measurement through the PulseAudio back end on
    // this machine class (bench/measure-device-buffer): a rewrite is heard in about 16-30 ms and
    // 60 s play without a dropout. See the README for the figures.
    static constexpr std::uint16_t kDefaultDeviceFrames = 1024;
    // For measuring the buffer trade-off with the real program: TONVEX_DEVICE_FRAMES (64..16384
    // frames) if set, else kDefaultDeviceFrames; a value outside that range is reported on
    // stderr and ignored.
    static std::uint16_t DeviceFramesFromEnvironment();
    // How long the end of the program waits for SDL to close the device.
    static constexpr std::chrono::milliseconds kCloseBound{2000};

    explicit SdlSoundDevice(std::uint16_t deviceFrames = kDefaultDeviceFrames);
    // Silences and closes the device, waiting at most kCloseBound.
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void CreateRoot() override;
    void OpenDefaultDevice() override;
    // SDL has no such notion: the tone sounds whether or not the window is in front.
    void SetCooperativeLevel(std::uintptr_t windowHandle, std::int32_t level) override;
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                   const WaveFormat& format) override;

  private:
    std::uint16_t deviceFrames_;
    std::shared_ptr<SdlPlayback> playback_;
};

}  // namespace tonvex
