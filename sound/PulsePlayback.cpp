// SPDX-License-Identifier: MIT
#include "sound/PulsePlayback.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/RuntimeError.h"
#include "sound/OutputWatchdog.h"
#include "sound/PipeWireServerQuestion.h"
#include "sound/PulseServerProbe.h"
#include "sound/QueueSchedule.h"
#include "sound/SampleConversion.h"
#include "sound/ScopedHandleLock.h"
#include "sound/SinkReach.h"
#include "sound/SoundFormat.h"

namespace tonvex {
namespace {

constexpr std::int64_t kRate = kSampleRate;
// Signed 16-bit, so that what a starving server fills in (zero bytes) is silence; the mixer's
// 8-bit samples are converted exactly (SampleConversion).
constexpr pa_sample_spec kStreamFormat{PA_SAMPLE_S16NE, kSampleRate, 1};
constexpr std::uint32_t kBytesPerSample = sizeof(std::int16_t);
// The server asks for more every 200 ms (we top up on our own clock anyway); while changes are
// expected the sink's share is 2.5 ms, and it holds at most one beyond the sample it plays
// (SinkReach), so a change is heard about a share and the change lead after it is made. Without
// PA_STREAM_ADJUST_LATENCY the sink's share is tlength - 2 * minreq.
constexpr std::uint32_t kRequestBytes = 8820 * kBytesPerSample;
constexpr std::uint32_t kSinkBytes = 110 * kBytesPerSample;
// Through a server that does not take back what its sink took (PipeWire's), whose stream is
// always ready: the 5 ms share measured there, so its graph does not run at a smaller quantum
// for as long as the program plays.
constexpr std::uint32_t kKeptSinkBytes = 220 * kBytesPerSample;
// At rest the sink's share is 100 ms, so the server's sink wakes ten times a second instead of
// hundreds; the queue (QueueSchedule::kRestAheadSamples) reaches a top-up and a margin beyond.
constexpr std::uint32_t kRestSinkBytes = 4410 * kBytesPerSample;
static_assert(QueueSchedule::kRestAheadSamples >
                  kRestSinkBytes / kBytesPerSample + QueueSchedule::kTopUpMs * kRate / 1000,
              "at rest the queue must outlast the sink's share by a top-up");
static_assert(QueueSchedule::kRestAheadSamples + QueueSchedule::kTopUpMs * kRate / 1000 <
                  static_cast<std::int64_t>(LoopMixer::kHoldLimit),
              "a hand-over must outlast the queue at rest too");
constexpr pa_usec_t kReopenEveryUsec = PA_USEC_PER_SEC;
static_assert(QueueSchedule::kAheadSamples + QueueSchedule::kTopUpMs * kRate / 1000 <
                  static_cast<std::int64_t>(LoopMixer::kHoldLimit),
              "a hand-over must outlast the queue, or its end could not be replaced");

using LoopLock = ScopedHandleLock<pa_threaded_mainloop*, &pa_threaded_mainloop_lock,
                                  &pa_threaded_mainloop_unlock>;

std::int64_t SamplesFrom(pa_usec_t usec) {
    return static_cast<std::int64_t>(usec * kRate / PA_USEC_PER_SEC);
}

pa_usec_t InMilliseconds(std::int64_t ms) {
    return pa_rtclock_now() + static_cast<pa_usec_t>(ms) * PA_USEC_PER_MSEC;
}

// The stream's buffer attributes, at rest or ready for changes.
pa_buffer_attr StreamAttributes(bool atRest, bool mayRest, std::size_t maxSamples) {
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(maxSamples) * kBytesPerSample;
    attributes.tlength = 2 * kRequestBytes + (atRest    ? kRestSinkBytes
                                              : mayRest ? kSinkBytes
                                                        : kKeptSinkBytes);
    // No pre-buffering: the stream plays from the start and goes on through a dropout.
    attributes.prebuf = 0;
    attributes.minreq = kRequestBytes;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    return attributes;
}

// A refusal in our own words where the library's would mislead: a stream on a server without any
// sink fails with "No such entity", which says nothing of the missing output.
std::string ServerRefusal(int error) {
    if (error == PA_ERR_NOENTITY) {
        return "the sound server has no playback device (no sink)";
    }
    return pa_strerror(error);
}

// How a loss came about, with libpulse's reason if it gave one.
std::string WithReason(const char* how, int error) {
    return error != 0 ? std::string(how) + " (" + pa_strerror(error) + ")" : how;
}

}  // namespace

struct PulsePlayback::Native {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* topUp = nullptr;
    // A stream whose links went with PipeWire's session manager is never read again, while
    // the server runs on: the watchdog tells that from a stopped server by a new connection's
    // question (through pipewire-pulse it waits for the daemon; the open connection's timing
    // answers do not).
    OutputWatchdog watchdog;
    std::int64_t readIndex = 0;  // lock held: the last read index the server gave, in samples
};

struct PulsePlayback::Callbacks {
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnTopUp(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv,
                        void* self);
    static void OnTiming(pa_stream* stream, int success, void* self);
    static void OnChangeTiming(pa_stream* stream, int success, void* self);
    static void OnQueueTiming(pa_stream* stream, int success, void* self);
    static void OnMeasuredQueueTiming(pa_stream* stream, int success, void* self);
    static void OnDeadline(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv,
                           void* self);
    static void OnReadyAttributes(pa_stream* stream, int success, void* self);
};

PulsePlayback::PulsePlayback() : native_(std::make_unique<Native>()) {}

PulsePlayback::~PulsePlayback() {
    Disconnect();
}

void PulsePlayback::Connect() {
    if (native_->context != nullptr) {
        return;
    }
    const char* what = "connecting to the sound server failed";
    native_->loop = pa_threaded_mainloop_new();
    if (native_->loop == nullptr || pa_threaded_mainloop_start(native_->loop) < 0) {
        Disconnect();
        ThrowFailure(std::string(what) + ": its client library could not start");
    }
    try {
        LoopLock lock(native_->loop);
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Tonvex");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "tonvex");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "tonvex");
        native_->context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(native_->loop),
                                                        "Tonvex", props);
        pa_proplist_free(props);
        if (native_->context == nullptr) {
            ThrowFailure(std::string(what) + ": out of memory");
        }
        pa_context_set_state_callback(native_->context, &Callbacks::OnContextState, this);
        // Never start a server: without one the program uses its other back end.
        if (pa_context_connect(native_->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            ThrowFailure(std::string(what) + ": " +
                         pa_strerror(pa_context_errno(native_->context)));
        }
        WaitUntil([this] { return pa_context_get_state(native_->context) == PA_CONTEXT_READY; },
                  what);
    } catch (...) {
        Disconnect();
        throw;
    }
}

void PulsePlayback::OpenStream() {
    const char* what = "opening the default playback device failed";
    if (native_->context == nullptr) {
        ThrowFailure(std::string(what) + ": not connected to a sound server");
    }
    if (native_->stream != nullptr) {
        return;
    }
    // Only PulseAudio itself takes back what its sink has taken (a rewind), which lets a change
    // right after the end of a rest be heard at once; elsewhere the stream is always ready.
    const bool mayRest = ServerName().find("PipeWire") == std::string::npos;
    try {
        LoopLock lock(native_->loop);
        mayRest_ = mayRest;
        atRest_ = mayRest_;
        if (!ConnectStream()) {
            ThrowFailure(std::string(what) + ": " +
                         ServerRefusal(pa_context_errno(native_->context)));
        }
        WaitUntil([this] { return pa_stream_get_state(native_->stream) == PA_STREAM_READY; }, what);
        StartStream();
        // The first tone follows at once: a change can replace queued output only once the
        // server has said where it plays.
        timingKnown_ = false;
        if (pa_operation* timing =
                pa_stream_update_timing_info(native_->stream, &Callbacks::OnTiming, this)) {
            pa_operation_unref(timing);
        }
        WaitUntil([this] { return timingKnown_; }, what);
        native_->topUp = pa_context_rttime_new(
            native_->context, InMilliseconds(QueueSchedule::kTopUpMs), &Callbacks::OnTopUp, this);
        streaming_ = true;
    } catch (...) {
        Disconnect();
        throw;
    }
    WatchOutput();
}

void PulsePlayback::WatchOutput() {
    // Only PipeWire links streams through a session manager that can go away. On PulseAudio a
    // sink that takes nothing was suspended on purpose (pactl suspend-sink) and plays again
    // when resumed: the tone waits for it, as before.
    if (ServerName().find("PipeWire") == std::string::npos) {
        return;
    }
    OutputWatchdog::Hooks hooks;
    hooks.taken = [this] {
        LoopLock lock(native_->loop);
        const pa_timing_info* timing =
            native_->stream != nullptr ? pa_stream_get_timing_info(native_->stream) : nullptr;
        if (timing != nullptr && timing->read_index_corrupt == 0) {
            native_->readIndex = timing->read_index / kBytesPerSample;
        }
        return native_->readIndex;
    };
    hooks.serverAnswers = PulseServerAnswers();
    // A stream that stays unread after a stall (not ready again, or never read) is opened
    // once more before the loss is reported.
    hooks.remedy = [this] {
        LoopLock lock(native_->loop);
        if (!closing_ && native_->stream != nullptr) {
            ReopenStream();
        }
    };
    hooks.noOutput = [this] {
        LoopLock lock(native_->loop);
        NoteLost(
            "the sound server plays nothing of the playback stream: nothing takes it to "
            "an output (is the session manager running?)");
    };
    native_->watchdog.Start(std::move(hooks));
}

bool PulsePlayback::ConnectStream() {
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Test tone");
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "test");
    native_->stream =
        pa_stream_new_with_proplist(native_->context, "Test tone", &kStreamFormat, nullptr, props);
    pa_proplist_free(props);
    if (native_->stream == nullptr) {
        return false;
    }
    pa_stream_set_state_callback(native_->stream, &Callbacks::OnStreamState, this);
    const pa_buffer_attr attributes = StreamAttributes(atRest_, mayRest_, kRingSamples);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_AUTO_TIMING_UPDATE);
    return pa_stream_connect_playback(native_->stream, nullptr, &attributes, flags, nullptr,
                                      nullptr) >= 0;
}

