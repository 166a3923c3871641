// SPDX-License-Identifier: MIT
#include "desktop/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tonvex {
namespace {

// Both factors are worked out afresh from the primary screen on every call, each axis from its own
// logical DPI, with nothing cached in between.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDotsPerInch = 96.0;

double Factor(bool horizontal) {
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    double dpi = kDefaultDotsPerInch;
    if (screen) {
        dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    }
    // A screen that reports zero DPI gets the 96-DPI factor, 15, instead of a division by zero.
    return dpi > 0 ? kTwipsPerInch / dpi : kTwipsPerInch / kDefaultDotsPerInch;
}

}  // namespace

double TwipsPerPixelX() {
    return Factor(true);
}
double TwipsPerPixelY() {
    return Factor(false);
}

}  // namespace tonvex
