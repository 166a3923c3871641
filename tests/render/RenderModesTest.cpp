// SPDX-License-Identifier: MIT
// tonvex-render --table as a user's shell runs it, and --play through the real SDL device path,
// recorded byte for byte by SDL's disk driver: the block looped exactly between a fade in and a
// fade out, and a signal that ends it cleanly.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/DiskRecording.h"
#include "tests/support/RecordingScan.h"
#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

namespace fs = std::filesystem;

TEST(RenderTable, PrintsPointsWhateverTheLocale) {
    // German groups with points and separates decimals with a comma; the CSV does neither.
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TONVEX_RENDER_PATH),
               {"--table", "--frequency", "17640", "--amplitude", "100", "--square"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput().toStdString(),
              "position,frequency_hz,samples,cycles,loop_frequency_hz,error_cents,alias_db,thd_db\n"
              ",17640,5120,2048,17640.000,0.000,-8.34,\n");
}

class RenderPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = fs::path(::testing::TempDir()) /
                ("tonvex-play-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".u8");
        fs::remove(file_);
    }
    void TearDown() override { fs::remove(file_); }

    void Start(QProcess& tool, const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TONVEX_SOUND"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), QString::fromStdString(file_));
        // Milliseconds per callback: faster than real time, and the file stays small.
        environment.insert(QStringLiteral("SDL_DISKAUDIODELAY"), QStringLiteral("1"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(TONVEX_RENDER_PATH), QStringList{"--play"} + arguments);
        ASSERT_TRUE(tool.waitForStarted(10000));
    }

    static void ExpectEndedCleanly(QProcess& tool) {
        ASSERT_TRUE(tool.waitForFinished(30000)) << "the tool did not end";
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    // Samples on disk: two bytes each.
    std::uintmax_t FileSamples() const {
        std::error_code error;
        const auto size = fs::file_size(file_, error);
        return error ? 0 : size / 2;
    }

    std::vector<std::uint8_t> Recording() const { return ReadDiskSamples(file_.string()); }

    fs::path file_;
};

// The block exactly, looped, between its fades, and nothing but silence after it.
void ExpectLoopBetweenFades(const std::vector<std::uint8_t>& recording,
                            const std::vector<std::uint8_t>& block) {
    std::size_t at = 0;
    EXPECT_TRUE(FollowLoopIntoSilence(recording, at, block, 4 * block.size(), 1));
    EXPECT_EQ(at, recording.size()) << "sound after the fade out";
}

TEST_F(RenderPlay, PlaysForTheTimeAskedWithAFadeIn) {
    // A square starts on its high level: without the fade the first step would be a click.
    QProcess tool;
    Start(tool, {"--frequency", "1000", "--square", "--seconds", "0.3"});
    ExpectEndedCleanly(tool);
    const auto block = SynthesizeWave(1000, MapAmplitude(30), true, 1.0f);
    const auto recording = Recording();
    ExpectLoopBetweenFades(recording, block);

    std::size_t start = 0;
    FollowSilence(recording, start);
    const int level = block.front() - 128;  // 38
    for (std::size_t i = start; i < start + kFade / 4 && i < recording.size(); ++i) {
        EXPECT_LT(std::abs(recording[i] - 128), level / 2) << "no fade in at sample " << i;
    }
}

TEST_F(RenderPlay, ASignalEndsItWithAFadeOut) {
    // Full scale, 440 Hz, a sine: it ends wherever the signal finds it, so a cut would show as
    // a step larger than any of the tone's own.
    const auto block = SynthesizeWave(440, 1.0f, false, 1.0f);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove(file_);
        QProcess tool;
        Start(tool, {"--frequency", "440", "--amplitude", "100"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (FileSamples() < 64 * block.size()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device stalled";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(static_cast<pid_t>(tool.processId()), signal);
        ExpectEndedCleanly(tool);
        const auto recording = Recording();
        ExpectLoopBetweenFades(recording, block);
        EXPECT_LE(LargestStep(recording, false), LargestStep(block, true));
    }
}

TEST_F(RenderPlay, AFailingDeviceIsOneLineAndStatusOne) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TONVEX_SOUND"), QStringLiteral("sdl"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TONVEX_RENDER_PATH), {"--play", "--seconds", "1"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    const QByteArray error = tool.readAllStandardError();
    EXPECT_TRUE(error.startsWith("tonvex-render: ")) << error.toStdString();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
}

}  // namespace
}  // namespace tonvex
