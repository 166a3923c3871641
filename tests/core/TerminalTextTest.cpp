// SPDX-License-Identifier: MIT
#include "core/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a terminal would act on, or show as something else, is written \xHH; printable UTF-8
// (the translated messages) stays as it is.
TEST(TerminalText, OnlyPrintableUtf8PassesAsItIs) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"plain ASCII ~", "plain ASCII ~"},
        {"\xe2\x80\x9e"
         "deutsch\xe2\x80\x9c \xc3\xa4",
         "\xe2\x80\x9e"
         "deutsch\xe2\x80\x9c \xc3\xa4"},
        {"\xc2\xab\xc2\xa0"
         "fr\xc2\xa0\xc2\xbb",
         "\xc2\xab\xc2\xa0"
         "fr\xc2\xa0\xc2\xbb"},
        {"\xf0\x9f\x8e\xb5", "\xf0\x9f\x8e\xb5"},  // four bytes, U+1F3B5
        {"\x1b]0;T\x07", "\\x1b]0;T\\x07"},        // escape sequence and bell
        {"a\nb\r\t", "a\\x0ab\\x0d\\x09"},         // the line stays one line
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x7f", "\\x7f"},
        {"back\\slash", "back\\\\slash"},  // so \x41 as typed stays unambiguous
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // C1 control CSI, in UTF-8
        {"\x9b", "\\x9b"},  // a lone continuation byte
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
        {"\xe2\x82", "\\xe2\\x82"},                    // cut short at the end
        {"\xe2\x82"
         "A",
         "\\xe2\\x82A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tonvex::EscapedForTerminal(c.bytes), c.shown) << c.shown;
    }
}

}  // namespace
