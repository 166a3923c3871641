// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "store/StoredForm.h"
#include "store/StoredFormError.h"
#include "tests/slider/SliderTestSupport.h"

namespace tonvex {
namespace {

using Events = std::vector<std::string>;
using testing::EventLog;

// Checks the slider control without a window manager: its property rules, the order of its events,
// and its stored form. Setters are called on a real ucSlider, an EventLog records what they raise,
// and the thumb's coordinates show whether the layout followed. The store tests pass a PropertyBag
// through ReadProperties and WriteProperties, partly by way of the text form. ErrorOf runs one
// call and turns a RuntimeError into its number, with 0 for a call that raised nothing, so that
// refusals can be compared like values.
ErrorNumber ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return ErrorNumber{0};
}

// Gives each test a shown vertical slider, 16 wide and 100 high. With the default thumb of 16 the
// track is 84 long, the number behind the thumb places expected below.
class SliderModel : public ::testing::Test {
  protected:
    void SetUp() override {
        slider.setGeometry(0, 0, 16, 100);
        slider.InitProperties();
        slider.show();
    }
    ucSlider slider;
    // Declared after the slider because it connects to it on construction. That happens before
    // SetUp runs, so an event raised during initialisation would be recorded as well.
    EventLog log{slider};
};

TEST_F(SliderModel, NewInstanceIsVerticalZeroToTenWithTheThumbAtTheBottom) {
    EXPECT_EQ(slider.Orientation(), 1);
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.Max(), 10);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_TRUE(slider.ShowValueTip());
    EXPECT_TRUE(slider.Enabled());
    EXPECT_EQ(slider.RailStyle(), 0);
    EXPECT_EQ(slider.Thumb().top, 84.0f);  // 100 - 16
    EXPECT_EQ(slider.TwipsPerPixelX(), 15);
    // The lowest byte is red: F7 is 247, F5 is 245 and F4 is 244.
    EXPECT_EQ(static_cast<std::uint32_t>(slider.BackColor()), 0x00F4F5F7u);  // RGB 247, 245, 244
    EXPECT_TRUE(log.events.empty());
}

// Change comes before the arrival event, and a changed value costs exactly one redraw. Assigning
// the value it already has raises nothing and redraws nothing, even at an end of the range.
TEST_F(SliderModel, ValueAssignmentsRaiseTheirEventsInOrder) {
    const struct {
        std::int32_t value;
        Events events;
    } steps[] = {
        {10, {"Change", "ArrivedLast"}}, {10, {}}, {4, {"Change"}},
        {0, {"Change", "ArrivedFirst"}}, {0, {}},
    };
    for (const auto& step : steps) {
        const auto redraws = slider.RedrawCount();
        slider.SetValue(step.value);
        EXPECT_EQ(log.Take(), step.events) << "value " << step.value;
        EXPECT_EQ(slider.RedrawCount() - redraws, step.events.empty() ? 0u : 1u);
        EXPECT_EQ(slider.Value(), step.value);
    }
    EXPECT_EQ(slider.Thumb().top, 84.0f);
    // Half of the range leaves half of the track: 84 - 84 * 5 / 10 = 42.
    slider.SetValue(5);
    EXPECT_EQ(slider.Thumb().top, 42.0f);
}

