// SPDX-License-Identifier: MIT
#include "assets/draw/ProgramIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

// The design lives on a 32 x 32 grid of units; a pixel is size / 32 units wide.
constexpr double kGrid = 32.0;

struct Box {
    double left, top, right, bottom;  // right and bottom exclusive

    bool Contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

struct Layout {
    Box bezel, screen, neck, foot;
    double bezelCorner;
    bool bevel;  // light and dark inner edges on the bezel
};

constexpr Layout kLayout{{1.0, 3.0, 31.0, 26.0},
                         {5.0, 7.0, 27.0, 22.0},
                         {13.0, 26.0, 19.0, 28.0},
                         {8.0, 28.0, 24.0, 30.0},
                         2.5,
                         true};
// At 16 pixels a unit is half a pixel: a plainer bezel keeps the screen large.
constexpr Layout kSmallLayout{{0.0, 2.0, 32.0, 26.0},
                              {4.0, 6.0, 28.0, 22.0},
                              {12.0, 26.0, 20.0, 28.0},
                              {8.0, 28.0, 24.0, 30.0},
                              2.0,
                              false};
constexpr double kSmoothGridPitch = 3.5;
constexpr int kCrispGridPitchPixels = 4;
constexpr int kSmallCrispGridPitchPixels = 6;

enum class Look { Crisp, Smooth };

// Distance from the edge of a rounded box, positive inside.
double InsideDepth(const Box& box, double corner, double x, double y) {
    const double cx = std::clamp(x, box.left + corner, box.right - corner);
    const double cy = std::clamp(y, box.top + corner, box.bottom - corner);
    const double dx = x - cx;
    const double dy = y - cy;
    if (dx != 0.0 || dy != 0.0) {
        return corner - std::sqrt(dx * dx + dy * dy);
    }
    return corner + std::min({x - box.left - corner, box.right - corner - x, y - box.top - corner,
                              box.bottom - corner - y});
}

// The colours of the two looks: the crisp one keeps to IconPalette().
struct Colours {
    QRgb outline, face, faceLow, highlight, shadow, screen, grid, axis, trace, glow;
};

constexpr Colours kCrispColours{0xFF000000, 0xFFC0C0C0, 0xFFC0C0C0, 0xFFFFFFFF, 0xFF808080,
                                0xFF000000, 0xFF008000, 0xFF008000, 0xFFFFFFFF, 0xFF000000};
constexpr Colours kSmoothColours{0xFF1C1D20, 0xFFDADCE0, 0xFF9EA1A7, 0xFFF7F8FA, 0xFF6E7177,
                                 0xFF030604, 0xFF0B4A18, 0xFF14782A, 0xFFFFFFFF, 0xFF37D05A};

// How a look draws at one pixel size: its colours and its line widths in units.
struct Pen {
    Pen(double pixelWidth, Look look)
        : crisp(look == Look::Crisp),
          c(crisp ? kCrispColours : kSmoothColours),
          pixel(pixelWidth),
          line(std::max(1.0, pixelWidth)),
          gridLine(crisp ? pixelWidth : std::max(0.5, pixelWidth)) {}

