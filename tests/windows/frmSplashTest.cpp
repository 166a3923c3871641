// SPDX-License-Identifier: MIT
#include "windows/frmSplash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

using tonvex::frmSplash;

// Follows a splash window from Load to its deletion and counts how often it runs its hand-over
// callback. The window deletes itself once the event loop runs, so a QPointer holds it and turns
// null by then. The destructor deletes a window that is still there; deleting null does nothing.
struct Splash {
    int handOvers = 0;
    QPointer<frmSplash> window = new frmSplash([this] { ++handOvers; });
    ~Splash() { delete window.data(); }
};

// Runs the event loop while waiting, which both the 3000 ms timer and the deferred delete need.
bool Gone(const QPointer<frmSplash>& window) {
    return QTest::qWaitFor([&] { return window.isNull(); }, 10000);
}

TEST(frmSplash, LoadShowsAFramelessTopmostPictureCentred) {
    Splash splash;
    splash.window->Load();
    frmSplash& w = *splash.window;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(248, 95));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // The native window, which exists once the widget is shown, must carry the flag too.
    EXPECT_TRUE(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.frameGeometry().center(), w.screen()->geometry().center());
    EXPECT_TRUE(w.tmrSplash().isActive());
    EXPECT_TRUE(w.tmrSplash().isSingleShot());
    EXPECT_EQ(w.tmrSplash().interval(), 3000);
    EXPECT_EQ(splash.handOvers, 0);
}

TEST(frmSplash, TimerClosesItAndHandsOverOnce) {
    Splash splash;
    splash.window->Load();
    ASSERT_TRUE(Gone(splash.window));
    EXPECT_EQ(splash.handOvers, 1);
}

TEST(frmSplash, EarlyCloseHandsOverOnceAndTheTimerNeverTicksAgain) {
    Splash splash;
    splash.window->Load();
    frmSplash* w = splash.window;
    w->close();
    EXPECT_EQ(splash.handOvers, 1);
    // w is still valid: the delete is deferred and no event loop has run since close().
    EXPECT_FALSE(w->tmrSplash().isActive());
    // A second close request (the window system's, say) before the deferred delete.
    w->close();
    EXPECT_EQ(splash.handOvers, 1);
    ASSERT_TRUE(Gone(splash.window));
    // The wait ran the deferred delete, which must not hand over again.
    EXPECT_EQ(splash.handOvers, 1);
}

TEST(frmSplash, ClicksAndKeysDoNothing) {
    Splash splash;
    splash.window->Load();
    QTest::mouseClick(splash.window, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseClick(splash.window, Qt::RightButton, {}, QPoint(10, 10));
    QTest::keyClick(splash.window, Qt::Key_Escape);
    QTest::keyClick(splash.window, Qt::Key_Return);
    QTest::keyClick(splash.window, Qt::Key_Space);
    EXPECT_TRUE(splash.window->isVisible());
    EXPECT_EQ(splash.handOvers, 0);
}

}  // namespace
