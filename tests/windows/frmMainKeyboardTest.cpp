// SPDX-License-Identifier: MIT
// The main window without a mouse: the focus order, key steps and hot-spot keys with the events
// and refreshes of the gestures they stand for, and the focus cue.
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/RecordingSoundDevice.h"
#include "tone/FrequencyMapping.h"
#include "windows/HotSpot.h"
#include "windows/frmMain.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tonvex {
namespace {

using testing::Move;
using testing::Press;
using testing::Release;

// The main window with a recording sound device, shown and active, and the sliders' events
// written into the device's log, so their order with the refreshes shows.
struct KeyboardWindow {
    SoundRecord sound;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(
        std::make_unique<SoundOutput>(std::make_unique<RecordingSoundDevice>(sound)));
    KeyboardWindow() {
        window->LoadAndShow();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Log(w().slidFreq(), "freq.");
        Log(w().slidAmpl(), "ampl.");
        sound.calls.clear();
        sound.blocks.clear();
    }
    frmMain& w() { return *window; }
    void Log(ucSlider& slider, const std::string& name) {
        auto add = [this, name](const char* event) {
            return [this, name, event] { sound.calls.push_back(name + event); };
        };
        QObject::connect(&slider, &ucSlider::Change, add("Change"));
        QObject::connect(&slider, &ucSlider::Click, add("Click"));
        QObject::connect(&slider, &ucSlider::ArrivedFirst, add("ArrivedFirst"));
        QObject::connect(&slider, &ucSlider::ArrivedLast, add("ArrivedLast"));
        QObject::connect(&slider, &ucSlider::MouseDown,
                         [this, name](short&) { sound.calls.push_back(name + "MouseDown"); });
        QObject::connect(&slider, &ucSlider::MouseUp,
                         [this, name](short&) { sound.calls.push_back(name + "MouseUp"); });
    }
    // The log without the pointer's own events, which no key raises.
    std::vector<std::string> WithoutPointerEvents() const {
        std::vector<std::string> kept;
        for (const std::string& call : sound.calls) {
            if (call.find("Mouse") == std::string::npos) {
                kept.push_back(call);
            }
        }
        return kept;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    }
};

// Thumb centre of a horizontal 162-pixel slider with a 10-pixel thumb at a value.
QPointF ThumbCentre(const ucSlider& slider, std::int32_t value) {
    const double left = 152.0 * (value - slider.Min()) / (slider.Max() - slider.Min());
    return {left + 5.0, 6.0};
}

TEST(frmMainKeyboard, TabWalksTheControlsInReadingOrderAndBack) {
    KeyboardWindow k;
    frmMain& w = k.w();
    const std::vector<QWidget*> order = {&w.slidFreq(),  &w.slidAmpl(), &w.imgSine(),
                                         &w.imgSquare(), &w.imgLink(),  &w.imgMinimize(),
                                         &w.imgClose()};
    // The window's activation focuses the first control.
    ASSERT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        k.Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        k.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    // Walking the focus changes no tone.
    EXPECT_TRUE(k.sound.calls.empty());
}

// A key step raises what the pointer gesture it stands for raises, with the same refreshes in
// the same places, less the pointer's MouseDown and MouseUp.
TEST(frmMainKeyboard, KeyStepsRaiseAndRefreshAsTheirPointerGestures) {
    struct Case {
        const char* what;
        bool frequency;
        int key;
        std::int32_t value;
        std::function<void(ucSlider&)> gesture;
    };
    const Case cases[] = {
        {"Right on slidFreq: a one-step drag", true, Qt::Key_Right, 11,
         [](ucSlider& s) {
             Press(s, ThumbCentre(s, 10));
             Move(s, ThumbCentre(s, 11));
             Release(s, ThumbCentre(s, 11));
         }},
        {"Home on slidFreq: a press at the left end", true, Qt::Key_Home, 1,
         [](ucSlider& s) {
             Press(s, {1, 6});
             Release(s, {1, 6});
         }},
        {"End on slidAmpl: a press at the right end", false, Qt::Key_End, 100,
         [](ucSlider& s) {
             Press(s, {161, 6});
             Release(s, {161, 6});
         }},
        {"Page Down on slidAmpl: a drag ten steps down", false, Qt::Key_PageDown, 20,
         [](ucSlider& s) {
             Press(s, ThumbCentre(s, 30));
             Move(s, ThumbCentre(s, 20));
             Release(s, ThumbCentre(s, 20));
         }},
    };
    for (const Case& c : cases) {
        KeyboardWindow mouse;
        ucSlider& pointed = c.frequency ? mouse.w().slidFreq() : mouse.w().slidAmpl();
        c.gesture(pointed);
        ASSERT_EQ(pointed.Value(), c.value) << c.what;

        KeyboardWindow keys;
        ucSlider& keyed = c.frequency ? keys.w().slidFreq() : keys.w().slidAmpl();
        keyed.setFocus();
        keys.Key(c.key);
        EXPECT_EQ(keyed.Value(), c.value) << c.what;
        EXPECT_EQ(keys.sound.calls, mouse.WithoutPointerEvents()) << c.what;
        EXPECT_EQ(keys.sound.blocks, mouse.sound.blocks) << c.what;
        // No value tip for key steps.
        const ucSliderTip* tip = ucSliderTip::SharedIfLoaded();
        EXPECT_TRUE(tip == nullptr || !tip->isVisible()) << c.what;
    }
}

TEST(frmMainKeyboard, SliderKeysStepClampAndLeaveOthersAlone) {
    KeyboardWindow k;
    ucSlider& freq = k.w().slidFreq();
    freq.setFocus();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t value;
    };
    const Step steps[] = {
        {Qt::Key_Up, Qt::NoModifier, 11},          {Qt::Key_Right, Qt::KeypadModifier, 12},
        {Qt::Key_Down, Qt::NoModifier, 11},        {Qt::Key_Left, Qt::ShiftModifier, 10},
        {Qt::Key_PageUp, Qt::NoModifier, 20},      {Qt::Key_PageDown, Qt::NoModifier, 10},
        {Qt::Key_PageDown, Qt::NoModifier, 1},     {Qt::Key_Left, Qt::NoModifier, 1},
        {Qt::Key_End, Qt::NoModifier, 100},        {Qt::Key_PageUp, Qt::NoModifier, 100},
        {Qt::Key_Right, Qt::ControlModifier, 100}, {Qt::Key_Home, Qt::AltModifier, 100},
        {Qt::Key_Escape, Qt::NoModifier, 100},     {Qt::Key_Space, Qt::NoModifier, 100},
        {Qt::Key_Home, Qt::NoModifier, 1},
    };
    std::size_t refreshes = 0;
    std::int32_t last = freq.Value();
    for (const Step& s : steps) {
        const std::size_t before = k.sound.blocks.size();
        k.Key(s.key, s.modifiers);
        EXPECT_EQ(freq.Value(), s.value) << QKeySequence(s.key).toString().toStdString();
        // A key that changes nothing refreshes nothing.
        EXPECT_EQ(k.sound.blocks.size() - before, s.value != last ? 1u : 0u);
        EXPECT_EQ(k.w().Tone().Frequency(), MapFrequency(s.value));
        refreshes += k.sound.blocks.size() - before;
        last = s.value;
    }
    EXPECT_EQ(refreshes, 9u);
    EXPECT_TRUE(k.w().isVisible());

