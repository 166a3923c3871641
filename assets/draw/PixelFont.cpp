// SPDX-License-Identifier: MIT
#include "assets/draw/PixelFont.h"

#include <array>
#include <cstring>

namespace tonvex::artwork {

namespace {

// Turns text into pixels with a small built-in bitmap font. A single walk over the text looks up
// each character, decides the gap before it and hands the glyph and its left column to a visitor.
// Measuring passes a visitor that does nothing and drawing passes one that sets the ink pixels, so
// a measured width matches what is drawn with the same style. The only shared data is the constant
// glyph table, so calls do not affect each other.
constexpr int kRows = 6;
constexpr int kColonTracking = 1;

// Widths may differ between glyphs but not within one: the width is measured on the first row and
// then used to index all six.
struct Glyph {
    char character;
    std::array<const char*, kRows> rows;  // '#' is ink; all rows of a glyph have one width
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'A', {"..#..", ".#.#.", "#...#", "#####", "#...#", "....."}},
    {'B', {"###.", "#..#", "###.", "#..#", "###.", "...."}},
    {'C', {".###", "#...", "#...", "#...", ".###", "...."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "####.", "....."}},
    {'E', {"####", "#...", "###.", "#...", "####", "...."}},
    {'F', {"####", "#...", "###.", "#...", "#...", "...."}},
    {'G', {".###", "#...", "#.##", "#..#", ".###", "...."}},
    {'H', {"#..#", "#..#", "####", "#..#", "#..#", "...."}},
    {'I', {"#", "#", "#", "#", "#", "."}},
    {'J', {"...#", "...#", "...#", "#..#", ".##.", "...."}},
    {'K', {"#..#", "#.#.", "##..", "#.#.", "#..#", "...."}},
    {'L', {"#...", "#...", "#...", "#...", "####", "...."}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "....."}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "....."}},
    {'O', {".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    {'P', {"###.", "#..#", "###.", "#...", "#...", "...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", ".###.", "...##"}},
    {'R', {"###.", "#..#", "###.", "#.#.", "#..#", "...."}},
    {'S', {".###", "#...", ".##.", "...#", "###.", "...."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "....."}},
    {'U', {"#..#", "#..#", "#..#", "#..#", ".##.", "...."}},
    {'V', {"#...#", "#...#", ".#.#.", ".#.#.", "..#..", "....."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#", "....."}},
    {'X', {"#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {'Y', {"#...#", ".#.#.", "..#..", "..#..", "..#..", "....."}},
    {'Z', {"####", "..#.", ".#..", "#...", "####", "...."}},
    {'0', {".##.", "#..#", "#..#", "#..#", ".##.", "...."}},
    {'1', {".#.", "##.", ".#.", ".#.", "###", "..."}},
    {'2', {"###.", "...#", ".##.", "#...", "####", "...."}},
    {'3', {"###.", "...#", ".##.", "...#", "###.", "...."}},
    {'4', {"#..#", "#..#", "####", "...#", "...#", "...."}},
    {'5', {"####", "#...", "###.", "...#", "###.", "...."}},
    {'6', {".##.", "#...", "###.", "#..#", ".##.", "...."}},
    {'7', {"####", "...#", "..#.", ".#..", ".#..", "...."}},
    {'8', {".##.", "#..#", ".##.", "#..#", ".##.", "...."}},
    {'9', {".##.", "#..#", ".###", "...#", ".##.", "...."}},
    {'-', {"...", "...", "###", "...", "...", "..."}},
    {':', {".", "#", ".", "#", ".", "."}},
    {'.', {".", ".", ".", ".", "#", "."}},
};
// clang-format on

const Glyph* FindGlyph(char character) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == character) {
            return &glyph;
        }
    }
    // Lower-case letters have no entry and end up here too.
    return nullptr;
}

int GlyphWidth(const Glyph& glyph) {
    return static_cast<int>(std::strlen(glyph.rows[0]));
}

// Walks the text and reports each glyph with its left column; returns the total width.
template <class Visit>
int Layout(std::string_view text, TextStyle style, Visit visit) {
    int x = 0;
    bool first = true;
    bool pendingSpace = false;
    for (const char character : text) {
        if (character == ' ') {
            // A space is only remembered, and its gap is added when the next glyph arrives. A run
            // of spaces therefore counts once, and leading or trailing spaces add no width.
            pendingSpace = !first;
            continue;
        }
        const Glyph* glyph = FindGlyph(character);
        if (glyph == nullptr) {
            // Leaves the state untouched, so a skipped character neither adds a gap nor cancels a
            // pending space.
            continue;
        }
        if (!first) {
            if (pendingSpace) {
                x += style.wordSpace;
            } else {
                // A colon straight after a leading E, 4 wide, starts at 4 + 1 = 5; after a space
                // it gets the word space instead. The character following a colon is tracked
                // normally.
                x += character == ':' ? kColonTracking : style.tracking;
            }
        }
        visit(*glyph, x);
        x += GlyphWidth(*glyph);
        first = false;
        pendingSpace = false;
    }
    // No gap follows the last glyph, so x is the exact width: BETA at tracking 3 gives 18 + 3 * 3
    // = 27. Text without a known glyph gives 0.
    return x;
}

}  // namespace

int TextWidth(std::string_view text, TextStyle style) {
    return Layout(text, style, [](const Glyph&, int) {});
}

void DrawText(QImage& image, int left, int top, std::string_view text, QRgb colour,
              TextStyle style) {
    Layout(text, style, [&](const Glyph& glyph, int offset) {
        const int width = GlyphWidth(glyph);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < width; ++column) {
                // Cells without ink are left alone, so the background shows through the letters.
                if (glyph.rows[static_cast<std::size_t>(row)][column] == '#') {
                    image.setPixel(left + offset + column, top + row, colour);
                }
            }
        }
    });
}

}  // namespace tonvex::artwork