void PulsePlayback::StartStream() {
    // Without pre-buffering the server waits to be told to start.
    if (pa_operation* start = pa_stream_cork(native_->stream, 0, nullptr, nullptr)) {
        pa_operation_unref(start);
    }
    written_ = 0;
    TopUp();
}

void PulsePlayback::ReopenStream() {
    // The old stream's clocks say nothing true any more; a new one starts from the sample the
    // mixer is at. Its pending timing answers go with it.
    pa_stream_set_state_callback(native_->stream, nullptr, nullptr);
    pa_stream_disconnect(native_->stream);
    pa_stream_unref(native_->stream);
    native_->stream = nullptr;
    trips_ = {};
    queueTimingAsked_ = false;
    lastReopen_ = pa_rtclock_now();
    reopening_ = true;
    if (!ConnectStream()) {
        NoteLost(WithReason("the playback stream could not be opened again after a stall",
                            pa_context_errno(native_->context)));
    }
}

std::string PulsePlayback::ServerName() {
    struct Answer {
        PulsePlayback* self = nullptr;
        bool received = false;
        std::string name;
    } answer;
    answer.self = this;
    if (native_->context == nullptr) {
        return {};
    }
    LoopLock lock(native_->loop);
    pa_operation* question = pa_context_get_server_info(
        native_->context,
        [](pa_context* /*context*/, const pa_server_info* info, void* data) {
            auto& a = *static_cast<Answer*>(data);
            a.received = true;
            if (info != nullptr && info->server_name != nullptr) {
                a.name = info->server_name;
            }
            pa_threaded_mainloop_signal(a.self->native_->loop, 0);
        },
        &answer);
    if (question == nullptr) {
        return {};
    }
    try {
        WaitUntil([&answer] { return answer.received; }, "asking the sound server its name");
    } catch (const RuntimeError&) {
        pa_operation_cancel(question);
    }
    pa_operation_unref(question);
    return answer.name;
}

