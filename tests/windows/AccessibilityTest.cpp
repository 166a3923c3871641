// SPDX-License-Identifier: MIT
// What assistive technologies see of the program through Qt's accessibility, and what their
// requests do.
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/RecordingSoundDevice.h"
#include "tone/FrequencyMapping.h"
#include "windows/Accessibility.h"
#include "windows/HotSpot.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tonvex {
namespace {

using testing::Press;
using testing::Release;

struct AccessibleWindow {
    SoundRecord sound;
    std::unique_ptr<frmMain> window;
    AccessibleWindow() {
        InstallAccessibility();
        window = std::make_unique<frmMain>(
            std::make_unique<SoundOutput>(std::make_unique<RecordingSoundDevice>(sound)));
        window->LoadAndShow();
    }
    frmMain& w() { return *window; }
};

QAccessibleInterface& Of(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    EXPECT_NE(iface, nullptr);
    return *iface;
}

std::string Text(QObject& object, QAccessible::Text t) {
    return Of(object).text(t).toStdString();
}

// Requests from assistive technologies run from the event loop, as input does.
void RunPosted() {
    QCoreApplication::processEvents();
}

TEST(Accessibility, EveryControlHasARoleAndAName) {
    AccessibleWindow a;
    frmMain& w = a.w();
    struct Case {
        QObject* object;
        QAccessible::Role role;
        const char* name;
        const char* description;
    };
    const std::string linkDescription =
        "Open " + frmMain::HomePageUrl().toStdString() + " in the web browser";
    const Case cases[] = {
        {&w, QAccessible::Window, "Tonvex", ""},
        // The description follows the number a screen reader speaks: its unit, never it again.
        {&w.slidFreq(), QAccessible::Slider, "Frequency", "hertz, period 3.289 ms"},
        {&w.slidAmpl(), QAccessible::Slider, "Amplitude", "percent of full scale"},
        {&w.imgSine(), QAccessible::RadioButton, "Sine", ""},
        {&w.imgSquare(), QAccessible::RadioButton, "Square", ""},
        {&w.imgLink(), QAccessible::Button, "Home page", linkDescription.c_str()},
        {&w.imgMinimize(), QAccessible::Button, "Minimise", "Minimise the window"},
        {&w.imgClose(), QAccessible::Button, "Close", "Stop the tone and close Tonvex"},
        {&w.lblFreq(), QAccessible::StaticText, "304 Hz", ""},
        {&w.lblPeriod(), QAccessible::StaticText, "Period 3.289 ms", ""},
        {&w.lblTitle(), QAccessible::StaticText, "Tonvex - Beta 1", ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.object->objectName().toStdString();
        QAccessibleInterface& iface = Of(*c.object);
        EXPECT_EQ(iface.role(), c.role) << what;
        EXPECT_EQ(Text(*c.object, QAccessible::Name), c.name) << what;
        EXPECT_EQ(Text(*c.object, QAccessible::Description), c.description) << what;
    }
    // The controls are the window's accessible children.
    EXPECT_EQ(Of(w).childCount(), 10);

    frmSplash splash([] {});
    EXPECT_EQ(Of(splash).role(), QAccessible::Window);
    EXPECT_EQ(Text(splash, QAccessible::Name), "Tonvex is starting");

    // The tip is a tool tip named by the value it shows.
    Press(w.slidAmpl(), {100, 6});
    ucSliderTip* tip = ucSliderTip::SharedIfLoaded();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Of(*tip).role(), QAccessible::ToolTip);
    EXPECT_EQ(Text(*tip, QAccessible::Name), std::to_string(w.slidAmpl().Value()));
    EXPECT_EQ(Of(*tip).childCount(), 0);
    Release(w.slidAmpl(), {100, 6});
    // Hidden (or not yet shown), it shows no value and has no name.
    if (ucSliderTip* hidden = ucSliderTip::SharedIfLoaded()) {
        EXPECT_EQ(Text(*hidden, QAccessible::Name), "");
    }
}

// The value tip's label sends a name change whenever its text changes, the design text
// included (at start and after every drag); the name it sends is the one it has.
TEST(Accessibility, TheValueTipNeverCarriesItsDesignName) {
    AccessibleWindow a;
    frmMain& w = a.w();
    auto names = [] {
        ucSliderTip& tip = ucSliderTip::Shared();
        auto* label = tip.findChild<QLabel*>();
        EXPECT_NE(label, nullptr);
        return std::pair{Text(tip, QAccessible::Name), Text(*label, QAccessible::Name)};
    };
    ucSliderTip::CloseShared();
    EXPECT_EQ(names(), std::pair(std::string(), std::string()));
    Press(w.slidAmpl(), {100, 6});
    const std::string shown = std::to_string(w.slidAmpl().Value());
    EXPECT_EQ(names(), std::pair(shown, shown));
    Release(w.slidAmpl(), {100, 6});
    ucSliderTip::CloseShared();
    EXPECT_EQ(names(), std::pair(std::string(), std::string()));
}

TEST(Accessibility, SlidersTellAndTakeTheirValueAsKeyStepsDo) {
    AccessibleWindow a;
    frmMain& w = a.w();
    QAccessibleValueInterface* freq = Of(w.slidFreq()).valueInterface();
    ASSERT_NE(freq, nullptr);
    // Screen readers speak the number: the frequency's is the hertz, as the read-out shows it.
    EXPECT_EQ(freq->currentValue().toInt(), 304);
    EXPECT_EQ(freq->minimumValue().toInt(), MapFrequency(1));
    EXPECT_EQ(freq->maximumValue().toInt(), 22050);
    EXPECT_EQ(freq->minimumStepSize().toInt(), 1);
    EXPECT_EQ(Text(w.slidFreq(), QAccessible::Value), "304 Hz");

    // A set frequency goes to the nearest position.
    const std::size_t before = a.sound.blocks.size();
    freq->setCurrentValue(MapFrequency(44) + 2);
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 44);
    EXPECT_EQ(w.Tone().Frequency(), MapFrequency(44));
    EXPECT_EQ(Text(w.slidFreq(), QAccessible::Value), w.lblFreq().text().toStdString());
    EXPECT_EQ(a.sound.blocks.size(), before + 1);
    EXPECT_EQ(freq->currentValue().toInt(), MapFrequency(44));
    freq->setCurrentValue(MapFrequency(45) - 2);
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 45);
    // Increase and Decrease are one key step, the hertz included.
    QAccessibleActionInterface* freqActions = Of(w.slidFreq()).actionInterface();
    ASSERT_NE(freqActions, nullptr);
    freqActions->doAction(QAccessibleActionInterface::increaseAction());
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 46);
    freqActions->doAction(QAccessibleActionInterface::decreaseAction());
    freqActions->doAction(QAccessibleActionInterface::decreaseAction());
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 44);
    // The amplitude applies at once, as its Click applies it.
    QAccessibleValueInterface* ampl = Of(w.slidAmpl()).valueInterface();
    EXPECT_EQ(ampl->currentValue().toInt(), 30);
    ampl->setCurrentValue(100);
    RunPosted();
    EXPECT_EQ(*std::max_element(a.sound.blocks.back().begin(), a.sound.blocks.back().end()), 255);
    EXPECT_EQ(Text(w.slidAmpl(), QAccessible::Value), "100 %");
    // Out of range is clamped, as the keys clamp.
    freq->setCurrentValue(50000);
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 100);
    freq->setCurrentValue(-3);
    RunPosted();
    EXPECT_EQ(w.slidFreq().Value(), 1);
    freq->setCurrentValue(22050);
    RunPosted();
    EXPECT_EQ(Text(w.slidFreq(), QAccessible::Value), "22,050 Hz");
}

TEST(Accessibility, HotSpotsAreButtonsWhoseActionClicks) {
    AccessibleWindow a;
    frmMain& w = a.w();
    auto checked = [](HotSpot& spot) {
        const QAccessible::State s = Of(spot).state();
        EXPECT_TRUE(s.checkable) << spot.objectName().toStdString();
        return bool(s.checked);
    };
    EXPECT_TRUE(checked(w.imgSine()));
    EXPECT_FALSE(checked(w.imgSquare()));
    EXPECT_FALSE(Of(w.imgClose()).state().checkable);
    EXPECT_TRUE(Of(w.imgClose()).state().focusable);

    QAccessibleActionInterface* square = Of(w.imgSquare()).actionInterface();
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(square->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    square->doAction(QAccessibleActionInterface::toggleAction());
    RunPosted();
    EXPECT_TRUE(w.Tone().SquareWave());
    EXPECT_FALSE(checked(w.imgSine()));
    EXPECT_TRUE(checked(w.imgSquare()));

    Of(w.imgClose()).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    RunPosted();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace tonvex
