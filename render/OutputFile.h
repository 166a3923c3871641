// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Where tonvex-render's WAV goes, and how it takes the place of what was there. The name is used
// byte for byte (file names need not be UTF-8).
//   "-": standard output.
//   A regular file, or a new name: written under a temporary name in the same folder and renamed
//     over it at the end, so it appears whole or not at all. A replaced file keeps its mode (and
//     its owner, when run as root); a symbolic link is followed, so the link stays and its
//     target gets the new content. A file that could not be opened for writing, or that has
//     other hard links, is refused and left as it is.
//   A character device or a FIFO (also /dev/stdout): written in place, never replaced.
//   A folder, a socket or a block device: refused.
// Nothing is written to the temporary folder. Ctrl+C, SIGTERM and SIGHUP during the write remove
// the temporary name (StagingFileRemoval). The thread that writes.
namespace tonvex {

// Writes `block` looped and cut to sampleTotal samples (sampleTotal > 0, block not empty).
// Returns nothing on success, else one line naming the problem, in the language of messages with
// the name byte for byte; no temporary file is left behind then, and a regular file that was
// there is unchanged (a stream or a device may have taken part of the file).
std::optional<std::string> WriteToneOutput(const std::string& path,
                                           std::span<const std::uint8_t> block,
                                           std::int64_t sampleTotal);

// Whether the WAV goes to standard output: "-", or a name for the same file (/dev/stdout, the
// file that standard output is redirected to). The read-out line then goes elsewhere.
bool IsStandardOutput(const std::string& path);

}  // namespace tonvex
