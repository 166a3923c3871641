// SPDX-License-Identifier: MIT
#include "sound/PipeWirePlayback.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/RuntimeError.h"
#include "sound/OutputWatchdog.h"
#include "sound/SampleConversion.h"
#include "sound/ScopedHandleLock.h"
#include "sound/SoundFormat.h"

namespace tonvex {
namespace {

// Plays the mixer's output through a PipeWire stream. Connect starts a thread loop and joins the
// running daemon, OpenStream then adds the stream and waits until it is ready, and Disconnect
// undoes both. The graph's data thread pulls sound through Process, which takes no lock and shares
// atomics and the mixer's hand-over with the other threads. Server events arrive on the loop's
// thread, and a watchdog thread compares the count of filled samples over time and reports a lost
// device when the daemon answers but pulls nothing.
constexpr std::uint32_t kBytesPerSample = sizeof(std::int16_t);

using LoopLock = ScopedHandleLock<pw_thread_loop*, &pw_thread_loop_lock, &pw_thread_loop_unlock>;

}  // namespace

// The handles are made in the order loop, context, core, stream, and a null pointer means that
// stage does not exist. Connect, OpenStream and Disconnect decide by these pointers what is left
// to do, so each must be reset when its object is destroyed.
struct PipeWirePlayback::Native {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    spa_hook coreListener{};
    pw_stream* stream = nullptr;
    spa_hook streamListener{};
    bool coreFailed = false;  // lock held
    // The reason that goes with coreFailed; OpenStream falls back on it when the stream itself
    // gives no error text.
    std::string coreError;
    // A stream whose links went with the session manager is never pulled again, while the
    // daemon runs on: the watchdog tells that from a stopped daemon by a round trip (sync).
    OutputWatchdog watchdog;
    int syncAsked = -1;  // lock held: the seq of the round trip on its way, and its answer
    bool syncDone = false;
};

// Plain functions for PipeWire's C tables; self is the PipeWirePlayback given when the listener
// was added. The loop's thread runs them with its lock held, except OnProcess, which RT_PROCESS
// puts on the data thread without that lock.
struct PipeWirePlayback::Callbacks {
    static void OnCoreError(void* self, std::uint32_t id, int seq, int res, const char* message);
    static void OnCoreDone(void* self, std::uint32_t id, int seq);
    static void OnStreamState(void* self, pw_stream_state old, pw_stream_state state,
                              const char* error);
    static void OnProcess(void* self);
};

namespace {

pw_core_events CoreEvents(void (*error)(void*, std::uint32_t, int, int, const char*),
                          void (*done)(void*, std::uint32_t, int)) {
    // Zeroed first, so the events not set here stay null and PipeWire skips them.
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.error = error;
    events.done = done;
    return events;
}

pw_stream_events StreamEvents(void (*state)(void*, pw_stream_state, pw_stream_state, const char*),
                              void (*process)(void*)) {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = state;
    events.process = process;
    return events;
}

}  // namespace

PipeWirePlayback::PipeWirePlayback() : native_(std::make_unique<Native>()) {}

PipeWirePlayback::~PipeWirePlayback() {
    Disconnect();
}

void PipeWirePlayback::Connect() {
    if (native_->core != nullptr) {
        return;
    }
    const char* what = "connecting to the PipeWire server failed";
    pw_init(nullptr, nullptr);
    native_->loop = pw_thread_loop_new("tonvex-sound", nullptr);
    // Disconnect copes with both failures: it returns at once when there is no loop, and destroys
    // a loop whose thread did not start.
    if (native_->loop == nullptr || pw_thread_loop_start(native_->loop) < 0) {
        Disconnect();
        ThrowFailure(std::string(what) + ": its client library could not start");
    }
    // The loop's thread is already running, so the context and core are made under its lock. The
    // lock is a local of the try block and is released before the handler runs; Disconnect needs
    // that, as it joins threads that may want the lock.
    try {
        LoopLock lock(native_->loop);
        // client-rt.conf: the data thread that fills each quantum asks for real-time
        // scheduling (through RTKit where a desktop runs it), as the server's own clients do;
        // at an ordinary priority a loaded machine starves it of whole quanta.
        native_->context =
            pw_context_new(pw_thread_loop_get_loop(native_->loop),
                           pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
        if (native_->context == nullptr) {
            ThrowFailure(std::string(what) + ": " + std::strerror(errno));
        }
        // Never starts a daemon: pw_context_connect only connects to a running one.
        native_->core = pw_context_connect(native_->context, nullptr, 0);
        if (native_->core == nullptr) {
            ThrowFailure(std::string(what) + ": " + std::strerror(errno));
        }
        // Static because the listener keeps a pointer to the table, not a copy. Instances can
        // share it, since self tells them apart.
        static const pw_core_events events =
            CoreEvents(&Callbacks::OnCoreError, &Callbacks::OnCoreDone);
        // The function, not pw_core_add_listener: that macro is a GNU statement expression.
        pw_proxy_add_object_listener(reinterpret_cast<pw_proxy*>(native_->core),
                                     &native_->coreListener, &events, this);
    } catch (...) {
        Disconnect();
        throw;
    }
}

void PipeWirePlayback::OpenStream() {
    const char* what = "opening the default playback device failed";
    if (native_->core == nullptr) {
        ThrowFailure(std::string(what) + ": not connected to a sound server");
    }
    if (native_->stream != nullptr) {
        return;
    }
    try {
        LoopLock lock(native_->loop);
        // pw_stream_new takes ownership of these properties, so nothing frees them here, even when
        // it fails.
        pw_properties* props = pw_properties_new(
            PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
            "Test", PW_KEY_MEDIA_NAME, "Test tone", PW_KEY_APP_NAME, "Tonvex", PW_KEY_APP_ID,
            "tonvex", PW_KEY_APP_ICON_NAME, "tonvex", PW_KEY_NODE_NAME, "tonvex",
            PW_KEY_NODE_LATENCY, atRest_ ? kRestNodeLatency : kNodeLatency, nullptr);
        native_->stream = pw_stream_new(native_->core, "Test tone", props);
        if (native_->stream == nullptr) {
            ThrowFailure(std::string(what) + ": " + std::strerror(errno));
        }
        static const pw_stream_events events =
            StreamEvents(&Callbacks::OnStreamState, &Callbacks::OnProcess);
        pw_stream_add_listener(native_->stream, &native_->streamListener, &events, this);
        // The format description is built inside this array and params points into it, so the
        // array must live until pw_stream_connect has returned.
        std::array<std::uint8_t, 1024> pod{};
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, pod.data(), static_cast<std::uint32_t>(pod.size()));
        spa_audio_info_raw info{};
        // The only format offered, and the one Process writes: 16-bit mono. Changing it means
        // changing kBytesPerSample and the conversion there too.
        info.format = SPA_AUDIO_FORMAT_S16;
        info.rate = kSampleRate;
        info.channels = 1;
        info.position[0] = SPA_AUDIO_CHANNEL_MONO;
        const spa_pod* params[1] = {
            spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
        // RT_PROCESS: the graph's data thread fills the buffer itself, without a hop to the
        // thread loop, which would cost a wake-up and a scheduling delay in every quantum.
        const auto flags = static_cast<pw_stream_flags>(
            PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
        if (pw_stream_connect(native_->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) <
            0) {
            ThrowFailure(std::string(what) + ": " + std::strerror(errno));
        }
        // Ready once the stream has its format (paused) or plays; the session manager links it.
        const auto deadline = std::chrono::steady_clock::now() + kStartBound;
        const char* error = nullptr;
        // The wait below gives up the lock, so the callbacks can run and signal. A wake-up says
        // only that something happened, hence the state, the failure flag and the time left are
        // all looked at again on each turn.
        for (;;) {
            const pw_stream_state state = pw_stream_get_state(native_->stream, &error);
            if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) {
                break;
            }
            if (state == PW_STREAM_STATE_ERROR || native_->coreFailed) {
                ThrowFailure(std::string(what) + ": " +
                             (error != nullptr ? error : native_->coreError));
            }
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) {
                ThrowFailure(std::string(what) + ": the sound server did not answer within " +
                             std::to_string(kStartBound.count() / 1000) + " s");
            }
            // This call takes whole seconds, so the rest is rounded up: 0.2 s left waits for up to
            // 1 s, where rounding down would pass 0 and make the loop spin.
            pw_thread_loop_timed_wait(
                native_->loop,
                static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count()));
        }
        streaming_ = true;
    } catch (...) {
        Disconnect();
        throw;
    }
    // Called after the lock is released: starting the watchdog first stops and joins an earlier
    // one, whose hooks may be waiting for that lock.
    WatchOutput();
}

