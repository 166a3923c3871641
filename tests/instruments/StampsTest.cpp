// SPDX-License-Identifier: MIT
// The stamp files as the recorder writes them and the measuring programs read them, and the
// recording clock that maps sample positions to stamp times.
#include "instruments/Stamps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "instruments/RecordingClock.h"

namespace tonvex::measure {
namespace {

// Covers the text formats that carry recording times and the clock built from them. Fragment
// stamps are written and read back through memory, while stamp lists and traces are read from
// literal text, so the formats are pinned without touching the disk. Each fragment pairs the index
// just past its last sample with its arrival in nanoseconds, and RecordingClock uses such pairs to
// convert between sample positions and times.
TEST(Stamps, FragmentStampsReadBackAsWrittenUpToATornLine) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    WriteFragmentStamp(out, 220, 5'000'000'000LL);
    WriteFragmentStamp(out, 440, 5'005'000'123LL);
    // open_memstream sets text and size on a flush or close, so text must not be read before this.
    std::fclose(out);
    EXPECT_STREQ(text, "220 5000000000\n440 5005000123\n");
    // A recorder stopped mid-line leaves a torn last line: it is not a fragment.
    std::istringstream in(std::string(text) + "660");
    // The stream holds its own copy by now; the buffer from open_memstream is the caller's to
    // free.
    std::free(text);
    const std::vector<Fragment> fragments = ReadFragmentStamps(in);
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[1].end, 440u);
    EXPECT_EQ(fragments[1].arrivalNs, 5'005'000'123LL);
}

TEST(Stamps, StampListsKeepTheWordAfterEachStamp) {
    // Blank lines and # lines are skipped, words after the second are ignored, and a stamp with no
    // word still counts.
    std::istringstream in("100 press 10 20\n\n200 drag 11 20\n# note\n300\n");
    const std::vector<StampLine> stamps = ReadStampLines(in);
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_EQ(stamps[0].ns, 100);
    EXPECT_EQ(stamps[0].word, "press");
    EXPECT_EQ(stamps[1].word, "drag");
    EXPECT_EQ(stamps[2].ns, 300);
    EXPECT_EQ(stamps[2].word, "");
}

TEST(Stamps, TraceGivesEachBlocksLength) {
    std::istringstream in("100 10866 new\n250 4062 rewrite\n");
    const std::vector<TracedBlock> trace = ReadTrace(in);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1].ns, 250);
    EXPECT_EQ(trace[1].length, 4062u);
}

TEST(Stamps, AMissingFileIsAnErrorNamingIt) {
    EXPECT_THROW(
        {
            try {
                ReadFragmentStampsOf("/nonexistent/sink.u8");
            } catch (const std::runtime_error& e) {
                // The caller names the recording; the reader appends .stamps, and the message
                // gives the full name.
                EXPECT_STREQ(e.what(), "cannot read /nonexistent/sink.u8.stamps");
                throw;
            }
        },
        std::runtime_error);
}

// Two fragments of 441 samples (10 ms each) that arrive at 1 000 000 ns and 2 000 000 ns.
TEST(RecordingClock, MapsSamplesAndTimes) {
    const RecordingClock clock({{441, 1'000'000'000}, {882, 1'010'000'000}});
    struct Case {
        long long ns;
        std::optional<std::size_t> firstSampleAfter;
    };
    // The answer is the start of the first fragment that arrives strictly later: at exactly
    // 1'000'000'000 the first one is already past, and after the last arrival there is none.
    for (const Case& c : {Case{0, 0}, Case{999'999'999, 0}, Case{1'000'000'000, 441},
                          Case{1'009'999'999, 441}, Case{1'010'000'000, std::nullopt}}) {
        EXPECT_EQ(clock.FirstSampleAfter(c.ns), c.firstSampleAfter) << c.ns;
    }
    struct Sample {
        std::size_t index;
        long long time, arrival;
    };
    // A fragment's last sample gets its arrival time, and earlier ones count back at 44100 Hz:
    // sample 0 is 440 samples before 440, or 9'977'324 ns, giving 990'022'676. The arrival is the
    // same for the whole fragment.
    for (const Sample& s :
         {Sample{440, 1'000'000'000, 1'000'000'000}, Sample{0, 990'022'676, 1'000'000'000},
          Sample{441, 1'000'022'676, 1'010'000'000}, Sample{881, 1'010'000'000, 1'010'000'000}}) {
        EXPECT_EQ(clock.TimeOf(s.index), s.time) << s.index;
        EXPECT_EQ(clock.ArrivalOf(s.index), s.arrival) << s.index;
    }
    EXPECT_EQ(clock.End(), 882u);
    EXPECT_EQ(RecordingClock({}).End(), 0u);
}

}  // namespace
}  // namespace tonvex::measure
