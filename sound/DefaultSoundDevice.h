// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "sound/SoundDevice.h"

// The sound device the program plays through: PipeWire natively when the server that answers
// the PulseAudio protocol is PipeWire's, PulseAudio (libpulse) when it is another, else SDL2
// (ALSA and the others SDL knows). TONVEX_SOUND=pipewire, =pulse or =sdl chooses one;
// SDL_AUDIODRIVER, if set, names one of SDL's drivers and so chooses SDL. An unknown
// TONVEX_SOUND is reported on stderr in one line and ignored. Every back end is one Playback
// class and one line of the table in DefaultSoundDevice.cpp (its TONVEX_SOUND value and how it
// is made); the device over it is always a LoopSoundDevice. GUI thread.
namespace tonvex {

enum class SoundBackEnd { Automatic, PipeWire, Pulse, Sdl };

// From TONVEX_SOUND and SDL_AUDIODRIVER (either may be null).
SoundBackEnd ChosenSoundBackEnd(const char* tonvexSound, const char* sdlAudioDriver);

// The automatic choice, from the name the PulseAudio-protocol server gives itself (null: no
// server answered). PipeWire names its server "PulseAudio (on PipeWire 0.3.65)".
SoundBackEnd AutomaticSoundBackEnd(const char* pulseServerName);

// A device over the given back end, not yet connected; Automatic asks the servers as
// MakeDefaultSoundDevice does.
std::unique_ptr<SoundDevice> MakeSoundDevice(SoundBackEnd backEnd);

// The device chosen by the environment (ChosenSoundBackEnd).
std::unique_ptr<SoundDevice> MakeDefaultSoundDevice();

}  // namespace tonvex