    // A slider that takes no presses takes no keys either; nor does one the pointer holds.
    freq.SetEnabled(false);
    k.Key(Qt::Key_Right);
    EXPECT_EQ(freq.Value(), 1);
    freq.SetEnabled(true);
    Press(freq, ThumbCentre(freq, 1));
    k.Key(Qt::Key_Right);
    EXPECT_EQ(freq.Value(), 1);
    Release(freq, ThumbCentre(freq, 1));
    k.Key(Qt::Key_Right);
    EXPECT_EQ(freq.Value(), 2);
}

TEST(frmMainKeyboard, SpaceAndReturnClickTheFocusedHotSpot) {
    KeyboardWindow k;
    frmMain& w = k.w();
    w.imgSquare().setFocus();
    k.Key(Qt::Key_Space);
    EXPECT_TRUE(w.Tone().SquareWave());
    ASSERT_EQ(k.sound.blocks.size(), 1u);
    // A held key clicks once; with Ctrl it is not a click.
    w.imgSine().setFocus();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w.imgSine(), &repeat);
    k.Key(Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Tone().SquareWave());
    EXPECT_EQ(k.sound.blocks.size(), 1u);
    k.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Tone().SquareWave(); }));
    EXPECT_EQ(k.sound.blocks.size(), 2u);

    w.imgLink().setFocus();
    int clicks = 0;
    QObject::connect(&w.imgLink(), &HotSpot::Click, [&] { ++clicks; });
    k.Key(Qt::Key_Space);
    EXPECT_EQ(clicks, 1);

    w.imgMinimize().setFocus();
    k.Key(Qt::Key_Return);
    EXPECT_TRUE(w.isMinimized());
    w.showNormal();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.imgClose().setFocus();
    k.Key(Qt::Key_Space);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(k.sound.blocks.size(), 2u);
}

