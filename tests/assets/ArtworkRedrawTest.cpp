// SPDX-License-Identifier: MIT
// The committed pictures are the generator's output: redrawing them must change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace {

// Runs the artwork generator as a separate process into a temporary folder, then compares each
// picture it drew with the committed one, by pixels and by storage format. The pictures embedded
// as resources are compared with the same committed files. A second test expects a failing exit
// code when the output folder does not exist.
constexpr const char* kPictures[] = {
    "main.png",    "thumb.png",   "splash.png",  "slider-background.png", "icon-16.png",
    "icon-32.png", "icon-48.png", "icon-64.png", "icon-128.png",          "icon-256.png",
};

// Pixels compared in one format, so a PNG's storage (palette, 24-bit) does not matter.
QImage Pixels(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

TEST(ArtworkRedraw, GeneratorReproducesTheCommittedPicturesPixelForPixel) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(TONVEX_DRAW_ARTWORK), {out.path()});
    // False when two minutes pass and also when the program could not be started.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir committed(QStringLiteral(TONVEX_ASSETS_DIR));
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        const QString fileName = QString::fromLatin1(name);
        const QImage drawn = Pixels(QDir(out.path()).filePath(fileName));
        const QImage kept = Pixels(committed.filePath(fileName));
        // Two null images compare equal, so a file missing on both sides would pass without these
        // checks.
        ASSERT_FALSE(drawn.isNull());
        ASSERT_FALSE(kept.isNull());
        EXPECT_EQ(drawn, kept);
        // Loaded again without Pixels, whose conversion hides a difference in format.
        EXPECT_EQ(QImage(QDir(out.path()).filePath(fileName)).format(),
                  QImage(committed.filePath(fileName)).format());
    }
    // What the program embeds is what is committed.
    for (const char* name : {"main.png", "thumb.png", "splash.png", "slider-background.png",
                             "icon-16.png", "icon-32.png"}) {
        SCOPED_TRACE(name);
        const QString fileName = QString::fromLatin1(name);
        // These names are also in kPictures, so the committed side is known to load and a missing
        // resource shows as a difference.
        EXPECT_EQ(Pixels(QStringLiteral(":/tonvex/") + fileName),
                  Pixels(committed.filePath(fileName)));
    }
}

TEST(ArtworkRedraw, GeneratorRefusesAMissingFolder) {
    QProcess generator;
    generator.start(QStringLiteral(TONVEX_DRAW_ARTWORK),
                    {QStringLiteral("/nonexistent/tonvex-artwork")});
    ASSERT_TRUE(generator.waitForFinished(120000));
    EXPECT_NE(generator.exitCode(), 0);
}

}  // namespace
