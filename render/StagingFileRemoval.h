// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A file that must not outlive an interrupted run: while one of these stands, SIGINT, SIGTERM
// and SIGHUP remove the file and then end the process as the signal would have, so Ctrl+C
// during a long write leaves the folder as it was. SIGKILL cannot be caught: after it the file
// stays. One at a time; the thread that writes the file.
namespace tonvex {

class StagingFileRemoval {
  public:
    // Creates a file from `pattern` (mkostemp's, ending in XXXXXX) with the signals held back,
    // so that none can come between its creation and its removal being armed. The name is in
    // pattern afterwards; the descriptor (or -1, errno set) in fd().
    explicit StagingFileRemoval(std::string& pattern);
    // Removes the file, unless Keep() said it was renamed into place, and disarms.
    ~StagingFileRemoval();
    StagingFileRemoval(const StagingFileRemoval&) = delete;
    StagingFileRemoval& operator=(const StagingFileRemoval&) = delete;

    int fd() const { return fd_; }
    // The file has its final name now: nothing to remove.
    void Keep();

  private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace tonvex