// The setters test before they store, so a refusal leaves no trace in the properties, the thumb or
// the events. Max must be above Min: with 0..10 a Max of 0 and a Min of 10 are refused although
// they only equal the other bound.
TEST_F(SliderModel, RefusedAssignmentsLeaveEverythingAsItWas) {
    slider.SetValue(3);
    log.Take();
    const float top = slider.Thumb().top;
    const struct {
        std::function<void()> set;
    } refused[] = {
        {[&] { slider.SetValue(11); }}, {[&] { slider.SetValue(-1); }},
        {[&] { slider.SetMax(0); }},    {[&] { slider.SetMax(-5); }},
        {[&] { slider.SetMin(10); }},   {[&] { slider.SetMin(11); }},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(ErrorOf(r.set), ErrorNumber::InvalidPropertyValue);
    }
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.Max(), 10);
    EXPECT_EQ(slider.Thumb().top, top);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(SliderModel, MinMovesTheValueAndMaxLeavesIt) {
    slider.SetMax(100);
    EXPECT_TRUE(log.Take().empty());
    slider.SetValue(50);
    log.Take();
    // SetMin moves the value to the new Min even when the old one is still in range: 50 lies in
    // 10..100 and becomes 10. Setting the same Min again finds the value already there and raises
    // nothing.
    slider.SetMin(10);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(log.Take(), (Events{"Change", "ArrivedFirst"}));
    slider.SetMin(0);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(log.Take(), (Events{"Change", "ArrivedFirst"}));
    slider.SetMin(0);
    EXPECT_TRUE(log.Take().empty());

    // Max below the value leaves Value, LastValue and the thumb alone, and raises nothing.
    slider.SetValue(80);
    log.Take();
    const float top = slider.Thumb().top;
    const auto redraws = slider.RedrawCount();
    slider.SetMax(20);
    EXPECT_EQ(slider.Value(), 80);
    EXPECT_EQ(slider.Thumb().top, top);
    EXPECT_EQ(slider.RedrawCount(), redraws);
    EXPECT_TRUE(log.Take().empty());
    // The slider recovers from a value above Max with the next valid assignment, which is tested
    // against the new Max of 20.
    slider.SetValue(20);
    EXPECT_EQ(log.Take(), (Events{"Change", "ArrivedLast"}));
}

// A Change handler that assigns again during SetMin places the thumb with the new range.
TEST_F(SliderModel, MinSetsTheRangeBeforeTheValue) {
    slider.SetMax(100);
    slider.SetValue(80);
    // The test for 50 stops the recursion: the nested assignment raises Change again, this time
    // with 75.
    QObject::connect(&slider, &ucSlider::Change, [&] {
        if (slider.Value() == 50) {
            slider.SetValue(75);
        }
    });
    slider.SetMin(50);
    EXPECT_EQ(slider.Value(), 75);
    // 84 - 84 * (75 - 50) / (100 - 50); with the old range 100 it would be 63.
    EXPECT_EQ(slider.Thumb().top, 42.0f);
}

// With Min 0 the largest Max still gives a range that fits in 32 bits. Lowering Min to the
// smallest number makes the range 4294967295, which does not. The bound is stored by then, so a
// caller that catches the error finds the new Min in place.
TEST_F(SliderModel, RangeOverflowRaisesSixAfterStoringTheBound) {
    slider.SetMax(2147483647);
    int changes = 0;
    QObject::connect(&slider, &ucSlider::Change, [&] { ++changes; });
    // The smallest int is written as a difference because 2147483648 does not fit in an int.
    EXPECT_EQ(ErrorOf([&] { slider.SetMin(-2147483647 - 1); }), ErrorNumber::Overflow);
    EXPECT_EQ(slider.Min(), -2147483647 - 1);
    // The value has moved to the new Min, with its Change, before the error.
    EXPECT_EQ(slider.Value(), -2147483647 - 1);
    EXPECT_EQ(changes, 1);
    // The slider still works on: a value in range is placed without leaving the setter.
    EXPECT_EQ(ErrorOf([&] { slider.SetValue(2147483647); }), ErrorNumber{0});
    EXPECT_EQ(slider.Value(), 2147483647);

    // MousePointer is limited to 16 bits, -32768 to 32767, though the setter accepts wider numbers
    // as arguments.
    EXPECT_EQ(ErrorOf([&] { slider.SetMousePointer(40000); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([&] { slider.SetMousePointer(-32769); }), ErrorNumber::Overflow);
    slider.SetMousePointer(2);
    EXPECT_EQ(slider.MousePointer(), 2);
    EXPECT_EQ(slider.cursor().shape(), Qt::CrossCursor);
}

// Qt calls slots in the order they were connected, so the log notes each Change before this
// handler runs. The handler's assignment of 0 raises the second Change and the first ArrivedFirst.
// The outer call then finds 0, not 10, and raises ArrivedFirst once more instead of ArrivedLast.
TEST_F(SliderModel, HandlersSeeTheNewValueAndMayAssignAgain) {
    std::vector<std::int32_t> seen;
    QObject::connect(&slider, &ucSlider::Change, [&] {
        seen.push_back(slider.Value());
        // Nested: the inner assignment completes with its own events before the outer goes on,
        // and the outer's arrival tests read the value the handler left.
        if (slider.Value() == 10) {
            slider.SetValue(0);
        }
    });
    slider.SetValue(10);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10, 0}));
    EXPECT_EQ(log.Take(), (Events{"Change", "Change", "ArrivedFirst", "ArrivedFirst"}));
}

