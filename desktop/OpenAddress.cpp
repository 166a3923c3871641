// SPDX-License-Identifier: MIT
#include "desktop/OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace tonvex {

// Parses the address strictly, refuses invalid ones and those without a scheme, and passes the
// rest to QDesktopServices.
bool OpenAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace tonvex
