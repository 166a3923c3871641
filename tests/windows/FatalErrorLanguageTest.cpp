// SPDX-License-Identifier: MIT
// The error box of a user whose desktop is French (LANG=fr_FR.UTF-8, set by ctest): the frame and
// the standard description in French, the sound library's own detail as it came.
#include "tests/windows/ApplicationTestMain.h"
#include "windows/Application.h"
#include "windows/StartUp.h"

#include "tests/support/MessageBoxWatcher.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <memory>

namespace tonvex {
namespace {

TEST(FatalErrorInFrench, NoSoundDeviceGivesTheBoxInFrench) {
    BoxWatcher boxes;
    std::unique_ptr<frmMain> mainWindow;
    QPointer<frmSplash> splash = CreateStartUpWindow(mainWindow);
    splash->Load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->Failed(); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 5000));
    ASSERT_EQ(boxes.texts.size(), 1);
    const std::string text = boxes.texts[0].toStdString();
    // French sets a no-break space before each colon and goes on in lower case after it.
    EXPECT_EQ(
        text.rfind("Tonvex ne peut pas continuer\u00a0: défaillance du périphérique audio\u00a0: ",
                   0),
        0u)
        << text;
    EXPECT_NE(text.find("tonvex-no-such-driver"), std::string::npos) << text;
}

TEST(FatalErrorInFrench, AnErrorWithoutATextIsNamedInFrench) {
    EXPECT_EQ(Application::FatalErrorText(std::make_exception_ptr(42)).toStdString(),
              "Tonvex ne peut pas continuer\u00a0: une erreur inconnue");
}

}  // namespace
}  // namespace tonvex
