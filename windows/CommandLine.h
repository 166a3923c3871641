// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// The few arguments the program answers before any window or display exists. Everything else
// on the command line is left to Qt (its own options) and then ignored. No Qt, any thread.
namespace tonvex {

enum class CommandLineAction { Run, ShowHelp, ShowVersion };

// arguments exclude the program name. --help (or -h) wins over --version wherever they stand.
CommandLineAction ChooseCommandLineAction(const std::vector<std::string>& arguments);

std::string HelpText();
std::string VersionText();  // "tonvex 0.1.0\n"

// The one stderr line for arguments the program does not read (those left after Qt took its
// own); nothing when there are none.
std::optional<std::string> IgnoredArgumentsNotice(const std::vector<std::string>& arguments);

// Prints help or version and gives the exit status, or gives nothing to go on and run.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

// Writes IgnoredArgumentsNotice of what is left in argv once the application object has taken
// Qt's own options.
void ReportIgnoredArguments(int argc, const char* const* argv);

}  // namespace tonvex
