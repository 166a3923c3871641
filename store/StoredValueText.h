// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/Picture.h"

// The text forms of single stored values: integers ("-12", or hex "0x8000000F" for colours),
// booleans ("True"/"False", also -1/0 when read) and pictures ("picture()",
// "picture(:/some/resource.png)", "picture(base64:<PNG>)"). GUI thread only (pictures).
namespace tonvex {

// Decimal within 32 bits, or 0x with 1 to 8 hex digits taken as the 32-bit pattern.
std::optional<std::int32_t> ParseStoredInteger(std::string_view text);
std::optional<bool> ParseStoredBoolean(std::string_view text);

bool IsStoredPictureText(std::string_view text);
// Decodes picture text; nullopt when it is not a picture form or its image does not decode.
// Only Qt resources and embedded PNG are accepted, never a path on disk: stored data may come
// from elsewhere and must not make us read arbitrary files.
std::optional<Picture> ParseStoredPicture(std::string_view text);

std::string FormatStoredInteger(std::int32_t value);
std::string FormatStoredColor(std::int32_t value);
std::string FormatStoredBoolean(bool value);
std::string FormatStoredPicture(const Picture& picture);

}  // namespace tonvex
