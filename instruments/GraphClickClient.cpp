// SPDX-License-Identifier: MIT
// tonvex-graph-click-client: calibrates the recording path on PipeWire for tonvex-graph-recorder.
// A native stream at the graph's rate (so no resampling of its own joins the path) plays
// silence and every PACE ms a click of 1 ms at the start of a buffer, stamped with
// CLOCK_MONOTONIC when the process call that writes it begins: the graph takes that buffer in
// the same cycle. tonvex-press-to-sound --clicks finds the clicks in the recording of this
// node; what is left is what the recorder adds (its conversion to 44.1 kHz u8 and its hop in
// the cycle). The first click comes after SETTLE_MS of silence, time for the session manager to
// link the recorder.
//
//   tonvex-graph-click-client STAMPS COUNT [PACE_MS [SETTLE_MS]]
//
// Not part of the program.
#include <pipewire/pipewire.h>
#include <spa/node/io.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MonotonicClock.h"
#include "instruments/CommandLine.h"

namespace {

// The graph's default rate on the e2e sessions; a graph at another rate resamples the clicks
// and says so.
constexpr std::uint32_t kRate = 48000;
constexpr float kClickLevel = 0.5F;
constexpr const char* kUsage = "tonvex-graph-click-client STAMPS COUNT [PACE_MS [SETTLE_MS]]";

struct Clicker {
    pw_main_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    spa_io_position* position = nullptr;
    std::FILE* stamps = nullptr;
    long count = 0;
    long long pace = 0;    // samples between clicks
    long long played = 0;  // samples written so far
    long long next = 0;    // sample of the next click
    long clicked = 0;
    long long doneAt = -1;  // sample after which the client ends
    bool failed = false;
    bool rateWarned = false;
};

void OnIoChanged(void* data, std::uint32_t id, void* area, std::uint32_t /*size*/) {
    if (id == SPA_IO_Position) {
        static_cast<Clicker*>(data)->position = static_cast<spa_io_position*>(area);
    }
}

// The graph's data thread.
void OnProcess(void* data) {
    const long long calledNs = tonvex::MonotonicNs();
    auto* c = static_cast<Clicker*>(data);
    pw_buffer* b = pw_stream_dequeue_buffer(c->stream);
    if (b == nullptr) {
        return;
    }
    spa_data& d = b->buffer->datas[0];
    if (d.data == nullptr || d.chunk == nullptr) {
        pw_stream_queue_buffer(c->stream, b);
        return;
    }
    auto* out = static_cast<float*>(d.data);
    std::uint32_t frames = d.maxsize / sizeof(float);
    if (b->requested > 0) {
        frames = std::min(frames, static_cast<std::uint32_t>(b->requested));
    }
    std::fill(out, out + frames, 0.0F);
    if (c->played >= c->next && c->clicked < c->count && c->position != nullptr) {
        const spa_io_clock& clock = c->position->clock;
        c->rateWarned = c->rateWarned || clock.rate.denom != kRate;
        std::fill(out, out + std::min<std::uint32_t>(frames, kRate / 1000), kClickLevel);
        std::fprintf(c->stamps, "%lld\n", calledNs);
        std::fflush(c->stamps);
        ++c->clicked;
        c->next = c->played + c->pace;
        if (c->clicked == c->count) {
            c->doneAt = c->played + c->pace;
        }
    }
    c->played += frames;
    d.chunk->offset = 0;
    d.chunk->stride = sizeof(float);
    d.chunk->size = frames * sizeof(float);
    pw_stream_queue_buffer(c->stream, b);
    if (c->doneAt >= 0 && c->played >= c->doneAt) {
        c->doneAt = -2;
        pw_loop_invoke(
            pw_main_loop_get_loop(c->loop),
            [](spa_loop*, bool, std::uint32_t, const void*, size_t, void* user) -> int {
                pw_main_loop_quit(static_cast<Clicker*>(user)->loop);
                return 0;
            },
            0, nullptr, 0, false, c);
    }
}

void OnState(void* data, pw_stream_state /*old*/, pw_stream_state state, const char* error) {
    auto* c = static_cast<Clicker*>(data);
    if (state == PW_STREAM_STATE_ERROR) {
        std::fprintf(stderr, "tonvex-graph-click-client: %s\n", error != nullptr ? error : "error");
        c->failed = true;
        pw_main_loop_quit(c->loop);
    }
}

void OnSignal(void* data, int /*signal*/) {
    static_cast<Clicker*>(data)->failed = true;
    pw_main_loop_quit(static_cast<Clicker*>(data)->loop);
}

void Play(Clicker& c, pw_core* core) {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = OnState;
    events.io_changed = OnIoChanged;
    events.process = OnProcess;
    pw_properties* props = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Test",
        PW_KEY_NODE_NAME, "tonvex-graph-click-client", PW_KEY_NODE_LATENCY, "256/48000", nullptr);
    c.stream = pw_stream_new(core, "tonvex-graph-click-client", props);
    if (c.stream == nullptr) {
        throw std::runtime_error(std::string("no stream: ") + std::strerror(errno));
    }
    pw_stream_add_listener(c.stream, &c.listener, &events, &c);
    std::array<std::uint8_t, 1024> pod{};
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, pod.data(), static_cast<std::uint32_t>(pod.size()));
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = kRate;
    info.channels = 1;
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(c.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) < 0) {
        throw std::runtime_error(std::string("cannot connect: ") + std::strerror(errno));
    }
    pw_main_loop_run(c.loop);
    pw_stream_destroy(c.stream);
    if (c.rateWarned) {
        std::fprintf(stderr,
                     "tonvex-graph-click-client: the graph does not run at %u Hz: its "
                     "resampling of the clicks is counted in the path\n",
                     kRate);
    }
    if (c.failed) {
        throw std::runtime_error("the stream ended before its clicks were played");
    }
}

