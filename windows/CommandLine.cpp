// SPDX-License-Identifier: MIT
#include "windows/CommandLine.h"

#include "translations/Translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tonvex {

// Answers help and version requests from the raw argument vector and names on stderr the arguments
// that go unread. AnswerCommandLine copies argv without the program name, lets
// ChooseCommandLineAction pick, and returns an exit status, or nothing when the program is to run.
// ReportIgnoredArguments makes the same copy from the argv it is given and writes the notice.
// Help, notice and error texts go through QCoreApplication::translate, so a translator has to be
// installed before they are built.
CommandLineAction ChooseCommandLineAction(const std::vector<std::string>& arguments) {
    const auto given = [&](std::initializer_list<const char*> names) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
            return std::find(names.begin(), names.end(), argument) != names.end();
        });
    };
    // Whole arguments are compared, so "-hv" or "--help=x" does not match and ends in Run.
    if (given({"--help", "-h"})) {
        return CommandLineAction::ShowHelp;
    }
    if (given({"--version"})) {
        return CommandLineAction::ShowVersion;
    }
    return CommandLineAction::Run;
}

std::string HelpText() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: tonvex [--help | --version]\n"
               "\n"
               "Plays one continuous test tone through the sound card: a sine or a square wave,\n"
               "4 Hz to 22050 Hz, amplitude 0 to 100 %, set with the two sliders of its window.\n"
               "The tone starts when the main window opens and stops when it is closed.\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "\n"
               "Other arguments are ignored. TONVEX_SOUND=pipewire, pulse or sdl chooses the\n"
               "sound back end. See tonvex(1).\n")
        .toStdString();
}

std::string VersionText() {
    return std::string("tonvex ") + TONVEX_VERSION + "\n";
}

std::optional<std::string> IgnoredArgumentsNotice(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::string notice = QCoreApplication::translate(
                             "CommandLine", "tonvex: ignored (only --help and --version are read):")
                             .toStdString();
    // The language's quotation marks around each argument; the argument's own bytes between them.
    //: One ignored argument in quotation marks.
    const QString marks = QCoreApplication::translate("CommandLine", "\"%1\"");
    // Splitting at the placeholder instead of using arg() keeps the argument out of QString. For
    // "%1" in plain quotes, at is 1, left(1) is the opening mark and mid(3) the closing one; a
    // translation without %1 gets plain quotes.
    const qsizetype at = marks.indexOf(QLatin1String("%1"));
    const std::pair<std::string, std::string> quote =
        at < 0 ? std::pair<std::string, std::string>("\"", "\"")
               : std::pair(marks.left(at).toStdString(), marks.mid(at + 2).toStdString());
    for (const std::string& argument : arguments) {
        // Control characters would break the one line.
        std::string shown = argument;
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative,
        // compare below 0x20 and turn into '?'.
        std::replace_if(
            shown.begin(), shown.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
        notice += ' ' + quote.first + shown + quote.second;
    }
    return notice + "\n";
}

namespace {

// The answer is the program's result: one that does not reach standard output (a full disk, a
// closed descriptor) is a failure.
int Answered(const std::string& text) {
    // fputs may only fill the buffer, so a full disk can first show up in fflush.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        // Saved at once, since the translation and printing below may change errno.
        const int error = errno;
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(QCoreApplication::translate(
                               "CommandLine", "tonvex: writing to standard output failed: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(error)))));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    // With argc 0 the minimum is 0 and the range is empty, instead of starting past its end.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    switch (ChooseCommandLineAction(arguments)) {
        case CommandLineAction::ShowHelp: {
            // Answered before the program's application object exists: one just for the help's
            // language.
            int count = 1;
            char* name[] = {const_cast<char*>(argc > 0 ? argv[0] : "tonvex"), nullptr};
            // Declared after count and name, which Qt keeps referring to, so it is destroyed
            // before them, and only once the answer is written.
            std::optional<QCoreApplication> messages;
            if (QCoreApplication::instance() == nullptr) {
                messages.emplace(count, name);
                InstallTranslations();
            }
            return Answered(HelpText());
        }
        case CommandLineAction::ShowVersion:
            // This text is not translated, so no application object is made for it.
            return Answered(VersionText());
        case CommandLineAction::Run:
            break;
    }
    return std::nullopt;
}

void ReportIgnoredArguments(int argc, const char* const* argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (const auto notice = IgnoredArgumentsNotice(arguments)) {
        std::fputs(notice->c_str(), stderr);
    }
}

}  // namespace tonvex
