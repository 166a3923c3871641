// SPDX-License-Identifier: MIT
#include "sound/DefaultSoundDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ProgramName.h"
#include "core/TerminalText.h"
#include "sound/PipeWireSoundDevice.h"
#include "sound/PulseSoundDevice.h"
#include "sound/SdlSoundDevice.h"

namespace tonvex {

SoundBackEnd ChosenSoundBackEnd(const char* tonvexSound, const char* sdlAudioDriver) {
    if (tonvexSound != nullptr && *tonvexSound != '\0') {
        if (std::strcmp(tonvexSound, "pipewire") == 0) {
            return SoundBackEnd::PipeWire;
        }
        if (std::strcmp(tonvexSound, "pulse") == 0) {
            return SoundBackEnd::Pulse;
        }
        if (std::strcmp(tonvexSound, "sdl") == 0) {
            return SoundBackEnd::Sdl;
        }
        std::fprintf(stderr, "%s: TONVEX_SOUND=%s is not one of pipewire, pulse or sdl; ignored\n",
                     ProgramName(), EscapedForTerminal(tonvexSound).c_str());
    }
    if (sdlAudioDriver != nullptr && *sdlAudioDriver != '\0') {
        return SoundBackEnd::Sdl;
    }
    return SoundBackEnd::Automatic;
}

SoundBackEnd AutomaticSoundBackEnd(const char* pulseServerName) {
    if (pulseServerName == nullptr) {
        return SoundBackEnd::Sdl;
    }
    return std::strstr(pulseServerName, "PipeWire") != nullptr ? SoundBackEnd::PipeWire
                                                               : SoundBackEnd::Pulse;
}

std::unique_ptr<SoundDevice> MakeDefaultSoundDevice() {
    const SoundBackEnd chosen =
        ChosenSoundBackEnd(std::getenv("TONVEX_SOUND"), std::getenv("SDL_AUDIODRIVER"));
    if (chosen == SoundBackEnd::PipeWire) {
        return std::make_unique<PipeWireSoundDevice>();
    }
    if (chosen == SoundBackEnd::Pulse) {
        return std::make_unique<PulseSoundDevice>();
    }
    if (chosen == SoundBackEnd::Automatic) {
        auto pulse = std::make_unique<PulseSoundDevice>();
        if (pulse->TryConnect()) {
            const std::string name = pulse->ServerName();
            if (AutomaticSoundBackEnd(name.c_str()) == SoundBackEnd::PipeWire) {
                // The PulseAudio server stays the choice if the daemon itself does not answer.
                auto pipewire = std::make_unique<PipeWireSoundDevice>();
                if (pipewire->TryConnect()) {
                    return pipewire;
                }
            }
            return pulse;
        }
    }
    return std::make_unique<SdlSoundDevice>(SdlSoundDevice::DeviceFramesFromEnvironment());
}

}  // namespace tonvex
