// SPDX-License-Identifier: MIT
#include "sound/DefaultSoundDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sound/PulseSoundDevice.h"
#include "sound/SdlSoundDevice.h"

namespace tonvex {

SoundBackEnd ChosenSoundBackEnd(const char* tonvexSound, const char* sdlAudioDriver) {
    if (tonvexSound != nullptr && *tonvexSound != '\0') {
        if (std::strcmp(tonvexSound, "pulse") == 0) {
            return SoundBackEnd::Pulse;
        }
        if (std::strcmp(tonvexSound, "sdl") == 0) {
            return SoundBackEnd::Sdl;
        }
        std::fprintf(stderr, "tonvex: TONVEX_SOUND=%s is neither pulse nor sdl; ignored\n",
                     tonvexSound);
    }
    if (sdlAudioDriver != nullptr && *sdlAudioDriver != '\0') {
        return SoundBackEnd::Sdl;
    }
    return SoundBackEnd::Automatic;
}

std::unique_ptr<SoundDevice> MakeDefaultSoundDevice() {
    const SoundBackEnd chosen =
        ChosenSoundBackEnd(std::getenv("TONVEX_SOUND"), std::getenv("SDL_AUDIODRIVER"));
    if (chosen == SoundBackEnd::Pulse) {
        return std::make_unique<PulseSoundDevice>();
    }
    if (chosen == SoundBackEnd::Automatic) {
        auto pulse = std::make_unique<PulseSoundDevice>();
        if (pulse->TryConnect()) {
            return pulse;
        }
    }
    return std::make_unique<SdlSoundDevice>(SdlSoundDevice::DeviceFramesFromEnvironment());
}

}  // namespace tonvex
