// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// Fonts by the names the program's design uses. Debian ships metric-compatible faces for some of
// them outside fontconfig's path (fonts-wine's Tahoma); those are registered with Qt on first
// use, and anything else resolves through fontconfig's substitutes. GUI thread only.
namespace tonvex {

QFont DesignFont(const QString& family, double pointSize);

}  // namespace tonvex