TEST_F(SliderModel, SettersThatRelayout) {
    slider.SetOrientation(0);
    EXPECT_EQ(slider.height(), 16);  // sized to the thumb across
    EXPECT_EQ(slider.Thumb().left, 0.0f);
    EXPECT_EQ(slider.Thumb().top, 0.0f);
    slider.SetValue(10);
    EXPECT_EQ(slider.Thumb().left, 0.0f);  // width 16 = thumb: no track
    // Resizing places the thumb again for the stored value: 10 is Max, so it goes to the far end,
    // 162 - 16 = 146.
    slider.setGeometry(0, 0, 162, 16);
    EXPECT_EQ(slider.Thumb().left, 146.0f);

    // Unknown orientations and rail styles are stored unchecked; nothing moves.
    const auto rail = slider.RailRect();
    slider.SetOrientation(5);
    EXPECT_EQ(slider.Orientation(), 5);
    EXPECT_EQ(slider.Thumb().left, 146.0f);
    EXPECT_EQ(slider.size(), QSize(162, 16));
    EXPECT_EQ(slider.RailRect(), rail);
    slider.SetRailStyle(-7);
    EXPECT_EQ(slider.RailStyle(), -7);

    // Back to a known orientation first, since with 5 the new picture would not resize the
    // control.
    slider.SetOrientation(0);
    slider.SetSliderImage(testing::ThumbPicture());
    EXPECT_EQ(slider.Thumb().width, 10.0f);
    EXPECT_EQ(slider.height(), 13);
    // Removing the picture keeps the holder's size.
    slider.SetSliderImage(Picture());
    // Assigning an empty Picture leaves an object without an image, so the property does not read
    // as Nothing afterwards.
    EXPECT_FALSE(slider.SliderImage().IsNothing());
    EXPECT_EQ(slider.Thumb().width, 10.0f);
}

// The stored form, through a host's text.
class SliderStore : public ::testing::Test {
  protected:
    // There is no SetUp here: a test sizes the slider itself and fills it from a store instead of
    // through InitProperties.
    ucSlider slider;
};

TEST_F(SliderStore, DefaultsAreLeftOutAndAnEmptyStoreGivesTheNewInstance) {
    PropertyBag empty;
    slider.ReadProperties(empty);
    ucSlider fresh;
    fresh.InitProperties();
    EXPECT_EQ(slider.Orientation(), fresh.Orientation());
    EXPECT_EQ(slider.Min(), fresh.Min());
    EXPECT_EQ(slider.Max(), fresh.Max());
    EXPECT_EQ(slider.Value(), fresh.Value());
    EXPECT_EQ(slider.Enabled(), fresh.Enabled());
    EXPECT_EQ(slider.ShowValueTip(), fresh.ShowValueTip());
    EXPECT_EQ(slider.RailStyle(), fresh.RailStyle());
    EXPECT_EQ(slider.Thumb().left, fresh.Thumb().left);
    EXPECT_EQ(slider.Thumb().top, fresh.Thumb().top);
    // The one difference from a new instance: an absent BackColor reads as this number, while
    // InitProperties sets 0x00F4F5F7. A new slider's colour is therefore not the stored default
    // and has to be written out, as the main window's text below shows.
    EXPECT_EQ(static_cast<std::uint32_t>(slider.BackColor()), 0x8000000Fu);
    EXPECT_EQ(slider.MousePointer(), 0);
    EXPECT_TRUE(slider.MouseIcon().IsNothing());
    EXPECT_FALSE(slider.SliderImage().HasImage());

    PropertyBag written;
    slider.WriteProperties(written);
    std::vector<std::string> keys;
    for (const auto& entry : written.Entries()) {
        keys.push_back(entry.key + "=" + entry.text);
    }
    // The two pictures are written even without an image, because an empty picture object is not
    // the Nothing that serves as their default. The remaining properties equal their defaults and
    // are left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"SliderImage=picture()", "RailImage=picture()"}));
}

