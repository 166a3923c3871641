// SPDX-License-Identifier: MIT
// Command lines of the measuring programs: what is accepted, and that every slip is refused.
#include "instruments/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tonvex::measure {
namespace {

// Runs the command-line parser with one fixed grammar: two options that take a value, one flag,
// and one or two plain words. Errors surface at two stages, and the tests keep them apart: Parse
// refuses a wrong shape, while a malformed or out-of-range number is refused when NumberOf reads
// it. The last test passes both kinds of exception through RunTool to check how they become a
// message and an exit status.
CommandLine Parse(const std::vector<std::string>& words) {
    return ParseCommandLine(words, {"--first-line", "--gain"}, {"--list"}, 1, 2);
}

TEST(CommandLine, ReadsWordsOptionsAndFlags) {
    // Options may stand between the plain words, and -0.5 is taken as the value of --gain despite
    // its dash.
    const CommandLine line =
        Parse({"rec.u8", "--first-line", "3", "trace.txt", "--list", "--gain", "-0.5"});
    EXPECT_EQ(line.positional, (std::vector<std::string>{"rec.u8", "trace.txt"}));
    EXPECT_TRUE(line.Has("--list"));
    EXPECT_EQ(line.NumberOf<std::size_t>("--first-line", 1, 1, 100), 3u);
    EXPECT_EQ(line.NumberOf<double>("--gain", 1, -1, 1), -0.5);
    // An option that was not given yields the fallback, here 7.
    EXPECT_EQ(line.NumberOf<int>("--absent", 7, 0, 10), 7);
    EXPECT_EQ(Parse({"-"}).positional.front(), "-");
}

TEST(CommandLine, RefusesEverySlip) {
    const std::vector<std::vector<std::string>> bad{
        {},                          // no recording
        {"a", "b", "c"},             // a word too many
        {"a", "--frist-line", "2"},  // unknown option
        {"a", "--first-line"},       // no value
        {"a", "--list=yes"},         // unknown option
    };
    for (const auto& words : bad) {
        EXPECT_THROW(Parse(words), UsageError) << testing::PrintToString(words);
    }
    // Parse stands outside EXPECT_THROW, so it has to accept these texts as they are. 101 and 0
    // lie just outside the range 1..100.
    for (const char* text : {"", "12x", "x12", " 3", "-1", "1e3", "0x10", "101", "0"}) {
        const CommandLine line = Parse({"a", "--first-line", text});
        EXPECT_THROW(line.NumberOf<std::size_t>("--first-line", 1, 1, 100), UsageError) << text;
    }
    // NaN compares false with both bounds, so a plain "below or above" range test would let it
    // through.
    for (const char* text : {"nan", "inf", "-inf", "1.5", "1,5", "--"}) {
        const CommandLine line = Parse({"a", "--gain", text});
        EXPECT_THROW(line.NumberOf<double>("--gain", 0, -1, 1), UsageError) << text;
    }
}

int Body(const std::vector<std::string>& words) {
    Parse(words);
    // Reached when the words parse; otherwise the UsageError has already left the function.
    throw std::runtime_error("cannot read a");
}

// The whole tool: a slip gives one line on stderr and status 2, a failure status 1.
TEST(CommandLine, RunToolGivesOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> words;
        int status;
        const char* message;
    };
    // The usage text follows a slip in the command line, not a failure of the work itself.
    for (const Case& c : {Case{{"tool", "a", "--bogus"},
                               2,
                               "tool: unknown option --bogus (usage: tool RECORDING [TRACE])\n"},
                          Case{{"tool", "a"}, 1, "tool: cannot read a\n"}}) {
        std::vector<char*> argv;
        for (const std::string& w : c.words) {
            // The pointers borrow the strings in c.words, which outlive the call; the cast gives
            // them the type of main's argv.
            argv.push_back(const_cast<char*>(w.c_str()));
        }
        testing::internal::CaptureStderr();
        const int status = RunTool("tool", "tool RECORDING [TRACE]", static_cast<int>(argv.size()),
                                   argv.data(), Body);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(status, c.status);
    }
}

}  // namespace
}  // namespace tonvex::measure
