// SPDX-License-Identifier: MIT
#pragma once

#include "sound/LoopSoundDevice.h"
#include "sound/SoundDevice.h"

namespace tonvex {

// True when the device plays through a back end of class BackEnd (PulsePlayback, ...).
template <typename BackEnd>
bool PlaysThrough(const SoundDevice& device) {
    const auto* loop = dynamic_cast<const LoopSoundDevice*>(&device);
    return loop != nullptr && dynamic_cast<const BackEnd*>(&loop->BackEnd()) != nullptr;
}

}  // namespace tonvex