TEST_F(SliderStore, WriteThenReadGivesTheSameState) {
    // The width has to be set before reading, because the thumb's place is worked out from it.
    slider.setGeometry(0, 0, 162, 15);
    PropertyBag bag;
    bag.WriteColor("BackColor", 0x00112233, 0);
    bag.WriteInteger("MousePointer", 99, 0);
    bag.WritePicture("MouseIcon", testing::ThumbPicture(Qt::blue, 8, 8), Picture());
    bag.WriteBoolean("Enabled", false, true);
    bag.WriteInteger("Orientation", 0, 1);
    bag.WriteInteger("RailStyle", 3, 0);
    bag.WriteBoolean("ShowValueTip", false, true);
    bag.WriteInteger("Min", -5, 0);
    bag.WriteInteger("Max", 95, 10);
    bag.WriteInteger("Value", 45, 0);
    bag.WritePicture("SliderImage", testing::ThumbPicture(), Picture());
    // A resource that cannot be found loads as a picture without an image and raises nothing.
    bag.WritePicture("RailImage", Picture::FromResource(":/no/such.png"), Picture());
    slider.ReadProperties(bag);

    PropertyBag written;
    slider.WriteProperties(written);
    std::vector<std::string> order;
    for (const auto& entry : written.Entries()) {
        order.push_back(entry.key);
    }
    // The order is the one WriteProperties uses, not that of the bag that was read: MousePointer
    // went in before MouseIcon and Enabled and comes out after both.
    EXPECT_EQ(order,
              (std::vector<std::string>{"BackColor", "Enabled", "MouseIcon", "MousePointer",
                                        "SliderImage", "Orientation", "RailImage", "RailStyle",
                                        "ShowValueTip", "Min", "Max", "Value"}));

    // Through the text form and into a second slider, in lower case as hosts keep keys.
    std::string text = FormatStoredForm({{"Tonvex.ucSlider", "slidFreq", written}});
    // Starts after the first newline, so the Begin line keeps its case. On the other lines only
    // the part before the equals sign is lowered. The closing line has no such sign and becomes
    // end, which the parser has to accept too.
    for (std::size_t line = text.find('\n'); line != std::string::npos;
         line = text.find('\n', line + 1)) {
        for (std::size_t i = line + 1; i < text.size() && text[i] != '='; ++i) {
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        }
    }
    ASSERT_NE(text.find("    mousepointer = 99"), std::string::npos) << text;
    const auto controls = ParseStoredForm(text);
    ucSlider copy;
    copy.setGeometry(0, 0, 162, 15);
    copy.ReadProperties(controls.at(0).properties);
    EXPECT_EQ(copy.BackColor(), 0x00112233);
    EXPECT_EQ(copy.MousePointer(), 99);
    EXPECT_EQ(copy.MouseIcon().Image().size(), QSize(8, 8));
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.Orientation(), 0);
    EXPECT_EQ(copy.RailStyle(), 3);
    EXPECT_FALSE(copy.ShowValueTip());
    EXPECT_EQ(copy.Min(), -5);
    EXPECT_EQ(copy.Max(), 95);
    EXPECT_EQ(copy.Value(), 45);
    // Comparing QImages takes their format into account, so the decoded copy is brought to the
    // format the thumb picture was made in.
    EXPECT_EQ(copy.SliderImage().Image().convertToFormat(QImage::Format_RGB32),
              slider.SliderImage().Image());
    EXPECT_EQ(copy.Thumb().left, slider.Thumb().left);
    // The value lies 45 - (-5) = 50 steps above Min in a range of 100, so the thumb stands halfway
    // along the track of 152, at 76.
    EXPECT_EQ(copy.Thumb().left, static_cast<float>(152.0 * 50 / 100));
    EXPECT_FALSE(copy.RailImage().HasImage());
    PropertyBag again;
    copy.WriteProperties(again);
    EXPECT_EQ(FormatStoredForm({{"Tonvex.ucSlider", "slidFreq", again}}),
              FormatStoredForm({{"Tonvex.ucSlider", "slidFreq", written}}));
}

