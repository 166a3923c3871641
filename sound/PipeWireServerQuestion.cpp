// SPDX-License-Identifier: MIT
#include "sound/PipeWireServerQuestion.h"

#include <pipewire/pipewire.h>
#include <pulse/pulseaudio.h>

#include <cerrno>
#include <cstdint>

#include "sound/PulseServerProbe.h"

namespace tonvex {
namespace {

using Clock = std::chrono::steady_clock;

// Asks two servers, over connections that stay open, whether both still reply. Open connects to
// the daemon first and then to the PulseAudio server; Answers puts one question to each and needs
// both replies. The two sides run differently: the daemon's callbacks come on the thread loop's
// own thread, so its flags are guarded by that loop's lock, while the PulseAudio loop turns only
// inside RunPulseUntil, on the calling thread, and needs none. PulseServerAnswers wraps this in a
// function, with a probe as the fallback.
class LoopLock {
  public:
    explicit LoopLock(pw_thread_loop* loop) : loop_(loop) { pw_thread_loop_lock(loop_); }
    ~LoopLock() { pw_thread_loop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

  private:
    pw_thread_loop* loop_;
};

}  // namespace

struct PipeWireServerQuestion::Native {
    // The daemon: its own thread loop; the rest under its lock.
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    spa_hook coreListener{};
    int syncAsked = -1;
    bool syncDone = false;
    // Stays set once the connection has broken, so each later Answers skips its wait and returns
    // false.
    bool coreFailed = false;
    // pipewire-pulse: a main loop run only by the thread that asks.
    pa_mainloop* pulseLoop = nullptr;
    pa_context* pulse = nullptr;
    bool pulseAnswered = false;

    static void OnCoreDone(void* self, std::uint32_t id, int seq) {
        auto* native = static_cast<Native*>(self);
        // The sequence number must match, so a late reply to a question that timed out earlier
        // does not count for the present one.
        if (id == PW_ID_CORE && seq == native->syncAsked) {
            native->syncDone = true;
            pw_thread_loop_signal(native->loop, false);
        }
    }
    static void OnCoreError(void* self, std::uint32_t id, int /*seq*/, int res,
                            const char* /*message*/) {
        auto* native = static_cast<Native*>(self);
        if (id == PW_ID_CORE && res == -EPIPE) {
            native->coreFailed = true;
        }
        // Wakes the waiter on other errors too; it tests its flags again and goes on waiting if
        // neither is set.
        pw_thread_loop_signal(native->loop, false);
    }
    static void OnServerInfo(pa_context* /*context*/, const pa_server_info* /*info*/, void* self) {
        static_cast<Native*>(self)->pulseAnswered = true;
    }

