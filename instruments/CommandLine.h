// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Command lines of the measuring programs: positional words, "--name VALUE" options and
// "--name" flags. An unknown option, a missing value, a surplus word or a number that does not
// read whole is a UsageError; RunTool prints any as one line on stderr and exits with status 2.
namespace tonvex::measure {

class UsageError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The whole of `text` as a Number (finite, for reals; no sign for unsigned types), else a
// UsageError naming `option`.
template <typename Number>
Number ParseNumber(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || last != end) {
        throw UsageError(option + ": not a number: '" + text + "'");
    }
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            throw UsageError(option + ": not a finite number: '" + text + "'");
        }
    }
    return value;
}

struct CommandLine {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;  // the last value given wins
    std::set<std::string> flags;

    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
    std::string Text(const std::string& option, const std::string& fallback = {}) const;
    // The option's value, fallback if it was not given; outside min..max: a UsageError.
    template <typename Number>
    Number NumberOf(const std::string& option, Number fallback, Number min, Number max) const {
        const auto it = values.find(option);
        if (it == values.end()) {
            return fallback;
        }
        const Number value = ParseNumber<Number>(option, it->second);
        if (value < min || value > max) {
            throw UsageError(option + " must be " + NumberText(min) + ".." + NumberText(max) +
                             ": '" + it->second + "'");
        }
        return value;
    }

  private:
    template <typename Number>
    static std::string NumberText(Number n) {
        std::ostringstream text;
        text << n;
        return text.str();
    }
};

// Words starting with "--" are options; "-" and every other word are positional, at least
// minPositional and at most maxPositional of them.
CommandLine ParseCommandLine(std::span<const std::string> words,
                             std::initializer_list<std::string_view> valueOptions,
                             std::initializer_list<std::string_view> flagOptions,
                             std::size_t minPositional, std::size_t maxPositional);

// Runs body with the words after the program name. A UsageError: "NAME: what (usage: USAGE)" on
// stderr, status 2; any other exception: "NAME: what", status 1.
int RunTool(const char* name, const char* usage, int argc, char** argv,
            int (*body)(const std::vector<std::string>& words));

}  // namespace tonvex::measure
