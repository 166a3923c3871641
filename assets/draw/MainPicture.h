// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tonvex::artwork {

// 312 x 72: the main window's whole face (title strip, read-out panel, captions, the words
// and glyphs under the hot spots).
QImage DrawMainPicture();

}  // namespace tonvex::artwork
