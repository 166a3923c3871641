// SPDX-License-Identifier: MIT
#include "render/ToneFileWriter.h"

#include <sndfile.h>

#include <algorithm>

#include <QCoreApplication>

namespace tonvex {

std::optional<std::string> WriteWav(int fd, std::span<const std::uint8_t> block,
                                    std::int64_t sampleTotal) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (file == nullptr) {
        return sf_strerror(nullptr);
    }
    std::int64_t remaining = sampleTotal;
    while (remaining > 0) {
        const auto chunk = static_cast<sf_count_t>(
            std::min<std::int64_t>(remaining, static_cast<std::int64_t>(block.size())));
        if (sf_write_raw(file, block.data(), chunk) != chunk) {
            const std::string reason = sf_strerror(file);
            sf_close(file);
            return reason;
        }
        remaining -= chunk;
    }
    sf_write_sync(file);
    if (sf_close(file) != 0) {
        //: Why the WAV file was not written: the last step, which completes its header, failed.
        return QCoreApplication::translate("tonvex-render", "finishing the file failed")
            .toStdString();
    }
    return std::nullopt;
}

}  // namespace tonvex
