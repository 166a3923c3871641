// SPDX-License-Identifier: MIT
#include "desktop/SubstituteFonts.h"

#include <QFile>
#include <QFontDatabase>

namespace tonvex {
namespace {

void RegisterSubstituteFacesOnce() {
    static const bool registered = [] {
        const char* const faces[] = {
            "/usr/share/wine/fonts/tahoma.ttf",
            "/usr/share/wine/fonts/tahomabd.ttf",
        };
        for (const char* face : faces) {
            if (QFile::exists(QString::fromLatin1(face))) {
                QFontDatabase::addApplicationFont(QString::fromLatin1(face));
            }
        }
        return true;
    }();
    (void)registered;
}

}  // namespace

QFont DesignFont(const QString& family, double pointSize) {
    RegisterSubstituteFacesOnce();
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace tonvex