template <typename Ready>
void PulsePlayback::WaitUntil(Ready ready, const char* what) {
    failed_ = false;
    deadlinePassed_ = false;
    pa_time_event* deadline = pa_context_rttime_new(
        native_->context, InMilliseconds(kStartBound.count()), &Callbacks::OnDeadline, this);
    while (!ready() && !failed_ && !deadlinePassed_) {
        pa_threaded_mainloop_wait(native_->loop);
    }
    if (deadline != nullptr) {
        pa_threaded_mainloop_get_api(native_->loop)->time_free(deadline);
    }
    if (!ready()) {
        ThrowFailure(std::string(what) + ": " +
                     (failed_ ? ServerRefusal(pa_context_errno(native_->context))
                              : "the sound server did not answer within " +
                                    std::to_string(kStartBound.count() / 1000) + " s"));
    }
}

void PulsePlayback::Callbacks::OnContextState(pa_context* context, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        playback->failed_ = true;
        playback->NoteLost(
            WithReason("the connection to the sound server ended", pa_context_errno(context)));
    }
    pa_threaded_mainloop_signal(playback->native_->loop, 0);
}

void PulsePlayback::Callbacks::OnStreamState(pa_stream* stream, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY && playback->reopening_) {
        playback->reopening_ = false;
        if (!playback->closing_) {
            playback->StartStream();
        }
    }
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        playback->failed_ = true;
        playback->NoteLost(WithReason("the sound server ended the playback stream",
                                      pa_context_errno(pa_stream_get_context(stream))));
    }
    pa_threaded_mainloop_signal(playback->native_->loop, 0);
}

