// SPDX-License-Identifier: MIT
#include "store/StoredForm.h"

#include <optional>

#include "store/StoredFormError.h"
#include "store/StoredText.h"
#include "store/StoredValueText.h"

namespace tonvex {
namespace {

// The block keywords, in the lower case they are compared in.
constexpr std::string_view kBegin = "begin";
constexpr std::string_view kEnd = "end";

// Strips spaces, tabs and '\r' from both ends and returns a view into the caller's text, without a
// copy. Lines are split at '\n' alone, so '\r' has to go here or text with CRLF line ends would
// carry it into values.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A letter or underscore first, digits only after it: "x2" passes, "2x" fails at i == 0. The
// ranges are spelled out, so no locale decides what a letter is.
bool IsKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!(letter || (digit && i > 0))) {
            return false;
        }
    }
    return true;
}

// A class name is dotted identifiers ("Tonvex.ucSlider"), a control name one identifier.
bool IsClassName(std::string_view name) {
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        // For "Tonvex.ucSlider" dot is 6: the first piece is characters 0 to 5, and the second
        // starts at 7 and runs to the end, as a length of npos takes the rest.
        if (!IsKey(name.substr(start, dot == std::string_view::npos ? dot : dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        // After a trailing dot start equals name.size(), which substr still allows. The empty
        // piece it gives is refused by IsKey, so "Tonvex." is no class name.
        start = dot + 1;
    }
}

// "Begin" as the first word, matched regardless of case like everything else here.
bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) {
        return false;
    }
    if (!EqualsIgnoringAsciiCase(line.substr(0, word.size()), word)) {
        return false;
    }
    // The word must end the line or be followed by a blank, so "Beginning = 1" stays an ordinary
    // entry.
    return line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t';
}

// The block words cannot name properties: written back, "Begin = 1" would open a block.
bool IsBlockWord(std::string_view key) {
    return StartsWithWord(key, kBegin) || StartsWithWord(key, kEnd);
}

}  // namespace

// A single pass over the lines. `open` holds the block being filled and moves to `controls` at its
// End, so the result holds closed blocks only, in the order of the text.
std::vector<StoredControl> ParseStoredForm(std::string_view text) {
    std::vector<StoredControl> controls;
    std::optional<StoredControl> open;
    int openLine = 0;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = Trim(text.substr(pos, end - pos));
        // Without a final newline this puts pos one past the size, which ends the loop just the
        // same.
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in errors match the
        // text as an editor shows it.
        ++lineNumber;

        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (StartsWithWord(line, kBegin)) {
            if (open) {
                throw StoredFormError(lineNumber, "Begin inside the block opened on line " +
                                                      std::to_string(openLine));
            }
            const std::string_view rest = Trim(line.substr(kBegin.size()));
            const std::size_t gap = rest.find_first_of(" \t");
            const std::string_view className = rest.substr(0, gap);
            // A missing name becomes an empty view and a third word stays inside the name ("a b").
            // IsKey refuses both.
            const std::string_view name =
                gap == std::string_view::npos ? std::string_view() : Trim(rest.substr(gap));
            if (!IsClassName(className) || !IsKey(name)) {
                throw StoredFormError(lineNumber, "expected 'Begin <Class.Name> <name>', got '" +
                                                      Excerpt(line) + "'");
            }
            open = StoredControl{std::string(className), std::string(name), {}};
            openLine = lineNumber;
            continue;
        }
        // "End = 1" does not close the block: it falls through to the entry code, where
        // IsBlockWord refuses the key.
        if (StartsWithWord(line, kEnd) && Trim(line.substr(kEnd.size())).empty()) {
            if (!open) {
                throw StoredFormError(lineNumber, "End without Begin");
            }
            controls.push_back(std::move(*open));
            // Moving the value out leaves the optional engaged. Without the reset the next Begin
            // would count as nested.
            open.reset();
            continue;
        }
        // The first '=' divides the line, so the '=' padding of base64 data stays in the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw StoredFormError(lineNumber,
                                  "expected 'Key = Value', got '" + Excerpt(line) + "'");
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (!IsKey(key) || IsBlockWord(key)) {
            throw StoredFormError(lineNumber, "'" + Excerpt(key) + "' is not a property name");
        }
        if (!open) {
            throw StoredFormError(lineNumber, "entry '" + std::string(key) + "' outside a block");
        }
        // The line number goes with the entry, because a value of the wrong type is noticed only
        // when the bag is read.
        PropertyBag::Entry entry{std::string(key), std::string(value), lineNumber, Picture()};
        // Pictures are decoded now, so a broken one fails the parse. Other values stay as text.
        if (IsStoredPictureText(value)) {
            auto picture = ParseStoredPicture(value);
            if (!picture) {
                throw StoredFormError(lineNumber,
                                      "picture of '" + std::string(key) + "' does not decode");
            }
            entry.picture = std::move(*picture);
        }
        open->properties.SetEntry(std::move(entry));
    }
    // Reports the line of the Begin, since the end of the text would not tell which block was left
    // open.
    if (open) {
        throw StoredFormError(openLine, "block '" + open->name + "' is not closed by End");
    }
    return controls;
}

// Writes entries in the order the bag keeps them, with their text unchanged. The indentation is
// only for readers, as Trim removes it when parsing. No controls give an empty string.
std::string FormatStoredForm(const std::vector<StoredControl>& controls) {
    std::string text;
    for (const StoredControl& control : controls) {
        text += "Begin " + control.className + " " + control.name + "\n";
        for (const PropertyBag::Entry& entry : control.properties.Entries()) {
            text += "    " + entry.key + " = " + entry.text + "\n";
        }
        text += "End\n";
    }
    return text;
}

}  // namespace tonvex
