// SPDX-License-Identifier: MIT
#include "windows/Application.h"
#include "windows/StartUp.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tonvex {
namespace {

Application* app = nullptr;

// Reads and dismisses the first message box that opens; returns the texts of all boxes seen.
class BoxWatcher {
  public:
    BoxWatcher() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box != nullptr && box->isVisible() && !seen_.contains(box)) {
                    seen_.push_back(box);
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    othersShown = std::count_if(windows.begin(), windows.end(), [box](QWidget* o) {
                        return o != box && o->isVisible();
                    });
                    texts.push_back(box->text());
                    box->accept();
                }
            }
        });
        timer_.start();
    }
    QStringList texts;
    // Windows other than the box that were visible while it was shown.
    long othersShown = -1;

  private:
    QTimer timer_;
    QList<QPointer<QMessageBox>> seen_;
};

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

// Our own main: the program's application object instead of a plain QApplication.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    tonvex::Application application(argc, argv);
    tonvex::app = &application;
    return RUN_ALL_TESTS();
}
