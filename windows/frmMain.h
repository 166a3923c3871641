// SPDX-License-Identifier: MIT
#pragma once

#include "tone/SoundOutput.h"
#include "tone/ToneControls.h"
#include "tone/ToneSettings.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace tonvex {

class HotSpot;
class LatencyHints;
class ucSlider;

// The working window: 312 x 72 pixels, borderless, fixed size, its face one background picture
// with invisible hot spots, two read-outs and the two sliders over it. Owns the tone state, the
// sound output and its controls. Construction creates the controls and loads the sliders from
// the stored form; the first LoadAndShow runs the load (sound output opened, first tone) and then
// shows the window centred. Handles no keys, no resizing and no close of its own: the keyboard
// reaches its controls only (Tab order: frequency, amplitude, SINE, SQUARE, the link, minimise,
// close), and each control is named for assistive technologies. GUI thread only.
class frmMain : public QWidget, private ToneControls {
    Q_OBJECT
  public:
    explicit frmMain(std::unique_ptr<SoundOutput> output);
    ~frmMain() override;

    // Loads the window the first time (opens the sound output, starts the tone, centres the
    // window), then shows it. QWidget's show and setVisible are hidden below: showing the window
    // without its load would leave it silent.
    void LoadAndShow();

    // The address imgLink opens: the build setting TONVEX_HOME_PAGE_URL.
    static QString HomePageUrl();

    ToneSettings& Tone() { return tone_; }
    ucSlider& slidFreq() { return *slidFreq_; }
    ucSlider& slidAmpl() { return *slidAmpl_; }
    QLabel& lblFreq() { return *lblFreq_; }
    QLabel& lblPeriod() { return *lblPeriod_; }
    QLabel& lblTitle() { return *lblTitle_; }
    HotSpot& imgLink() { return *imgLink_; }
    HotSpot& imgMinimize() { return *imgMinimize_; }
    HotSpot& imgClose() { return *imgClose_; }
    HotSpot& imgSine() { return *imgSine_; }
    HotSpot& imgSquare() { return *imgSquare_; }

    bool TitleDragging() const { return TitleDragging_; }
    std::int32_t TitleGrabX() const { return TitleGrabX_; }
    std::int32_t TitleGrabY() const { return TitleGrabY_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    using QWidget::setVisible;
    using QWidget::show;

    std::int32_t FrequencySliderValue() override;
    std::int32_t AmplitudeSliderValue() override;
    void ShowFrequencyReadout(const QString& text) override;
    void ShowPeriodReadout(const QString& text) override;

    void CreateControls();
    void LoadSliders();
    void ConnectEvents();
    void SetUpKeyboardAndNames();
    void ShowWaveformChoice();
    void lblTitle_MouseDown(QMouseEvent& event);
    void lblTitle_MouseMove(QMouseEvent& event);
    void lblTitle_MouseUp(QMouseEvent& event);

    ToneSettings tone_;
    QPixmap picture_;
    bool loaded_ = false;
    bool TitleDragging_ = false;
    std::int32_t TitleGrabX_ = 0;
    std::int32_t TitleGrabY_ = 0;

    // Children of the window (Qt deletes them); listed bottom of the stacking order first.
    QLabel* lblFreq_ = nullptr;
    QLabel* lblPeriod_ = nullptr;
    HotSpot* imgSine_ = nullptr;
    HotSpot* imgSquare_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    HotSpot* imgClose_ = nullptr;
    HotSpot* imgMinimize_ = nullptr;
    HotSpot* imgLink_ = nullptr;
    ucSlider* slidFreq_ = nullptr;
    ucSlider* slidAmpl_ = nullptr;
    // From the load on: the sound output is ready for changes while a user is at the window.
    std::unique_ptr<LatencyHints> latencyHints_;
};

}  // namespace tonvex
