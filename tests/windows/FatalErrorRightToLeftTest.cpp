// SPDX-License-Identifier: MIT
// The error box of a user whose desktop is Arabic (LANG=ar_EG.UTF-8, set by ctest): the real box
// as the program opens it reads right to left. Its pixels show it: the icon stands right of the
// text, and the text is Arabic; the sound library's own detail comes as it came.
#include "tests/windows/ApplicationTestMain.h"
#include "windows/Application.h"
#include "windows/StartUp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tonvex {
namespace {

// What the first box showed, read while it was on the screen.
struct SeenBox {
    QString text;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QImage pixels;
    QRect icon;  // the icon's and the text's places in the box
    QRect words;
};

// The mean column of the pixels that differ from the box's background, within `area`.
double InkColumn(const QImage& image, const QRect& area) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    double sum = 0;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / static_cast<double>(count) : -1;
}

TEST(FatalErrorInArabic, TheBoxReadsRightToLeft) {
    std::optional<SeenBox> seen;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible() || seen) {
                continue;
            }
            const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            const auto* words = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (icon == nullptr || words == nullptr) {
                continue;
            }
            seen = SeenBox{box->text(), box->layoutDirection(), box->grab().toImage(),
                           icon->geometry(), words->geometry()};
            box->accept();
        }
    });
    watch.start();
    std::unique_ptr<frmMain> mainWindow;
    QPointer<frmSplash> splash = CreateStartUpWindow(mainWindow);
    splash->Load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->Failed(); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.has_value(); }, 5000));

    const std::string text = seen->text.toStdString();
    EXPECT_EQ(text.rfind("لا يمكن لـ Tonvex المتابعة: عطل في جهاز الصوت: ", 0), 0u) << text;
    EXPECT_NE(text.find("tonvex-no-such-driver"), std::string::npos) << text;
    EXPECT_EQ(seen->direction, Qt::RightToLeft);
    // In the picture of the box, the icon's ink lies right of the text's.
    const double iconInk = InkColumn(seen->pixels, seen->icon);
    const double textInk = InkColumn(seen->pixels, seen->words);
    ASSERT_GE(iconInk, 0);
    ASSERT_GE(textInk, 0);
    EXPECT_GT(iconInk, textInk) << "icon at " << iconInk << ", text at " << textInk;
}

}  // namespace
}  // namespace tonvex