void PulsePlayback::Callbacks::OnTopUp(pa_mainloop_api* /*api*/, pa_time_event* event,
                                       const struct timeval* /*tv*/, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    playback->TopUp();
    pa_context_rttime_restart(playback->native_->context, event,
                              InMilliseconds(QueueSchedule::kTopUpMs));
}

void PulsePlayback::Callbacks::OnTiming(pa_stream* /*stream*/, int /*success*/, void* self) {
    // Without an answer the first change is heard after the queue instead, which is all.
    auto* playback = static_cast<PulsePlayback*>(self);
    playback->timingKnown_ = true;
    pa_threaded_mainloop_signal(playback->native_->loop, 0);
}

void PulsePlayback::Callbacks::OnChangeTiming(pa_stream* stream, int success, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    if (stream != playback->native_->stream) {
        return;  // a stream reopened since: its trips were dropped with it
    }
    playback->EndTrip(success);
}

void PulsePlayback::EndTrip(int success) {
    const std::optional<TripsInFlight::Trip> trip = trips_.End();
    const pa_timing_info* timing = pa_stream_get_timing_info(native_->stream);
    if (!trip || success == 0 || timing == nullptr || timing->read_index_corrupt != 0) {
        return;
    }
    // The server's read index, when it had the change: the sample its sink takes next. It does
    // not tell a change that came late: the server then takes its read index back to the
    // change's first sample (and its sink may have taken some of the old output meanwhile), so
    // the lead covers the whole round trip as well, which a trip there never exceeds.
    const std::int64_t readIndex = timing->read_index / kBytesPerSample;
    const std::int64_t roundTrip = SamplesFrom(pa_rtclock_now() - trip->sentAt);
    lead_.Observe(std::max(readIndex - trip->taken, roundTrip), readIndex);
}

void PulsePlayback::Callbacks::OnQueueTiming(pa_stream* stream, int /*success*/, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    if (stream == playback->native_->stream) {
        playback->queueTimingAsked_ = false;
        // The answer after the sink's share was taken back comes within milliseconds of the
        // pointer's arrival: a press that follows is placed as when ready all along.
        playback->EndTakingBackOnceSmall();
    }
}

void PulsePlayback::Callbacks::OnMeasuredQueueTiming(pa_stream* stream, int success, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    if (stream == playback->native_->stream) {
        playback->queueTimingAsked_ = false;
        playback->EndTrip(success);
    }
}

void PulsePlayback::Callbacks::OnReadyAttributes(pa_stream* stream, int success, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    if (stream == playback->native_->stream && success != 0) {
        playback->TakeBackSinkShare();
    }
}

