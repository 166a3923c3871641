// SPDX-License-Identifier: MIT
// tonvex-graph-recorder: records what one PipeWire node sends (u8 mono 44100) into FILE, linked
// straight to its output, so it gets each quantum in the graph cycle in which the node made it,
// as the sink does. Every buffer is stamped with CLOCK_MONOTONIC (tonvex::MonotonicNs) when its
// process call begins: the quantum existed then, and the sink takes it in that same cycle. So a
// sample's time is when it reached the sink's input, plus its place in that quantum.
// FILE.stamps gets one line per buffer (instruments/Stamps.h); both files are written in the
// cycle. The stream asks for the largest quantum, so the graph keeps the one the node asks for;
// its data thread runs at real-time priority, as the program's does.
//
//   tonvex-graph-recorder FILE NODE      (NODE: the node.name to record; ends at SIGTERM)
//
// Not part of the program.
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/MonotonicClock.h"
#include "instruments/Recording.h"
#include "instruments/Stamps.h"

namespace {

constexpr double kNsPerSample = 1e9 / tonvex::e2e::kSampleRate;

struct Recorder {
    pw_main_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    std::FILE* samples = nullptr;
    std::FILE* stamps = nullptr;
    std::size_t recorded = 0;
    bool failed = false;
};

// The graph's data thread: written straight to the page cache, flushed every buffer so scripts
// see the files grow.
void OnProcess(void* data) {
    const long long calledNs = tonvex::MonotonicNs();
    auto* r = static_cast<Recorder*>(data);
    pw_buffer* b = pw_stream_dequeue_buffer(r->stream);
    if (b == nullptr) {
        return;
    }
    const spa_data& d = b->buffer->datas[0];
    if (d.data != nullptr && d.chunk != nullptr) {
        const std::uint32_t offset = std::min(d.chunk->offset, d.maxsize);
        const std::uint32_t size = std::min(d.chunk->size, d.maxsize - offset);
        if (size > 0) {
            std::fwrite(static_cast<const std::uint8_t*>(d.data) + offset, 1, size, r->samples);
            std::fflush(r->samples);
            r->recorded += size;
            // The fragment's arrival is its last sample's time: RecordingClock counts back.
            const long long last = calledNs + std::llround((size - 1) * kNsPerSample);
            tonvex::measure::WriteFragmentStamp(r->stamps, r->recorded, last);
            std::fflush(r->stamps);
        }
    }
    pw_stream_queue_buffer(r->stream, b);
}

void OnState(void* data, pw_stream_state /*old*/, pw_stream_state state, const char* error) {
    auto* r = static_cast<Recorder*>(data);
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) {
        std::fprintf(stderr, "tonvex-graph-recorder: stream %s: %s\n",
                     pw_stream_state_as_string(state), error != nullptr ? error : "");
        r->failed = state == PW_STREAM_STATE_ERROR;
        pw_main_loop_quit(r->loop);
    }
}

void OnSignal(void* data, int /*signal*/) {
    pw_main_loop_quit(static_cast<Recorder*>(data)->loop);
}

int Record(Recorder& r, pw_core* core, const char* node) {
    pw_properties* props = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE,
        "Production", PW_KEY_NODE_NAME, "tonvex-graph-recorder", PW_KEY_TARGET_OBJECT, node,
        PW_KEY_NODE_LATENCY, "8192/48000", nullptr);
    r.stream = pw_stream_new(core, "tonvex-graph-recorder", props);
    if (r.stream == nullptr) {
        std::fprintf(stderr, "tonvex-graph-recorder: no stream: %s\n", std::strerror(errno));
        return 1;
    }
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = OnState;
    events.process = OnProcess;
    pw_stream_add_listener(r.stream, &r.listener, &events, &r);
    std::array<std::uint8_t, 1024> pod{};
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, pod.data(), static_cast<std::uint32_t>(pod.size()));
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_U8;
    info.rate = tonvex::e2e::kSampleRate;
    info.channels = 1;
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(r.stream, PW_DIRECTION_INPUT, PW_ID_ANY, flags, params, 1) < 0) {
        std::fprintf(stderr, "tonvex-graph-recorder: cannot connect: %s\n", std::strerror(errno));
        return 1;
    }
    pw_main_loop_run(r.loop);
    pw_stream_destroy(r.stream);
    return r.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tonvex-graph-recorder FILE NODE\n");
        return 2;
    }
    const std::string path = argv[1];
    Recorder r;
    r.samples = std::fopen(path.c_str(), "wb");
    r.stamps = std::fopen(tonvex::measure::FragmentStampsPath(path).c_str(), "w");
    if (r.samples == nullptr || r.stamps == nullptr) {
        std::fprintf(stderr, "tonvex-graph-recorder: %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    pw_init(nullptr, nullptr);
    r.loop = pw_main_loop_new(nullptr);
    pw_loop* loop = pw_main_loop_get_loop(r.loop);
    pw_loop_add_signal(loop, SIGTERM, OnSignal, &r);
    pw_loop_add_signal(loop, SIGINT, OnSignal, &r);
    pw_context* context =
        pw_context_new(loop, pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
    pw_core* core = context != nullptr ? pw_context_connect(context, nullptr, 0) : nullptr;
    int status = 1;
    if (core == nullptr) {
        std::fprintf(stderr, "tonvex-graph-recorder: no PipeWire server: %s\n",
                     std::strerror(errno));
    } else {
        status = Record(r, core, argv[2]);
        pw_core_disconnect(core);
    }
    if (context != nullptr) {
        pw_context_destroy(context);
    }
    pw_main_loop_destroy(r.loop);
    pw_deinit();
    std::fclose(r.samples);
    std::fclose(r.stamps);
    return status;
}
