/*
 * Checks each request and passes it on to a shared SdlPlayback, which does the SDL work.
 * CreateRoot and OpenDefaultDevice come first, since buffers and the cooperative level are refused
 * until the device is open. The buffers share ownership of the playback, so it outlives this
 * object if they do.
 */
#include "platform/SdlSoundDevice.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/RuntimeError.h"
#include "platform/SdlPlayback.h"
#include "platform/SdlSoundBuffer.h"

namespace tonvex {
namespace {

// The largest buffer the original device accepted.
constexpr std::uint32_t kMaxBufferBytes = 0x0FFFFFFF;

[[noreturn]] void ThrowFailure(const std::string& what) {
    throw RuntimeError(ErrorNumber::SoundDeviceFailure, what);
}

}  // namespace

std::uint16_t SdlSoundDevice::DeviceFramesFromEnvironment() {
    const char* text = std::getenv("TONVEX_DEVICE_FRAMES");
    if (text == nullptr || *text == '\0') {
        return kDefaultDeviceFrames;
    }
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    // The whole text has to be a number: "512" is taken, while "512x" stops at the x and falls
    // back to the default, as do 63 and 16385. A number too large for long is clamped by strtol
    // and fails the range check.
    if (*end != '\0' || frames < 64 || frames > 16384) {
        std::fprintf(stderr, "tonvex: TONVEX_DEVICE_FRAMES=%s is not 64..16384; using %d\n", text,
                     int{kDefaultDeviceFrames});
        return kDefaultDeviceFrames;
    }
    return static_cast<std::uint16_t>(frames);
}

SdlSoundDevice::SdlSoundDevice(std::uint16_t deviceFrames)
    : deviceFrames_(deviceFrames), playback_(std::make_shared<SdlPlayback>()) {}

SdlSoundDevice::~SdlSoundDevice() {
    SdlPlayback::CloseWithin(playback_, kCloseBound);
}

void SdlSoundDevice::CreateRoot() {
    playback_->InitializeAudio();
}

void SdlSoundDevice::OpenDefaultDevice() {
    playback_->OpenDefaultDevice(deviceFrames_);
}

void SdlSoundDevice::SetCooperativeLevel(std::uintptr_t /*windowHandle*/, std::int32_t level) {
    if (!playback_->IsOpen()) {
        ThrowFailure("setting the cooperative level failed: no device is open");
    }
    // Levels 1 to 3 are accepted without any effect; others raise the device failure.
    if (level < 1 || level > 3) {
        ThrowFailure("setting the cooperative level failed: unknown level " +
                     std::to_string(level));
    }
}

std::unique_ptr<SoundBuffer> SdlSoundDevice::CreateSoundBuffer(const BufferDescription& description,
                                                               const WaveFormat& format) {
    const char* what = "creating a sound buffer failed: ";
    if (!playback_->IsOpen()) {
        ThrowFailure(std::string(what) + "no device is open");
    }
    // Comes after the IsOpen check, so that a device never opened is reported as such and not as
    // lost.
    playback_->ThrowIfLost();
    if (!(format == kToneWaveFormat)) {
        ThrowFailure(std::string(what) + "only 8-bit unsigned mono PCM at 44100 Hz is supported");
    }
    if (description.flags != kBufferStatic) {
        ThrowFailure(std::string(what) + "only static buffers are supported");
    }
    if (description.bufferBytes == 0 || description.bufferBytes > kMaxBufferBytes) {
        ThrowFailure(std::string(what) + "invalid length of " +
                     std::to_string(description.bufferBytes) + " bytes");
    }
    // Turns a failed allocation into the same RuntimeError as the other refusals. ThrowFailure
    // never returns, so this path needs no return value.
    try {
        return std::make_unique<SdlSoundBuffer>(playback_, description.bufferBytes);
    } catch (const std::bad_alloc&) {
        ThrowFailure(std::string(what) + "out of memory");
    }
}

}  // namespace tonvex
