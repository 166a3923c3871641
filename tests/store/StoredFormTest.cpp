// SPDX-License-Identifier: MIT
#include "store/StoredForm.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <random>

#include "store/StoredFormError.h"
#include "store/StoredValueText.h"

namespace tonvex {
namespace {

// Checks the text form in which controls and their properties are stored: reading it, writing it,
// and refusing bad input with the right line number. ParseStoredForm turns Begin/End blocks into
// controls, each with a PropertyBag that is then read by key, type and default. Errors come at two
// moments: broken structure and bad embedded pictures fail while parsing, whereas a value of the
// wrong type fails only when it is read. Both throw StoredFormError with a line counted from 1.
// Pictures are made in memory, and Base64Png encodes them the way the text embeds them.
std::string Base64Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

TEST(StoredForm, ReadsBlocksWithKeysInAnyCaseCommentsAndSpaces) {
    // Width and height differ so that swapped dimensions would be noticed.
    QImage dot(3, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    // The text mixes line ends, tab and space indents, and trailing spaces, and its last line has
    // no newline; all of it has to parse.
    const std::string text =
        "# the main window's sliders\n"
        "\n"
        "Begin Tonvex.ucSlider slidFreq\r\n"
        "    orientation = 0\n"
        "\tMIN=1\n"
        "    Max = 100   \n"
        "    BackColor = 0x8000000F\n"
        "    Enabled = False\n"
        "    ShowValueTip = -1\n"
        "    RailImage = picture()\n"
        "    SliderImage = picture(base64:" +
        Base64Png(dot) +
        ")\n"
        "    SomethingNew = whatever\n"
        "End\n"
        "begin Tonvex.ucSlider slidAmpl\n"
        "end";
    const auto controls = ParseStoredForm(text);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].className, "Tonvex.ucSlider");
    EXPECT_EQ(controls[0].name, "slidFreq");
    EXPECT_EQ(controls[1].name, "slidAmpl");
    const PropertyBag& bag = controls[0].properties;
    // The defaults passed here differ from the stored values, so a key that was not found would
    // fail the check. "Value" is absent from the block and therefore returns its default, 7.
    EXPECT_EQ(bag.ReadInteger("Orientation", 1), 0);
    EXPECT_EQ(bag.ReadInteger("min", 0), 1);
    EXPECT_EQ(bag.ReadInteger("Max", 10), 100);
    EXPECT_EQ(bag.ReadInteger("Value", 7), 7);
    // 0x8000000F is above the largest std::int32_t, so it is kept as a bit pattern and reads as a
    // negative number; the cast back makes the comparison exact.
    EXPECT_EQ(static_cast<std::uint32_t>(bag.ReadInteger("BackColor", 0)), 0x8000000Fu);
    EXPECT_FALSE(bag.ReadBoolean("Enabled", true));
    EXPECT_TRUE(bag.ReadBoolean("ShowValueTip", false));
    // There are three picture states: a missing key gives the default, which is nothing here;
    // picture() gives a picture that is present but has no image; and embedded data gives an
    // image.
    const Picture rail = bag.ReadPicture("RailImage", Picture());
    EXPECT_FALSE(rail.IsNothing());
    EXPECT_FALSE(rail.HasImage());
    const Picture thumb = bag.ReadPicture("sliderimage", Picture());
    ASSERT_TRUE(thumb.HasImage());
    EXPECT_EQ(thumb.Image().size(), QSize(3, 2));
    EXPECT_EQ(thumb.Image().pixelColor(2, 1), QColor(Qt::red));
    EXPECT_TRUE(bag.ReadPicture("MouseIcon", Picture()).IsNothing());
    EXPECT_TRUE(controls[1].properties.Empty());
}

TEST(StoredForm, FormatThenParseGivesTheSameEntries) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    std::vector<StoredControl> controls(1);
    controls[0].className = "Tonvex.ucSlider";
    controls[0].name = "slidFreq";
    PropertyBag& bag = controls[0].properties;
    // The last argument of each Write call is the default. An entry equal to its default is left
    // out of the text, so a reader must pass the same default to get the value back.
    bag.WriteColor("BackColor", 0x00F4F5F7, static_cast<std::int32_t>(0x8000000F));
    bag.WriteBoolean("Enabled", false, true);
    bag.WriteBoolean("ShowValueTip", true, true);  // default: left out
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    bag.WriteInteger("Min", -2147483647 - 1, 0);
    bag.WriteInteger("Max", 10, 10);  // default: left out
    bag.WritePicture("SliderImage", Picture::FromImage(image), Picture());
    bag.WritePicture("RailImage", Picture::Empty(), Picture());
    bag.WritePicture("MouseIcon", Picture(), Picture());  // no picture: left out