void PulsePlayback::Callbacks::OnDeadline(pa_mainloop_api* /*api*/, pa_time_event* /*event*/,
                                          const struct timeval* /*tv*/, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    playback->deadlinePassed_ = true;
    pa_threaded_mainloop_signal(playback->native_->loop, 0);
}

std::optional<std::int64_t> PulsePlayback::SinkPlayingSample() const {
    // The server's read index, carried on by the time since it was current, less what the sink
    // holds. Not libpulse's own clock: that one is smoothed, and after a stall of the server
    // (which may count the stall as played and move its read index on by seconds) it takes many
    // seconds to catch up, while what is sent meanwhile lands where it is never heard.
    const pa_timing_info* timing =
        native_->stream != nullptr ? pa_stream_get_timing_info(native_->stream) : nullptr;
    if (timing == nullptr || timing->read_index_corrupt != 0) {
        return std::nullopt;
    }
    return timing->read_index / kBytesPerSample + SamplesFrom(pa_timeval_age(&timing->timestamp)) -
           SinkQueuedSamples();
}

std::int64_t PulsePlayback::SinkQueuedSamples() const {
    // What the sink holds now, or up to its configured latency a moment later: it takes its
    // share in blocks. Not every server can take back what its sink has taken.
    const pa_timing_info* timing = pa_stream_get_timing_info(native_->stream);
    return timing != nullptr
               ? SamplesFrom(std::max(timing->sink_usec, timing->configured_sink_usec))
               : 0;
}

std::optional<std::int64_t> PulsePlayback::SinkTakenSample() const {
    const std::optional<std::int64_t> played = SinkPlayingSample();
    if (!played) {
        return std::nullopt;
    }
    const pa_timing_info* timing = pa_stream_get_timing_info(native_->stream);
    if (!mayRest_) {
        // Through PipeWire's server, as measured there: two whole shares beyond the playing
        // sample.
        return *played +
               std::max(SinkQueuedSamples(), 2 * SamplesFrom(timing->configured_sink_usec));
    }
    // By what the sink held at the answer, not by its share alone: counting a whole share as
    // held placed every change up to a share later than the sink needs.
    SinkTiming now;
    now.readIndex = timing->read_index / kBytesPerSample;
    now.sinkHolds = SamplesFrom(timing->sink_usec);
    now.share = SamplesFrom(timing->configured_sink_usec);
    now.age = SamplesFrom(pa_timeval_age(&timing->timestamp));
    if (takingBack_) {
        // Just out of a rest, the last answer still tells of the deep share: a change placed
        // by it would wait for the sink to play that. PulseAudio takes back what its sink took
        // beyond where the change lands, so it goes two small shares beyond the sample the sink
        // plays, which leaves that rewind time to reach the sink. By the deep share counted as
        // held the change went up to that share too early, before the sample playing, and lost
        // its crossfade.
        return SinkReach::Playing(now) +
               2 * static_cast<std::int64_t>(kSinkBytes / kBytesPerSample);
    }
    return SinkReach::Taken(now);
}

void PulsePlayback::TopUp() {
    if (closing_ || native_->stream == nullptr ||
        pa_stream_get_state(native_->stream) != PA_STREAM_READY) {
        return;
    }
    const std::int64_t ahead =
        atRest_ ? QueueSchedule::kRestAheadSamples : QueueSchedule::kAheadSamples;
    EndTakingBackOnceSmall();
    QueueSchedule::Span span{written_, std::max(written_, ahead)};
    if (const auto played = SinkPlayingSample()) {
        span = QueueSchedule::TopUp(*played, SinkQueuedSamples(), written_, ahead);
    }
    // A gap after a stall of the server may be followed by more: its clocks and read index
    // can run unevenly for seconds. A new stream starts clean; at most one a second, so a
    // machine too slow to keep the queue filled does not spend its time reopening.
    if (span.afterGap && streaming_ && pa_rtclock_now() - lastReopen_ > kReopenEveryUsec) {
        ReopenStream();
        return;
    }
    Render(span.from, span.to);
    Send(span.from, span.to);
    written_ = span.to;
    // libpulse asks for the timing itself only every second or so once a stream runs; the
    // read index after a stall must be known at once, so each top-up asks (one at a time).
    // Each answer is a trip too, as a change's would be: the lead follows the load all the time,
    // not only after a change came late, and is there before a change is made.
    if (!queueTimingAsked_ && streaming_) {
        const std::optional<std::int64_t> taken = SinkTakenSample();
        // Not while out of a rest: the sink's read index still tells of the deep share.
        const bool measured = taken.has_value() && !trips_.Full() && !takingBack_;
        if (pa_operation* timing = pa_stream_update_timing_info(
                native_->stream,
                measured ? &Callbacks::OnMeasuredQueueTiming : &Callbacks::OnQueueTiming, this)) {
            pa_operation_unref(timing);
            queueTimingAsked_ = true;
            if (measured) {
                trips_.Start(*taken, pa_rtclock_now());
            }
        }
    }
}

