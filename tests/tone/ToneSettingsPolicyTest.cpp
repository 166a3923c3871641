// SPDX-License-Identifier: MIT
#include "tone/ToneSettings.h"

#include "tests/support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace tonvex {
namespace {

// The window's side logs into the device's call list, so their interleaving shows.
using Log = std::vector<std::string>;

// Stands in for the window: the sliders return public fields that a test may change between
// refreshes, and the read-outs keep their last text. Each call is logged, so a test can check
// order as well as content.
class FakeControls : public ToneControls {
  public:
    explicit FakeControls(Log& log) : log_(log) {}
    // The starting positions map to 304 Hz and an amplitude of about 0.3, the tone the load test
    // expects.
    std::int32_t frequencyValue = 10;
    std::int32_t amplitudeValue = 30;
    QString frequencyText;
    QString periodText;

    std::int32_t FrequencySliderValue() override {
        log_.push_back("read slidFreq");
        return frequencyValue;
    }
    std::int32_t AmplitudeSliderValue() override {
        log_.push_back("read slidAmpl");
        return amplitudeValue;
    }
    void ShowFrequencyReadout(const QString& text) override {
        frequencyText = text;
        log_.push_back("lblFreq " + text.toStdString());
    }
    void ShowPeriodReadout(const QString& text) override {
        periodText = text;
        log_.push_back("lblPeriod " + text.toStdString());
    }

  private:
    Log& log_;
};

// Member order matters: log and writes refer into sound, and controls and tone are built on them.
// Being last, tone is destroyed first, while everything it uses still exists.
struct Fixture {
    SoundRecord sound;
    Log& log = sound.calls;
    std::vector<std::vector<std::uint8_t>>& writes = sound.blocks;
    FakeControls controls{log};
    ToneSettings tone{controls,
                      std::make_unique<SoundOutput>(std::make_unique<RecordingSoundDevice>(sound))};
};

// Returns 0 for an empty block, which no expected peak here equals.
std::uint8_t Peak(const std::vector<std::uint8_t>& block) {
    std::uint8_t peak = 0;
    for (std::uint8_t b : block) {
        peak = std::max(peak, b);
    }
    return peak;
}

TEST(ToneSettings, LoadOpensTheOutputAndPlaysTheStartToneBetweenTheReadouts) {
    Fixture f;
    f.tone.Load(42);
    // Both sliders are read before anything is shown, and the period read-out comes only after the
    // tone has started.
    const Log expected = {
        "open device", "window 42",  "read slidFreq", "read slidAmpl",      "lblFreq 304 Hz",
        "create 4062", "write 4062", "play",          "lblPeriod 3.289 ms",
    };
    EXPECT_EQ(f.log, expected);
    EXPECT_EQ(f.tone.Frequency(), 304);
    EXPECT_EQ(f.tone.Gain(), 1.0f);
    EXPECT_FALSE(f.tone.SquareWave());
    // Sine at amplitude 0.30000001192092896: 128 + 127 * 0.3 peaks at 166.
    ASSERT_EQ(f.writes.size(), 1u);
    EXPECT_EQ(f.writes[0].front(), 128);
    EXPECT_EQ(Peak(f.writes[0]), 166);
}

TEST(ToneSettings, EveryRefreshReadsBothSlidersAndTakesTheWaveformChoice) {
    Fixture f;
    f.tone.Load(0);
    const std::size_t sineWrites = f.writes.size();
    // Clears only the call list; the recorded blocks stay, so the write count is compared with
    // sineWrites.
    f.log.clear();
    f.controls.amplitudeValue = 100;
    f.tone.SetSquareWave(true);
    f.tone.RefreshTone();
    // One refresh appears although SetSquareWave was called too, so the choice alone plays
    // nothing. There is no "create" entry, because the block length depends on the frequency and
    // stays 4062.
    const Log expected = {"read slidFreq", "read slidAmpl", "lblFreq 304 Hz",
                          "write 4062",    "play",          "lblPeriod 3.289 ms"};
    EXPECT_EQ(f.log, expected);
    ASSERT_EQ(f.writes.size(), sineWrites + 1);
    // Square at full amplitude: high from the first sample on.
    EXPECT_EQ(f.writes.back().front(), 255);
    EXPECT_TRUE(f.tone.SquareWave());
}

// The mapping and the read-outs' text are tested in full with FrequencyMapping; here one row
// shows that the refresh passes them on.
TEST(ToneSettings, RefreshWritesTheMappedFrequencyAndBothReadouts) {
    Fixture f;
    f.tone.Load(0);
    f.controls.frequencyValue = 62;
    f.tone.RefreshTone();
    EXPECT_EQ(f.tone.Frequency(), 9515);
    EXPECT_EQ(f.controls.frequencyText.toStdString(), "9,515 Hz");
    // The period is 1000 / 9515 = 0.1051 ms, shown with three decimals.
    EXPECT_EQ(f.controls.periodText.toStdString(), "0.105 ms");
}

TEST(ToneSettings, AmplitudeZeroIsSilenceWithReadouts) {
    Fixture f;
    f.controls.amplitudeValue = 0;
    f.tone.Load(0);
    // Silence is still written as a block rather than skipped. The assertion also guards back()
    // below, which needs an element.
    ASSERT_FALSE(f.writes.empty());
    EXPECT_EQ(Peak(f.writes.back()), 128);
    EXPECT_EQ(f.controls.frequencyText.toStdString(), "304 Hz");
    EXPECT_EQ(f.controls.periodText.toStdString(), "3.289 ms");
}

}  // namespace
}  // namespace tonvex