    // Runs the pulse loop until `done` or the deadline; false at the deadline or on a failure.
    template <typename Done>
    bool RunPulseUntil(Clock::time_point deadline, Done done) {
        // The condition is tested before the clock, so an answer taken in by the last dispatch
        // still counts when the deadline has just passed.
        while (!done()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            // Prepare, poll and dispatch make up one turn of the loop. Prepare takes the longest
            // sleep in microseconds, so 200 ms left gives 200000, and each turn gets only what
            // remains.
            if (left.count() <= 0 || !PA_CONTEXT_IS_GOOD(pa_context_get_state(pulse)) ||
                pa_mainloop_prepare(pulseLoop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(pulseLoop) < 0 || pa_mainloop_dispatch(pulseLoop) < 0) {
                return false;
            }
        }
        return true;
    }
};

PipeWireServerQuestion::PipeWireServerQuestion() : native_(std::make_unique<Native>()) {}

PipeWireServerQuestion::~PipeWireServerQuestion() {
    // Each step is guarded by a null check because Open may have stopped halfway. The context goes
    // before the main loop whose API it uses.
    if (native_->pulse != nullptr) {
        pa_context_disconnect(native_->pulse);
        pa_context_unref(native_->pulse);
    }
    if (native_->pulseLoop != nullptr) {
        pa_mainloop_free(native_->pulseLoop);
    }
    if (native_->loop != nullptr) {
        // Stopped first and without the lock, since stopping joins the loop's thread. After that
        // no callback can run, so the core, the context and the loop can be taken down in that
        // order.
        pw_thread_loop_stop(native_->loop);
        if (native_->core != nullptr) {
            spa_hook_remove(&native_->coreListener);
            pw_core_disconnect(native_->core);
        }
        if (native_->context != nullptr) {
            pw_context_destroy(native_->context);
        }
        pw_thread_loop_destroy(native_->loop);
    }
}

// For one call per object: a second would overwrite the pointers that the destructor frees. On
// failure, whatever was made so far stays in native_ for the destructor.
bool PipeWireServerQuestion::Open(std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    pw_init(nullptr, nullptr);
    native_->loop = pw_thread_loop_new("tonvex-watch", nullptr);
    if (native_->loop == nullptr || pw_thread_loop_start(native_->loop) < 0) {
        return false;
    }
    {
        LoopLock lock(native_->loop);
        native_->context = pw_context_new(pw_thread_loop_get_loop(native_->loop), nullptr, 0);
        if (native_->context == nullptr) {
            return false;
        }
        // Never starts a daemon: pw_context_connect only connects to a running one.
        native_->core = pw_context_connect(native_->context, nullptr, 0);
        if (native_->core == nullptr) {
            return false;
        }
        // Static because the listener keeps a pointer to this table, not a copy, and calls through
        // it long after Open has returned.
        static const pw_core_events events = [] {
            pw_core_events e{};
            e.version = PW_VERSION_CORE_EVENTS;
            e.done = &Native::OnCoreDone;
            e.error = &Native::OnCoreError;
            return e;
        }();
        // The function, not pw_core_add_listener: that macro is a GNU statement expression.
        pw_proxy_add_object_listener(reinterpret_cast<pw_proxy*>(native_->core),
                                     &native_->coreListener, &events, native_.get());
    }
    native_->pulseLoop = pa_mainloop_new();
    if (native_->pulseLoop == nullptr) {
        return false;
    }
    native_->pulse = pa_context_new(pa_mainloop_get_api(native_->pulseLoop), "Tonvex watch");
    if (native_->pulse == nullptr ||
        pa_context_connect(native_->pulse, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    return native_->RunPulseUntil(
        deadline, [this] { return pa_context_get_state(native_->pulse) == PA_CONTEXT_READY; });
}

bool PipeWireServerQuestion::Answers(std::chrono::milliseconds bound) {
    if (native_->core == nullptr || native_->pulse == nullptr) {
        return false;
    }
    // One deadline covers both questions: with a bound of 300 ms and a daemon that replies after
    // 100, about 200 are left for the PulseAudio server.
    const auto deadline = Clock::now() + bound;
    native_->pulseAnswered = false;
    pa_operation* question =
        pa_context_get_server_info(native_->pulse, &Native::OnServerInfo, native_.get());
    bool daemon = false;
    {
        LoopLock lock(native_->loop);
        // Reset, question and wait share one hold of the lock. The reply is handled under the same
        // lock, so it cannot arrive before syncAsked holds its number.
        native_->syncDone = false;
        native_->syncAsked = pw_proxy_sync(reinterpret_cast<pw_proxy*>(native_->core), 0);
        timespec until{};
        if (native_->syncAsked >= 0 &&
            pw_thread_loop_get_time(
                native_->loop, &until,
                std::chrono::duration_cast<std::chrono::nanoseconds>(bound).count()) >= 0) {
            // The wait gives up the lock while it sleeps, which lets the callbacks run. `until` is
            // an absolute time, so a wake-up for something else does not prolong the wait.
            while (!native_->syncDone && !native_->coreFailed &&
                   pw_thread_loop_timed_wait_full(native_->loop, &until) == 0) {
            }
        }
        daemon = native_->syncDone;
    }
    const bool pulse = question != nullptr &&
                       native_->RunPulseUntil(deadline, [this] { return native_->pulseAnswered; });
    if (question != nullptr) {
        // Still running means it timed out. Cancelling drops its callback, so a late reply cannot
        // set pulseAnswered during a later call.
        if (pa_operation_get_state(question) == PA_OPERATION_RUNNING) {
            pa_operation_cancel(question);
        }
        pa_operation_unref(question);
    }
    return daemon && pulse;
}

std::function<bool(std::chrono::milliseconds)> PulseServerAnswers() {
    auto question = std::make_shared<PipeWireServerQuestion>();
    if (question->Open(kOpenBound)) {
        // The closure shares ownership, so both connections stay open as long as a copy of the
        // function exists.
        return [question](std::chrono::milliseconds bound) { return question->Answers(bound); };
    }
    return [](std::chrono::milliseconds bound) {
        return ProbePulseServerSinks(bound) != PulseServerSinks::NoAnswer;
    };
}

}  // namespace tonvex
