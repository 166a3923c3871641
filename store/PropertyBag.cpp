// SPDX-License-Identifier: MIT
#include "store/PropertyBag.h"

#include <algorithm>

#include "store/StoredFormError.h"
#include "store/StoredText.h"
#include "store/StoredValueText.h"

namespace tonvex {
namespace {

// Keeps settings as entries of key and stored text, turning typed values into text and back. A
// read looks its key up with Find and gives the caller's default if there is none, but raises
// StoredFormError if the text has the wrong form. A write either puts an entry through SetEntry
// or, for a value equal to the default, removes it, so reader and writer must pass the same
// default.
[[noreturn]] void WrongType(const PropertyBag::Entry& entry, const char* expected) {
    throw StoredFormError(entry.line, "value of '" + entry.key + "' is not " + expected + ": '" +
                                          Excerpt(entry.text) + "'");
}

}  // namespace

// The pointer leads into entries_, so it must not be kept across a write or a removal.
const PropertyBag::Entry* PropertyBag::Find(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return EqualsIgnoringAsciiCase(e.key, key); });
    return it == entries_.end() ? nullptr : &*it;
}

std::int32_t PropertyBag::ReadInteger(std::string_view key, std::int32_t defaultValue) const {
    const Entry* entry = Find(key);
    if (!entry) {
        return defaultValue;
    }
    // The integer form comes first, so a stored -1 or 0 is taken as a number and the boolean form
    // is tried only for other text.
    if (auto value = ParseStoredInteger(entry->text)) {
        return *value;
    }
    // Booleans stored under an integer key read as the platform's -1/0.
    if (auto flag = ParseStoredBoolean(entry->text)) {
        return *flag ? -1 : 0;
    }
    WrongType(*entry, "a 32-bit integer");
}

bool PropertyBag::ReadBoolean(std::string_view key, bool defaultValue) const {
    const Entry* entry = Find(key);
    if (!entry) {
        return defaultValue;
    }
    if (auto flag = ParseStoredBoolean(entry->text)) {
        return *flag;
    }
    WrongType(*entry, "a boolean (True, False, -1 or 0)");
}

Picture PropertyBag::ReadPicture(std::string_view key, const Picture& defaultValue) const {
    const Entry* entry = Find(key);
    if (!entry) {
        return defaultValue;
    }
    // Only the form of the text is checked; the picture returned is the one put in the entry
    // beside it.
    if (!IsStoredPictureText(entry->text)) {
        WrongType(*entry, "a picture");
    }
    return entry->picture;
}

void PropertyBag::WriteInteger(std::string_view key, std::int32_t value,
                               std::int32_t defaultValue) {
    // Removing also drops an earlier value: with default 5, writing 7 and then 5 leaves no entry,
    // and a read with default 5 gives 5.
    if (value == defaultValue) {
        Remove(key);
    } else {
        Put(key, FormatStoredInteger(value), Picture());
    }
}

void PropertyBag::WriteColor(std::string_view key, std::int32_t value, std::int32_t defaultValue) {
    if (value == defaultValue) {
        Remove(key);
    } else {
        Put(key, FormatStoredColor(value), Picture());
    }
}

void PropertyBag::WriteBoolean(std::string_view key, bool value, bool defaultValue) {
    if (value == defaultValue) {
        Remove(key);
    } else {
        Put(key, FormatStoredBoolean(value), Picture());
    }
}

void PropertyBag::WritePicture(std::string_view key, const Picture& value,
                               const Picture& defaultValue) {
    // Equality is identity of the object, so a separate object with the default's pixels still
    // gets written.
    if (value == defaultValue) {
        Remove(key);
    } else if (value.IsNothing()) {
        // No stored text means "no picture": leaving the key out reads back as that.
        Remove(key);
    } else {
        Put(key, FormatStoredPicture(value), value);
    }
}

void PropertyBag::SetEntry(Entry entry) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return EqualsIgnoringAsciiCase(e.key, entry.key);
    });
    // A match is overwritten in place, which keeps the order of the entries but takes the new
    // spelling of the key.
    if (it == entries_.end()) {
        entries_.push_back(std::move(entry));
    } else {
        *it = std::move(entry);
    }
}

void PropertyBag::Put(std::string_view key, std::string text, Picture picture) {
    // The 0 is the entry's line, which WrongType would report.
    SetEntry(Entry{std::string(key), std::move(text), 0, std::move(picture)});
}

void PropertyBag::Remove(std::string_view key) {
    // An absent key is no error, so the writers need not look first.
    std::erase_if(entries_, [&](const Entry& e) { return EqualsIgnoringAsciiCase(e.key, key); });
}

}  // namespace tonvex
