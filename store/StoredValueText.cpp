// SPDX-License-Identifier: MIT
#include "store/StoredValueText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "store/StoredText.h"

namespace tonvex {
namespace {

// Converts single values between stored text and typed form. The integer and boolean parsers
// accept a value only if the whole text matches, and report anything else as nullopt. Picture text
// is first recognised by its wrapper, then its inner part selects the empty picture, a resource or
// an embedded PNG, whose chunks are checked before the image reader sees them. The integer, colour
// and boolean formatters write spellings that the parsers read back.
constexpr std::string_view kPicturePrefix = "picture(";
constexpr std::string_view kBase64Prefix = "base64:";

// The PNG signature and a chain of chunks (length, type, data, CRC) that ends with IEND inside
// the bytes. The decoder allocates a chunk's declared length before it reads the chunk, so a
// few bytes claiming a gigabyte would otherwise cost a gigabyte.
bool PngChunksFit(const QByteArray& png) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
    const auto size = static_cast<std::size_t>(png.size());
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) {
        return false;
    }
    std::size_t at = 8;
    // Length, type and CRC take 12 bytes besides the data. `at` never passes size, so the
    // subtraction cannot wrap. A first chunk with 13 data bytes moves `at` from 8 to 33.
    while (size - at >= 12) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) |
                                   (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        // Compared by subtraction, which cannot wrap here because the loop has made sure of 12
        // remaining bytes.
        if (length > size - at - 12) {
            return false;
        }
        // Read before `at` moves on. Bytes after the IEND chunk are not looked at.
        const bool end = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
        at += 12 + length;
        if (end) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::int32_t> ParseStoredInteger(std::string_view text) {
    // A bare "0x" goes on to the decimal branch, where parsing stops at the 'x' and the end check
    // refuses it.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        // Leading zeros count too: nine digits are refused whatever their value.
        if (digits.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t pattern = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        // Keeps the bits and lets the sign follow: "0x8000000F" gives -2147483633.
        return static_cast<std::int32_t>(pattern);
    }
    // from_chars accepts a leading '-' but no '+', and no spaces: exactly our decimal form.
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Reaching the end is required, so "12a" is refused. "2147483648" is refused through ec, as
    // out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Only these four spellings count, the words in any case. "1" is not true but nullopt.
std::optional<bool> ParseStoredBoolean(std::string_view text) {
    if (EqualsIgnoringAsciiCase(text, "true") || text == "-1") {
        return true;
    }
    if (EqualsIgnoringAsciiCase(text, "false") || text == "0") {
        return false;
    }
    return std::nullopt;
}

// Looks at the wrapper only. A true result does not mean that the picture decodes.
bool IsStoredPictureText(std::string_view text) {
    return text.size() > kPicturePrefix.size() &&
           EqualsIgnoringAsciiCase(text.substr(0, kPicturePrefix.size()), kPicturePrefix) &&
           text.back() == ')';
}

std::optional<Picture> ParseStoredPicture(std::string_view text) {
    if (!IsStoredPictureText(text)) {
        return std::nullopt;
    }
    // Drops the prefix and the closing bracket: "picture(:/a.png)" has 16 characters, and 16 - 8 -
    // 1 leaves the 7 of ":/a.png".
    const std::string_view inner =
        text.substr(kPicturePrefix.size(), text.size() - kPicturePrefix.size() - 1);
    if (inner.empty()) {
        // "picture()" is a valid value holding no picture, distinct from the nullopt of a failure.
        return Picture::Empty();
    }
    if (inner.substr(0, 2) == ":/") {
        Picture picture =
            Picture::FromResource(QString::fromUtf8(inner.data(), qsizetype(inner.size())));
        if (!picture.HasImage()) {
            return std::nullopt;
        }
        return picture;
    }
    // Unlike "picture(", this prefix must be in lower case.
    if (inner.substr(0, kBase64Prefix.size()) == kBase64Prefix) {
        const std::string_view encoded = inner.substr(kBase64Prefix.size());
        // With this option a bad character makes the result test false. By default Qt skips such
        // characters and decodes the rest.
        const auto decoded =
            QByteArray::fromBase64Encoding(QByteArray(encoded.data(), qsizetype(encoded.size())),
                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return std::nullopt;
        }
        if (!PngChunksFit(decoded.decoded)) {
            return std::nullopt;
        }
        QByteArray png = decoded.decoded;
        // The buffer works on `png` itself and the reader on the buffer, so they are declared in
        // this order and outlive the read.
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        // PNG only: no probing for other decoders on bytes that came from stored text.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            return std::nullopt;
        }
        return Picture::FromImage(std::move(image));
    }
    return std::nullopt;
}

std::string FormatStoredInteger(std::int32_t value) {
    return std::to_string(value);
}

std::string FormatStoredColor(std::int32_t value) {
    char text[16];
    // Eight digits with leading zeros, so -1 becomes "0xFFFFFFFF": ten characters and the
    // terminator, within the 16.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

std::string FormatStoredBoolean(bool value) {
    return value ? "True" : "False";
}

std::string FormatStoredPicture(const Picture& picture) {
    // A resource that did not decode is stored as what it holds: nothing.
    if (!picture.ResourcePath().isEmpty() && picture.HasImage()) {
        return "picture(" + picture.ResourcePath().toStdString() + ")";
    }
    if (!picture.HasImage()) {
        return "picture()";
    }
    // Reached only with an image that has no resource path to name it, so the pixels themselves
    // are embedded as PNG.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.Image().save(&buffer, "PNG");
    return "picture(base64:" + png.toBase64().toStdString() + ")";
}

}  // namespace tonvex
