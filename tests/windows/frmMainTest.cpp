// SPDX-License-Identifier: MIT
#include "windows/frmMain.h"

#include "core/RuntimeError.h"
#include "slider/ucSlider.h"
#include "sound/DefaultSoundDevice.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/RecordingSoundDevice.h"
#include "tests/windows/DiskAudio.h"
#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"
#include "windows/HotSpot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QScreen>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <string>

namespace tonvex {
namespace {

using testing::Click;
using testing::Move;
using testing::Press;
using testing::Release;
using testing::SendMouse;

std::uint8_t Peak(const std::vector<std::uint8_t>& block) {
    return *std::max_element(block.begin(), block.end());
}

std::string Text(const QLabel& label) {
    return label.text().toStdString();
}

// The main window with a recording sound device, loaded and shown.
struct RecordedWindow {
    SoundRecord sound;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(
        std::make_unique<SoundOutput>(std::make_unique<RecordingSoundDevice>(sound)));
    RecordedWindow() { window->LoadAndShow(); }
    frmMain& w() { return *window; }
};

// Thumb centre of a horizontal 162-pixel slider with a 10-pixel thumb at a value.
QPointF ThumbCentre(ucSlider& slider, std::int32_t value) {
    const double left = 152.0 * (value - slider.Min()) / (slider.Max() - slider.Min());
    return {left + 5.0, 6.0};
}

TEST(frmMain, WindowSettingsAndLayout) {
    RecordedWindow r;
    frmMain& w = r.w();
    EXPECT_EQ(w.windowTitle().toStdString(), "Tonvex - Beta 1");
    EXPECT_EQ(w.size(), QSize(312, 72));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.frameGeometry().center(), w.screen()->geometry().center());

