// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// The program icon: a display with a grey bezel and a black screen showing a green grid and a
// white sine trace, on a small stand.
namespace tonvex::artwork {

// The classic 16-colour palette, with magenta given up for full transparency.
QList<QRgb> IconPalette();

// size x size, 16 colours (Indexed8 with IconPalette()): crisp, one sample per pixel, for the
// 16 and 32 pixel sizes.
QImage DrawPaletteIcon(int size);

// size x size, ARGB32, anti-aliased, with shading and a glowing trace: the larger theme sizes.
QImage DrawFullColourIcon(int size);

}  // namespace tonvex::artwork
