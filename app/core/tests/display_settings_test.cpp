#include "common/lines.h"
#include "core/application.h"
#include "core/display_options_controls.h"
#include "core/product_title.h"
#include "core/mtextmodul.h"
#include "core/tests/core_fixture.h"
#include "core/text_library.h"
#include "platform/rich_text_box.h"
#include "platform/tests/qt_app.h"

#include "testkit/article_data.h"

#include "testkit/user_folder.h"

#include <gtest/gtest.h>

namespace {

// The controls of the display-options dialog as plain values.
struct FakeControls : core::DisplayOptionsControls {
  void setElementControlsEnabled(bool on) override { enabled = on; }
  void setFontName(const QString& name) override { fontName = name; }
  void setSizeText(const QString& text) override { size = text; }
  QString sizeText() const override { return size; }
  void setStyleBoxes(bool b, bool i, bool u) override {
    bold = b;
    italic = i;
    underline = u;
  }
  bool boldTicked() const override { return bold; }
  bool italicTicked() const override { return italic; }
  bool underlineTicked() const override { return underline; }
  void setColourBars(int r, int g, int b) override {
    red = r;
    green = g;
    blue = b;
  }
  int redBar() const override { return red; }
  int greenBar() const override { return green; }
  int blueBar() const override { return blue; }
  void setSampleColour(const QColor& colour) override { sample = colour; }
  QString previewRtf() const override { return rtf; }
  QString previewSelectionFontName() override { return selectionFont; }

  bool enabled = false;
  QString fontName;
  QString size;
  bool bold = false, italic = false, underline = false;
  int red = -1, green = -1, blue = -1;
  QColor sample;
  QString rtf;
  QString selectionFont;
};

struct DisplayFixture : CoreFixture {
  DisplayFixture() { state.UserPath = q(dir.path() + "/"); }
  std::string standardBytes() const {
    return testkit::crlfLines(testkit::standardDisplaySettingsLines());
  }
};

TEST(DisplaySettingsFile, SixtyLinesRoundTripByteForByte) {
  DisplayFixture f;
  std::vector<std::string> lines = testkit::standardDisplaySettingsLines();
  lines[3] = "fcharset0 Schrift f\xFCr \x84Zitate\x93";  // cp1252: ü „ “
  testkit::writeFile(f.dir.file("settings.dat"), testkit::crlfLines(lines));

  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  EXPECT_EQ(f.state.DisplaySettings[0][0], QStringLiteral("fswiss Verdana"));
  EXPECT_EQ(f.state.DisplaySettings[0][3], QStringLiteral("fcharset0 Schrift für „Zitate“"));
  EXPECT_EQ(f.state.DisplaySettings[5][1], QStringLiteral("40"));
  EXPECT_EQ(f.state.DisplayColours[3], QStringLiteral("128"));   // element 1's red, line 24
  EXPECT_EQ(f.state.DisplayColours[23], QStringLiteral("155"));  // element 7's blue, line 44

  std::filesystem::remove(f.dir.file("settings.dat"));
  ASSERT_TRUE(core::Application::SaveDisplaySettings(f.state));
  EXPECT_EQ(testkit::readFile(f.dir.file("settings.dat")), testkit::crlfLines(lines));
}

TEST(DisplaySettingsFile, SavingDropsLeadingBlanksOnly) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  f.state.DisplaySettings[5][4] = QStringLiteral("  24 ");
  ASSERT_TRUE(core::Application::SaveDisplaySettings(f.state));
  const auto lines = common::splitLines(testkit::readFile(f.dir.file("settings.dat")));
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[54], "24 ");
}

TEST(DisplaySettingsFile, AShortFileKeepsWhatWasNotReadAndTheColourList) {
  DisplayFixture f;
  std::vector<std::string> lines = testkit::standardDisplaySettingsLines();
  lines.resize(45);
  lines[0] = "fswiss Arial";
  testkit::writeFile(f.dir.file("settings.dat"), testkit::crlfLines(lines));
  f.state.DisplaySettings[5][0] = QStringLiteral("vorher");
  f.state.DisplayColours[0] = QStringLiteral("alt");

  EXPECT_FALSE(core::Application::LoadDisplaySettings(f.state));
  EXPECT_EQ(f.state.DisplaySettings[0][0], QStringLiteral("fswiss Arial"));
  EXPECT_EQ(f.state.DisplaySettings[5][0], QStringLiteral("vorher"));
  EXPECT_EQ(f.state.DisplayColours[0], QStringLiteral("alt"));

  std::filesystem::remove(f.dir.file("settings.dat"));
  EXPECT_FALSE(core::Application::LoadDisplaySettings(f.state));
}

