// SPDX-License-Identifier: MIT
#include "windows/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonvex {
namespace {

// The arguments come without the program name: an empty list means a plain start.
struct ActionCase {
    std::vector<std::string> arguments;
    CommandLineAction action;
};

TEST(CommandLine, ChoosesWhatToAnswer) {
    // Help wins over version even when it comes second, and an option is found after an unknown
    // argument. Only whole words match, so "--helpful" and "-help" fall through to Run.
    const ActionCase cases[] = {
        {{}, CommandLineAction::Run},
        {{"--help"}, CommandLineAction::ShowHelp},
        {{"-h"}, CommandLineAction::ShowHelp},
        {{"--version"}, CommandLineAction::ShowVersion},
        {{"--version", "--help"}, CommandLineAction::ShowHelp},
        {{"launcher-file.wav", "--version"}, CommandLineAction::ShowVersion},
        {{"--helpful", "-help", "--versions", "help"}, CommandLineAction::Run},
    };
    for (const ActionCase& c : cases) {
        // front() needs an element, so the empty case gets its own label.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(ChooseCommandLineAction(c.arguments), c.action) << shown;
    }
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    EXPECT_EQ(VersionText(), std::string("tonvex ") + TONVEX_VERSION + "\n");
}

TEST(CommandLine, IgnoredArgumentsMakeOneLine) {
    EXPECT_FALSE(IgnoredArgumentsNotice({}).has_value());
    // The line break inside an argument becomes "?", which keeps the notice on one line, and the
    // quotes keep an empty argument visible.
    const auto notice = IgnoredArgumentsNotice({"%U", "two\nlines", ""});
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(*notice,
              "tonvex: ignored (only --help and --version are read): \"%U\" \"two?lines\" \"\"\n");
}

}  // namespace
}  // namespace tonvex
