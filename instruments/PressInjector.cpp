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
//   down          the left button goes down where the pointer is, no move before it (a press
//                 right after the pointer came in, or after it rested): stamped "press"
//   up            the left button goes up: stamped "release"
//   wait MS       sleeps
//   exit PID MS   waits up to MS for process PID to end (a pidfd, so not only a child of ours):
//                 stamped "exit" when it does; status 3 if it does not
// STAMPS gets "<CLOCK_MONOTONIC ns> <press|drag|release|exit> [X Y]" per stamped action. Not part
// of the program.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "core/MonotonicClock.h"

namespace {

void SleepMs(long ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Injector {
  public:
    Injector(Display* display, std::FILE* stamps)
        : display_(display), screen_(DefaultScreen(display)), stamps_(stamps) {}
    ~Injector() {
        if (held_) {
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
            XSync(display_, False);
        }
    }

    // One action line; false if it cannot be read.
    bool Perform(const std::string& verb, std::istringstream& in) {
        int x = 0, y = 0;
        long ms = 0;
        if (verb == "press" && (in >> x >> y)) {
            XTestFakeMotionEvent(display_, screen_, x, y, CurrentTime);
            // The move is delivered and handled before the press, as a hand's would be.
            XSync(display_, False);
            SleepMs(20);
            const long long at = tonvex::MonotonicNs();
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
            XFlush(display_);
            held_ = true;
            std::fprintf(stamps_, "%lld press %d %d\n", at, x, y);
        } else if (verb == "drag" && (in >> x >> y)) {
            const long long at = tonvex::MonotonicNs();
            XTestFakeMotionEvent(display_, screen_, x, y, CurrentTime);
            XFlush(display_);
            std::fprintf(stamps_, "%lld drag %d %d\n", at, x, y);
        } else if (verb == "move" && (in >> x >> y)) {
            XTestFakeMotionEvent(display_, screen_, x, y, CurrentTime);
            XSync(display_, False);
        } else if (verb == "down") {
            const long long at = tonvex::MonotonicNs();
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
            XFlush(display_);
            held_ = true;
            std::fprintf(stamps_, "%lld press\n", at);
        } else if (verb == "up") {
            const long long at = tonvex::MonotonicNs();
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
            XFlush(display_);
            held_ = false;
            std::fprintf(stamps_, "%lld release\n", at);
        } else if (verb == "exit" && (in >> x >> ms) && x > 0 && ms >= 0) {
            return AwaitExit(x, ms);
        } else if (verb == "release") {
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
            XSync(display_, False);
            held_ = false;
        } else if (verb == "wait" && (in >> ms) && ms >= 0) {
            SleepMs(ms);
        } else {
            return false;
        }
        return true;
    }

    // False if the process is still there after `ms`, or cannot be watched.
    bool AwaitExit(int pid, long ms) {
        const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        if (fd < 0) {
            std::perror("tonvex-press-injector: pidfd_open");
            exitFailed_ = true;
            return true;
        }
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(ms));
        const long long at = tonvex::MonotonicNs();
        close(fd);
        if (ready == 1) {
            std::fprintf(stamps_, "%lld exit\n", at);
        } else {
            exitFailed_ = true;
        }
        return true;
    }

    bool ExitFailed() const { return exitFailed_; }

  private:
    Display* display_;
    int screen_;
    std::FILE* stamps_;
    bool held_ = false;
    bool exitFailed_ = false;
};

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
    int status = 0;
    {
        Injector injector(display, stamps);
        std::string line;
        for (int lineNumber = 1;
             status == 0 && !injector.ExitFailed() && std::getline(std::cin, line); ++lineNumber) {
            std::istringstream in(line);
            std::string verb;
            if ((in >> verb) && verb[0] != '#' && !injector.Perform(verb, in)) {
                std::fprintf(stderr, "tonvex-press-injector: line %d: cannot read \"%s\"\n",
                             lineNumber, line.c_str());
                status = 2;
            }
        }
        if (status == 0 && injector.ExitFailed()) {
            std::fprintf(stderr, "tonvex-press-injector: the process did not end in time\n");
            status = 3;
        }
    }
    std::fclose(stamps);
    XCloseDisplay(display);
    return status;
}