// Counts the Space releases that reach an object, and eats them when told to.
struct SpaceReleases : QObject {
    int seen = 0;
    bool eat = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyRelease ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) {
            return false;
        }
        ++seen;
        return eat;
    }
};

void Send(QWidget& target, QEvent::Type type, int key, bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&target, &event);
}

// On a waveform word Return chooses on its release, once, through a Space release handed to the
// window system's queue (what a screen reader is told of); that Space reaches no other control.
TEST(frmMainKeyboard, ReturnOnAWaveformChoosesOnceOnItsRelease) {
    KeyboardWindow k;
    frmMain& w = k.w();
    SpaceReleases atWindow;
    w.installEventFilter(&atWindow);
    w.imgSquare().setFocus();
    Send(w.imgSquare(), QEvent::KeyPress, Qt::Key_Return);
    // A held key's repeats, press and release, choose nothing.
    for (int i = 0; i < 3; ++i) {
        Send(w.imgSquare(), QEvent::KeyRelease, Qt::Key_Return, true);
        Send(w.imgSquare(), QEvent::KeyPress, Qt::Key_Return, true);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Tone().SquareWave());
    Send(w.imgSquare(), QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Tone().SquareWave(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(k.sound.blocks.size(), 1u);
    EXPECT_EQ(atWindow.seen, 0);
    // A Space release of the user's own clicks nothing.
    Send(w.imgSquare(), QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(k.sound.blocks.size(), 1u);

    // The focus moves on before the Space arrives: the choice is made, once, and the Space
    // that then reaches the home-page link does not open it.
    int linkClicks = 0;
    QObject::connect(&w.imgLink(), &HotSpot::Click, [&] { ++linkClicks; });
    w.imgSine().setFocus();
    k.Key(Qt::Key_Return);
    w.imgLink().setFocus();
    EXPECT_FALSE(w.Tone().SquareWave());
    QCoreApplication::processEvents();
    EXPECT_EQ(k.sound.blocks.size(), 2u);
    EXPECT_EQ(linkClicks, 0);

    // A Space that never arrives (a screen reader may keep a key) still lets Return choose.
    SpaceReleases everywhere;
    everywhere.eat = true;
    qApp->installEventFilter(&everywhere);
    w.imgSquare().setFocus();
    k.Key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Tone().SquareWave(); }, 10000));
    EXPECT_GE(everywhere.seen, 1);
    qApp->removeEventFilter(&everywhere);
    QCoreApplication::processEvents();
    EXPECT_EQ(k.sound.blocks.size(), 3u);
}

