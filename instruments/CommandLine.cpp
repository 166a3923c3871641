// SPDX-License-Identifier: MIT
#include "instruments/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace tonvex::measure {
namespace {

// Sorts the words of a command line into positional words, option values and flags, and turns
// exceptions into exit statuses. A tool's main hands its body to RunTool, the body calls
// ParseCommandLine, and a UsageError thrown on the way comes back up to RunTool, which prints it
// with the usage text. Option values stay text here; they become numbers only when the body asks
// for them.
bool Contains(std::initializer_list<std::string_view> names, const std::string& word) {
    return std::find(names.begin(), names.end(), word) != names.end();
}

}  // namespace

std::string CommandLine::Text(const std::string& option, const std::string& fallback) const {
    const auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
}

CommandLine ParseCommandLine(std::span<const std::string> words,
                             std::initializer_list<std::string_view> valueOptions,
                             std::initializer_list<std::string_view> flagOptions,
                             std::size_t minPositional, std::size_t maxPositional) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            if (line.positional.size() == maxPositional) {
                throw UsageError("unexpected argument '" + word + "'");
            }
            line.positional.push_back(word);
        } else if (Contains(valueOptions, word)) {
            if (i + 1 == words.size()) {
                throw UsageError(word + " needs a value");
            }
            // The next word is taken as the value whatever it looks like: "--first-line --list"
            // stores "--list" as the value and sets no flag.
            line.values[word] = words[++i];
        } else if (Contains(flagOptions, word)) {
            line.flags.insert(word);
        } else {
            throw UsageError("unknown option " + word);
        }
    }
    if (line.positional.size() < minPositional) {
        throw UsageError("missing arguments");
    }
    return line;
}

int RunTool(const char* name, const char* usage, int argc, char** argv,
            int (*body)(const std::vector<std::string>& words)) {
    try {
        return body(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so this handler must stand before the general
        // one, or usage errors would end with status 1 and no usage text.
        std::fprintf(stderr, "%s: %s (usage: %s)\n", name, error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace tonvex::measure
