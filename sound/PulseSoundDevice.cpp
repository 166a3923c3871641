// SPDX-License-Identifier: MIT
#include "sound/PulseSoundDevice.h"

#include "core/RuntimeError.h"
#include "sound/PulsePlayback.h"

namespace tonvex {

// Passes each call on to one shared PulsePlayback, which holds the connection and stream state;
// CreateRoot or a successful TryConnect comes before OpenDefaultDevice.
PulseSoundDevice::PulseSoundDevice() : playback_(std::make_shared<PulsePlayback>()) {}

PulseSoundDevice::~PulseSoundDevice() {
    // Takes the shared pointer, so the playback can outlive this device.
    PulsePlayback::CloseWithin(playback_, kCloseBound);
}

void PulseSoundDevice::CreateRoot() {
    playback_->Connect();
}

void PulseSoundDevice::OpenDefaultDevice() {
    playback_->OpenStream();
}

bool PulseSoundDevice::TryConnect() {
    try {
        playback_->Connect();
        return true;
    } catch (const RuntimeError&) {
        // Other exception types still reach the caller.
        return false;
    }
}

std::string PulseSoundDevice::ServerName() {
    return playback_->ServerName();
}

std::shared_ptr<Playback> PulseSoundDevice::SharedPlayback() const {
    return playback_;
}

}  // namespace tonvex
