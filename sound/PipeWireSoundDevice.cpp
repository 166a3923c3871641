// SPDX-License-Identifier: MIT
#include "sound/PipeWireSoundDevice.h"

#include "core/RuntimeError.h"
#include "sound/PipeWirePlayback.h"

namespace tonvex {

// Passes the device's steps on to one playback object, made here and shared so that its closing
// can outlast the device.
PipeWireSoundDevice::PipeWireSoundDevice() : playback_(std::make_shared<PipeWirePlayback>()) {}

PipeWireSoundDevice::~PipeWireSoundDevice() {
    PipeWirePlayback::CloseWithin(playback_, kCloseBound);
}

void PipeWireSoundDevice::CreateRoot() {
    playback_->Connect();
}

void PipeWireSoundDevice::OpenDefaultDevice() {
    playback_->OpenStream();
}

bool PipeWireSoundDevice::TryConnect() {
    try {
        playback_->Connect();
        return true;
    } catch (const RuntimeError&) {
        // Only a RuntimeError means that no connection was made; other exceptions go on to the
        // caller.
        return false;
    }
}

std::shared_ptr<Playback> PipeWireSoundDevice::SharedPlayback() const {
    return playback_;
}

}  // namespace tonvex