// The hooks run on the watchdog's thread. No remedy is set, so confirmed silence goes straight to
// noOutput and is reported as a loss.
void PipeWirePlayback::WatchOutput() {
    OutputWatchdog::Hooks hooks;
    // Relaxed is enough: the watchdog only compares this number with earlier ones and reads no
    // other data on the strength of it.
    hooks.taken = [this] { return filled_.load(std::memory_order_relaxed); };
    hooks.serverAnswers = [this](std::chrono::milliseconds bound) {
        LoopLock lock(native_->loop);
        // Clearing the flag, sending the request and storing its number happen under one lock, so
        // OnCoreDone cannot run before syncAsked is up to date. A late answer to an earlier
        // question carries another number and is ignored.
        native_->syncDone = false;
        native_->syncAsked = pw_proxy_sync(reinterpret_cast<pw_proxy*>(native_->core), 0);
        // An absolute time, so a wake-up meant for something else, such as a stream state change,
        // does not lengthen the wait.
        timespec until{};
        if (native_->syncAsked < 0 ||
            pw_thread_loop_get_time(
                native_->loop, &until,
                std::chrono::duration_cast<std::chrono::nanoseconds>(bound).count()) < 0) {
            return false;
        }
        while (!native_->syncDone && !native_->coreFailed) {
            if (pw_thread_loop_timed_wait_full(native_->loop, &until) != 0) {
                break;
            }
        }
        return native_->syncDone;
    };
    hooks.noOutput = [this] {
        // NoteLost is called with the loop's lock held here too, as it is from the core and stream
        // callbacks.
        LoopLock lock(native_->loop);
        NoteLost(
            "the sound server plays nothing of the playback stream: nothing links it to "
            "an output (is the session manager running?)");
    };
    native_->watchdog.Start(std::move(hooks));
}

