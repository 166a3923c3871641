// SPDX-License-Identifier: MIT
// The catalogues as the programs load them, on a real application object.
#include "translations/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace tonvex {
namespace {

class Translations : public testing::Test {
  protected:
    // Only LANGUAGE and LANG, which the cases set, name the language.
    void SetUp() override {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    void TearDown() override {
        unsetenv("LANGUAGE");
        setenv("LANG", "C.UTF-8", 1);
        InstallTranslations();
    }
    static QString Frequency() { return QCoreApplication::translate("frmMain", "Frequency"); }
};

TEST_F(Translations, TheBuiltInCataloguesFollowTheEnvironment) {
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(InstallTranslations(), QStringLiteral("de"));
    EXPECT_EQ(Frequency(), QStringLiteral("Frequenz"));
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(InstallTranslations(), QStringLiteral("fr"));
    EXPECT_EQ(Frequency(), QStringLiteral("Fréquence"));
    // A language Tonvex has no catalogue for gives way to the next one named.
    setenv("LANGUAGE", "nl_NL:de", 1);
    EXPECT_EQ(InstallTranslations(), QStringLiteral("de"));
    EXPECT_EQ(Frequency(), QStringLiteral("Frequenz"));
    setenv("LANGUAGE", "nl", 1);
    EXPECT_EQ(InstallTranslations(), QString());
    EXPECT_EQ(Frequency(), QStringLiteral("Frequency"));
}

// A folder with a damaged German catalogue (cut short, or not one at all) and no French one:
// English, and no crash.
TEST_F(Translations, AMissingOrBrokenCatalogueMeansEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile good(QStringLiteral(":/i18n/tonvex_de.qm"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    const QByteArray broken[] = {bytes.left(bytes.size() / 2), QByteArray("not a catalogue"),
                                 QByteArray()};
    for (const QByteArray& content : broken) {
        QFile file(folder.filePath(QStringLiteral("tonvex_de.qm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
            setenv("LANG", lang, 1);
            InstallTranslations(folder.path());
            EXPECT_EQ(Frequency(), QStringLiteral("Frequency")) << lang << " " << content.size();
        }
    }
}

}  // namespace
}  // namespace tonvex
