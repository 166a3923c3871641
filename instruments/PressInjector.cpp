// SPDX-License-Identifier: MIT
// tonvex-press-injector: drives the pointer through the X server's XTest extension, as a
// user's mouse would, and stamps every stamped action with CLOCK_MONOTONIC just before it is
// injected, so a recording stamped with the same clock gives press-to-sound.
//
//   tonvex-press-injector STAMPS < ACTIONS
//
// ACTIONS, one a line (screen pixels, milliseconds):
//   move X Y      the pointer to (X, Y), not stamped
//   press X Y     moves there, then the left button goes down: stamped "press"
//   drag X Y      with the button held, the pointer to (X, Y): stamped "drag"
//   release       the left button goes up, not stamped
//   wait MS       sleeps
// STAMPS gets "<CLOCK_MONOTONIC ns> <press|drag> X Y" per stamped action. Not part of the program.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void SleepMs(long ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonvex-press-injector STAMPS < ACTIONS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "tonvex-press-injector: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "tonvex-press-injector: the X server has no XTest\n");
        return 1;
    }
    std::FILE* stamps = std::fopen(argv[1], "w");
    if (stamps == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const int screen = DefaultScreen(display);
    std::string line;
    int lineNumber = 0;
    bool held = false;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        std::istringstream in(line);
        std::string verb;
        if (!(in >> verb) || verb[0] == '#') {
            continue;
        }
        int x = 0, y = 0;
        long ms = 0;
        if (verb == "move" || verb == "press" || verb == "drag") {
            if (!(in >> x >> y)) {
                std::fprintf(stderr, "tonvex-press-injector: line %d: %s needs X Y\n", lineNumber,
                             verb.c_str());
                return 2;
            }
            if (verb == "press") {
                XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
                // The move is delivered and handled before the press, as a hand's would be.
                XSync(display, False);
                SleepMs(20);
                const long long at = MonotonicNs();
                XTestFakeButtonEvent(display, 1, True, CurrentTime);
                XFlush(display);
                held = true;
                std::fprintf(stamps, "%lld press %d %d\n", at, x, y);
            } else if (verb == "drag") {
                const long long at = MonotonicNs();
                XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
                XFlush(display);
                std::fprintf(stamps, "%lld drag %d %d\n", at, x, y);
            } else {
                XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
                XSync(display, False);
            }
        } else if (verb == "release") {
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XSync(display, False);
            held = false;
        } else if (verb == "wait" && (in >> ms) && ms >= 0) {
            SleepMs(ms);
        } else {
            std::fprintf(stderr, "tonvex-press-injector: line %d: cannot read \"%s\"\n", lineNumber,
                         line.c_str());
            return 2;
        }
    }
    if (held) {
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
    }
    std::fclose(stamps);
    XCloseDisplay(display);
    return 0;
}
