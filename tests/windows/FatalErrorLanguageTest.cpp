// SPDX-License-Identifier: MIT
// The error box of a user whose desktop is French (LANG=fr_FR.UTF-8, set by ctest): the frame and
// the standard description in French, the sound library's own detail as it came.
#include "core/RuntimeError.h"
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
    EXPECT_NE(text.find("échec du démarrage de l'audio SDL\u00a0: "), std::string::npos) << text;
}

// The sound layer's own words in French however deep they sit; the library's reason as it came.
TEST(FatalErrorInFrench, TheSoundLayersWordsAreFrenchTheLibrarysStayAsTheyCame) {
    const struct {
        const char* detail;
        const char* shown;
    } cases[] = {
        {"the sound device was lost: the connection to the sound server ended (Connection "
         "terminated)",
         "le périphérique audio a été perdu\u00a0: la connexion au serveur audio a pris fin "
         "(Connection terminated)"},
        {"opening the default playback device failed: the sound server has no playback device "
         "(no sink)",
         "échec de l'ouverture du périphérique de lecture par défaut\u00a0: le serveur audio n'a "
         "aucun périphérique de sortie (aucune destination)"},
        {"connecting to the sound server failed: Connection refused",
         "échec de la connexion au serveur audio\u00a0: Connection refused"},
        // Not one of ours: a library text that only begins like one stays whole.
        {"out of memoryish", "out of memoryish"},
    };
    for (const auto& c : cases) {
        const QString text = Application::FatalErrorText(
            std::make_exception_ptr(RuntimeError(ErrorNumber::SoundDeviceFailure, c.detail)));
        EXPECT_EQ(text.toStdString(),
                  std::string("Tonvex ne peut pas continuer\u00a0: défaillance du périphérique "
                              "audio\u00a0: ") +
                      c.shown);
    }
}

TEST(FatalErrorInFrench, AnErrorWithoutATextIsNamedInFrench) {
    EXPECT_EQ(Application::FatalErrorText(std::make_exception_ptr(42)).toStdString(),
              "Tonvex ne peut pas continuer\u00a0: une erreur inconnue");
}

}  // namespace
}  // namespace tonvex