QImage Grab(frmMain& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The focused control's cue round it: black on the pixel next to the middle of its left side,
// white one further out, and the control's own pixels as they were without it.
bool CueShownAround(const QImage& now, const QImage& without, QWidget& control) {
    const QRect r = control.geometry();
    const QPoint left(r.left() - 1, r.center().y());
    return now.pixel(left) == qRgb(0, 0, 0) &&
           now.pixel(left - QPoint(1, 0)) == qRgb(255, 255, 255) && now.copy(r) == without.copy(r);
}

bool SamePixels(const QImage& a, const QImage& b, const QRect& r) {
    return a.copy(r) == b.copy(r);
}

TEST(frmMainKeyboard, TheFocusCueShowsOnlyAfterTheKeyboardIsUsedAndCoversNothing) {
    KeyboardWindow k;
    frmMain& w = k.w();
    const QImage face = Grab(w);
    // Mouse use only, through the window system (which gives the focus on a press where a
    // control takes it): SINE and each slider's thumb. The focus stays where it was.
    QTest::mouseClick(&w.imgSine(), Qt::LeftButton);
    for (ucSlider* slider : {&w.slidAmpl(), &w.slidFreq()}) {
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          ThumbCentre(*slider, slider->Value()).toPoint());
    }
    ASSERT_TRUE(w.slidFreq().hasFocus());
    EXPECT_EQ(Grab(w), face);

    // The first key press shows the cue on the control that has had the focus since the start.
    k.Key(Qt::Key_Right);
    QImage before = Grab(w);
    const QRect round = [](QRect r) { return r.adjusted(-2, -2, 2, 2); }(w.slidFreq().geometry());
    EXPECT_EQ(before.pixel(round.center().x(), round.top() + 1), qRgb(0, 0, 0));
    k.Key(Qt::Key_Tab);
    ASSERT_TRUE(w.slidAmpl().hasFocus());
    QImage after = Grab(w);
    // The cue came and went round the controls; neither control's pixels changed.
    EXPECT_TRUE(CueShownAround(after, before, w.slidAmpl()));
    EXPECT_TRUE(SamePixels(after, before, w.slidFreq().geometry()));
    for (const QRect& band : {QRect(round.topLeft(), QSize(round.width(), 2)),
                              QRect(round.topLeft(), QSize(2, round.height()))}) {
        EXPECT_TRUE(SamePixels(after, face, band));
    }

    // SINE's last glyph column is the spot's edge; SQUARE reaches past the window's right edge:
    // its cue opens there, and the window's border stays.
    k.Key(Qt::Key_Tab);
    before = after;
    after = Grab(w);
    ASSERT_TRUE(w.imgSine().hasFocus());
    EXPECT_TRUE(CueShownAround(after, face, w.imgSine()));
    const QRect sine = w.imgSine().geometry();
    EXPECT_EQ(after.pixel(sine.right() + 1, sine.center().y()), qRgb(0, 0, 0));
    EXPECT_EQ(after.pixel(sine.right() + 2, sine.center().y()), qRgb(255, 255, 255));
    k.Key(Qt::Key_Tab);
    after = Grab(w);
    ASSERT_TRUE(w.imgSquare().hasFocus());
    EXPECT_TRUE(CueShownAround(after, face, w.imgSquare()));
    const QRect square = w.imgSquare().geometry();
    const QRect border(w.width() - 1, 0, 1, w.height());
    EXPECT_TRUE(SamePixels(after, face, border));
    EXPECT_EQ(after.pixel(w.width() - 2, square.top() - 1), qRgb(0, 0, 0));
    EXPECT_EQ(after.pixel(w.width() - 2, square.bottom() + 1), qRgb(0, 0, 0));
    EXPECT_TRUE(SamePixels(after, face, w.imgSine().geometry().adjusted(-2, -2, 2, 2)));
}

}  // namespace
}  // namespace tonvex
