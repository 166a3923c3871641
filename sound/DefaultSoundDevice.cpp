// SPDX-License-Identifier: MIT
#include "sound/DefaultSoundDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "core/ProgramName.h"
#include "core/RuntimeError.h"
#include "core/TerminalText.h"
#include "sound/LoopSoundDevice.h"
#include "sound/PipeWirePlayback.h"
#include "sound/PulsePlayback.h"
#include "sound/SdlPlayback.h"

namespace tonvex {
namespace {

// Turns the environment's wish, or a probe of the servers, into a sound device. A named back end
// is looked up in the table and its playback is wrapped in a LoopSoundDevice without connecting.
// Automatic has no line there, so the lookup falls through to probing, which connects over the
// PulseAudio protocol first and picks by the name that server gives.
struct BackEndLine {
    SoundBackEnd backEnd;
    const char* name;  // its TONVEX_SOUND value
    std::shared_ptr<Playback> (*make)();
};

template <typename BackEnd>
std::shared_ptr<Playback> Make() {
    return std::make_shared<BackEnd>();
}

std::shared_ptr<Playback> MakeSdl() {
    return std::make_shared<SdlPlayback>(SdlPlayback::DeviceFramesFromEnvironment());
}

// One line per back end.
constexpr BackEndLine kBackEnds[] = {
    {SoundBackEnd::PipeWire, "pipewire", &Make<PipeWirePlayback>},
    {SoundBackEnd::Pulse, "pulse", &Make<PulsePlayback>},
    {SoundBackEnd::Sdl, "sdl", &MakeSdl},
};

// "pipewire, pulse or sdl".
std::string ChoiceNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kBackEnds); ++i) {
        if (i > 0) {
            names += i + 1 < std::size(kBackEnds) ? ", " : " or ";
        }
        names += kBackEnds[i].name;
    }
    return names;
}

// For choosing the back end: connects now; false if nothing answers.
bool Connects(SoundDevice& device) {
    try {
        device.CreateRoot();
        // The device stays connected, so the one that answered can be returned as it is.
        return true;
    } catch (const RuntimeError&) {
        // Only a RuntimeError counts as no answer; other exceptions pass through to the caller.
        return false;
    }
}

std::unique_ptr<SoundDevice> AutomaticSoundDevice() {
    // Kept beside the device that shares it, because the server's name is asked of the playback
    // once connected.
    const auto pulsePlayback = std::make_shared<PulsePlayback>();
    auto pulse = std::make_unique<LoopSoundDevice>(pulsePlayback);
    if (!Connects(*pulse)) {
        return MakeSoundDevice(SoundBackEnd::Sdl);
    }
    const std::string name = pulsePlayback->ServerName();
    if (AutomaticSoundBackEnd(name.c_str()) == SoundBackEnd::PipeWire) {
        // The PulseAudio server stays the choice if the daemon itself does not answer.
        auto pipewire = MakeSoundDevice(SoundBackEnd::PipeWire);
        if (Connects(*pipewire)) {
            // Returning this one destroys the connected pulse device.
            return pipewire;
        }
    }
    return pulse;
}

}  // namespace

SoundBackEnd ChosenSoundBackEnd(const char* tonvexSound, const char* sdlAudioDriver) {
    if (tonvexSound != nullptr && *tonvexSound != '\0') {
        for (const BackEndLine& line : kBackEnds) {
            // The match is exact, case included: "Pulse" is reported as unknown.
            if (std::strcmp(tonvexSound, line.name) == 0) {
                return line.backEnd;
            }
        }
        // The value is escaped because it could carry control sequences to the terminal. An
        // unknown name does not end the choice: SDL_AUDIODRIVER is still looked at below.
        std::fprintf(stderr, "%s: TONVEX_SOUND=%s is not one of %s; ignored\n", ProgramName(),
                     EscapedForTerminal(tonvexSound).c_str(), ChoiceNames().c_str());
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

std::unique_ptr<SoundDevice> MakeSoundDevice(SoundBackEnd backEnd) {
    for (const BackEndLine& line : kBackEnds) {
        if (line.backEnd == backEnd) {
            return std::make_unique<LoopSoundDevice>(line.make());
        }
    }
    // Reached by Automatic. The probing calls back here only with Sdl or PipeWire, which have
    // table lines, so the recursion ends.
    return AutomaticSoundDevice();
}

std::unique_ptr<SoundDevice> MakeDefaultSoundDevice() {
    return MakeSoundDevice(
        ChosenSoundBackEnd(std::getenv("TONVEX_SOUND"), std::getenv("SDL_AUDIODRIVER")));
}

}  // namespace tonvex
