// SPDX-License-Identifier: MIT
#include "render/ToneFileWriter.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <QCoreApplication>

namespace tonvex {
namespace {

// libsndfile's file, written to memory except for the samples, which are only counted: they are
// the writes straight from `samples` (sf_write_raw hands its caller's bytes on). What it writes
// before and after them (the header, completed at close, and any padding) is what the real file
// gets around them.
class WavLayout {
  public:
    static SF_VIRTUAL_IO Io() {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* self) { return static_cast<WavLayout*>(self)->length_; };
        io.seek = [](sf_count_t offset, int whence, void* self) {
            return static_cast<WavLayout*>(self)->Seek(offset, whence);
        };
        io.read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; };
        io.write = [](const void* bytes, sf_count_t count, void* self) {
            return static_cast<WavLayout*>(self)->Write(static_cast<const char*>(bytes), count);
        };
        io.tell = [](void* self) { return static_cast<WavLayout*>(self)->position_; };
        return io;
    }

    explicit WavLayout(std::span<const std::uint8_t> samples) : samples_(samples) {}

    // Whether the samples were one run of sampleTotal bytes, so head and tail are all the rest.
    bool SamplesAre(std::int64_t sampleTotal) const {
        return samplesStart_ >= 0 && samplesEnd_ - samplesStart_ == sampleTotal;
    }

    std::vector<char> head;  // the bytes before the samples
    std::vector<char> tail;  // the bytes after them

  private:
    sf_count_t Seek(sf_count_t offset, int whence) {
        const sf_count_t from = whence == SEEK_CUR ? position_ : whence == SEEK_END ? length_ : 0;
        if (from + offset < 0) {
            return -1;
        }
        position_ = from + offset;
        return position_;
    }

    sf_count_t Write(const char* bytes, sf_count_t count) {
        const auto* from = reinterpret_cast<const std::uint8_t*>(bytes);
        if (from >= samples_.data() && from < samples_.data() + samples_.size()) {
            if (samplesStart_ < 0) {
                samplesStart_ = position_;
            }
            samplesEnd_ = std::max(samplesEnd_, position_ + count);
        } else {
            for (sf_count_t i = 0; i < count; ++i) {
                Byte(position_ + i) = bytes[i];
            }
        }
        position_ += count;
        length_ = std::max(length_, position_);
        return count;
    }

    char& Byte(sf_count_t at) {
        const bool before = samplesStart_ < 0 || at < samplesStart_;
        std::vector<char>& part = before ? head : tail;
        const auto index = static_cast<std::size_t>(before ? at : at - samplesEnd_);
        if (part.size() <= index) {
            part.resize(index + 1);
        }
        return part[index];
    }

    std::span<const std::uint8_t> samples_;
    sf_count_t position_ = 0;
    sf_count_t length_ = 0;
    sf_count_t samplesStart_ = -1;
    sf_count_t samplesEnd_ = -1;
};

// The block repeated to fill about 64 KiB, so that long files take few writes.
std::vector<std::uint8_t> Repeated(std::span<const std::uint8_t> block) {
    std::vector<std::uint8_t> run;
    const std::size_t copies = std::max<std::size_t>(1, (std::size_t{1} << 16) / block.size());
    run.reserve(copies * block.size());
    for (std::size_t i = 0; i < copies; ++i) {
        run.insert(run.end(), block.begin(), block.end());
    }
    return run;
}

// Where the samples go, in chunks of at most run.size() that keep the block's phase.
template <typename Put>
bool ForEachChunk(const std::vector<std::uint8_t>& run, std::int64_t sampleTotal, Put put) {
    for (std::int64_t remaining = sampleTotal; remaining > 0;) {
        const auto chunk = static_cast<std::size_t>(
            std::min<std::int64_t>(remaining, static_cast<std::int64_t>(run.size())));
        if (!put(run.data(), chunk)) {
            return false;
        }
        remaining -= static_cast<std::int64_t>(chunk);
    }
    return true;
}

// Every byte, or the errno of the write that failed.
int WriteAll(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd, at, size);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return put < 0 ? errno : EIO;
        }
        at += put;
        size -= static_cast<std::size_t>(put);
    }
    return 0;
}

}  // namespace

std::optional<WavFailure> WriteWav(int fd, std::span<const std::uint8_t> block,
                                   std::int64_t sampleTotal) {
    const std::vector<std::uint8_t> run = Repeated(block);

    WavLayout layout(run);
    SF_VIRTUAL_IO io = WavLayout::Io();
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &layout);
    if (file == nullptr) {
        return WavFailure{0, sf_strerror(nullptr)};
    }
    const bool laidOut =
        ForEachChunk(run, sampleTotal, [&](const std::uint8_t* data, std::size_t size) {
            return sf_write_raw(file, data, static_cast<sf_count_t>(size)) ==
                   static_cast<sf_count_t>(size);
        });
    const std::string reason = laidOut ? std::string() : sf_strerror(file);
    if (sf_close(file) != 0 || !laidOut) {
        return WavFailure{0, laidOut ? sf_strerror(nullptr) : reason};
    }
    if (!layout.SamplesAre(sampleTotal)) {
        //: Why the WAV file was not written: the library that writes WAV files did not write
        //: the samples as one run, so the file cannot be put together.
        return WavFailure{0, QCoreApplication::translate(
                                 "tonvex-render", "libsndfile laid the samples out unexpectedly")
                                 .toStdString()};
    }

    int error = WriteAll(fd, layout.head.data(), layout.head.size());
    if (error == 0) {
        ForEachChunk(run, sampleTotal, [&](const std::uint8_t* data, std::size_t size) {
            error = WriteAll(fd, data, size);
            return error == 0;
        });
    }
    if (error == 0) {
        error = WriteAll(fd, layout.tail.data(), layout.tail.size());
    }
    if (error != 0) {
        return WavFailure{error, {}};
    }
    return std::nullopt;
}

}  // namespace tonvex
