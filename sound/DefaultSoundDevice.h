// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "sound/SoundDevice.h"

// The sound device the program plays through: PulseAudio when a server answers (PipeWire
// serves that protocol too), else SDL2 (ALSA and the others SDL knows). TONVEX_SOUND=pulse or
// =sdl chooses one; SDL_AUDIODRIVER, if set, names one of SDL's drivers and so chooses SDL.
// An unknown TONVEX_SOUND is reported on stderr and ignored. GUI thread.
namespace tonvex {

enum class SoundBackEnd { Automatic, Pulse, Sdl };

// From TONVEX_SOUND and SDL_AUDIODRIVER (either may be null).
SoundBackEnd ChosenSoundBackEnd(const char* tonvexSound, const char* sdlAudioDriver);

std::unique_ptr<SoundDevice> MakeDefaultSoundDevice();

}  // namespace tonvex
