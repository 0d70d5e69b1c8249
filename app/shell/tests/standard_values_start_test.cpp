// What a start makes of user files that are missing or damaged, and of a
// user folder that cannot be had: the articles are shown in the standard
// values of the installation, and the user is told once.
#include "article/mtextmodul.h"
#include "article/tests/article_fixture.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/text_library.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/main_window.h"
#include "shell/tests/program_fixture.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QApplication>
#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The installation's standard values, unlike the program's built-in ones, so
// a test sees where the values came from.
constexpr int kStdRed = 250, kStdGreen = 240, kStdBlue = 230;
constexpr const char* kStdSize = "44";  // half points: every text in 22 pt

struct StartFixture {
  StartFixture() {
    testkit::ProgramFolderSpec spec;
    spec.modules = {ArticleFixture::module()};
    testkit::writeProgramFolder(program, spec);
    testkit::writeFile(program + "/std/bdata.cbs",
                       testkit::backgroundColourBytes(kStdRed, kStdGreen, kStdBlue));
    std::vector<std::string> settings = testkit::standardDisplaySettingsLines();
    for (size_t line = 50; line < 60; ++line) settings[line] = kStdSize;
    testkit::writeFile(program + "/std/settings.dat", testkit::crlfLines(settings));
  }

  // The user folder as a later start finds it.
  void seedUserFolder() {
    testkit::writeSeededUserFolder(appData);
    testkit::writeFile(userFolder + "appdata.tqx", "AppStart = 1\r\n");
  }

  bool start(std::function<bool(const QString&)> canWriteFolder = nullptr) {
    window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData),
                          std::move(canWriteFolder)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    return window->MDIForm_Load();
  }

  article::TextWindow* openFirstArticle() {
    article::TextWindow* w =
        article::MTextModul::OpenArticle(window->state(), window->mdiArea(), 1, 0);
    QApplication::processEvents();
    return w;
  }

  // The size the text library gave the article's first character.
  static double firstCharacterPoints(article::TextWindow& w) {
    return w.textfeld().document()->begin().begin().fragment().charFormat().fontPointSize();
  }

  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  testkit::TempDir dir;
  std::string program = dir.file("Programme/KQ Corvana");
  std::string appData = dir.file("home/.local/share");
  std::string userFolder = appData + "/Tamrisoft/KQ_Corvana/user/";
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  std::unique_ptr<shell::MainWindow> window;
};

const std::string kStdBackground = QColor(kStdRed, kStdGreen, kStdBlue).name().toStdString();

std::string background(article::TextWindow& w) {
  return w.textfeld().backColor().name().toStdString();
}

// The file's bytes; a missing file fails the comparison instead of throwing.
std::string bytesOf(const std::string& path) {
  return fs::is_regular_file(path) ? testkit::readFile(path) : "(keine Datei)";
}

TEST(StandardValuesAtStart, AMissingShortOrDamagedBackgroundIsShownInTheStandardColourAndToldOnce) {
  const struct {
    const char* what;
    const char* bdata;    // nullptr: deleted
    bool deleteSettings;  // "settings.dat" deleted as well
    const char* told;     // in the one message of the start
  } cases[] = {
      {"deleted", nullptr, false, "fehlen"},
      {"deleted with the settings", nullptr, true, "fehlen"},
      {"not a number", "abc", false, "beschädigt (Zeilen 1, 2, 3)"},
      {"two lines", "255\r\n255\r\n", false, "beschädigt (Zeile 3)"},
      {"a value out of range", "255\r\n256\r\n212\r\n", false, "beschädigt (Zeile 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFixture f;
    f.seedUserFolder();
    if (c.bdata)
      testkit::writeFile(f.userFolder + "bdata.cbs", c.bdata);
    else
      fs::remove(f.userFolder + "bdata.cbs");
    if (c.deleteSettings) fs::remove(f.userFolder + "settings.dat");

    ASSERT_TRUE(f.start());
    const QStringList told = f.dialogs.messages();
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("bdata.cbs"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.told))) << told[0].toStdString();
    EXPECT_TRUE(
        told[0].contains(QStringLiteral("Dafür werden die Standardeinstellungen verwendet.")));
    EXPECT_EQ(told[0].contains(QStringLiteral("settings.dat")), c.deleteSettings);

    article::TextWindow* w = f.openFirstArticle();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(background(*w), kStdBackground);
    // The user's own settings, or the installation's where they were lost.
    if (c.deleteSettings)
      EXPECT_EQ(StartFixture::firstCharacterPoints(*w), 22.0);
    else
      EXPECT_NE(StartFixture::firstCharacterPoints(*w), 22.0);
    // A damaged file stays as it is until the user sets a colour; a deleted
    // one is back with the installation's values.
    if (c.bdata)
      EXPECT_EQ(bytesOf(f.userFolder + "bdata.cbs"), c.bdata);
    else
      EXPECT_EQ(bytesOf(f.userFolder + "bdata.cbs"), bytesOf(f.program + "/std/bdata.cbs"));
  }
}

