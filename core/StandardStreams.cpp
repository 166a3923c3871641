// SPDX-License-Identifier: MIT
#include "core/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace tonvex {

void OpenClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // The lowest free number, which is fd itself while the ones below it are open.
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace tonvex
