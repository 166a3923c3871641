// SPDX-License-Identifier: MIT
// The value tip on a real X server with a window manager: showing it during a drag must leave
// the window that was active active, with its keyboard input. Run through run-x11-test.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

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

void Pointer(const QStringList& arguments) {
    RunTool("xdotool", arguments);
}

QPoint OnScreen(const QWidget& widget, QPointF local) {
    return widget.mapToGlobal(local.toPoint());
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

    QWidget ordinary;
    QLineEdit* input = new QLineEdit;
    ucSlider* slider = new ucSlider;
};

TEST_F(TipActivation, DragShowsTheTipWithoutTakingActivationOrKeyboard) {
    const QPoint thumb = OnScreen(*slider, {slider->Thumb().left + 5, 6});
    Pointer({"mousemove", QString::number(thumb.x()), QString::number(thumb.y())});
    Pointer({"mousedown", "1"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const ucSliderTip* tip = ucSliderTip::SharedIfLoaded();
            return tip && tip->isVisible() && tip->windowHandle()->isExposed();
        },
        kTimeoutMs));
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
    // The tip stands above the thumb, on screen.
    EXPECT_EQ(ucSliderTip::SharedIfLoaded()->geometry().bottom(),
              slider->mapToGlobal(QPoint(0, 0)).y() - 3);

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
        const QPoint thumb = OnScreen(*slider, {slider->Thumb().left + 5, 6});
        Pointer({"mousemove", QString::number(thumb.x()), QString::number(thumb.y())});
        Pointer({"mousedown", "1"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const ucSliderTip* tip = ucSliderTip::SharedIfLoaded();
                return tip && tip->isVisible() && tip->windowHandle()->isExposed();
            },
            kTimeoutMs));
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

// The check above can see a theft: a plain frameless window shown the same way is activated.
TEST_F(TipActivation, APlainFramelessWindowIsSeenTakingActivation) {
    QWidget plain(nullptr, Qt::FramelessWindowHint);
    plain.setGeometry(600, 200, 40, 20);
    plain.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == plain.winId(); }, kTimeoutMs));
}

}  // namespace
}  // namespace tonvex