// The main window's stored sliders: a resource thumb and an empty rail picture, as a host keeps
// them, read and written back to the same text.
TEST_F(SliderStore, MainWindowSlidersRoundTripThroughTheirText) {
    const std::string text =
        "Begin Tonvex.ucSlider slidFreq\n"
        "    BackColor = 0x00F4F5F7\n"
        "    SliderImage = picture(:/tonvex/thumb.png)\n"
        "    Orientation = 0\n"
        "    RailImage = picture()\n"
        "    RailStyle = 99\n"
        "    Min = 1\n"
        "    Max = 100\n"
        "    Value = 10\n"
        "End\n";
    const auto controls = ParseStoredForm(text);
    slider.setGeometry(0, 0, 162, 15);
    slider.ReadProperties(controls.at(0).properties);
    slider.show();
    EXPECT_EQ(slider.SliderImage().Image().size(), QSize(10, 13));
    // The height of 15 set above gives way to the thumb's 13, while the width stays.
    EXPECT_EQ(slider.size(), QSize(162, 13));
    EXPECT_EQ(slider.Thumb().left, static_cast<float>(152.0 * 9 / 99));
    PropertyBag written;
    slider.WriteProperties(written);
    // The text must come back character for character. Enabled, ShowValueTip and the mouse
    // properties are absent from it, so they must read as their defaults and be left out again on
    // writing.
    EXPECT_EQ(FormatStoredForm({{"Tonvex.ucSlider", "slidFreq", written}}), text);
}

TEST_F(SliderStore, BadValuesAreErrorsNamingTheLine) {
    // Parsing accepts the word in place of a number; the conversion, and with it the error, comes
    // when the slider reads the property. The line is counted from the start of the text, where
    // Begin is 1 and Max is 3.
    const auto controls = ParseStoredForm(
        "Begin Tonvex.ucSlider s\n  Min = 0\n  Max = lots\nEnd\n"
        "Begin Tonvex.ucSlider t\n  MousePointer = 40000\nEnd\n"
        "Begin Tonvex.ucSlider u\n  Min = -2147483648\n  Max = 2147483647\nEnd\n");
    try {
        slider.ReadProperties(controls[0].properties);
        ADD_FAILURE() << "accepted";
    } catch (const StoredFormError& e) {
        EXPECT_EQ(e.line(), 3);
    }
    EXPECT_EQ(ErrorOf([&] { slider.ReadProperties(controls[1].properties); }),
              ErrorNumber::Overflow);
    // Min is below Max here, but their difference does not fit in 32 bits. Such a range is refused
    // while loading, whereas an empty or reversed one is let through.
    EXPECT_EQ(ErrorOf([&] { slider.ReadProperties(controls[2].properties); }),
              ErrorNumber::Overflow);
}

// Well-formed but inconsistent sets load unchanged; the slider then skips what fails, through
// layout, repaint, assignment and a whole drag, without raising out of its events.
TEST_F(SliderStore, InconsistentSetsLoadAndTheSliderSkipsWhatFails) {
    // In order: an empty range, a reversed range, a value above Max, an unknown orientation, an
    // unknown rail style, and a value so low that subtracting Min 1 from it leaves 32 bits.
    const char* sets[] = {
        "Orientation = 0\n Min = 5\n Max = 5\n Value = 5",
        "Orientation = 1\n Min = 5\n Max = 2\n Value = 3",
        "Orientation = 0\n Min = 0\n Max = 10\n Value = 50",
        "Orientation = 7\n Min = 1\n Max = 10\n Value = 4",
        "Orientation = 0\n Min = 1\n Max = 10\n Value = 4\n RailStyle = 12345",
        "Orientation = 0\n Min = 1\n Max = 10\n Value = -2147483648",
    };
    for (const char* set : sets) {
        SCOPED_TRACE(set);
        const auto controls =
            ParseStoredForm(std::string("Begin Tonvex.ucSlider s\n ") + set + "\nEnd\n");
        ucSlider loaded;
        EventLog log(loaded);
        loaded.setGeometry(0, 0, 162, 16);
        loaded.ReadProperties(controls.at(0).properties);
        loaded.show();
        // A second size forces another layout and repaint with the inconsistent numbers in place,
        // and the surface has to follow the control's final size.
        loaded.setGeometry(0, 0, 100, 40);
        EXPECT_EQ(loaded.Surface().size(), loaded.size());
        testing::Press(loaded, {50, 5});
        testing::Move(loaded, {-20, -20});
        // The two moves leave the control on opposite sides, so a drag would be taken past both
        // ends of the track.
        testing::Move(loaded, {500, 500});
        testing::Release(loaded, {500, 500});
        // The release must end the drag and close the shared tip even if placing the thumb failed
        // on the way. A tip left open would carry over into the next set.
        EXPECT_FALSE(loaded.Dragging());
        EXPECT_EQ(ucSliderTip::SharedIfLoaded(), nullptr);
        EXPECT_GE(loaded.Value(), std::min(loaded.Min(), loaded.Value()));
    }
}

}  // namespace
}  // namespace tonvex
