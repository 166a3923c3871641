// SPDX-License-Identifier: MIT
#include "tools/render/ToneFileWriter.h"

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tonvex {
namespace {

// Writes a looped sample block to a temporary WAV file and renames it to the target once complete.
// WriteToneFile gives the descriptor from mkstemp to libsndfile and repeats the block until the
// requested total is reached. A TemporaryFile holds the name meanwhile, so an early return removes
// the partial file. Reason words the failures that come with an errno value.
std::string Reason(const std::string& path, const char* what, int error) {
    return "cannot write \"" + path + "\": " + what + ": " + std::strerror(error);
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string name) : name_(std::move(name)) {}
    ~TemporaryFile() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& name() const { return name_; }
    void Keep() { name_.clear(); }

  private:
    // Empty once the file has been kept, which tells the destructor to remove nothing.
    std::string name_;
};

// The mask can only be read by setting it, so it is zero for a moment and then put back. A mask of
// 022 gives 0666 & ~022 = 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::optional<std::string> WriteToneFile(const std::string& path,
                                         std::span<const std::uint8_t> block,
                                         std::int64_t sampleTotal) {
    const std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    // A hidden name beside the target, so the rename stays within one file system.
    std::string hidden(".");
    hidden.append(target.filename().string()).append(".XXXXXX");
    const std::string pattern = (folder / hidden).string();
    // mkstemp replaces the X characters in place, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Reason(path, "creating a temporary file beside it", errno);
    }
    TemporaryFile temporary(name.data());
    // mkstemp makes the file private; the result should look like any new file.
    ::fchmod(fd, NewFileMode());

    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    // SF_TRUE hands the descriptor over: from here on sf_close closes it as well.
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (file == nullptr) {
        ::close(fd);
        return "cannot write \"" + path + "\": " + sf_strerror(nullptr);
    }
    std::int64_t remaining = sampleTotal;
    while (remaining > 0) {
        // One sample is one byte here, so sizes and sample counts agree: 10000 samples from a
        // 4000-byte block go out as 4000, 4000 and 2000. An empty block would make each chunk zero
        // and the loop endless.
        const auto chunk = static_cast<sf_count_t>(
            std::min<std::int64_t>(remaining, static_cast<std::int64_t>(block.size())));
        if (sf_write_raw(file, block.data(), chunk) != chunk) {
            // Copied before sf_close, which frees the handle the message is asked from.
            const std::string reason = sf_strerror(file);
            sf_close(file);
            return "cannot write \"" + path + "\": " + reason;
        }
        remaining -= chunk;
    }
    sf_write_sync(file);
    if (sf_close(file) != 0) {
        return "cannot write \"" + path + "\": closing the file failed";
    }
    if (std::rename(temporary.name().c_str(), path.c_str()) != 0) {
        return Reason(path, "renaming the finished file into place", errno);
    }
    temporary.Keep();
    return std::nullopt;
}

}  // namespace tonvex