void PipeWirePlayback::Callbacks::OnCoreError(void* self, std::uint32_t id, int /*seq*/, int res,
                                              const char* message) {
    auto* playback = static_cast<PipeWirePlayback*>(self);
    // Only an error of the connection itself ends it (EPIPE: the daemon went away).
    if (id == PW_ID_CORE && res == -EPIPE) {
        // Set before the signal below, so that OpenStream or a pending round trip finds the
        // failure when it wakes and stops waiting for an answer that cannot come.
        playback->native_->coreFailed = true;
        playback->native_->coreError = message != nullptr ? message : "the connection ended";
        playback->NoteLost("the connection to the sound server ended (" +
                           playback->native_->coreError + ")");
    }
    // Sent for other errors as well; the waiting loops check their conditions again, so an extra
    // wake-up costs one turn. The false means this thread does not wait for the woken one to
    // accept.
    pw_thread_loop_signal(playback->native_->loop, false);
}

void PipeWirePlayback::Callbacks::OnCoreDone(void* self, std::uint32_t id, int seq) {
    auto* playback = static_cast<PipeWirePlayback*>(self);
    if (id == PW_ID_CORE && seq == playback->native_->syncAsked) {
        playback->native_->syncDone = true;
        pw_thread_loop_signal(playback->native_->loop, false);
    }
}

void PipeWirePlayback::Callbacks::OnStreamState(void* self, pw_stream_state /*old*/,
                                                pw_stream_state state, const char* error) {
    auto* playback = static_cast<PipeWirePlayback*>(self);
    if (state == PW_STREAM_STATE_ERROR) {
        playback->NoteLost(std::string("the sound server ended the playback stream (") +
                           (error != nullptr ? error : "no reason given") + ")");
    } else if (state == PW_STREAM_STATE_UNCONNECTED) {
        playback->NoteLost("the sound server disconnected the playback stream");
    }
    pw_thread_loop_signal(playback->native_->loop, false);
}

void PipeWirePlayback::Callbacks::OnProcess(void* self) {
    static_cast<PipeWirePlayback*>(self)->Process();
}

void PipeWirePlayback::Process() {
    // Real-time: no lock, no allocation, no logging. A change made meanwhile is applied by the
    // mixer's Fill, which takes it from the hand-over.
    pw_buffer* buffer = pw_stream_dequeue_buffer(native_->stream);
    // No buffer is free in this cycle, so there is nothing to fill or to give back.
    if (buffer == nullptr) {
        return;
    }
    spa_data& data = buffer->buffer->datas[0];
    std::size_t samples = 0;
    if (data.data != nullptr) {
        // Room in the buffer counted in samples, capped at kMaxQuantum: a maxsize of 4096 bytes
        // gives 2048 before the cap. A nonzero requested can only lower that, to 256 for instance;
        // zero means the graph names no amount.
        samples = std::min<std::size_t>(data.maxsize / kBytesPerSample, kMaxQuantum);
        if (buffer->requested != 0) {
            samples = std::min<std::size_t>(samples, buffer->requested);
        }
        // Pairs with the release store in EndPlaying. Once it is seen, the mixer is left alone and
        // the graph gets silence until the stream is destroyed.
        if (closing_.load(std::memory_order_acquire)) {
            std::fill_n(block_.data(), samples, LoopMixer::kSilence);
        } else {
            mixer_.Fill(block_.data(), samples);
        }
        ToSigned16({block_.data(), samples}, static_cast<std::int16_t*>(data.data));
        // Counts what was handed to the graph, silence while closing included, and not what has
        // been heard. The watchdog and the wait for the fade both rest on this count.
        filled_.fetch_add(static_cast<std::int64_t>(samples), std::memory_order_relaxed);
        quantum_.store(static_cast<std::int64_t>(samples), std::memory_order_relaxed);
    }
    // Reached without mapped data as well: samples is then 0 and the buffer goes back empty. A
    // dequeued buffer must be queued again, or the stream would run short of them.
    data.chunk->offset = 0;
    data.chunk->stride = static_cast<std::int32_t>(kBytesPerSample);
    data.chunk->size = static_cast<std::uint32_t>(samples * kBytesPerSample);
    pw_stream_queue_buffer(native_->stream, buffer);
}

