// SPDX-License-Identifier: MIT
// The playback trace that bench/side-by-side.sh reads: its line format and when lines appear.
#include "tone/PlaybackTrace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/MonotonicClock.h"
#include "core/RuntimeError.h"
#include "tests/support/RecordingSoundDevice.h"
#include "tone/SoundOutput.h"

namespace tonvex {
namespace {

namespace fs = std::filesystem;

// One line of the trace, its fields in the order they stand in the file, separated by whitespace.
struct TraceLine {
    long long ns;
    std::size_t count;
    std::string kind;
};

// Gives each test a trace path of its own, made from the process id and the test name, so that
// tests running in parallel processes do not share a file.
class PlaybackTraceTest : public testing::Test {
  protected:
    void SetUp() override {
        path_ = fs::path(testing::TempDir()) /
                ("tonvex-trace-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover file would spoil the checks on whether the trace exists and how many lines it
        // has.
        fs::remove(path_);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would reach the
        // tests that run after this one.
        unsetenv("TONVEX_TRACE_FILE");
        fs::remove(path_);
    }
    std::vector<TraceLine> Lines() const {
        std::ifstream in(path_);
        std::vector<TraceLine> lines;
        TraceLine line;
        // Reading ends at the first line that does not parse, so a half-written line is dropped
        // and shows up as a missing entry in the count.
        while (in >> line.ns >> line.count >> line.kind) {
            lines.push_back(line);
        }
        return lines;
    }
    fs::path path_;
};

TEST_F(PlaybackTraceTest, OneFlushedLinePerBlockOnTheMonotonicClock) {
    setenv("TONVEX_TRACE_FILE", path_.c_str(), 1);
    SoundRecord record;
    SoundOutput output(std::make_unique<RecordingSoundDevice>(record));
    output.OpenSoundOutput(1);
    const long long before = MonotonicNs();
    output.PlaySamples(std::vector<std::uint8_t>(4062, 128));
    output.PlaySamples(std::vector<std::uint8_t>(4062, 200));
    output.PlaySamples(std::vector<std::uint8_t>(3944, 128));
    const long long after = MonotonicNs();

    // Read while the output still lives: each line must already be on disk.
    const std::vector<TraceLine> lines = Lines();
    // A fatal check, because the loop below indexes `expected` by the number of lines read.
    ASSERT_EQ(lines.size(), 3u);
    // The kind follows the block's length, not its content: the second block has other samples but
    // again 4062 of them, so it is a "rewrite", while 3944 makes a "new" one.
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {4062, "new"}, {4062, "rewrite"}, {3944, "new"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].count, expected[i].first) << i;
        EXPECT_EQ(lines[i].kind, expected[i].second) << i;
        // Each time is compared with the line before, and the first with `before`, so the times
        // may be equal but never run backwards.
        EXPECT_GE(lines[i].ns, i == 0 ? before : lines[i - 1].ns) << i;
        EXPECT_LE(lines[i].ns, after) << i;
    }
}

TEST_F(PlaybackTraceTest, NoFileWithoutTheVariableAndNoLineForAFailedBlock) {
    {
        // The inner scope destroys the output before the check, so a file created as late as its
        // destruction would be noticed too.
        SoundRecord record;
        SoundOutput output(std::make_unique<RecordingSoundDevice>(record));
        output.OpenSoundOutput(1);
        output.PlaySamples(std::vector<std::uint8_t>(100, 128));
    }
    EXPECT_FALSE(fs::exists(path_));

    setenv("TONVEX_TRACE_FILE", path_.c_str(), 1);
    SoundRecord record;
    SoundOutput output(std::make_unique<RecordingSoundDevice>(record));
    output.OpenSoundOutput(1);
    // The file exists although no block was played, so its creation does not wait for a first
    // success; a line, however, is owed only to a block that went through.
    EXPECT_THROW(output.PlaySamples({}), RuntimeError);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_TRUE(Lines().empty());
}

TEST(PlaybackTraceFromEnvironment, AnUnopenableFileMeansNoTrace) {
    setenv("TONVEX_TRACE_FILE", "/nonexistent-folder/trace.txt", 1);
    EXPECT_EQ(PlaybackTrace::FromEnvironment(), nullptr);
    setenv("TONVEX_TRACE_FILE", "", 1);
    EXPECT_EQ(PlaybackTrace::FromEnvironment(), nullptr);
    // This test does not use the fixture, so it has to clear the variable itself; the checks above
    // are non-fatal, so a failed one still lets this run.
    unsetenv("TONVEX_TRACE_FILE");
}

}  // namespace
}  // namespace tonvex
