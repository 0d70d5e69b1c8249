#include "core/text_library.h"

#include <gtest/gtest.h>

#include "testkit/article_data.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"

namespace {

// The built library beside the test executable, reached the way the program
// reaches it, with folders whose names carry umlauts.
TEST(TextLibraryBinding, LoadsTheBuiltLibraryAndCopiesAnswersWithTheirNul) {
  testkit::TempDir dir;
  const QString user = QString::fromStdString(dir.path()) + QString::fromUtf8("/J\u00FCrgen/");
  const QString module =
      QString::fromStdString(dir.path()) + QString::fromUtf8("/Inhalt\u00E4/b3/");
  testkit::writeDisplaySettings(user.toStdString(), testkit::standardDisplaySettings());
  testkit::writeArticleData(module.toStdString(), {"|NEins", "|NGr\xFC\xDF |PBild\r\n"});

  core::TextLibrary library;
  ASSERT_TRUE(library.setAppPath(user)) << library.errorMessage().toStdString();
  ASSERT_TRUE(library.readSetting());
  ASSERT_TRUE(library.setMPath(module));
  const std::optional<QByteArray> answer = library.getText(2, 5);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(library.errorMessage().isEmpty());
  ASSERT_FALSE(answer->isEmpty());
  EXPECT_EQ(answer->back(), '\0');
  EXPECT_EQ(answer->count('\0'), 1);
  EXPECT_TRUE(
      answer->startsWith("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Verdana;}"));
  const QByteArray tail =
      QByteArray("\\deflang1031\\pard\\plain\\plain\\f4\\fs20\\cf4 Gr\xFC\xDF ") +
      "\\plain\\f7\\fs20\\cf7\\ul -> Bild\r\\par\\pard \\plain\\f4\\fs20\\cf4 " +
      " \\par }#||#||##'6|13|" + QByteArray(1, '\0');
  EXPECT_TRUE(answer->endsWith(tail)) << answer->toStdString();
  EXPECT_EQ(library.picReturn(), 1);
  EXPECT_EQ(library.getPicPos(0), 8);
  EXPECT_EQ(library.getPicPos(20), 0);
  EXPECT_EQ(library.getPicList(), QByteArray(1, '\0'));
}

TEST(TextLibraryBinding, MissingLibraryOrFunctionFailsTheCallOnly) {
  core::TextLibrary missing(QStringLiteral("/nicht/vorhanden/libcorvana_txt.so"));
  EXPECT_FALSE(missing.setAppPath(QStringLiteral("/tmp/")));
  EXPECT_TRUE(missing.errorMessage().contains(QStringLiteral("konnte nicht geladen werden")));
  EXPECT_FALSE(missing.readSetting());
  EXPECT_FALSE(missing.setMPath(QStringLiteral("/tmp/")));
  EXPECT_FALSE(missing.getText(1, 0));
  EXPECT_FALSE(missing.picReturn());

  // As a start-up step the failure carries the reason for the user.
  core::TextLibraryCalls& calls = missing;
  const core::Outcome appPath = calls.SetAppPath(QStringLiteral("/tmp/"));
  EXPECT_FALSE(appPath.ok);
  EXPECT_TRUE(appPath.error.contains(QStringLiteral("konnte nicht geladen werden")));
  EXPECT_FALSE(calls.ReadSetting().ok);

  // A library that loads but lacks the functions.
  core::TextLibrary other(QStringLiteral("libm.so.6"));
  EXPECT_FALSE(other.getText(1, 0));
  EXPECT_TRUE(other.errorMessage().contains(QStringLiteral("GetText")));
  EXPECT_FALSE(other.getPicPos(0));
  EXPECT_TRUE(other.errorMessage().contains(QStringLiteral("GetPicPos")));
}

}  // namespace
