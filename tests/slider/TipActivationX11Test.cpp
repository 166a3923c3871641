// SPDX-License-Identifier: MIT
// The value tip on a real X server with a window manager: showing it during a drag must leave
// the window that was active active, with its keyboard input. Run through run-x11-test.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include "desktop/WindowPlacement.h"
#include "slider/SliderGeometry.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "tests/slider/SliderTestSupport.h"

namespace tonvex {
namespace {

constexpr int kTimeoutMs = 20000;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeoutMs) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window manager's idea of the active window (_NET_ACTIVE_WINDOW on the root), or 0.
WId ActiveWindow() {
    const QString out = RunTool("xprop", {"-root", "-notype", "_NET_ACTIVE_WINDOW"});
    const qsizetype hash = out.lastIndexOf('#');
    return hash < 0 ? 0 : out.mid(hash + 1).trimmed().toULongLong(nullptr, 16);
}

// True once the window manager has taken the window on (it sets the frame extents then).
bool Managed(WId id) {
    return RunTool("xprop", {"-id", QString::number(id), "-notype", "_NET_FRAME_EXTENTS"})
        .contains('=');
}

// The window's client area as the X server has it: absolute position and size.
QRect ServerGeometry(WId id) {
    const QString out = RunTool("xwininfo", {"-id", QString::number(id)});
    auto field = [&](const QString& name) {
        const qsizetype at = out.indexOf(name + ':');
        return at < 0 ? -1 : out.mid(at + name.size() + 1).section('\n', 0, 0).trimmed().toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

void Pointer(const QStringList& arguments) {
    RunTool("xdotool", arguments);
}

// A point of a widget on the screen, from the X server's place of its window.
QPoint OnScreen(const QWidget& widget, QPointF local) {
    return ServerGeometry(widget.window()->winId()).topLeft() +
           widget.mapTo(widget.window(), QPoint(0, 0)) + local.toPoint();
}

// Where ShowTip must put the tip for this slider, from the X server's places of the slider's
// window and of the tip (whose size gives the label's).
QPoint ExpectedTipPlace(const ucSlider& slider, WId tip) {
    const QPoint corner = OnScreen(slider, {0, 0});
    const QSize size = ServerGeometry(tip).size();
    const auto at = slider::TipPosition(0, slider.Thumb(), corner.x(), corner.y(), size.width() - 4,
                                        size.height() - 3);
    return {at.x, at.y};
}

class TipActivation : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ordinary.setWindowTitle("Tonvex tip activation");
        auto* layout = new QVBoxLayout(&ordinary);
        layout->addWidget(input);
        layout->addWidget(slider);
        testing::MakeMainWindowSlider(*slider, 0, 100, 30);
        slider->setFixedSize(162, 13);
        ordinary.setGeometry(200, 200, 300, 120);
        ordinary.show();
        ordinary.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ordinary, kTimeoutMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ActiveWindow() == ordinary.winId(); }, kTimeoutMs));
        input->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->hasFocus(); }, kTimeoutMs));
    }
    void TearDown() override {
        Pointer({"mouseup", "1"});
        ucSliderTip::CloseShared();
    }

    // Presses the real pointer on the thumb; true once the tip is shown and exposed.
    bool PressThumbUntilTipShows() {
        const QPoint thumb = OnScreen(*slider, {slider->Thumb().left + 5, 6});
        Pointer({"mousemove", QString::number(thumb.x()), QString::number(thumb.y())});
        Pointer({"mousedown", "1"});
        return QTest::qWaitFor(
            [&] {
                const ucSliderTip* tip = ucSliderTip::SharedIfLoaded();
                return tip && tip->isVisible() && tip->windowHandle()->isExposed();
            },
            kTimeoutMs);
    }

    QWidget ordinary;
    QLineEdit* input = new QLineEdit;
    ucSlider* slider = new ucSlider;
};

