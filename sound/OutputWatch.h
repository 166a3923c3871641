// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

// Whether a playback stream's output goes anywhere. A stream the sink takes nothing from is
// silent, and there are two reasons, to be told apart: the server is stopped (a debugger, a
// suspend, a starved machine), after which the tone must come back; or the server runs but
// nothing takes the stream (the session manager that linked it to the sink went away), which
// never mends itself and is reported as a lost device. The difference: a server that runs
// answers a question at once. So once the stream has taken nothing for kNoOutputLimit, the back
// end asks the server something and tells the answer here; only two prompt answers at least
// kConfirmGap apart, with nothing taken all the while, count as no output (a server that went on
// just as it was asked answers promptly once, and its output moves before the second question).
// Also tells when output moves again after a gap (a stalled server went on), for a back end
// that must start its stream again then, and when a server that did not answer (it was stopped)
// answers again while the stream still takes nothing, for a back end whose stream may be left
// unserved after a stall and is better opened anew at once than after the seconds above. Times on
// steady_clock; one thread owns an instance (the back end's own). No allocation, no sound server
// here: tested alone.
namespace tonvex {

class OutputWatch {
  public:
    using Clock = std::chrono::steady_clock;
    // A few seconds of no output before the loss is reported: longer than any dropout the
    // back ends recover from, short enough that the user is not left wondering.
    static constexpr std::chrono::milliseconds kNoOutputLimit{3000};
    // An answer later than this may have waited for a stopped server to go on.
    static constexpr std::chrono::milliseconds kPromptAnswer{500};
    // Output that stood still this long and then moves again followed a stall.
    static constexpr std::chrono::milliseconds kStallGap{500};
    static constexpr std::chrono::milliseconds kConfirmGap{1000};
    // After a stop of the server: how long the stream may stand still, once the server went on,
    // before it counts as left behind (a stream it serves moves within a few of its cycles), and
    // for how long after the server went on that is watched for (a stream left behind may still
    // be served once or twice first).
    static constexpr std::chrono::milliseconds kResumeGrace{250};
    static constexpr std::chrono::milliseconds kResumeWatch{2000};

    // The stream starts (or starts again): its output counts as moving from now on.
    void Start(Clock::time_point now) {
        lastMoved_ = now;
        started_ = true;
    }
    // `taken`: how much of the stream the server has taken so far, in any unit that grows as it
    // plays. True when it moved after standing still for kStallGap or longer.
    bool Observe(std::int64_t taken, Clock::time_point now) {
        if (!started_ || taken == taken_) {
            if (!started_) {
                Start(now);
                taken_ = taken;
            }
            return false;
        }
        taken_ = taken;
        const bool afterGap = now - lastMoved_ >= kStallGap;
        lastMoved_ = now;
        confirmed_ = false;
        // A stopped server serves nothing: output that moves says it went on.
        if (serverStopped_) {
            WentOn(now);
        } else if (wentOn_ && now - wentOnAt_ >= kResumeWatch) {
            wentOn_ = false;
        }
        return afterGap;
    }
    // The stream has taken nothing for kStallGap: a back end that wants to know whether the
    // server stopped asks from now on (Unanswered, Answered).
    bool Still(Clock::time_point now) const { return started_ && now - lastMoved_ >= kStallGap; }
    // A server that left a question unanswered (it was stopped) went on less than kResumeWatch
    // before the stream last moved, and the stream has taken nothing for kResumeGrace since, nor
    // within kResumeGrace of the server going on: the stall left the stream behind.
    bool UnservedAfterStop(Clock::time_point now) const {
        return wentOn_ && now - lastMoved_ >= kResumeGrace && now - wentOnAt_ >= kResumeGrace;
    }
    // The stream has taken nothing for kNoOutputLimit: time to ask the server.
    bool Quiet(Clock::time_point now) const {
        return started_ && now - lastMoved_ >= kNoOutputLimit;
    }
    // The server answered a question asked at `asked` at `answered` (Observe must have been
    // called with the latest count just before). True when this is the second prompt answer,
    // kConfirmGap after the first, while the stream took nothing from kNoOutputLimit before the
    // first question on: the server runs and plays none of the stream.
    bool Answered(Clock::time_point asked, Clock::time_point answered) {
        if (serverStopped_ && answered - asked <= kPromptAnswer) {
            WentOn(answered);
        }
        const bool silent = started_ && answered - asked <= kPromptAnswer && lastMoved_ <= asked &&
                            asked - lastMoved_ >= kNoOutputLimit;
        if (!silent) {
            confirmed_ = false;
            return false;
        }
        if (confirmed_ && asked - firstAnswer_ >= kConfirmGap) {
            return true;
        }
        if (!confirmed_) {
            confirmed_ = true;
            firstAnswer_ = answered;
        }
        return false;
    }

    // A question the server did not answer within the bound (it is stopped, or starved): a first
    // prompt answer no longer counts.
    void Unanswered() {
        confirmed_ = false;
        serverStopped_ = started_;
        wentOn_ = false;
    }

  private:
    void WentOn(Clock::time_point at) {
        serverStopped_ = false;
        wentOn_ = true;
        wentOnAt_ = at;
    }

    bool started_ = false;
    std::int64_t taken_ = 0;
    Clock::time_point lastMoved_{};
    bool confirmed_ = false;  // one prompt answer of the two was had, at firstAnswer_
    Clock::time_point firstAnswer_{};
    bool serverStopped_ = false;  // a question went unanswered, and nothing answered since
    // Then the server answered or served the stream, at wentOnAt_ (kResumeWatch ago at most).
    bool wentOn_ = false;
    Clock::time_point wentOnAt_{};
};

}  // namespace tonvex
