// SPDX-License-Identifier: MIT
// frmMain for keyboard and screen-reader users: the focus order and the controls' names.
#include "slider/ucSlider.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "windows/HotSpot.h"
#include "windows/frmMain.h"

#include <QCoreApplication>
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
    slidFreq_->setAccessibleName(QCoreApplication::translate("frmMain", "Frequency"));
    slidAmpl_->setAccessibleName(QCoreApplication::translate("frmMain", "Amplitude"));
    // The frequency as its read-out shows it; the amplitude as the percentage it is.
    slidFreq_->SetValueText(
        [](std::int32_t v) { return FrequencyReadout(MapFrequency(v), QLocale()); });
    // Screen readers speak the number a slider reports, not its text: the hertz, not the position.
    slidFreq_->SetReportedValue([](std::int32_t v) { return double(MapFrequency(v)); });
    slidAmpl_->SetValueText([](std::int32_t v) {
        return QCoreApplication::translate("frmMain", "%1 %").arg(QLocale().toString(v));
    });
    // A screen reader speaks the number on arrival, then the description: the description gives
    // the unit (and the frequency's period, which follows each refresh), never the number again.
    slidAmpl_->setAccessibleDescription(
        QCoreApplication::translate("frmMain", "percent of full scale"));
    imgSine_->setAccessibleName(QCoreApplication::translate("frmMain", "Sine"));
    imgSquare_->setAccessibleName(QCoreApplication::translate("frmMain", "Square"));
    imgLink_->setAccessibleName(QCoreApplication::translate("frmMain", "Home page"));
    imgLink_->setAccessibleDescription(
        QCoreApplication::translate("frmMain", "Open %1 in the web browser").arg(HomePageUrl()));
    imgMinimize_->setAccessibleName(QCoreApplication::translate("frmMain", "Minimise"));
    imgMinimize_->setAccessibleDescription(
        QCoreApplication::translate("frmMain", "Minimise the window"));
    imgClose_->setAccessibleName(QCoreApplication::translate("frmMain", "Close"));
    imgClose_->setAccessibleDescription(
        QCoreApplication::translate("frmMain", "Stop the tone and close Tonvex"));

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