// One "}" in a font name of "settings.dat" must not break the articles: the
// text library takes the standard entry for that line, the display options
// show it, and the user is told once.
TEST(DisplaySettingsFile, AFontNameThatWouldBreakTheArticlesTakesTheStandardAndIsTold) {
  ensureQtApplication();
  DisplayFixture f;
  std::vector<std::string> lines = testkit::standardDisplaySettingsLines();
  lines[0] = "fswiss Ver}dana";
  lines[4] = "fcharset0 Ver}dana";
  lines[33] = "12}";
  testkit::writeFile(f.dir.file("settings.dat"), testkit::crlfLines(lines));
  const std::string module = f.dir.file("b0/");
  testkit::writeArticleData(module, {"|KKapitel\r\n|NEins zwei"});

  core::TextLibrary library;
  ASSERT_TRUE(library.setAppPath(f.state.UserPath));
  ASSERT_TRUE(library.readSetting());
  ASSERT_TRUE(library.setMPath(CoreFixture::q(module)));
  const auto answer = library.getText(1, 0);
  ASSERT_TRUE(answer);
  const QByteArray rtf = answer->left(answer->indexOf("#||#"));
  platform::RichTextBox box;
  box.setTextRtfBytes(std::string_view(rtf.constData(), size_t(rtf.size())));
  // The article's words and nothing of the font table.
  EXPECT_TRUE(box.text().contains(QStringLiteral("Eins zwei"))) << rtf.toStdString();
  EXPECT_FALSE(box.text().contains(QStringLiteral("dana"))) << box.text().toStdString();

  const core::Outcome loaded = core::Application::LoadDisplaySettings(f.state);
  EXPECT_FALSE(loaded);
  // In the user's words: which file and what is used instead, no line numbers.
  EXPECT_EQ(loaded.error, QStringLiteral("Die Bildschirmeinstellungen \"%1\" sind beschädigt. "
                                         "Dafür werden die Standardeinstellungen verwendet.")
                              .arg(f.state.UserPath + QStringLiteral("settings.dat")));
  EXPECT_EQ(f.state.DisplaySettings[0][0], QStringLiteral("fswiss Verdana"));
  EXPECT_EQ(f.state.DisplaySettings[0][4], QStringLiteral("fcharset0 Verdana"));
  EXPECT_EQ(f.state.DisplayColours[13], QStringLiteral("0"));

  // At start (and again after the program options are saved) the options
  // make the library read the settings: the damage is told once.
  testkit::writeFile(f.dir.file("pdata.cbs"), "[APOptions]\r\n");
  (void)core::MTextModul::LoadProgramOptions(f.state);
  (void)core::MTextModul::LoadProgramOptions(f.state);
  ASSERT_EQ(f.dialogs.messages().size(), 1);
  EXPECT_TRUE(f.dialogs.messages()[0].contains(loaded.error));
}

// A font whose name the file's code page cannot hold (the font dialog offers
// every installed font) must not cost the user the settings file.
TEST(DisplaySettingsFile, AFailedSaveKeepsTheOldFileAndIsReported) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  f.state.DisplaySettings[0][9] = QStringLiteral("fcharset0 Łódź Sans");
  const core::Outcome saved = core::Application::SaveDisplaySettings(f.state);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(saved.error.contains(QStringLiteral("settings.dat")));
  EXPECT_EQ(testkit::readFile(f.dir.file("settings.dat")), f.standardBytes());

  f.state.UserPath = f.q(f.dir.file("fehlt/"));
  EXPECT_FALSE(core::Application::SaveDisplaySettings(f.state));
  EXPECT_FALSE(core::Application::SaveBackgroundColour(f.state));
}

TEST(BackgroundColourFile, ThreeLinesRoundTripAndLeadingBlanksAreDropped) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("bdata.cbs"), " 255\r\n  255\r\n212");
  ASSERT_TRUE(core::Application::LoadBackgroundColour(f.state));
  EXPECT_EQ(f.state.TextBackColour, core::standardBackColour());
  ASSERT_TRUE(core::Application::SaveBackgroundColour(f.state));
  EXPECT_EQ(testkit::readFile(f.dir.file("bdata.cbs")), testkit::backgroundColourBytes());

  // A short file gives the standard colour whole, never a mix with what
  // was read or held before.
  f.state.TextBackColour = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
  testkit::writeFile(f.dir.file("bdata.cbs"), "1\r\n2\r\n");
  EXPECT_FALSE(core::Application::LoadBackgroundColour(f.state));
  EXPECT_EQ(f.state.TextBackColour, core::standardBackColour());
}

