// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the stored-form reader the way a host's stored data reaches it:
// parse, read every key as every type, write the result back and parse that again.
// Any crash, hang, sanitizer report or a written form that does not read back is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/PropertyBag.h"
#include "store/StoredForm.h"
#include "store/StoredFormError.h"

namespace {

constexpr std::string_view kKeys[] = {
    "BackColor",    "MousePointer", "MouseIcon", "Enabled", "Orientation", "RailStyle",
    "ShowValueTip", "Min",          "Max",       "Value",   "SliderImage", "RailImage",
};

void ReadEveryKey(const tonvex::PropertyBag& bag) {
    for (const std::string_view key : kKeys) {
        try {
            bag.ReadInteger(key, 0);
        } catch (const tonvex::StoredFormError&) {
        }
        try {
            bag.ReadBoolean(key, true);
        } catch (const tonvex::StoredFormError&) {
        }
        try {
            bag.ReadPicture(key, tonvex::Picture());
        } catch (const tonvex::StoredFormError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<tonvex::StoredControl> controls;
    try {
        controls = tonvex::ParseStoredForm(text);
    } catch (const tonvex::StoredFormError&) {
        return 0;
    }
    for (const auto& control : controls) {
        ReadEveryKey(control.properties);
    }
    const std::string written = tonvex::FormatStoredForm(controls);
    try {
        const std::string again = tonvex::FormatStoredForm(tonvex::ParseStoredForm(written));
        if (again != written) {
            std::abort();  // what we write must read back to the same form
        }
    } catch (const tonvex::StoredFormError&) {
        std::abort();
    }
    return 0;
}