int Run(const std::vector<std::string>& words) {
    using namespace tonvex::measure;
    const CommandLine line = ParseCommandLine(words, {}, {}, 2, 4);
    const long count = ParseNumber<long>("COUNT", line.positional[1]);
    const long pace =
        line.positional.size() >= 3 ? ParseNumber<long>("PACE_MS", line.positional[2]) : 250;
    const long settle =
        line.positional.size() == 4 ? ParseNumber<long>("SETTLE_MS", line.positional[3]) : 500;
    if (count <= 0 || pace < 20 || settle < 0) {
        throw UsageError("COUNT > 0, PACE_MS >= 20 and SETTLE_MS >= 0");
    }
    Clicker c;
    c.stamps = std::fopen(line.positional[0].c_str(), "w");
    if (c.stamps == nullptr) {
        throw std::runtime_error("cannot write " + line.positional[0]);
    }
    c.count = count;
    c.pace = pace * static_cast<long long>(kRate) / 1000;
    c.next = settle * static_cast<long long>(kRate) / 1000;
    pw_init(nullptr, nullptr);
    c.loop = pw_main_loop_new(nullptr);
    pw_loop_add_signal(pw_main_loop_get_loop(c.loop), SIGTERM, OnSignal, &c);
    // client-rt.conf: its data thread at real-time priority, as the program's is.
    pw_context* context =
        pw_context_new(pw_main_loop_get_loop(c.loop),
                       pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
    pw_core* core = context != nullptr ? pw_context_connect(context, nullptr, 0) : nullptr;
    try {
        if (core == nullptr) {
            throw std::runtime_error(std::string("no PipeWire server: ") + std::strerror(errno));
        }
        Play(c, core);
    } catch (...) {
        if (context != nullptr) {
            pw_context_destroy(context);
        }
        pw_main_loop_destroy(c.loop);
        std::fclose(c.stamps);
        throw;
    }
    pw_context_destroy(context);
    pw_main_loop_destroy(c.loop);
    std::fclose(c.stamps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tonvex::measure::RunTool("tonvex-graph-click-client", kUsage, argc, argv, Run);
}
