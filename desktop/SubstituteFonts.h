// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// Fonts by the names the program's design uses (Arial, Tahoma, Verdana), found through
// fontconfig: the face itself, or the metric-compatible face that fontconfig substitutes
// (Liberation Sans or Arimo for Arial). Faces of the design's families that a package keeps
// outside fontconfig's folders (Debian's fonts-wine holds Wine's Tahoma) are looked for by
// family name in the build's TONVEX_FONT_DIRS and handed to Qt on first use. A face with other
// metrics is sized so its lines are no taller and its digits no wider than the design's, so
// labels laid out for the design keep their text. GUI thread only.
namespace tonvex {

QFont DesignFont(const QString& family, double pointSize, bool bold = false);

// Does the one-time search for the packaged faces now rather than at the first DesignFont.
void PrepareDesignFonts();

}  // namespace tonvex