TEST(ShowDisplaySetting, PutsOneElementIntoTheControls) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  f.state.DisplaySettings[1][2] = QStringLiteral("i");
  f.state.DisplaySettings[0][2] = QStringLiteral("Symbol");  // no blank: the whole entry

  FakeControls c;
  ASSERT_TRUE(core::Application::ShowDisplaySetting(f.state, c, 2));
  EXPECT_TRUE(c.enabled);
  EXPECT_EQ(c.fontName, QStringLiteral("Symbol"));
  EXPECT_EQ((std::tuple{c.bold, c.italic, c.underline}), (std::tuple{false, true, false}));
  EXPECT_EQ((std::tuple{c.red, c.green, c.blue}), (std::tuple{0, 0, 128}));

  f.state.TextBackColour = core::standardBackColour();
  ASSERT_TRUE(core::Application::ShowDisplaySetting(f.state, c, 10));
  EXPECT_FALSE(c.enabled);
  EXPECT_EQ(c.sample, QColor(255, 255, 212));
  EXPECT_EQ((std::tuple{c.red, c.green, c.blue}), (std::tuple{255, 255, 212}));

  EXPECT_FALSE(core::Application::ShowDisplaySetting(f.state, c, 11));
  EXPECT_FALSE(core::Application::TakeDisplaySetting(f.state, c, -1));
}

TEST(DisplaySetting, AShownSizeReadsBackUnchanged) {
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
    for (const char* halfPoints : {"21", "40", "0", "17", "145"}) {
      const QString shown =
          core::Application::sizeTextFromHalfPoints(QString::fromLatin1(halfPoints), locale);
      EXPECT_EQ(core::Application::halfPointsFromSizeText(shown, locale),
                QString::fromLatin1(halfPoints))
          << halfPoints << " shown as " << shown.toStdString();
    }
  }
  const QLocale german(QLocale::German, QLocale::Germany);
  EXPECT_EQ(core::Application::sizeTextFromHalfPoints(QStringLiteral("21"), german),
            QStringLiteral("10,5"));
  EXPECT_EQ(core::Application::halfPointsFromSizeText(QStringLiteral("10.5"), german),
            QStringLiteral("21"));
  EXPECT_EQ(core::Application::halfPointsFromSizeText(QStringLiteral("12 pt"), german),
            QStringLiteral("24"));
}

TEST(DisplaySetting, LookingAtAnElementWithAHalfSizeChangesNothing) {
  // The dialog stores the shown element whenever another one is picked, so
  // showing and taking back must keep an odd half-point size as it was.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  f.state.DisplaySettings[5][6] = QStringLiteral("21");
  FakeControls c;
  c.rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset0 Verdana;}}\\f0 xText\\par}");
  c.selectionFont = QStringLiteral("Verdana");
  ASSERT_TRUE(core::Application::ShowDisplaySetting(f.state, c, 6));
  EXPECT_EQ(c.size, QStringLiteral("10,5"));
  ASSERT_TRUE(core::Application::TakeDisplaySetting(f.state, c, 6));
  QLocale::setDefault(before);
  EXPECT_EQ(f.state.DisplaySettings[5][6], QStringLiteral("21"));
  EXPECT_EQ(f.state.DisplaySettings[0][6], QStringLiteral("fcharset0 Verdana"));
}

