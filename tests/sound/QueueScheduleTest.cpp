// SPDX-License-Identifier: MIT
#include "sound/QueueSchedule.h"

#include "sound/ChangeLead.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

// Checks the sample arithmetic that keeps a sound queue filled, using tables of positions and
// expected answers. TopUp gives the stretch to write next, normally from the end of what was
// written up to the played sample plus the wanted queue length. ChangeAt gives the sample from
// which queued sound can be replaced. The rows are built from the class's own constants, so a
// retuned constant moves the expected values with it.
constexpr std::int64_t kAhead = QueueSchedule::kAheadSamples;
constexpr std::int64_t kRest = QueueSchedule::kRestAheadSamples;
constexpr std::int64_t kLead = ChangeLead::kMinimumSamples;
constexpr std::int64_t kRestart = QueueSchedule::kRestartLeadSamples;

TEST(QueueSchedule, TopsUpToTheQueueAheadOfThePlayedSampleAndRestartsAfterADropoutOrStall) {
    struct Row {
        const char* name;
        std::int64_t played, sinkQueued, written;
        std::int64_t from, to;
        // Rows that leave this out test the normal queue length; the at-rest rows pass kRest.
        std::int64_t ahead = kAhead;
    };
    // In a dropout the sink's reach has passed written: 20000 + 300 = 20300 lies beyond 19000, so
    // writing resumes at 20300 + kRestart. A negative sinkQueued counts as 0. An excess of exactly
    // kStalledBeyondSamples over played + ahead is still no stall.
    const Row rows[] = {
        {"start", 0, 0, 0, 0, kAhead},
        {"tops_up", 10000, 300, 10000 + kAhead - 1700, 10000 + kAhead - 1700, 10000 + kAhead},
        {"already_full", 10000, 300, 10000 + kAhead + 5, 10000 + kAhead + 5, 10000 + kAhead + 5},
        // The sink took everything sent: the queue starts just ahead of what it took.
        {"after_a_dropout", 20000, 300, 19000, 20300 + kRestart, 20000 + kAhead},
        {"reported_negative", 20000, -5, 19000, 20000 + kRestart, 20000 + kAhead},
        // The server stood still while what was sent ran seconds ahead of it.
        {"after_a_server_stall", 20000, 300, 20000 + kAhead + 88200, 20300 + kRestart,
         20000 + kAhead},
        {"just_within_the_queue", 20000, 300, 20000 + kAhead + QueueSchedule::kStalledBeyondSamples,
         20000 + kAhead + QueueSchedule::kStalledBeyondSamples,
         20000 + kAhead + QueueSchedule::kStalledBeyondSamples},
        // At rest the queue is longer, and so is what counts as a stall.
        {"at_rest_tops_up_further", 10000, 4410, 10000 + kAhead, 10000 + kAhead, 10000 + kRest,
         kRest},
        {"at_rest_a_full_queue_is_no_stall", 20000, 4410, 20000 + kRest + 100, 20000 + kRest + 100,
         20000 + kRest + 100, kRest},
        {"at_rest_after_a_server_stall", 20000, 4410, 20000 + kRest + 88200, 24410 + kRestart,
         20000 + kRest, kRest},
    };
    for (const Row& row : rows) {
        const auto span = QueueSchedule::TopUp(row.played, row.sinkQueued, row.written, row.ahead);
        EXPECT_EQ(span.from, row.from) << row.name;
        EXPECT_EQ(span.to, row.to) << row.name;
        EXPECT_EQ(span.afterGap, span.from != row.written) << row.name;
    }
}

TEST(QueueSchedule, AChangeReplacesFromJustAheadOfTheSinkWithinWhatTheMixerCanTakeBack) {
    struct Row {
        const char* name;
        std::int64_t played, sinkQueued, written;
        std::size_t rewindLimit;
        std::int64_t at;
    };
    // The expected point is the later of the sink's reach plus kLead and written less rewindLimit,
    // capped at written. With a limit of 1000 that is 15000 - 1000 = 14000; a sink already at
    // 16000 leaves 15000, so nothing is replaced.
    const Row rows[] = {
        {"ahead_of_the_sink", 10000, 441, 15000, 20000, 10441 + kLead},
        {"mixer_allows_less", 10000, 441, 15000, 1000, 14000},
        {"nothing_to_take_back", 10000, 441, 15000, 0, 15000},
        {"sink_took_it_all", 10000, 6000, 15000, 20000, 15000},
        {"reported_negative", 10000, -10, 15000, 20000, 10000 + kLead},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QueueSchedule::ChangeAt(row.played, row.sinkQueued, row.written, row.rewindLimit,
                                          kLead),
                  row.at)
            << row.name;
    }
}

}  // namespace
}  // namespace tonvex
