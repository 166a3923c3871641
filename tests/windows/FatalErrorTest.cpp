// SPDX-License-Identifier: MIT
#include "tests/windows/ApplicationTestMain.h"
#include "windows/Application.h"
#include "windows/HotSpot.h"
#include "windows/StartUp.h"

#include "core/RuntimeError.h"
#include "tests/support/MessageBoxWatcher.h"
#include "tests/support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <thread>

namespace tonvex {
namespace {

// The environment names a sound driver that does not exist, so the main window's load fails when
// the splash hands over; the error must reach the user in one box and end the program.
TEST(FatalError, NoSoundDeviceGivesOneReadableMessageAndAFailureStatus) {
    BoxWatcher boxes;
    std::unique_ptr<frmMain> mainWindow;
    QPointer<frmSplash> splash = CreateStartUpWindow(mainWindow);
    splash->Load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->Failed(); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 5000));
    QTest::qWait(200);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.othersShown, 0);
    const std::string text = boxes.texts[0].toStdString();
    EXPECT_EQ(text.rfind("Tonvex cannot go on: Sound device failure", 0), 0u) << text;
    EXPECT_NE(text.find("tonvex-no-such-driver"), std::string::npos) << text;
    EXPECT_TRUE(mainWindow == nullptr || !mainWindow->isVisible());
    EXPECT_TRUE(splash.isNull() || !splash->isVisible());
    // Stopped in the splash's close handler, not thrown through Qt's close and timer delivery.
    EXPECT_EQ(app->ErrorsThroughQt(), 0);
}

// The main window on a device that records; `fail` arms it. Each case runs in a process of its
// own (ctest), so each meets a fresh application object.
struct FailingWindow {
    FailingWindow() {
        sound.atWrite = [this] {
            if (failWrites) {
                throw RuntimeError(ErrorNumber::SoundDeviceFailure, "the write was refused");
            }
        };
        window->LoadAndShow();
    }
    SoundRecord sound;
    bool failWrites = false;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(
        std::make_unique<SoundOutput>(std::make_unique<RecordingSoundDevice>(sound)));
};

void ExpectOneBoxAndTheEnd(BoxWatcher& boxes, const char* detail) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 15000));
    QTest::qWait(200);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_NE(boxes.texts[0].toStdString().find(detail), std::string::npos)
        << boxes.texts[0].toStdString();
    EXPECT_EQ(boxes.othersShown, 0);
    EXPECT_TRUE(app->Failed());
    EXPECT_EQ(app->ErrorsThroughQt(), 0);
}

// A refresh that fails inside a click: the slot stops the error where Qt's signal delivery
// called it, and reports it from there.
TEST(FatalError, AFailingRefreshInAClickIsReportedWithoutCrossingQt) {
    FailingWindow w;
    BoxWatcher boxes;
    w.failWrites = true;
    QTest::mouseClick(&w.window->imgSquare(), Qt::LeftButton);
    ExpectOneBoxAndTheEnd(boxes, "the write was refused");
}

// The back end tells of a lost device from its own thread: the box comes without any input.
TEST(FatalError, ALostDeviceIsReportedWhenTheBackEndTellsOfIt) {
    FailingWindow w;
    BoxWatcher boxes;
    ASSERT_TRUE(w.sound.lossListener);
    w.sound.lost = "the server went away";
    std::thread backEnd(w.sound.lossListener);
    backEnd.join();
    ExpectOneBoxAndTheEnd(boxes, "the sound device was lost: the server went away");
}

TEST(FatalError, TextNamesWhatFailed) {
    EXPECT_EQ(Application::FatalErrorText(std::make_exception_ptr(std::runtime_error("Overflow")))
                  .toStdString(),
              "Tonvex cannot go on: Overflow");
    EXPECT_EQ(Application::FatalErrorText(std::make_exception_ptr(42)).toStdString(),
              "Tonvex cannot go on: an unknown error");
}

}  // namespace
}  // namespace tonvex
