// SPDX-License-Identifier: MIT
#include "render/ProblemLine.h"

#include <QCoreApplication>

namespace tonvex {

std::string ProblemLine(const std::string& problem) {
    const QString frame = QCoreApplication::translate("tonvex-render", "tonvex-render: %1");
    const qsizetype at = frame.indexOf(QLatin1String("%1"));
    if (at < 0) {
        return "tonvex-render: " + problem;
    }
    // Spliced rather than arg(): the problem's bytes stay as they are.
    return frame.left(at).toStdString() + problem + frame.mid(at + 2).toStdString();
}

}  // namespace tonvex