TEST_F(TipActivation, DragShowsTheTipWithoutTakingActivationOrKeyboard) {
    ASSERT_TRUE(PressThumbUntilTipShows());
    const WId tipId = ucSliderTip::SharedIfLoaded()->winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Managed(tipId); }, kTimeoutMs));
    auto state = [&] {
        return RunTool("xprop", {"-id", QString::number(tipId), "-notype", "_NET_WM_STATE"});
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return state().contains("_NET_WM_STATE_SKIP_TASKBAR"); }, kTimeoutMs))
        << state().toStdString();
    EXPECT_FALSE(state().contains("_NET_WM_STATE_ABOVE")) << state().toStdString();

    const QPoint further = OnScreen(*slider, {120, 6});
    Pointer({"mousemove", QString::number(further.x()), QString::number(further.y())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider->Value() > 60; }, kTimeoutMs));
    ASSERT_NE(ucSliderTip::SharedIfLoaded(), nullptr);
    EXPECT_EQ(ucSliderTip::SharedIfLoaded()->Text(), QString::number(slider->Value()));
    // The tip stands above the thumb, where the X server has it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ServerGeometry(tipId).topLeft() == ExpectedTipPlace(*slider, tipId); },
        kTimeoutMs))
        << "tip at " << ServerGeometry(tipId).x() << "," << ServerGeometry(tipId).y() << ", wanted "
        << ExpectedTipPlace(*slider, tipId).x() << "," << ExpectedTipPlace(*slider, tipId).y();
    EXPECT_EQ(ServerGeometry(tipId).bottom(), OnScreen(*slider, {0, 0}).y() - 3);

    EXPECT_EQ(ActiveWindow(), ordinary.winId());
    EXPECT_EQ(QGuiApplication::focusWindow(), ordinary.windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), &ordinary);
    EXPECT_FALSE(ucSliderTip::SharedIfLoaded()->isActiveWindow());

    // Keyboard input still goes to the window that was active.
    RunTool("xdotool", {"type", "--delay", "20", "ab"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return input->text() == "ab"; }, kTimeoutMs))
        << input->text().toStdString();

    Pointer({"mouseup", "1"});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ucSliderTip::SharedIfLoaded() == nullptr; }, kTimeoutMs));
    EXPECT_EQ(ActiveWindow(), ordinary.winId());
}

// The closed tip's window is kept for the next press (creating one costs that press round trips
// to the X server): it must be withdrawn in between and come back as the first one did.
TEST_F(TipActivation, EveryPressShowsTheTipLeftOutOfTaskbarsAndTheReleaseWithdrawsIt) {
    WId tipId = 0;
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        // A second press within the double-click time is a double click, which shows no tip.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        ASSERT_TRUE(PressThumbUntilTipShows());
        tipId = ucSliderTip::SharedIfLoaded()->winId();
        const QString id = QString::number(tipId);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return RunTool("xprop", {"-id", id, "-notype", "_NET_WM_STATE"})
                    .contains("_NET_WM_STATE_SKIP_TASKBAR");
            },
            kTimeoutMs));
        EXPECT_EQ(ActiveWindow(), ordinary.winId());
        Pointer({"mouseup", "1"});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ucSliderTip::SharedIfLoaded() == nullptr; }, kTimeoutMs));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !RunTool("xwininfo", {"-id", id}).contains("IsViewable");
            },
            kTimeoutMs));
    }
}

// The stand-in for the window's screen rectangle agrees with the X server, also after the
// window was moved from outside (Qt learns of that later, or not at all before the next event).
TEST_F(TipActivation, WindowScreenTopLeftIsTheServersPlace) {
    const QRect before = ServerGeometry(ordinary.winId());
    EXPECT_EQ(WindowScreenTopLeft(ordinary), before.topLeft());
    EXPECT_EQ(WindowScreenTopLeft(*slider), OnScreen(*slider, {0, 0}));
    // The move goes through the window manager, which may drop a request that crosses its own
    // handling of the new window, so it is asked again until the server has the window elsewhere.
    // No Qt event is processed meanwhile: Qt must not hear of the move before the check.
    QPoint moved = before.topLeft();
    QDeadlineTimer deadline(kTimeoutMs);
    while (moved == before.topLeft() && !deadline.hasExpired()) {
        RunTool("xdotool", {"windowmove", QString::number(ordinary.winId()), "345", "267"});
        QThread::msleep(20);
        moved = ServerGeometry(ordinary.winId()).topLeft();
    }
    ASSERT_NE(moved, before.topLeft());
    EXPECT_EQ(WindowScreenTopLeft(ordinary), moved);
}

// The check above can see a theft: a plain frameless window shown the same way is activated.
TEST_F(TipActivation, APlainFramelessWindowIsSeenTakingActivation) {
    QWidget plain(nullptr, Qt::FramelessWindowHint);
    plain.setGeometry(600, 200, 40, 20);
    plain.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == plain.winId(); }, kTimeoutMs));
}

}  // namespace
}  // namespace tonvex
