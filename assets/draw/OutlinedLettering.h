// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <string_view>

// The splash picture's name lettering: wide, rounded white strokes with a black outline, each
// letter a few straight strokes and arcs with round ends. Supports the letters of the name
// (E, N, O, T, V, X).
namespace tonvex::artwork {

// Draws text so that its ink fills the box left..right x top..bottom (inclusive pixels)
// exactly: the letters share the width, the strokes the height.
void DrawOutlinedLettering(QImage& image, std::string_view text, int left, int top, int right,
                           int bottom);

}  // namespace tonvex::artwork
