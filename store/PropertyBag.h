// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/Picture.h"

namespace tonvex {

// One control's stored properties: named values with defaults. Keys match regardless of case
// and keep the order in which they were first written. Values are held in their text form so a
// bag read from stored text and one filled by WriteProperties format identically.
// Reading an absent key yields the default; writing a value equal to its default leaves the key
// out (and removes an older entry). A present value that is not of the type asked for raises
// StoredFormError naming the line it came from. GUI thread only.
class PropertyBag {
  public:
    struct Entry {
        std::string key;
        std::string text;
        int line = 0;     // 1-based line in the stored text; 0 when written by code
        Picture picture;  // decoded when the text is a picture
    };

    std::int32_t ReadInteger(std::string_view key, std::int32_t defaultValue) const;
    bool ReadBoolean(std::string_view key, bool defaultValue) const;
    Picture ReadPicture(std::string_view key, const Picture& defaultValue) const;

    void WriteInteger(std::string_view key, std::int32_t value, std::int32_t defaultValue);
    // An integer written in hex, as colours are.
    void WriteColor(std::string_view key, std::int32_t value, std::int32_t defaultValue);
    void WriteBoolean(std::string_view key, bool value, bool defaultValue);
    // Pictures equal their default only when they are the same object (or both no picture).
    void WritePicture(std::string_view key, const Picture& value, const Picture& defaultValue);

    // For the stored-form reader: sets an entry as read from text (picture already decoded).
    void SetEntry(Entry entry);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

  private:
    const Entry* Find(std::string_view key) const;
    void Put(std::string_view key, std::string text, Picture picture);
    void Remove(std::string_view key);

    std::vector<Entry> entries_;
};

}  // namespace tonvex
