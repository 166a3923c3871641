// SPDX-License-Identifier: MIT
// tonvex-draw-artwork OUTDIR: draws every picture of the program and writes them as PNG files
// into OUTDIR. The output depends on nothing but this code, so redrawing unchanged code gives
// the committed pictures again, pixel for pixel.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/draw/MainPicture.h"
#include "assets/draw/ProgramIcon.h"
#include "assets/draw/SliderBackground.h"
#include "assets/draw/SplashPicture.h"
#include "assets/draw/ThumbPicture.h"

namespace {

struct Picture {
    const char* fileName;
    std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tonvex::artwork;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonvex-draw-artwork OUTDIR\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.exists()) {
        std::fprintf(stderr, "tonvex-draw-artwork: no such folder: %s\n", argv[1]);
        return 1;
    }
    // Opaque pictures are written as 24-bit RGB; the drawers work in RGB32.
    auto opaque = [](QImage (*draw)()) {
        return [draw] { return draw().convertToFormat(QImage::Format_RGB888); };
    };
    const std::vector<Picture> pictures = {
        {"main.png", opaque(DrawMainPicture)},
        {"slider-background.png", opaque(DrawSliderBackground)},
        {"splash.png", opaque(DrawSplashPicture)},
        {"thumb.png", opaque(DrawThumbPicture)},
        {"icon-16.png", [] { return DrawPaletteIcon(16); }},
        {"icon-32.png", [] { return DrawPaletteIcon(32); }},
        {"icon-48.png", [] { return DrawFullColourIcon(48); }},
        {"icon-64.png", [] { return DrawFullColourIcon(64); }},
        {"icon-128.png", [] { return DrawFullColourIcon(128); }},
        {"icon-256.png", [] { return DrawFullColourIcon(256); }},
    };
    for (const Picture& picture : pictures) {
        const QString path = outDir.filePath(QString::fromLatin1(picture.fileName));
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "tonvex-draw-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