void PipeWirePlayback::ExpectChanges(bool soon) {
    if (native_->loop == nullptr) {
        return;
    }
    LoopLock lock(native_->loop);
    if (atRest_ == !soon) {
        return;
    }
    // Remembered even without a stream, because OpenStream picks its latency by it.
    atRest_ = !soon;
    if (native_->stream == nullptr || closing_) {
        return;  // a stream opened later asks for it from the start
    }
    // The stream copies the properties it is given, so these locals need to last only for the
    // call.
    const spa_dict_item items[] = {
        SPA_DICT_ITEM_INIT(PW_KEY_NODE_LATENCY, atRest_ ? kRestNodeLatency : kNodeLatency)};
    const spa_dict dict = SPA_DICT_INIT_ARRAY(items);
    pw_stream_update_properties(native_->stream, &dict);
}

bool PipeWirePlayback::NeedsClose() const {
    // False before Connect and after EndPlaying, so a true answer also means there is a loop for
    // EndPlaying to lock.
    return !closing_.load(std::memory_order_relaxed) && native_->loop != nullptr;
}

void PipeWirePlayback::StopWatching() {
    // Joins the watchdog's thread, whose hooks take the loop's lock, so the caller must not hold
    // that lock.
    native_->watchdog.Stop();
}

Playback::FadeWait PipeWirePlayback::WatchFadeOut() {
    // The fade is played once the graph has pulled it and two quanta beyond it, counted from the
    // quantum after the one that may be being filled as the fade is handed over.
    FadeWait wait;
    // With 10000 samples filled and a quantum of 256, this is 10000 + 220 + 768 = 10988. Before
    // the first filled buffer the quantum is 0 and only the fade is added.
    wait.heardAt = filled_.load(std::memory_order_relaxed) +
                   static_cast<std::int64_t>(LoopMixer::kCrossfadeSamples) +
                   3 * quantum_.load(std::memory_order_relaxed);
    wait.bound = kFadeOutBound;
    wait.poll = std::chrono::milliseconds(5);
    return wait;
}

std::optional<std::int64_t> PipeWirePlayback::SamplesPlayed() {
    // The same counter heardAt is computed from, so the two can be compared directly.
    return filled_.load(std::memory_order_relaxed);
}

void PipeWirePlayback::EndPlaying() {
    LoopLock lock(native_->loop);
    // The loop's lock does not keep the data thread out of Process; this flag does, from its next
    // buffer on. A Fill already under way finishes, and the mixer is told to fall silent as well.
    closing_.store(true, std::memory_order_release);
    mixer_.StopAll();
    PublishChange();
    EndLossReports();
}

void PipeWirePlayback::Disconnect() {
    if (native_->loop == nullptr) {
        return;
    }
    // Not under the loop's lock: the watchdog may be waiting for it.
    native_->watchdog.Stop();
    {
        LoopLock lock(native_->loop);
        if (native_->stream != nullptr) {
            // The listener goes first, so that the state change caused by destroying the stream is
            // not reported as a lost device. The stream goes before the core it was made on.
            spa_hook_remove(&native_->streamListener);
            pw_stream_destroy(native_->stream);
            native_->stream = nullptr;
        }
        if (native_->core != nullptr) {
            spa_hook_remove(&native_->coreListener);
            pw_core_disconnect(native_->core);
            native_->core = nullptr;
        }
    }
    // Stopping joins the loop's thread, which may need the lock to finish, so the lock is released
    // above. With that thread gone the context can be destroyed without it, and the loop comes
    // last because the context was built on it.
    pw_thread_loop_stop(native_->loop);
    if (native_->context != nullptr) {
        pw_context_destroy(native_->context);
        native_->context = nullptr;
    }
    pw_thread_loop_destroy(native_->loop);
    native_->loop = nullptr;
}

}  // namespace tonvex
