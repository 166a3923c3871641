// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace tonvex {

// The program icon, 32 x 32 and 16 x 16, from the embedded resources.
QIcon ProgramIcon();

}  // namespace tonvex
