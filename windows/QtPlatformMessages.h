// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "windows/DisplayPlatform.h"

// Qt's own lines about its display platform, made ours. A platform Qt cannot start (no such
// plugin, one that fails to initialise) ends in five or six lines of Qt's advice and an abort;
// an X server that goes away, in Qt's line and whatever is printed while the program ends.
// Both become one line and status 1, as for a display the program finds unusable itself.
namespace tonvex {

// The line for a platform Qt cannot start: the one -platform or QT_QPA_PLATFORM names, else
// xcb. In the language of messages, so call it with translations installed.
std::string PlatformStartFailure(const QtDisplayArguments& arguments);

// While one stands (around the application object's construction), Qt's messages are held
// back: a fatal one ends the program with `failureLine` and status 1, and the held ones go on
// to the usual handler when it goes. Main thread.
class HeldPlatformStart {
  public:
    explicit HeldPlatformStart(std::string failureLine);
    ~HeldPlatformStart();
    HeldPlatformStart(const HeldPlatformStart&) = delete;
    HeldPlatformStart& operator=(const HeldPlatformStart&) = delete;
};

// From then on, Qt's "connection broke" line for X becomes one line of ours naming the display
// (-display's, else DISPLAY), and the program ends there with status 1, before Qt's exit and
// whatever its exit handlers would print.
// Call once the application object exists, on the main thread; Qt may print from any thread.
void ReportDisplayLossInOneLine(const QtDisplayArguments& arguments);

}  // namespace tonvex
