#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/SoundBuffer.h"

// A static buffer on the SDL device: the bytes live here, the device's callback reads them
// while this buffer is the one playing. GUI thread only. WriteBuffer and Play raise
// RuntimeError(SoundDeviceFailure) once the device is lost (SdlPlayback::ThrowIfLost).
namespace tonvex {

class SdlPlayback;

class SdlSoundBuffer : public SoundBuffer {
  public:
    // length > 0; the buffer starts silent (128) and not playing.
    SdlSoundBuffer(std::shared_ptr<SdlPlayback> playback, std::size_t length);
    ~SdlSoundBuffer() override;
    SdlSoundBuffer(const SdlSoundBuffer&) = delete;
    SdlSoundBuffer& operator=(const SdlSoundBuffer&) = delete;

    void WriteBuffer(std::span<const std::uint8_t> data) override;
    void Play(std::uint32_t flags) override;

  private:
    std::shared_ptr<SdlPlayback> playback_;
    std::vector<std::uint8_t> samples_;  // never resized: the callback holds its address
    bool played_ = false;
};

}  // namespace tonvex
