// SPDX-License-Identifier: MIT
#include "tone/SoundOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RuntimeError.h"

namespace tonvex {
namespace {

// Records the device calls in order; buffers are numbered by creation.
struct CallLog {
    std::vector<std::string> calls;
    // When set, CreateSoundBuffer still logs its attempt but then throws. A test can flip it
    // between two PlaySamples calls.
    bool failCreation = false;
};

// Holds the log by reference, so the CallLog must outlive the buffer. The destructor logs too,
// which shows the moment the owner drops a buffer among the other calls.
class FakeBuffer : public SoundBuffer {
  public:
    FakeBuffer(CallLog& log, int id, std::uint32_t length) : log_(log), id_(id), length_(length) {}
    ~FakeBuffer() override { Log("release"); }
    void WriteBuffer(std::span<const std::uint8_t> data) override {
        if (data.size() != length_) {
            Log("refused write");
            throw RuntimeError(ErrorNumber::SoundDeviceFailure, "wrong length");
        }
        // The first byte alone identifies the block in the log, which is why Block marks it.
        Log("write " + std::to_string(data.front()));
    }
    void Play(std::uint32_t flags) override { Log("play flags " + std::to_string(flags)); }

  private:
    void Log(const std::string& what) { log_.calls.push_back(what + " #" + std::to_string(id_)); }
    CallLog& log_;
    int id_;
    std::uint32_t length_;
};

class FakeDevice : public SoundDevice {
  public:
    explicit FakeDevice(CallLog& log) : log_(log) {}
    void CreateRoot() override { log_.calls.push_back("root"); }
    void OpenDefaultDevice() override { log_.calls.push_back("open"); }
    void SetCooperativeLevel(std::uintptr_t window, std::int32_t level) override {
        log_.calls.push_back("level " + std::to_string(window) + " " + std::to_string(level));
    }
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const BufferDescription& description,
                                                   const WaveFormat& format) override {
        EXPECT_EQ(format, kToneWaveFormat);
        EXPECT_EQ(description.flags, kBufferStatic);
        log_.calls.push_back("create " + std::to_string(description.bufferBytes));
        // The attempt is logged before it can fail, and the throw comes before created_ is raised,
        // so a failed creation leaves a create entry but uses up no buffer number.
        if (log_.failCreation) {
            throw RuntimeError(ErrorNumber::SoundDeviceFailure, "creating a sound buffer failed");
        }
        return std::make_unique<FakeBuffer>(log_, ++created_, description.bufferBytes);
    }

  private:
    CallLog& log_;
    int created_ = 0;
};

// The length must be at least 1, because front() needs an element to mark.
std::vector<std::uint8_t> Block(std::size_t length, std::uint8_t first) {
    std::vector<std::uint8_t> block(length, 128);
    block.front() = first;
    return block;
}

TEST(SoundOutputPolicy, ANewBufferOnlyWhenTheLengthChanges) {
    CallLog log;
    {
        // The inner scope destroys the output before the log is compared; otherwise the final
        // "release #3" would be missing.
        SoundOutput output(std::make_unique<FakeDevice>(log));
        output.OpenSoundOutput(77);
        output.PlaySamples(Block(4062, 1));  // 304 Hz
        output.PlaySamples(Block(4062, 2));  // 152 Hz or another amplitude: same length
        output.PlaySamples(Block(4097, 3));  // 366 Hz
        output.PlaySamples(Block(4062, 4));
    }
    // The second 4062-byte block reuses buffer 1, and 4097 bytes bring buffer 2. Going back to
    // 4062 needs buffer 3, since buffer 1 is already gone. Each replacement is created before the
    // old buffer is released.
    const std::vector<std::string> expected = {
        "root",        "open",
        "level 77 1",  "create 4062",
        "write 1 #1",  "play flags 1 #1",
        "write 2 #1",  "play flags 1 #1",
        "create 4097", "release #1",
        "write 3 #2",  "play flags 1 #2",
        "create 4062", "release #2",
        "write 4 #3",  "play flags 1 #3",
        "release #3",
    };
    EXPECT_EQ(log.calls, expected);
}

TEST(SoundOutputPolicy, AFailedCreationKeepsTheNewLengthAndTheOldBuffer) {
    CallLog log;
    SoundOutput output(std::make_unique<FakeDevice>(log));
    output.OpenSoundOutput(0);
    output.PlaySamples(Block(4062, 1));
    log.failCreation = true;
    EXPECT_THROW(output.PlaySamples(Block(4097, 2)), RuntimeError);
    // The failed attempt must be the last entry: a release or write after it would mean the old
    // buffer was dropped or filled.
    EXPECT_EQ(log.calls.back(), "create 4097");
    log.calls.clear();
    // The recorded length is already 4097, so no creation is tried again and the block goes to
    // the old 4062-byte buffer, which must refuse it rather than be overrun.
    EXPECT_THROW(output.PlaySamples(Block(4097, 3)), RuntimeError);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"refused write #1"}));
}

TEST(SoundOutputPolicy, AnEmptyBlockIsAnErrorNotACrash) {
    CallLog log;
    SoundOutput output(std::make_unique<FakeDevice>(log));
    output.OpenSoundOutput(0);
    try {
        // The fakes do not raise this error: creation fails only on request, and the length check
        // passes for 0 bytes against 0. It has to come from SoundOutput.
        output.PlaySamples({});
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SoundDeviceFailure);
    }
}

}  // namespace
}  // namespace tonvex
