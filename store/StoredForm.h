// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/PropertyBag.h"

// The text form a host keeps its controls' stored properties in, one block per control:
//
//     Begin Tonvex.ucSlider slidFreq
//         Min = 1
//         SliderImage = picture(:/tonvex/thumb.png)
//     End
//
// UTF-8, one entry per line, '#' starts a comment line, blank lines and surrounding spaces are
// ignored, keys match regardless of case. GUI thread only (pictures decode into QImage).
namespace tonvex {

struct StoredControl {
    std::string className;
    std::string name;
    PropertyBag properties;
};

// Throws StoredFormError naming the line for: an entry without '=', an empty or ill-formed key,
// an entry outside a block, Begin without class and name, a nested Begin, End without Begin, a
// block not closed by End, and a picture that does not decode. Values are checked against their
// key's type only when read (PropertyBag). Linear in the input; never recurses.
std::vector<StoredControl> ParseStoredForm(std::string_view text);

std::string FormatStoredForm(const std::vector<StoredControl>& controls);

}  // namespace tonvex