    const std::string text = FormatStoredForm(controls);
    EXPECT_NE(text.find("BackColor = 0x00F4F5F7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Enabled = False\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Min = -2147483648\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RailImage = picture()\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("ShowValueTip"), std::string::npos) << text;
    EXPECT_EQ(text.find("Max"), std::string::npos) << text;
    EXPECT_EQ(text.find("MouseIcon"), std::string::npos) << text;

    const auto back = ParseStoredForm(text);
    ASSERT_EQ(back.size(), 1u);
    const PropertyBag& read = back[0].properties;
    EXPECT_EQ(read.ReadInteger("BackColor", 0), 0x00F4F5F7);
    EXPECT_EQ(read.ReadInteger("Min", 0), -2147483647 - 1);
    EXPECT_FALSE(read.ReadBoolean("Enabled", true));
    const Picture thumb = read.ReadPicture("SliderImage", Picture());
    ASSERT_TRUE(thumb.HasImage());
    // Image equality also depends on the pixel format, and a loaded PNG may use another one than
    // the image that was saved.
    EXPECT_EQ(thumb.Image().convertToFormat(QImage::Format_ARGB32), image);
    // Formatting what was parsed must give the identical text, so repeated load and save does not
    // change a file.
    EXPECT_EQ(FormatStoredForm(back), text);
}

TEST(StoredForm, MalformedTextNamesTheLine) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"Begin Tonvex.ucSlider s\n  Min 1\nEnd\n", 2},                // no '='
        {"Begin Tonvex.ucSlider s\n  Min = 1\n", 1},                   // never closed
        {"Begin Tonvex.ucSlider s\nBegin Tonvex.ucSlider t\n", 2},     // nested
        {"\n\nEnd\n", 3},                                              // End without Begin
        {"Min = 1\n", 1},                                              // outside a block
        {"Begin Tonvex.ucSlider\nEnd\n", 1},                           // no name
        {"Begin Tonvex..ucSlider s\nEnd\n", 1},                        // bad class
        {"Begin A s\n = 3\nEnd\n", 2},                                 // empty key
        {"Begin A s\n Mi n = 3\nEnd\n", 2},                            // key with a space
        {"Begin A s\n Begin\r = 3\nEnd\n", 2},                         // a block word as key
        {"Begin A s\n end = 3\nEnd\n", 2},                             // the other one
        {"Begin A s\n# c\n P = picture(base64:!!!)\nEnd\n", 3},        // not base64
        {"Begin A s\n P = picture(base64:aGVsbG8=)\nEnd\n", 2},        // base64, not a PNG
        {"Begin A s\n P = picture(:/no/such/picture.png)\nEnd\n", 2},  // no such resource
        {"Begin A s\n P = picture(/etc/hostname)\nEnd\n", 2},          // files are refused
    };
    for (const auto& c : cases) {
        try {
            ParseStoredForm(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const StoredFormError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)),
                      std::string::npos)
                << e.what();
        }
    }
}

// Embedded pictures are PNG only, and a chunk that claims more bytes than there are is refused
// before the decoder allocates its claimed length.
TEST(StoredForm, EmbeddedPicturesArePngWhoseChunksFit) {
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    QByteArray bmp;
    QBuffer bmpBuffer(&bmp);
    bmpBuffer.open(QIODevice::WriteOnly);
    dot.save(&bmpBuffer, "BMP");

    QByteArray huge = png;
    // A PNG chunk starts with a 4-byte length before its type, so the chunk begins 4 bytes ahead
    // of the name found.
    const qsizetype iend = huge.indexOf("IEND") - 4;
    // The inserted chunk claims 0x7ffffff0 bytes, about 2 GiB, but only its 16 filler bytes and
    // the 12 bytes of the final chunk follow.
    huge.insert(iend, QByteArray::fromHex("7ffffff0") + "tEXt" + QByteArray(16, 'x'));
    // The final chunk is 12 bytes: length, type and checksum of 4 each. Without the last 6 the
    // checksum and half of the type are gone.
    QByteArray cut = png.left(png.size() - 6);

    // The BMP holds the same valid picture, so it is its format alone that gets it refused.
    const struct {
        QByteArray bytes;
        bool accepted;
    } cases[] = {{png, true}, {huge, false}, {cut, false}, {bmp, false}};
    for (const auto& c : cases) {
        const std::string text =
            "Begin A s\n P = picture(base64:" + c.bytes.toBase64().toStdString() + ")\nEnd\n";
        try {
            const auto controls = ParseStoredForm(text);
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(
                controls.at(0).properties.ReadPicture("P", Picture()).Image().pixelColor(0, 0),
                QColor(Qt::green));
        } catch (const StoredFormError& e) {
            EXPECT_FALSE(c.accepted) << e.what();
            EXPECT_EQ(e.line(), 2);
        }
    }
}

