// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tonvex {

// Installs the catalogues of the first language of MessageLanguages() that Tonvex has one for,
// with Qt's own for the same language when the system has it, into the current
// QCoreApplication; call on the GUI thread after creating it. Anything not translated stays in
// English; a missing or unreadable catalogue only means English. `folder` holds
// tonvex_LANG.qm (the one built into the program unless a test names another). Returns the
// language installed, empty for English.
QString InstallTranslations(const QString& folder = QStringLiteral(":/i18n"));

}  // namespace tonvex
