// SPDX-License-Identifier: MIT
#include "sound/OutputWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvex {
namespace {

using std::chrono::milliseconds;

// Each row narrates a stream: at each time (ms) the back end reads how much the server has taken
// (Observe: true when it moved again after a stall), checks whether it is time to ask the server
// (Quiet, or Still for a remedy after a stop), has the server's answer to a question asked at
// `asked` (Answered: true once a second prompt answer confirms no output) or none (Unanswered),
// or checks whether a server that went on after a stop left the stream behind (Unserved).
TEST(OutputWatch, NoOutputOnlyWhenARunningServerTakesNothingForSeconds) {
    enum Kind { Take, Quiet, Answer, Still, Unanswered, Unserved };
    struct Step {
        int at;
        Kind kind;
        long value;  // Take: the count; Answer: when the question was asked
        bool expected;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"steady_output",
         {{0, Take, 0, false},
          {300, Take, 4000, false},
          {600, Take, 8000, false},
          {900, Quiet, 0, false}}},
        // The session manager went away at 0.3 s, its links with it; the server answers at once.
        {"nothing_takes_the_stream",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {3200, Take, 4410, false},
          {3200, Quiet, 0, false},
          {3300, Take, 4410, false},
          {3300, Quiet, 0, true},
          {3310, Answer, 3300, false},
          {3900, Answer, 3800, false},
          {4320, Answer, 4310, true}}},
        // The server went on just as it was asked: the second question finds the output moving.
        {"went_on_while_asked",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {3300, Quiet, 0, true},
          {3310, Answer, 3300, false},
          {3500, Take, 9000, true},
          {4320, Answer, 4310, false},
          {5400, Answer, 5300, false}}},
        // The server stopped for 10 s: the question waits for it, and the output moves again.
        {"stopped_server",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {3300, Quiet, 0, true},
          {10300, Answer, 3300, false},
          {10305, Take, 4666, true},
          {10400, Take, 9000, false},
          {10400, Quiet, 0, false}}},
        // A prompt answer, but the output moved meanwhile (a long stall ending just then).
        {"moved_while_asking",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {3300, Take, 4410, false},
          {3305, Take, 4666, true},
          {3310, Answer, 3300, false}}},
        // A short gap (a starved machine) is not yet a stall; a prompt answer then says nothing.
        {"short_gap",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {700, Take, 6000, false},
          {1300, Take, 6000, false},
          {1400, Answer, 1300, false},
          {1700, Take, 7000, true}}},
        // The server stopped for 10 s and went on without serving the stream any more: left
        // behind, a quarter of a second after the first prompt answer, not seconds later.
        {"left_unserved_after_a_stop",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {700, Still, 0, false},
          {800, Still, 0, true},
          {1300, Unanswered, 0, false},
          {1300, Unserved, 0, false},
          {10010, Answer, 9600, false},
          {10100, Unserved, 0, false},
          {10110, Answer, 10105, false},
          {10260, Unserved, 0, true}}},
        // The same stop, and the stream is served again: nothing left behind, and a dropout
        // once it has played on for a while is no stall's doing.
        {"served_after_a_stop",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {1300, Unanswered, 0, false},
          {10010, Answer, 9600, false},
          {10040, Take, 4666, true},
          {10140, Take, 9000, false},
          {10240, Take, 13000, false},
          {10300, Unserved, 0, false},
          {10700, Take, 30000, false},
          {11100, Take, 48000, false},
          {11550, Take, 68000, false},
          {12020, Take, 88000, false},
          {12400, Unserved, 0, false}}},
        // Served once or twice as the server goes on, then no more (as found after 31 s).
        {"served_once_then_left_behind",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {1300, Unanswered, 0, false},
          {10010, Take, 4666, true},
          {10100, Take, 4666, false},
          {10200, Unserved, 0, false},
          {10270, Unserved, 0, true}}},
        // A running server that serves nothing (no session manager) never stopped: that is for
        // the seconds-long rule above, not for a remedy after a stop.
        {"never_stopped",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {810, Answer, 800, false},
          {1300, Unserved, 0, false},
          {2500, Unserved, 0, false}}},
        // Stopped again after going on: the grace counts from the next prompt answer.
        {"stopped_again",
         {{0, Take, 0, false},
          {300, Take, 4410, false},
          {1300, Unanswered, 0, false},
          {2010, Answer, 1600, false},
          {2100, Unanswered, 0, false},
          {2400, Unserved, 0, false},
          {5010, Answer, 4600, false},
          {5100, Unserved, 0, false},
          {5300, Unserved, 0, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const OutputWatch::Clock::time_point origin{};
        OutputWatch watch;
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.at);
            const auto now = origin + milliseconds(step.at);
            switch (step.kind) {
                case Take:
                    EXPECT_EQ(watch.Observe(step.value, now), step.expected);
                    break;
                case Quiet:
                    EXPECT_EQ(watch.Quiet(now), step.expected);
                    break;
                case Answer:
                    EXPECT_EQ(watch.Answered(origin + milliseconds(step.value), now),
                              step.expected);
                    break;
                case Still:
                    EXPECT_EQ(watch.Still(now), step.expected);
                    break;
                case Unanswered:
                    watch.Unanswered();
                    break;
                case Unserved:
                    EXPECT_EQ(watch.UnservedAfterStop(now), step.expected);
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace tonvex