void PulsePlayback::ExpectChanges(bool soon) {
    if (native_->loop == nullptr) {
        return;
    }
    LoopLock lock(native_->loop);
    const bool atRest = !soon && mayRest_;
    if (atRest == atRest_) {
        return;
    }
    atRest_ = atRest;
    takingBack_ = !atRest_;
    if (closing_ || native_->stream == nullptr ||
        pa_stream_get_state(native_->stream) != PA_STREAM_READY) {
        return;  // a stream opened later takes the new attributes
    }
    const pa_buffer_attr attributes = StreamAttributes(atRest_, mayRest_, kRingSamples);
    if (pa_operation* change =
            pa_stream_set_buffer_attr(native_->stream, &attributes,
                                      atRest_ ? nullptr : &Callbacks::OnReadyAttributes, this)) {
        pa_operation_unref(change);
    }
}

void PulsePlayback::EndTakingBackOnceSmall() {
    // Out of a rest once the server tells that its sink holds no more than the small share.
    if (takingBack_ &&
        SinkQueuedSamples() <= 2 * static_cast<std::int64_t>(kSinkBytes / kBytesPerSample)) {
        takingBack_ = false;
    }
}

void PulsePlayback::TakeBackSinkShare() {
    // The server now asks its sink for the small share, but the sink still holds the deep one:
    // what it took beyond the small share is sent again, unchanged, which makes the server take
    // it back from the sink (a rewind), so the next change is placed and heard as soon as when
    // ready all along. Nothing is heard of it: the samples are the same.
    if (closing_ || atRest_ || native_->stream == nullptr ||
        pa_stream_get_state(native_->stream) != PA_STREAM_READY) {
        return;
    }
    const std::optional<std::int64_t> played = SinkPlayingSample();
    if (!played) {
        return;
    }
    const std::int64_t from =
        std::max(*played + 2 * static_cast<std::int64_t>(kSinkBytes / kBytesPerSample) +
                     lead_.Samples(*played),
                 written_ - static_cast<std::int64_t>(kRingSamples));
    if (from >= written_) {
        return;
    }
    Send(from, written_);
    // The sink's new share is known at the answer, before the next top-up.
    if (!queueTimingAsked_) {
        if (pa_operation* timing =
                pa_stream_update_timing_info(native_->stream, &Callbacks::OnQueueTiming, this)) {
            pa_operation_unref(timing);
            queueTimingAsked_ = true;
        }
    }
}

void PulsePlayback::Render(std::int64_t from, std::int64_t to) {
    for (std::int64_t at = from; at < to;) {
        const std::size_t offset = RingIndex(at);
        const std::size_t length =
            std::min(static_cast<std::size_t>(to - at), kRingSamples - offset);
        mixer_.Fill(ring_.data() + offset, length);
        at += static_cast<std::int64_t>(length);
    }
}

void PulsePlayback::Send(std::int64_t from, std::int64_t to) {
    for (std::int64_t at = from; at < to;) {
        const std::size_t offset = RingIndex(at);
        const std::size_t length =
            std::min(static_cast<std::size_t>(to - at), kRingSamples - offset);
        ToSigned16({ring_.data() + offset, length}, sent_.data());
        // Copied by libpulse; a failure means the stream is going, which its state reports.
        pa_stream_write(native_->stream, sent_.data(), length * kBytesPerSample, nullptr,
                        at * kBytesPerSample, PA_SEEK_ABSOLUTE);
        at += static_cast<std::int64_t>(length);
    }
}

