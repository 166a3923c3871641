// SPDX-License-Identifier: MIT
#include "windows/ProgramIcon.h"

namespace tonvex {

// Puts two sizes in one icon, so Qt can choose by the size needed.
QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/tonvex/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/tonvex/icon-16.png"), QSize(16, 16));
    return icon;
}

}  // namespace tonvex
