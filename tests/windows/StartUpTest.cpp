// SPDX-License-Identifier: MIT
#include "windows/StartUp.h"

#include "tests/windows/DiskAudio.h"
#include "tone/SynthesizeWave.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

namespace tonvex {
namespace {

// Checks that the splash hands over to exactly one main window, whether its timer runs out or it
// is closed early. CreateStartUpWindow gets the caller's empty pointer by reference, and the
// hand-over fills it; counting the visible top-level windows shows that no second one appeared.
int VisibleMainWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmMain*>(w) != nullptr && w->isVisible()) {
            ++count;
        }
    }
    return count;
}

TEST(StartUp, TheTimerHandsOverToOneMainWindowThatSounds) {
    // Declared first, so it is destroyed last and outlives the window.
    const DiskAudio audio("startup-timer");
    std::unique_ptr<frmMain> mainWindow;
    QPointer<frmSplash> splash = CreateStartUpWindow(mainWindow);
    splash->Load();
    EXPECT_EQ(VisibleMainWindows(), 0);
    // The QPointer turns null when the splash is deleted, not merely closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 15000));
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(VisibleMainWindows(), 1);
    EXPECT_EQ(mainWindow->lblFreq().text().toStdString(), "304 Hz");
    EXPECT_TRUE(audio.WaitForBlock(SynthesizeWave(304, 0.3f, false, 1.0f)));
}

TEST(StartUp, AnEarlyCloseHandsOverOnce) {
    const DiskAudio audio("startup-early");
    std::unique_ptr<frmMain> mainWindow;
    QPointer<frmSplash> splash = CreateStartUpWindow(mainWindow);
    splash->Load();
    splash->close();
    // No events are processed in between, so close itself must have made the window.
    frmMain* first = mainWindow.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VisibleMainWindows(), 1);
    if (!splash.isNull()) {
        splash->close();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
    // Past the timer's interval: no second hand-over.
    QTest::qWait(3300);
    EXPECT_EQ(mainWindow.get(), first);
    EXPECT_EQ(VisibleMainWindows(), 1);
}

}  // namespace
}  // namespace tonvex
