// SPDX-License-Identifier: MIT
#include "assets/draw/OutlinedLettering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "assets/draw/Palette.h"
#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

// Stroke geometry in pixels: a white core of this half width and a black rim around it.
constexpr double kCoreRadius = 2.1;
constexpr double kOutlineWidth = 1.1;
constexpr double kOuterRadius = kCoreRadius + kOutlineWidth;
constexpr double kLetterGap = 1.5;  // field showing between the outlines of two letters
constexpr QRgb kCoreTop = 0xFFFFFFFF;
constexpr QRgb kCoreBottom = 0xFFCFDADF;

struct Segment {
    double ax, ay, bx, by;
};

// A stroke skeleton: segments plus stadiums (a segment's outline at a fixed distance).
struct Skeleton {
    std::vector<Segment> segments;
    std::vector<Segment> stadiumAxes;
    double stadiumRadius = 0.0;

    double Distance(double x, double y) const {
        double best = std::numeric_limits<double>::max();
        for (const Segment& s : segments) {
            best = std::min(best, DistanceToSegment(x, y, s.ax, s.ay, s.bx, s.by));
        }
        for (const Segment& s : stadiumAxes) {
            const double d = DistanceToSegment(x, y, s.ax, s.ay, s.bx, s.by);
            best = std::min(best, std::abs(d - stadiumRadius));
        }
        return best;
    }
};

// Relative widths of the letters' skeletons; the wide letters carry the extended look.
double RelativeWidth(char letter) {
    switch (letter) {
        case 'O':
            return 1.25;
        case 'V':
        case 'X':
            return 1.15;
        case 'E':
            return 0.9;
        default:
            return 1.0;
    }
}

// Adds the strokes of one letter whose skeleton spans x0..x1, y0..y1.
void AddLetter(Skeleton& skeleton, char letter, double x0, double y0, double x1, double y1) {
    const double xm = (x0 + x1) / 2.0;
    const double ym = (y0 + y1) / 2.0;
    auto line = [&](double ax, double ay, double bx, double by) {
        skeleton.segments.push_back({ax, ay, bx, by});
    };
    switch (letter) {
        case 'T':
            line(x0, y0, x1, y0);
            line(xm, y0, xm, y1);
            break;
        case 'O': {
            const double r = (y1 - y0) / 2.0;
            skeleton.stadiumRadius = r;
            skeleton.stadiumAxes.push_back({x0 + r, ym, x1 - r, ym});
            break;
        }
        case 'N':
            line(x0, y1, x0, y0);
            line(x0, y0, x1, y1);
            line(x1, y1, x1, y0);
            break;
        case 'V':
            line(x0, y0, xm, y1);
            line(xm, y1, x1, y0);
            break;
        case 'E':
            line(x0, y0, x0, y1);
            line(x0, y0, x1, y0);
            line(x0, ym, x1 - (x1 - x0) * 0.12, ym);
            line(x0, y1, x1, y1);
            break;
        case 'X':
            line(x0, y0, x1, y1);
            line(x0, y1, x1, y0);
            break;
        default:
            break;
    }
}

}  // namespace

void DrawOutlinedLettering(QImage& image, std::string_view text, int left, int top, int right,
                           int bottom) {
    // Outer edges on the box's outer pixel borders: the first and last pixel rows and columns
    // of the box get ink, their neighbours outside get none.
    const double skeletonLeft = left + kOuterRadius;
    const double skeletonRight = right + 1 - kOuterRadius;
    const double skeletonTop = top + kOuterRadius;
    const double skeletonBottom = bottom + 1 - kOuterRadius;
    const double gap = 2.0 * kOuterRadius + kLetterGap;

    double totalRelative = 0.0;
    for (const char letter : text) {
        totalRelative += RelativeWidth(letter);
    }
    const double gaps = gap * static_cast<double>(text.size() - 1);
    const double unit = (skeletonRight - skeletonLeft - gaps) / totalRelative;

    Skeleton skeleton;
    double x = skeletonLeft;
    for (const char letter : text) {
        const double width = unit * RelativeWidth(letter);
        AddLetter(skeleton, letter, x, skeletonTop, x + width, skeletonBottom);
        x += width + gap;
    }

    for (int py = top; py <= bottom; ++py) {
        const double t = static_cast<double>(py - top) / (bottom - top);
        const QRgb core = Mix(kCoreTop, kCoreBottom, t);
        for (int px = left; px <= right; ++px) {
            const double outer = Coverage(px, py, [&](double sx, double sy) {
                return skeleton.Distance(sx, sy) <= kOuterRadius;
            });
            if (outer <= 0.0) {
                continue;
            }
            const double inner = Coverage(px, py, [&](double sx, double sy) {
                return skeleton.Distance(sx, sy) <= kCoreRadius;
            });
            const QRgb ink = Mix(kBlack, core, inner / outer);
            image.setPixel(px, py, Mix(image.pixel(px, py), ink, outer));
        }
    }
}

}  // namespace tonvex::artwork
