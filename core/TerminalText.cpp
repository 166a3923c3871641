// SPDX-License-Identifier: MIT
#include "core/TerminalText.h"

#include <cstdint>

namespace tonvex {
namespace {

// The length of the valid UTF-8 sequence at `at` (shortest form, no surrogates, at most
// U+10FFFF), or 0.
std::size_t Utf8Length(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t low = 0;
    std::uint32_t code = 0;
    // 0x80 to 0xBF are continuation bytes and 0xC0 and 0xC1 could only start overlong forms of
    // ASCII, so none of them is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, low = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, low = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, low = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps byte(i) below
    // within the view.
    if (at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: 0xC3 0xA4 starts with 3 and becomes (3 << 6) |
        // 0x24 = 0xE4.
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C1 controls are well-formed UTF-8 (0xC2 0x9B is U+009B), but a terminal may act on them, so
    // they count as invalid here and the caller escapes their bytes.
    const bool c1 = code >= 0x80 && code <= 0x9F;
    if (code < low || code > 0x10FFFF || surrogate || c1) {
        return 0;
    }
    return length;
}

}  // namespace

std::string EscapedForTerminal(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<std::uint8_t>(bytes[at]);
        // Doubling keeps a literal \x1b in the input distinct from an escaped byte 0x1B.
        if (byte == '\\') {
            out += "\\\\";
            ++at;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(bytes, at) : 0) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            // Consumes a single byte, so after a broken lead byte the scan resumes at the very
            // next one and valid text there is kept.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
            ++at;
        }
    }
    return out;
}

}  // namespace tonvex