TEST(TakeDisplaySetting, StoresTheControlsAndCopiesAllColoursBack) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  FakeControls c;
  c.rtf = QStringLiteral(
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial Black;}"
      "{\\f1\\fnil\\fcharset0 Arial;}}\\f1 xMuster\\par }");
  c.selectionFont = QStringLiteral("Arial");
  ASSERT_TRUE(core::Application::ShowDisplaySetting(f.state, c, 4));
  c.bold = c.underline = true;  // underline wins over bold
  c.red = 10;
  c.green = 20;
  c.blue = 30;
  f.state.DisplayColours[0] = QStringLiteral("99");  // changed by an earlier take

  ASSERT_TRUE(core::Application::TakeDisplaySetting(f.state, c, 4));
  EXPECT_EQ(f.state.DisplaySettings[0][4], QStringLiteral("fcharset0 Arial"));
  EXPECT_EQ(f.state.DisplaySettings[1][4], QStringLiteral("u"));
  EXPECT_EQ(f.state.DisplaySettings[3][2], QStringLiteral("10"));  // colour 12 = element 4's red
  EXPECT_EQ(f.state.DisplaySettings[3][4], QStringLiteral("30"));
  EXPECT_EQ(f.state.DisplaySettings[2][0], QStringLiteral("99"));
  EXPECT_EQ(f.state.DisplaySettings[5][4], QStringLiteral("20"));  // "10" shown, 20 half points

  // The background element stores no font, style or size.
  c.selectionFont = QStringLiteral("Nirgends");
  ASSERT_TRUE(core::Application::TakeDisplaySetting(f.state, c, 10));
  EXPECT_EQ(f.state.DisplaySettings[0][4], QStringLiteral("fcharset0 Arial"));
  EXPECT_TRUE(f.dialogs.messages().isEmpty());
}

TEST(TakeDisplaySetting, AFontMissingFromThePreviewIsToldAndNothingIsStored) {
  DisplayFixture f;
  testkit::writeFile(f.dir.file("settings.dat"), f.standardBytes());
  ASSERT_TRUE(core::Application::LoadDisplaySettings(f.state));
  FakeControls c;
  c.rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss Verdana;}}\\f0 Text: Georgia\\par}");
  c.selectionFont = QStringLiteral("Georgia");  // in the text, not in the font table
  c.italic = true;
  c.red = 1;

  EXPECT_FALSE(core::Application::TakeDisplaySetting(f.state, c, 0));
  EXPECT_EQ(f.state.DisplaySettings[0][0], QStringLiteral("fswiss Verdana"));
  EXPECT_EQ(f.state.DisplaySettings[1][0], QStringLiteral("plain"));
  EXPECT_EQ(f.state.DisplayColours[0], QStringLiteral("0"));
  ASSERT_EQ(f.dialogs.asked().size(), 1u);
  EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("Fehler beim Wählen der Schriftart"));
  EXPECT_EQ(f.dialogs.asked()[0].title, core::productTitle());
  EXPECT_EQ(f.dialogs.asked()[0].icon, platform::MessageIcon::Critical);
}

TEST(FontEntryFromRtf, MatchesWholeEntriesOnly) {
  const struct {
    const char* rtf;
    const char* name;
    const char* expected;  // nullptr: none
  } cases[] = {
      {"{\\fonttbl{\\f0\\fswiss Verdana;}}", "Verdana", "fswiss Verdana"},
      {"{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial Black;}{\\f1\\froman\\fcharset0 Arial;}}", "Arial",
       "fcharset0 Arial"},
      {"{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fswiss Arial Narrow;}}", "Arial Narrow",
       "fswiss Arial Narrow"},
      {"{\\fonttbl{\\f0 Courier New;}}", "Courier New", "fcharset0 Courier New"},
      {"{\\fonttbl\\f0\\fswiss Tahoma;\\f1\\fmodern Courier;}", "Courier", "fmodern Courier"},
      {"{\\fonttbl{\\f0\\fnil\\fcharset0 Schrift\\'e4rt;}}", "Schriftärt", "fcharset0 Schriftärt"},
      {"{\\fonttbl{\\f0\\fswiss{\\*\\panose 020b0604020202020204}Verdana;}}", "Verdana",
       "fswiss Verdana"},
      {"{\\fonttbl{\\f0\\fswiss Verdana;}}\\f0 Georgia", "Georgia", nullptr},
      {"{\\rtf1 kein Fonttabelle}", "Arial", nullptr},
      {"{\\fonttbl{\\f0\\fswiss Verdana", "Verdana", nullptr},  // cut off before ";"
      {"{\\fonttbl{\\f0\\fswiss Verdana;}}", "", nullptr},
  };
  for (const auto& c : cases) {
    const auto entry =
        core::Application::fontEntryFromRtf(QString::fromUtf8(c.rtf), QString::fromUtf8(c.name));
    if (c.expected)
      EXPECT_EQ(entry, std::optional<QString>(QString::fromUtf8(c.expected))) << c.rtf;
    else
      EXPECT_EQ(entry, std::nullopt) << c.rtf;
  }
}

}  // namespace