    bool crisp;
    const Colours& c;
    double pixel;  // the width of one pixel in units
    double line;   // lines are never thinner than a pixel
    double gridLine;
};

// Whether a point of the screen (units from its top-left corner) lies on a grid line.
bool OnGrid(const Pen& pen, double sx, double sy) {
    if (pen.crisp) {
        // Whole pixel columns and rows, counted from the screen's first pixel.
        const int column = static_cast<int>(std::floor(sx / pen.pixel));
        const int row = static_cast<int>(std::floor(sy / pen.pixel));
        // Dotted at 32 pixels, so the grid stays behind the trace; at 16 pixels dots would
        // read as noise, so fewer lines, solid.
        const bool small = pen.pixel > 1.0;
        const int pitch = small ? kSmallCrispGridPitchPixels : kCrispGridPitchPixels;
        const bool onColumn = column % pitch == pitch / 2;
        const bool onRow = row % pitch == pitch / 2;
        return (onColumn && (small || row % 2 == 0)) || (onRow && (small || column % 2 == 0));
    }
    const double gridPitch = kSmoothGridPitch;
    const double gx = std::fmod(sx + gridPitch / 2.0, gridPitch);
    const double gy = std::fmod(sy + gridPitch / 2.0, gridPitch);
    return std::min(gx, gridPitch - gx) < pen.gridLine * 0.5 ||
           std::min(gy, gridPitch - gy) < pen.gridLine * 0.5;
}

// The screen at a point inside it: one period of a sine trace over the grid (and, smooth, the
// axis and the trace's glow).
QRgb ScreenColour(const Pen& pen, const Box& screen, double x, double y) {
    const Colours& c = pen.c;
    const double sx = x - screen.left;
    const double sy = y - screen.top;
    const double width = screen.right - screen.left;
    const double height = screen.bottom - screen.top;
    const double phase = 2.0 * std::numbers::pi * sx / width;
    const double amplitude = height * 0.34;
    const double wave = height / 2.0 - amplitude * std::sin(phase);
    const double slope = amplitude * 2.0 * std::numbers::pi / width * std::cos(phase);
    const double traceDistance = std::abs(sy - wave) / std::sqrt(1.0 + slope * slope);
    if (traceDistance < (pen.crisp ? pen.pixel * 0.6 : pen.line * 0.6)) {
        return c.trace;
    }
    QRgb colour = c.screen;
    const bool axis = !pen.crisp && std::abs(sy - height / 2.0) < pen.gridLine * 0.5;
    if (axis) {
        colour = c.axis;
    } else if (OnGrid(pen, sx, sy)) {
        colour = c.grid;
    }
    if (!pen.crisp && traceDistance < pen.line * 2.2) {
        colour = Mix(colour, c.glow, 0.55 * (1.0 - traceDistance / (pen.line * 2.2)));
    }
    return colour;
}

// A raised box (the bezel, the foot) at a point inside it: outline, bevel, then the face's
// gradient from top to bottom.
QRgb RaisedColour(const Pen& pen, bool bevel, const Box& box, double corner, double x, double y) {
    const double depth = InsideDepth(box, corner, x, y);
    if (depth < pen.line) {
        return pen.c.outline;
    }
    if (bevel && depth < 2.0 * pen.line) {
        const bool upperLeft = (x - box.left) + (y - box.top) < (box.right - x) + (box.bottom - y);
        return upperLeft ? pen.c.highlight : pen.c.shadow;
    }
    const double t = (y - box.top) / (box.bottom - box.top);
    return Mix(pen.c.face, pen.c.faceLow, t);
}

// Colour of the design at a point in units; pixel is the width of one pixel in units, so
// lines are never thinner than a pixel.
QRgb DesignColour(const Layout& layout, double x, double y, double pixel, Look look) {
    const Pen pen(pixel, look);
    const Box& screen = layout.screen;
    if (screen.Contains(x, y)) {
        return ScreenColour(pen, screen, x, y);
    }
    const Box frame{screen.left - pen.line, screen.top - pen.line, screen.right + pen.line,
                    screen.bottom + pen.line};
    if (layout.bevel && frame.Contains(x, y)) {
        // Sunken: shadow above and left of the screen, light below and right.
        const bool upperLeft = x < screen.left || y < screen.top;
        const bool lowerRight = x >= screen.right || y >= screen.bottom;
        if (upperLeft && !lowerRight) {
            return pen.c.shadow;
        }
        return lowerRight && !upperLeft ? pen.c.highlight : pen.c.face;
    }
    if (InsideDepth(layout.bezel, layout.bezelCorner, x, y) > 0.0) {
        return RaisedColour(pen, layout.bevel, layout.bezel, layout.bezelCorner, x, y);
    }
    const Box& neck = layout.neck;
    if (neck.Contains(x, y)) {
        return x < neck.left + pen.line || x >= neck.right - pen.line ? pen.c.outline
                                                                      : pen.c.shadow;
    }
    if (InsideDepth(layout.foot, 1.0, x, y) > 0.0) {
        return RaisedColour(pen, layout.bevel, layout.foot, 1.0, x, y);
    }
    return 0x00000000;
}

}  // namespace

QList<QRgb> IconPalette() {
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
            0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
            0xFF0000FF, 0x00000000, 0xFF00FFFF, 0xFFFFFFFF};
}

QImage DrawPaletteIcon(int size) {
    const QList<QRgb> palette = IconPalette();
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(palette);
    const double pixel = kGrid / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const QRgb colour =
                DesignColour(size <= 16 ? kSmallLayout : kLayout, (px + 0.5) * pixel,
                             (py + 0.5) * pixel, pixel, Look::Crisp);
            const auto found = std::find(palette.begin(), palette.end(), colour);
            image.setPixel(px, py, static_cast<uint>(found - palette.begin()));
        }
    }
    return image;
}

QImage DrawFullColourIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    const double pixel = kGrid / size;
    constexpr int kSteps = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0.0;
            double g = 0.0;
            double b = 0.0;
            double a = 0.0;
            for (int sy = 0; sy < kSteps; ++sy) {
                for (int sx = 0; sx < kSteps; ++sx) {
                    const QRgb colour =
                        DesignColour(kLayout, (px + (sx + 0.5) / kSteps) * pixel,
                                     (py + (sy + 0.5) / kSteps) * pixel, pixel, Look::Smooth);
                    const double alpha = qAlpha(colour) / 255.0;
                    r += qRed(colour) * alpha;
                    g += qGreen(colour) * alpha;
                    b += qBlue(colour) * alpha;
                    a += alpha;
                }
            }
            if (a <= 0.0) {
                image.setPixel(px, py, 0x00000000);
                continue;
            }
            auto channel = [](double v) {
                return std::clamp(static_cast<int>(std::floor(v + 0.5)), 0, 255);
            };
            image.setPixel(px, py,
                           qRgba(channel(r / a), channel(g / a), channel(b / a),
                                 channel(a * 255.0 / (kSteps * kSteps))));
        }
    }
    return image;
}

}  // namespace tonvex::artwork