void PulsePlayback::LockForChange() {
    pa_threaded_mainloop_lock(native_->loop);
    changeAt_ = written_;
    if (native_->stream == nullptr || pa_stream_get_state(native_->stream) != PA_STREAM_READY) {
        return;
    }
    const std::optional<std::int64_t> played = SinkPlayingSample();
    const std::optional<std::int64_t> taken = SinkTakenSample();
    if (played && taken) {
        const std::int64_t lead = lead_.Samples(*played);
        const std::size_t limit =
            std::min(mixer_.RewindLimit(), kRingSamples - static_cast<std::size_t>(lead));
        takenAtChange_ = *taken;
        estimatedAt_ = pa_rtclock_now();
        changeAt_ = QueueSchedule::ChangeAt(*taken, 0, written_, limit, lead);
        mixer_.Rewind(static_cast<std::size_t>(written_ - changeAt_));
    }
}

void PulsePlayback::UnlockAfterChange() {
    const auto length = static_cast<std::size_t>(written_ - changeAt_);
    // Applies the change handed over, also when nothing queued can be replaced: it is then
    // heard from the next top-up on.
    mixer_.Fill(changed_.data(), length);
    if (length > 0) {
        // Sent only if the change changed what is queued (a hand-over, for one, does not).
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i) {
            same = ring_[RingIndex(changeAt_ + static_cast<std::int64_t>(i))] == changed_[i];
        }
        if (!same) {
            for (std::size_t i = 0; i < length; ++i) {
                ring_[RingIndex(changeAt_ + static_cast<std::int64_t>(i))] = changed_[i];
            }
            Send(changeAt_, written_);
            MeasureTrip();
        }
    }
    pa_threaded_mainloop_unlock(native_->loop);
}

void PulsePlayback::MeasureTrip() {
    if (trips_.Full() || takingBack_) {
        return;  // enough on the way, or just out of a rest: this one goes unmeasured
    }
    pa_operation* timing =
        pa_stream_update_timing_info(native_->stream, &Callbacks::OnChangeTiming, this);
    if (timing == nullptr) {
        return;
    }
    pa_operation_unref(timing);
    trips_.Start(takenAtChange_, estimatedAt_);
}

bool PulsePlayback::NeedsClose() const {
    return !closing_ && native_->loop != nullptr;
}

void PulsePlayback::StopWatching() {
    native_->watchdog.Stop();
}

Playback::FadeWait PulsePlayback::WatchFadeOut() {
    // The fade was handed over at changeAt_ (LockForChange); it is heard once the sink plays
    // past it.
    FadeWait wait;
    wait.heardAt = changeAt_ + static_cast<std::int64_t>(LoopMixer::kCrossfadeSamples);
    wait.bound = kFadeOutBound;
    wait.poll = std::chrono::milliseconds(5);
    return wait;
}

std::optional<std::int64_t> PulsePlayback::SamplesPlayed() {
    LoopLock lock(native_->loop);
    return SinkPlayingSample();
}

void PulsePlayback::EndPlaying() {
    LoopLock lock(native_->loop);
    closing_ = true;
}

void PulsePlayback::Disconnect() {
    if (native_->loop == nullptr) {
        return;
    }
    // Not under the loop's lock: the watchdog may be waiting for it.
    native_->watchdog.Stop();
    {
        LoopLock lock(native_->loop);
        if (native_->topUp != nullptr) {
            pa_threaded_mainloop_get_api(native_->loop)->time_free(native_->topUp);
            native_->topUp = nullptr;
        }
        if (native_->stream != nullptr) {
            pa_stream_set_state_callback(native_->stream, nullptr, nullptr);
            pa_stream_disconnect(native_->stream);
            pa_stream_unref(native_->stream);
            native_->stream = nullptr;
        }
        if (native_->context != nullptr) {
            pa_context_set_state_callback(native_->context, nullptr, nullptr);
            pa_context_disconnect(native_->context);
            pa_context_unref(native_->context);
            native_->context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(native_->loop);
    pa_threaded_mainloop_free(native_->loop);
    native_->loop = nullptr;
}

}  // namespace tonvex
