// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>
#include <string_view>

// The artwork's hand-made capital font: letters five pixels high (Q's tail adds a sixth row
// below), most four or five pixels wide, set with even tracking. A colon hugs the character
// before it. Unknown characters draw nothing and take no width.
namespace tonvex::artwork {

struct TextStyle {
    int tracking = 3;   // empty columns between two characters of a word
    int wordSpace = 7;  // empty columns between two words (replaces the tracking)
};

// Width in pixels from the first column of the first character to the last of the last.
int TextWidth(std::string_view text, TextStyle style = {});

// Draws text with the top of its capitals at row top.
void DrawText(QImage& image, int left, int top, std::string_view text, QRgb colour,
              TextStyle style = {});

}  // namespace tonvex::artwork
