// SPDX-License-Identifier: MIT
// frmMain for keyboard and screen-reader users: the focus order and the controls' names.
#include "slider/ucSlider.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "windows/HotSpot.h"
#include "windows/frmMain.h"

#include <QLocale>

namespace tonvex {

void frmMain::SetUpKeyboardAndNames() {
    // The sliders first, as the face reads top to bottom on the left, then the waveform words
    // and the title strip's glyphs from left to right.
    QWidget::setTabOrder(slidFreq_, slidAmpl_);
    QWidget::setTabOrder(slidAmpl_, imgSine_);
    QWidget::setTabOrder(imgSine_, imgSquare_);
    QWidget::setTabOrder(imgSquare_, imgLink_);
    QWidget::setTabOrder(imgLink_, imgMinimize_);
    QWidget::setTabOrder(imgMinimize_, imgClose_);
    // The chain is a ring; the window's activation focuses its focus widget, else the ring's
    // first member in creation order (SINE).
    slidFreq_->setFocus();

    setAccessibleName(QStringLiteral("Tonvex"));
    // The strip shows the program's name and edition, as the caption does.
    lblTitle_->setAccessibleName(windowTitle());
    slidFreq_->setAccessibleName(QStringLiteral("Frequency"));
    slidAmpl_->setAccessibleName(QStringLiteral("Amplitude"));
    // The frequency as its read-out shows it; the amplitude as the percentage it is.
    slidFreq_->SetValueText(
        [](std::int32_t v) { return FrequencyReadout(MapFrequency(v), QLocale()); });
    // Screen readers speak the number a slider reports, not its text: the hertz, not the position.
    slidFreq_->SetReportedValue([](std::int32_t v) { return double(MapFrequency(v)); });
    slidAmpl_->SetValueText(
        [](std::int32_t v) { return QLocale().toString(v) + QStringLiteral(" %"); });
    imgSine_->setAccessibleName(QStringLiteral("Sine"));
    imgSquare_->setAccessibleName(QStringLiteral("Square"));
    imgLink_->setAccessibleName(QStringLiteral("Home page"));
    imgLink_->setAccessibleDescription(
        QStringLiteral("Open %1 in the web browser").arg(HomePageUrl()));
    imgMinimize_->setAccessibleName(QStringLiteral("Minimise"));
    imgMinimize_->setAccessibleDescription(QStringLiteral("Minimise the window"));
    imgClose_->setAccessibleName(QStringLiteral("Close"));
    imgClose_->setAccessibleDescription(QStringLiteral("Stop the tone and close Tonvex"));

    imgSine_->SetCheckable(true);
    imgSquare_->SetCheckable(true);
    ShowWaveformChoice();
    // Connected after the tone's own handlers, so the marks follow the waveform just set.
    connect(imgSine_, &HotSpot::Click, this, &frmMain::ShowWaveformChoice);
    connect(imgSquare_, &HotSpot::Click, this, &frmMain::ShowWaveformChoice);
}

void frmMain::ShowWaveformChoice() {
    imgSine_->SetChecked(!tone_.SquareWave());
    imgSquare_->SetChecked(tone_.SquareWave());
}

}  // namespace tonvex