    struct Placed {
        QWidget* control;
        QRect pixels;
    };
    const Placed table[] = {
        {&w.slidAmpl(), {112, 54, 162, 13}}, {&w.slidFreq(), {112, 31, 162, 13}},
        {&w.imgLink(), {230, 4, 52, 13}},    {&w.imgMinimize(), {284, 5, 9, 9}},
        {&w.imgClose(), {297, 5, 9, 9}},     {&w.lblTitle(), {0, 0, 313, 21}},
        {&w.imgSquare(), {264, 44, 49, 9}},  {&w.imgSine(), {284, 22, 25, 9}},
        {&w.lblPeriod(), {8, 48, 97, 17}},   {&w.lblFreq(), {8, 32, 97, 17}},
    };
    for (const Placed& p : table) {
        EXPECT_EQ(p.control->geometry(), p.pixels) << p.control->objectName().toStdString();
    }
    // Stacking, top first: the title strip's hot spots lie above it.
    const QObjectList& children = w.children();
    auto level = [&](QWidget* c) { return children.indexOf(c); };
    for (std::size_t i = 1; i < std::size(table); ++i) {
        EXPECT_GT(level(table[i - 1].control), level(table[i].control))
            << table[i - 1].control->objectName().toStdString();
    }
    EXPECT_EQ(w.lblFreq().font().family().toStdString(), "Arial");
    EXPECT_EQ(w.lblFreq().font().pointSize(), 12);
    EXPECT_TRUE(w.lblFreq().font().bold());
    EXPECT_EQ(w.lblPeriod().font().pointSize(), 9);
    EXPECT_FALSE(w.lblPeriod().font().bold());
    EXPECT_EQ(w.lblFreq().palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w.lblTitle().text().toStdString(), "");
}

TEST(frmMain, FaceIsTheBackgroundPictureWithWhiteReadouts) {
    RecordedWindow r;
    frmMain& w = r.w();
    const QImage face = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        QImage(QStringLiteral(":/tonvex/main.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(312, 72));
    ASSERT_EQ(face.size(), picture.size());
    // Points no control covers: outline corners, title strip, body, panel frame.
    const QPoint uncovered[] = {{0, 0}, {311, 71}, {150, 10}, {300, 66}, {3, 26}, {103, 64}};
    for (const QPoint& p : uncovered) {
        EXPECT_EQ(face.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    }
    int white = 0;
    for (int y = 32; y < 49; ++y) {
        for (int x = 8; x < 105; ++x) {
            white += face.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);
    // Arial's metric-compatible face, so the read-outs keep their designed width.
    EXPECT_EQ(QFontInfo(w.lblFreq().font()).family().toStdString(), "Liberation Sans");
}

TEST(frmMain, StartState) {
    RecordedWindow r;
    frmMain& w = r.w();
    EXPECT_EQ(w.slidFreq().Min(), 1);
    EXPECT_EQ(w.slidFreq().Max(), 100);
    EXPECT_EQ(w.slidFreq().Value(), 10);
    EXPECT_EQ(w.slidAmpl().Min(), 0);
    EXPECT_EQ(w.slidAmpl().Max(), 100);
    EXPECT_EQ(w.slidAmpl().Value(), 30);
    EXPECT_EQ(w.Tone().Frequency(), 304);
    EXPECT_EQ(w.Tone().Gain(), 1.0f);
    EXPECT_FALSE(w.Tone().SquareWave());
    EXPECT_EQ(MapAmplitude(w.slidAmpl().Value()), 0.30000001192092896f);
    EXPECT_EQ(Text(w.lblFreq()), "304 Hz");
    EXPECT_EQ(Text(w.lblPeriod()), "3.289 ms");
    const std::vector<std::string> expected = {
        "open device", "window " + std::to_string(static_cast<std::uintptr_t>(w.winId())),
        "create 4062", "write 4062",
        "play",
    };
    EXPECT_EQ(r.sound.calls, expected);
    ASSERT_EQ(r.sound.blocks.size(), 1u);
    EXPECT_EQ(r.sound.blocks[0][0], 128);
    EXPECT_EQ(Peak(r.sound.blocks[0]), 166);
}

TEST(frmMain, TheRealDevicePlaysWhatTheControlsSay) {
    const DiskAudio audio("main-window");
    frmMain w(std::make_unique<SoundOutput>(MakeDefaultSoundDevice()));
    w.LoadAndShow();
    EXPECT_TRUE(audio.WaitForBlock(SynthesizeWave(304, 0.3f, false, 1.0f)));
    Click(w.imgSquare());
    EXPECT_TRUE(audio.WaitForBlock(SynthesizeWave(304, 0.3f, true, 1.0f)));
    Press(w.slidFreq(), ThumbCentre(w.slidFreq(), 10));
    Move(w.slidFreq(), ThumbCentre(w.slidFreq(), 11), Qt::LeftButton);
    Release(w.slidFreq(), ThumbCentre(w.slidFreq(), 11));
    ASSERT_EQ(w.slidFreq().Value(), 11);
    EXPECT_EQ(w.Tone().Frequency(), MapFrequency(11));
    EXPECT_TRUE(audio.WaitForBlock(SynthesizeWave(MapFrequency(11), 0.3f, true, 1.0f)));
}

// The sound output is told that changes are expected from the moment the pointer enters the
// window, and that it may rest a few seconds after the pointer left; a key on a control (the
// pointer away) wakes it again. Only changes of the answer reach the device.
TEST(frmMain, TheSoundIsReadyForChangesWhileAUserIsAtTheWindow) {
    RecordedWindow r;
    frmMain& w = r.w();
    std::vector<bool>& hints = r.sound.hints;
    // Showing the window may have activated it: that counts as a user arriving, and rests too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints.empty() || !hints.back(); }, 20000));
    hints.clear();

    QEnterEvent enter(QPointF(150, 36), QPointF(150, 36), QPointF(150, 36));
    QApplication::sendEvent(&w, &enter);
    EXPECT_EQ(hints, std::vector<bool>{true});
    Click(w.slidFreq());
    QApplication::sendEvent(&w.slidFreq(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    EXPECT_EQ(hints, std::vector<bool>{true}) << "still small right after the pointer left";
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints.size() == 2; }, 20000));
    EXPECT_EQ(hints, (std::vector<bool>{true, false}));

    QTest::keyClick(&w.slidFreq(), Qt::Key_Right);
    EXPECT_EQ(hints, (std::vector<bool>{true, false, true}));
}

TEST(frmMain, FrequencyReadoutChangesBeforeTheSoundAndThePeriodAfter) {
    RecordedWindow r;
    frmMain& w = r.w();
    std::string freqAtWrite, periodAtWrite;
    r.sound.atWrite = [&] {
        freqAtWrite = Text(w.lblFreq());
        periodAtWrite = Text(w.lblPeriod());
    };
    w.slidFreq().SetValue(100);
    EXPECT_EQ(freqAtWrite, "22,050 Hz");
    EXPECT_EQ(periodAtWrite, "3.289 ms");
    EXPECT_EQ(Text(w.lblPeriod()), "0.045 ms");
}

// The full slider-to-read-out table is FrequencyMapping's; one row through the real slider.
TEST(frmMain, ASliderValueReachesTheReadouts) {
    RecordedWindow r;
    frmMain& w = r.w();
    w.slidFreq().SetValue(50);
    EXPECT_EQ(w.Tone().Frequency(), 6450);
    EXPECT_EQ(Text(w.lblFreq()), "6,450 Hz");
    EXPECT_EQ(Text(w.lblPeriod()), "0.155 ms");
}

TEST(frmMain, FrequencyFollowsEveryChangeOfADrag) {
    RecordedWindow r;
    frmMain& w = r.w();
    ucSlider& slider = w.slidFreq();
    QSignalSpy changes(&slider, &ucSlider::Change);
    const std::size_t before = r.sound.blocks.size();
    QPointF at = ThumbCentre(slider, 10);
    Press(slider, at);
    for (int step = 0; step < 40; ++step) {
        at.rx() += 0.75;
        Move(slider, at, Qt::LeftButton);
        EXPECT_EQ(Text(w.lblFreq()).substr(0, Text(w.lblFreq()).find(' ')),
                  QLocale::system().toString(MapFrequency(slider.Value())).toStdString());
        EXPECT_EQ(r.sound.blocks.size() - before, static_cast<std::size_t>(changes.count()));
    }
    Release(slider, at);
    EXPECT_GE(changes.count(), 15);
    EXPECT_EQ(r.sound.blocks.size() - before, static_cast<std::size_t>(changes.count()));
    EXPECT_GT(slider.Value(), 10);
}

TEST(frmMain, AmplitudeAppliesOnlyAtTheClickAndEveryRefreshReadsBothSliders) {
    RecordedWindow r;
    frmMain& w = r.w();
    ucSlider& slider = w.slidAmpl();
    const std::size_t before = r.sound.blocks.size();
    Press(slider, ThumbCentre(slider, 30));
    Move(slider, ThumbCentre(slider, 100) + QPointF(20, 0), Qt::LeftButton);
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_EQ(r.sound.blocks.size(), before);
    // Released over the slider: the Click applies the amplitude.
    Release(slider, ThumbCentre(slider, 100));
    ASSERT_EQ(r.sound.blocks.size(), before + 1);
    EXPECT_EQ(Peak(r.sound.blocks.back()), 255);

    // Released elsewhere: the old amplitude plays on until the next refresh reads the slider.
    Press(slider, ThumbCentre(slider, 100));
    Move(slider, {-30.0, 6.0}, Qt::LeftButton);
    Release(slider, {-30.0, 40.0});
    EXPECT_EQ(slider.Value(), 0);
    ASSERT_EQ(r.sound.blocks.size(), before + 1);
    w.slidFreq().SetValue(11);
    ASSERT_EQ(r.sound.blocks.size(), before + 2);
    EXPECT_EQ(Peak(r.sound.blocks.back()), 128);
}

TEST(frmMain, SineAndSquareClicksRefresh) {
    RecordedWindow r;
    frmMain& w = r.w();
    const std::vector<std::uint8_t> sine = r.sound.blocks.back();
    Click(w.imgSquare());
    EXPECT_TRUE(w.Tone().SquareWave());
    EXPECT_EQ(w.Tone().Frequency(), 304);
    EXPECT_EQ(r.sound.blocks.size(), 2u);
    EXPECT_EQ(r.sound.blocks.back().size(), sine.size());
    EXPECT_EQ(r.sound.blocks.back()[0], 166);
    EXPECT_EQ(Peak(r.sound.blocks.back()), 166);
    Click(w.imgSine());
    EXPECT_FALSE(w.Tone().SquareWave());
    // Sine while the sine plays still refreshes with the same block.
    Click(w.imgSine());
    ASSERT_EQ(r.sound.blocks.size(), 4u);
    EXPECT_EQ(r.sound.blocks[2], sine);
    EXPECT_EQ(r.sound.blocks[3], sine);
    // Only a left click counts.
    Press(w.imgSquare(), {3, 3}, Qt::RightButton);
    Release(w.imgSquare(), {3, 3}, Qt::RightButton);
    EXPECT_EQ(r.sound.blocks.size(), 4u);
}

TEST(frmMain, TitleDragMovesTheWindowWithTheGrabbedPoint) {
    RecordedWindow r;
    frmMain& w = r.w();
    QLabel& strip = w.lblTitle();
    const QPoint start = w.pos();

    // Press and release without a move: nothing moves.
    Press(strip, {50, 10});
    EXPECT_TRUE(w.TitleDragging());
    Release(strip, {50, 10});
    EXPECT_FALSE(w.TitleDragging());
    EXPECT_EQ(w.pos(), start);

    // The grab is rounded to the nearest pixel, ties to even.
    Press(strip, {10.5, 4.5});
    EXPECT_EQ(w.TitleGrabX(), 10);
    EXPECT_EQ(w.TitleGrabY(), 4);
    Release(strip, {10.5, 4.5});
    Press(strip, {11.5, 5.5});
    EXPECT_EQ(w.TitleGrabX(), 12);
    EXPECT_EQ(w.TitleGrabY(), 6);

    // 15 pixels right and 7 down, then back to the grab position (moves by nothing).
    Move(strip, {27, 13}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start + QPoint(15, 7));
    EXPECT_EQ(w.size(), QSize(312, 72));
    Move(strip, {12, 6}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start + QPoint(15, 7));
    // The pointer outside the strip (captured): still follows.
    Move(strip, {-8, 46}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start + QPoint(-5, 47));
    Release(strip, {-8, 46});
    EXPECT_FALSE(w.TitleDragging());
    Move(strip, {40, 10}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start + QPoint(-5, 47));
}

// Under X11 the window manager applies a move later; pointer events that arrive meanwhile are
// measured from the window's old place, while their screen positions are the pointer's own.
TEST(frmMain, TitleDragFollowsThePointersScreenPositionWhileAMoveIsOnItsWay) {
    RecordedWindow r;
    frmMain& w = r.w();
    QLabel& strip = w.lblTitle();
    const QPoint start = w.pos();
    auto moveTo = [&](QPointF local, QPointF screen) {
        QMouseEvent event(QEvent::MouseMove, local, screen, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&strip, &event);
    };
    Press(strip, {60, 10});
    // Three back-to-back steps of 10 pixels, all seen from the window's place at the press.
    for (int step = 1; step <= 3; ++step) {
        moveTo(QPointF(60 + 10 * step, 10), QPointF(start) + QPointF(60 + 10 * step, 10));
        EXPECT_EQ(w.pos(), start + QPoint(10 * step, 0)) << "step " << step;
    }
    Release(strip, {90, 10});
}

TEST(frmMain, TitleDragButtonRules) {
    RecordedWindow r;
    frmMain& w = r.w();
    QLabel& strip = w.lblTitle();
    const QPoint start = w.pos();

    // Right and middle presses start nothing.
    Press(strip, {50, 10}, Qt::RightButton);
    Press(strip, {50, 10}, Qt::MiddleButton, Qt::RightButton);
    EXPECT_FALSE(w.TitleDragging());
    Move(strip, {70, 10}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start);
    Release(strip, {70, 10}, Qt::MiddleButton, Qt::RightButton);
    Release(strip, {70, 10}, Qt::RightButton);

    Press(strip, {50, 10});
    // Left and right held together: no move.
    Move(strip, {60, 10}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(w.pos(), start);
    // Releasing the right button does not end the drag.
    Release(strip, {60, 10}, Qt::RightButton, Qt::LeftButton);
    EXPECT_TRUE(w.TitleDragging());
    Move(strip, {60, 10}, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start + QPoint(10, 0));
    Release(strip, {60, 10});
    EXPECT_FALSE(w.TitleDragging());
}

// Stands in for the desktop's browser.
class AddressRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

TEST(frmMain, TheLinkHandsTheHomePageToTheDesktop) {
    RecordedWindow r;
    frmMain& w = r.w();
    AddressRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Open");
    Click(w.imgLink());
    // A double click opens it once.
    const QPointF centre = QRectF(w.imgLink().rect()).center();
    Press(w.imgLink(), centre);
    Release(w.imgLink(), centre);
    SendMouse(w.imgLink(), QEvent::MouseButtonDblClick, centre, Qt::LeftButton, Qt::LeftButton);
    Release(w.imgLink(), centre);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].toString(), frmMain::HomePageUrl());
    EXPECT_EQ(browser.opened[1].toString(), frmMain::HomePageUrl());
    EXPECT_TRUE(w.isVisible());
}

TEST(frmMain, HotSpotsInTheTitleStripNeverStartADrag) {
    RecordedWindow r;
    frmMain& w = r.w();
    const std::size_t blocks = r.sound.blocks.size();
    // The link with no handler for it: the failure is silent and nothing else changes.
    Click(w.imgLink());
    EXPECT_FALSE(w.TitleDragging());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(r.sound.blocks.size(), blocks);
    EXPECT_EQ(Text(w.lblFreq()), "304 Hz");

    Click(w.imgMinimize());
    EXPECT_FALSE(w.TitleDragging());
    EXPECT_TRUE(w.isMinimized());
    w.showNormal();
    EXPECT_EQ(Text(w.lblFreq()), "304 Hz");
    EXPECT_EQ(w.slidFreq().Value(), 10);
    EXPECT_EQ(r.sound.blocks.size(), blocks);

    Click(w.imgClose());
    EXPECT_FALSE(w.TitleDragging());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(r.sound.blocks.size(), blocks);
}

}  // namespace
}  // namespace tonvex

#include "frmMainTest.moc"
