// SPDX-License-Identifier: MIT
#pragma once

#include "windows/Application.h"

namespace tonvex {

// The program's own application object, which the tests of what ends the program look at: made
// by ApplicationTestMain.cpp's main (instead of a plain QApplication) once GoogleTest has read
// its flags.
extern Application* app;

}  // namespace tonvex
