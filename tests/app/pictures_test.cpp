/*
 * Tests prg's cached picture accessors Ikona and Marvok, which load Ikona.png and Marvok.png from
 * the resources folder. A missing or unreadable file gives nullptr and is tried again on the next
 * call. The first picture read is kept and returned from then on, even if the file changes or
 * disappears. prg::forgetPictures clears the cache before and after each test so no picture
 * carries over between tests.
 */
#include "app/pictures.h"

#include "support/test_support.h"
#include "toolkit/system_folders.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using toolkit::PicturePtr;

namespace {

// Writes a solid-colour ARGB PNG; a failing ASSERT inside this void helper returns only from the
// helper, not from the calling test.
void writePng(const QString& path, const QSize& size, const QColor& colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "PNG")) << qPrintable(path);
}

}  // namespace

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override { prg::forgetPictures(); }
  void TearDown() override { prg::forgetPictures(); }
  // Path of a file in the sandbox's resources folder, the folder the accessors read from.
  QString resource(const char* name) const { return sandbox.resources() + QLatin1Char('/') + QLatin1String(name); }
  testing_support::Sandbox sandbox;
};

TEST_F(Pictures, AMissingPictureIsLookedForAgainAndKeptOnceRead) {
  const struct {
    const char* file;
    PicturePtr (*accessor)();
  } cases[] = {{"Ikona.png", prg::Ikona}, {"Marvok.png", prg::Marvok}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.accessor(), nullptr) << c.file;
    EXPECT_EQ(c.accessor(), nullptr) << c.file;
    // A file that holds no picture counts as missing.
    sandbox.writeFile(QStringLiteral("Resources/") + QLatin1String(c.file), "not a picture");
    EXPECT_EQ(c.accessor(), nullptr) << c.file;

    // The same accessor now finds a real PNG, which shows the earlier misses were not remembered.
    writePng(resource(c.file), QSize(20, 30), Qt::red);
    const PicturePtr first = c.accessor();
    ASSERT_NE(first, nullptr) << c.file;
    EXPECT_EQ(first->Width(), 20);
    EXPECT_EQ(first->Height(), 30);
    EXPECT_EQ(first->image().pixelColor(10, 15), QColor(Qt::red));

    // Kept: neither a new file nor its removal changes what is answered.
    writePng(resource(c.file), QSize(5, 5), Qt::blue);
    EXPECT_EQ(c.accessor(), first) << c.file;
    QFile::remove(resource(c.file));
    EXPECT_EQ(c.accessor(), first) << c.file;
    // The kept picture still holds the first red image, not the blue 5 by 5 written later.
    EXPECT_EQ(first->image().pixelColor(10, 15), QColor(Qt::red));
  }
}

TEST_F(Pictures, EachPictureHasItsOwnFileAndCache) {
  writePng(resource("Marvok.png"), QSize(8, 4), Qt::green);
  EXPECT_EQ(prg::Ikona(), nullptr);
  ASSERT_NE(prg::Marvok(), nullptr);
  EXPECT_EQ(prg::Marvok()->Width(), 8);
  writePng(resource("Ikona.png"), QSize(3, 7), Qt::red);
  ASSERT_NE(prg::Ikona(), nullptr);
  EXPECT_EQ(prg::Ikona()->Height(), 7);
  EXPECT_NE(prg::Ikona(), prg::Marvok());
}

TEST_F(Pictures, WithoutAResourcesFolderThereIsNoPicture) {
  // Points the resources folder at a path that does not exist yet.
  toolkit::SpecialFolder::setOverride(toolkit::SpecialFolder::Resources, sandbox.path() + QStringLiteral("/none"));
  EXPECT_EQ(prg::Ikona(), nullptr);
  EXPECT_EQ(prg::Marvok(), nullptr);
  // A file where the folder should be is no folder either.
  sandbox.writeFile(QStringLiteral("none"), "file");
  EXPECT_EQ(prg::Ikona(), nullptr);
}

// Reads the real built app bundle, so this checks the shipped resources rather than sandbox files.
TEST_F(Pictures, TheBundleCarriesBothPicturesAndAnIconAtLeast128High) {
  toolkit::SpecialFolder::setOverride(toolkit::SpecialFolder::Resources,
                                      QStringLiteral(VORNEX_TEST_BUILD_DIR "/Vornex.app/Contents/Resources"));
  ASSERT_NE(prg::Ikona(), nullptr);
  EXPECT_GE(prg::Ikona()->Height(), 128);
  EXPECT_NE(prg::Marvok(), nullptr);
}