TEST(StoredForm, ValuesOfTheWrongTypeFailWhenReadNamingTheLine) {
    // Parsing must succeed although each value is wrong for its property, since the text does not
    // say which type a key has. Max is one above the largest std::int32_t, and the nine hex digits
    // of Value need 33 bits.
    const auto controls = ParseStoredForm(
        "Begin A s\n"
        "  Min = ten\n"
        "  Max = 2147483648\n"
        "  Value = 0x123456789\n"
        "  Enabled = 2\n"
        "  SliderImage = 5\n"
        "  RailImage = picture(base64:x\n"  // not closed: not a picture, so a wrong type later
        "  Orientation = 1.5\n"
        "End\n");
    // The lambdas below use this reference, so controls must stay alive until the loop has called
    // them.
    const PropertyBag& bag = controls.at(0).properties;
    const struct {
        std::function<void()> read;
        int line;
    } cases[] = {
        {[&] { bag.ReadInteger("Min", 0); }, 2},
        {[&] { bag.ReadInteger("Max", 0); }, 3},
        {[&] { bag.ReadInteger("Value", 0); }, 4},
        {[&] { bag.ReadBoolean("Enabled", true); }, 5},
        {[&] { bag.ReadPicture("SliderImage", Picture()); }, 6},
        {[&] { bag.ReadPicture("RailImage", Picture()); }, 7},
        {[&] { bag.ReadInteger("Orientation", 1); }, 8},
        {[&] { bag.ReadBoolean("Min", true); }, 2},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "line " << c.line << " was accepted";
        } catch (const StoredFormError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
        }
    }
}

TEST(StoredForm, IntegerForms) {
    // Decimal input is limited to the signed 32-bit range, while hex may use all 32 bits and wraps
    // to negative: 0xffffffff is -1. The 23-digit row would overflow even a 64-bit accumulator, so
    // overflow has to be detected rather than wrapped.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"-1", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x8000000F", static_cast<std::int32_t>(0x8000000Fu)},
        {"0xffffffff", -1},
        {"0x", std::nullopt},
        {"+1", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x1FFFFFFFF", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStoredInteger(c.text), c.value) << c.text;
    }
}

// Whatever the bytes, the reader ends with controls or a StoredFormError: no crash, no hang.
TEST(StoredForm, ArbitraryBytesNeverCrashTheReader) {
    const std::string seed =
        "Begin Tonvex.ucSlider s\n Min = 1\n P = picture()\n Q = picture(base64:iVBORw0K)\nEnd\n";
    // The explicit zero at the end is one of the characters to draw. Since sizeof also counts the
    // terminator, the draw uses sizeof alphabet - 1, which drops the terminator and keeps that
    // zero.
    const char alphabet[] = "Begin End=#\n\r\t ()picture:base64/0x-1aZ.\xff\x00";
    // The fixed seed gives the same sequence of edits on each run, so a failing round can be
    // repeated.
    std::mt19937 random(12345);
    int parsed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        const int edits = 1 + int(random() % 6);
        for (int i = 0; i < edits; ++i) {
            // The position may equal the length, so that an insertion can also append; the other
            // two edits then do nothing.
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % (sizeof alphabet - 1)];
            switch (random() % 3) {
                case 0:
                    text.insert(at, 1, c);
                    break;
                case 1:
                    if (at < text.size())
                        text.erase(at, 1);
                    break;
                default:
                    // Storing a character other than zero at text[text.size()] would be undefined
                    // behaviour.
                    if (at < text.size())
                        text[at] = c;
                    break;
            }
        }
        try {
            for (const auto& control : ParseStoredForm(text)) {
                // An edited value may have the wrong type. Catching that here lets the remaining
                // controls be read and the round still count as parsed.
                try {
                    control.properties.ReadInteger("Min", 0);
                    control.properties.ReadPicture("P", Picture());
                } catch (const StoredFormError&) {
                }
            }
            ++parsed;
        } catch (const StoredFormError&) {
        }
    }
    // If each round were refused by the parser, the property reads above would never run and the
    // test would prove little.
    EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace tonvex
