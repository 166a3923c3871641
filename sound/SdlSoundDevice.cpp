// SPDX-License-Identifier: MIT
#include "sound/SdlSoundDevice.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ProgramName.h"
#include "core/TerminalText.h"
#include "sound/SdlPlayback.h"

namespace tonvex {

// Passes the sound device's calls on to a shared playback object, keeping only the buffer size
// itself until the device is opened. CreateRoot starts the audio, OpenDefaultDevice then hands
// over the size, and the destructor closes within a time limit.
std::uint16_t SdlSoundDevice::DeviceFramesFromEnvironment() {
    const char* text = std::getenv("TONVEX_DEVICE_FRAMES");
    if (text == nullptr || *text == '\0') {
        return kDefaultDeviceFrames;
    }
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    // Text without a number leaves end at its first character, and a number too big for long comes
    // back as the type's limit, so both fail here, as does 512x.
    if (*end != '\0' || frames < 64 || frames > 16384) {
        std::fprintf(stderr, "%s: TONVEX_DEVICE_FRAMES=%s is not 64..16384; using %d\n",
                     ProgramName(), EscapedForTerminal(text).c_str(), int{kDefaultDeviceFrames});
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

std::shared_ptr<Playback> SdlSoundDevice::SharedPlayback() const {
    return playback_;
}

}  // namespace tonvex