TEST(StandardValuesAtStart, ADeletedSettingsFileComesBackFromTheInstallation) {
  StartFixture f;
  f.seedUserFolder();
  fs::remove(f.userFolder + "settings.dat");
  ASSERT_TRUE(f.start());
  ASSERT_EQ(f.dialogs.messages().size(), 1);
  EXPECT_TRUE(f.dialogs.messages()[0].contains(QStringLiteral("settings.dat\" fehlen")));
  EXPECT_EQ(bytesOf(f.userFolder + "settings.dat"), bytesOf(f.program + "/std/settings.dat"));
  article::TextWindow* w = f.openFirstArticle();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(StartFixture::firstCharacterPoints(*w), 22.0);
  EXPECT_EQ(background(*w), "#ffffd4");  // the user's own 255, 255, 212

  // The next start finds the files in place and says nothing.
  ASSERT_TRUE(f.start());
  EXPECT_EQ(f.dialogs.messages().size(), 1) << f.dialogs.messages().join(u'\n').toStdString();
}

// The user folder cannot be made (a file stands where the application-data
// folder should be, which stops root as well).
TEST(StandardValuesAtStart, WithoutAUserFolderTheProgramFolderGetsTheStandardValues) {
  StartFixture f;
  testkit::writeFile(f.appData, "kein Ordner");
  ASSERT_TRUE(f.start());
  const std::string user = f.program + "/";
  EXPECT_EQ(f.window->state().UserPath.toStdString(), user);
  for (const char* name : {"pdata.cbs", "settings.dat", "bdata.cbs", "bookmark.cbs"})
    EXPECT_EQ(bytesOf(user + name), bytesOf(f.program + "/std/" + name)) << name;
  EXPECT_TRUE(fs::is_regular_file(user + "anm/ndata.cbs"));
  const QStringList told = f.dialogs.messages();
  ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
  EXPECT_TRUE(told[0].contains(QStringLiteral("werden im Programmordner")))
      << told[0].toStdString();

  article::TextWindow* w = f.openFirstArticle();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(background(*w), kStdBackground);
  EXPECT_EQ(StartFixture::firstCharacterPoints(*w), 22.0);
}

TEST(StandardValuesAtStart,
     WhenNeitherFolderCanBeWrittenTheStandardValuesAreReadAndNothingIsPromised) {
  StartFixture f;
  testkit::writeFile(f.appData, "kein Ordner");
  const QString programFolder = QString::fromStdString(f.program + "/");
  ASSERT_TRUE(f.start([&](const QString& folder) { return !folder.startsWith(programFolder); }));
  EXPECT_EQ(f.window->state().UserPath.toStdString(), f.program + "/std/");
  for (const char* name : {"pdata.cbs", "settings.dat", "bdata.cbs"})
    EXPECT_FALSE(fs::exists(f.program + "/" + name)) << name;
  const QStringList told = f.dialogs.messages();
  ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
  EXPECT_FALSE(told[0].contains(QStringLiteral("gespeichert,"))) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains(QStringLiteral("können nicht gespeichert werden")));
  EXPECT_TRUE(told[0].contains(programFolder));

  article::TextWindow* w = f.openFirstArticle();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(background(*w), kStdBackground);
  EXPECT_EQ(StartFixture::firstCharacterPoints(*w), 22.0);
}

// F1, "Hilfe > Hilfe ..." and the help icon: a help file that is not there
// is said to be so; the desktop is handed nothing.
TEST(HelpCommand, AMissingHelpFileIsToldAndAnExistingOneIsHandedOn) {
  ProgramFixture p;
  ASSERT_TRUE(p.started);
  const std::string help = p.program + "/KQ_Corvana.chm";
  ASSERT_FALSE(fs::exists(help));
  for (const char* tool : {"MenuHelpHelp", "Hilfe"}) {
    SCOPED_TRACE(tool);
    const qsizetype messages = p.dialogs.messages().size();
    const size_t calls = p.launcher.calls().size();
    ASSERT_TRUE(p.click(tool));
    const QStringList told = p.dialogs.messages().mid(messages);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(
        QString::fromStdString("Die Hilfe \"" + help + "\" konnte nicht geöffnet werden.")))
        << told[0].toStdString();
    EXPECT_EQ(p.launcher.calls().size(), calls);

    testkit::writeFile(help, "ITSF");
    ASSERT_TRUE(p.click(tool));
    EXPECT_EQ(p.dialogs.messages().size(), messages + 1);
    ASSERT_EQ(p.launcher.calls().size(), calls + 1);
    const auto& call = p.launcher.calls().back();
    EXPECT_TRUE(call.target == QString::fromStdString(help) ||
                call.arguments == QStringList{QString::fromStdString(help)});
    fs::remove(help);
  }
}

}  // namespace
