// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

// A quick question to the PulseAudio server (PipeWire's too) before SDL talks to it: SDL 2.26's
// PulseAudio driver crashes while it starts when the server has no sink, so the SDL back end
// asks first and refuses instead. GUI thread (any thread: it has its own main loop).
namespace tonvex {

enum class PulseServerSinks {
    NoAnswer,  // no server, or it did not answer within the bound
    None,      // the server answered and names no default sink
    Some,
};

// Connects to the default server (PULSE_SERVER and the user's client.conf say which), without
// starting one, and asks for its default sink, waiting at most `bound` in all.
PulseServerSinks ProbePulseServerSinks(std::chrono::milliseconds bound);
// Whether that server says it is PipeWire's (false also without an answer within `bound`).
bool ProbePulseServerIsPipeWire(std::chrono::milliseconds bound);

// Whether SDL may choose its PulseAudio driver, given SDL_AUDIODRIVER (nullptr when unset): it
// does when the variable is unset or its comma-separated list names that driver.
bool SdlMayUsePulseAudio(const char* sdlAudioDriver);

}  // namespace tonvex
