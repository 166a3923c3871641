// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace tonvex {

// A recording that another process (the test script's recorder of the sink's monitor) is still
// writing, one byte a sample: how far it has got, a wait for more, and its bytes from a point on.
// Call from a test: the wait fails the test when the recording stalls.
class GrowingRecording {
  public:
    GrowingRecording() = default;
    explicit GrowingRecording(std::filesystem::path path) : path_(std::move(path)) {}

    std::uintmax_t Size() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        return error ? 0 : size;
    }

    // Waits (generously) until `bytes` more have been recorded than now.
    void AwaitMore(std::uintmax_t bytes) const {
        const std::uintmax_t target = Size() + bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Size() < target) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the recording stalled";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The recording from byte `from` on, as far as it has got.
    std::vector<std::uint8_t> From(std::uintmax_t from) const {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

}  // namespace tonvex
