// SPDX-License-Identifier: MIT
#include "desktop/SubstituteFonts.h"

#include "desktop/FontFit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <string>

namespace tonvex {
namespace {

// The design's families that a Debian package ships outside fontconfig's folders.
const char* const kPackagedFamilies[] = {"Tahoma"};

// Asks for a list rather than a best match: FcFontList does not substitute, so a family that is
// not installed gives an empty set instead of a similar face.
bool FontconfigHasFamily(const char* family) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    return fonts != nullptr && fonts->nfont > 0;
}

// Files in `folder` whose faces fontconfig names as one of `families`.
std::set<std::string> FacesOfFamilies(const std::string& folder,
                                      const std::set<std::string>& families) {
    std::set<std::string> files;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> scanned(FcFontSetCreate(),
                                                                    FcFontSetDestroy);
    std::unique_ptr<FcStrSet, decltype(&FcStrSetDestroy)> subfolders(FcStrSetCreate(),
                                                                     FcStrSetDestroy);
    const auto* dir = reinterpret_cast<const FcChar8*>(folder.c_str());
    // Scans this folder alone: subfolders are collected in their own set and not entered. A folder
    // that cannot be scanned contributes no files.
    if (!FcDirScan(scanned.get(), subfolders.get(), nullptr, nullptr, dir, FcTrue)) {
        return files;
    }
    for (int i = 0; i < scanned->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // Compares just the first family name of each face. The strings belong to the pattern, so
        // they are copied into `files` before `scanned` is destroyed.
        if (FcPatternGetString(scanned->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(scanned->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            families.count(reinterpret_cast<const char*>(family)) != 0) {
            // Several faces can come from one file, as in a font collection; the set keeps its
            // path once.
            files.insert(reinterpret_cast<const char*>(file));
        }
    }
    return files;
}

void RegisterPackagedFacesOnce() {
    // The static initialiser runs the search once per process. Its value is true on every path, so
    // a search that found nothing is not repeated.
    static const bool registered = [] {
        std::set<std::string> missing;
        for (const char* family : kPackagedFamilies) {
            if (!FontconfigHasFamily(family)) {
                missing.insert(family);
            }
        }
        // Families fontconfig already knows need no registration, and the folders are then not
        // scanned at all.
        if (missing.empty()) {
            return true;
        }
        // A colon-separated list; empty entries are dropped, so "/a::/b" gives two folders.
        const QStringList folders =
            QString::fromUtf8(TONVEX_FONT_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString& folder : folders) {
            for (const std::string& file : FacesOfFamilies(folder.toStdString(), missing)) {
                QFontDatabase::addApplicationFont(QString::fromStdString(file));
            }
        }
        return true;
    }();
    (void)registered;
}

FaceMetrics MetricsInEms(QFont font) {
    // At 1000 pixels to the em, dividing by kEm gives ems and pixel rounding hardly counts.
    // Hinting is off so that advances are not fitted to the pixel grid. `font` is a copy, so the
    // caller's size is untouched.
    constexpr int kEm = 1000;
    font.setPixelSize(kEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    return FaceMetrics{metrics.ascent() / kEm, metrics.descent() / kEm,
                       metrics.horizontalAdvance(QLatin1Char('0')) / kEm};
}

}  // namespace

void PrepareDesignFonts() {
    RegisterPackagedFacesOnce();
}

QFont DesignFont(const QString& family, double pointSize, bool bold) {
    // Has to come before the font is resolved below, or a packaged face would not yet be known and
    // a substitute would be measured.
    RegisterPackagedFacesOnce();
    QFont font(family);
    font.setBold(bold);
    font.setPointSizeF(pointSize);
    // Families without stored metrics, Verdana among them, keep pointSize even when another face
    // replaces them.
    const auto design = DesignFaceMetrics(family.toStdString());
    // The design's own face keeps the design's size, whatever its copy reports.
    if (design && QFontInfo(font).family() != family) {
        // For Arial the design line is 0.9053 + 0.2119 = 1.1172 em. A substitute with a 1.3965 em
        // line and 0.6 em digits has ratios 0.8 and about 0.93, so 10 points become 8.
        font.setPointSizeF(FittedPointSize(pointSize, *design, MetricsInEms(font)));
    }
    return font;
}

}  // namespace tonvex
