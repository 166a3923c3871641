// SPDX-License-Identifier: MIT
#include "sound/PulseServerProbe.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tonvex {
namespace {

// Puts one server-info question to the server on a private main loop that the calling thread turns
// itself, so both probes are plain blocking calls. AskServer connects, sends the question once the
// context is ready, and turns the loop until OnServerInfo has filled its local Answer, the context
// fails or the deadline passes. Each probe makes its own connection and reads one field of the
// result. SdlMayUsePulseAudio only parses text.
struct Answer {
    bool received = false;
    PulseServerSinks sinks = PulseServerSinks::NoAnswer;
    std::string serverName;
};

// Runs inside pa_mainloop_dispatch on the asking thread, so the answer needs no lock. The name is
// copied because libpulse's info lasts only for this call.
void OnServerInfo(pa_context* /*context*/, const pa_server_info* info, void* answer) {
    auto& a = *static_cast<Answer*>(answer);
    a.received = true;
    const bool named =
        info != nullptr && info->default_sink_name != nullptr && *info->default_sink_name != '\0';
    a.sinks = named ? PulseServerSinks::Some : PulseServerSinks::None;
    if (info != nullptr && info->server_name != nullptr) {
        a.serverName = info->server_name;
    }
}

Answer AskServer(std::chrono::milliseconds bound);

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Without the cast a negative char would be undefined behaviour in tolower.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

PulseServerSinks ProbePulseServerSinks(std::chrono::milliseconds bound) {
    return AskServer(bound).sinks;
}

bool ProbePulseServerIsPipeWire(std::chrono::milliseconds bound) {
    return AskServer(bound).serverName.find("PipeWire") != std::string::npos;
}

namespace {

Answer AskServer(std::chrono::milliseconds bound) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers connecting and answering together.
    const Clock::time_point deadline = Clock::now() + bound;
    Answer answer;
    pa_mainloop* loop = pa_mainloop_new();
    if (loop == nullptr) {
        return answer;
    }
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Tonvex");
    if (context != nullptr &&
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_operation* question = nullptr;
        while (!answer.received) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) {
                break;
            }
            // The state stays ready on later turns; the null test keeps the question from being
            // sent again.
            if (state == PA_CONTEXT_READY && question == nullptr) {
                question = pa_context_get_server_info(context, &OnServerInfo, &answer);
                if (question == nullptr) {
                    break;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            // Tested before the wait, since a negative timeout makes libpulse wait without limit.
            // The timeout is an int in microseconds (3000 ms gives 3000000), so bounds must stay
            // below about 35 minutes.
            if (left.count() <= 0 ||
                pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0) {
                break;
            }
        }
        if (question != nullptr) {
            // A running question still holds the address of the local answer.
            if (pa_operation_get_state(question) == PA_OPERATION_RUNNING) {
                pa_operation_cancel(question);
            }
            pa_operation_unref(question);
        }
        pa_context_disconnect(context);
    }
    if (context != nullptr) {
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return answer;
}

}  // namespace

bool SdlMayUsePulseAudio(const char* sdlAudioDriver) {
    if (sdlAudioDriver == nullptr || *sdlAudioDriver == '\0') {
        return true;
    }
    const std::string_view list(sdlAudioDriver);
    // For "alsa,pulse" the first comma is at 4, so "alsa" is compared and from becomes 5; then
    // find gives npos, cut to the size 10, and "pulse" matches. Without a match from would become
    // 11 and end the loop.
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view name = list.substr(from, comma - from);
        // "pulse" is the driver's older name, which SDL still takes.
        if (SameName(name, "pulseaudio") || SameName(name, "pulse")) {
            return true;
        }
        from = comma + 1;
    }
    return false;
}

}  // namespace tonvex
