// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Small helpers for the stored text form: keys and keywords match regardless of case, in ASCII
// only (the form is ASCII; no locale may change what matches), and error messages quote at most
// the first kExcerptLength characters of a line.
namespace tonvex {

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

inline constexpr std::size_t kExcerptLength = 40;

// `s` as it stands, or its first kExcerptLength characters and "...".
inline std::string Excerpt(std::string_view s) {
    return s.size() > kExcerptLength ? std::string(s.substr(0, kExcerptLength)) + "..."
                                     : std::string(s);
}

}  // namespace tonvex
