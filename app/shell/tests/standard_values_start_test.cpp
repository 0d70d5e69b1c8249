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
#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cerrno>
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

  // `folderWriteError` stands in for what the file system answers when a
  // file is made in a folder (0: it can be).
  bool start(std::function<int(const QString&)> folderWriteError = nullptr) {
    window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData),
                          std::move(folderWriteError)},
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

// The texts of the messages shown, without their titles.
QStringList texts(const platform::ScriptedDialogs& dialogs) {
  QStringList shown;
  for (const QString& m : dialogs.messages()) shown << m.mid(m.indexOf(u'|') + 1);
  return shown;
}

// The file's bytes; a missing file fails the comparison instead of throwing.
std::string bytesOf(const std::string& path) {
  return fs::is_regular_file(path) ? testkit::readFile(path) : "(keine Datei)";
}

TEST(StandardValuesAtStart, AMissingBackgroundIsShownInTheStandardColourAndToldOnce) {
  const struct {
    const char* what;
    bool deleteSettings;  // "settings.dat" deleted as well
  } cases[] = {{"deleted", false}, {"deleted with the settings", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFixture f;
    f.seedUserFolder();
    fs::remove(f.userFolder + "bdata.cbs");
    if (c.deleteSettings) fs::remove(f.userFolder + "settings.dat");

    ASSERT_TRUE(f.start());
    const QStringList told = f.dialogs.messages();
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("bdata.cbs"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("fehlen"))) << told[0].toStdString();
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
    EXPECT_EQ(bytesOf(f.userFolder + "bdata.cbs"), bytesOf(f.program + "/std/bdata.cbs"));
  }
}

// A damaged display settings file is put aside under a name that says so,
// the installation's takes its place, and the user hears it once, in words
// without line numbers; the next start is silent.
struct DamagedFile {
  const char* what;
  const char* name;
  std::string bytes;
  const char* kind;
};

std::vector<DamagedFile> damagedFiles() {
  std::vector<std::string> settings = testkit::standardDisplaySettingsLines();
  const std::string sound = testkit::crlfLines(settings);
  settings.resize(30);
  const std::string cut = testkit::crlfLines(settings);
  // Sound lines, then more than the program reads.
  const std::string huge = sound + std::string((size_t{16} << 20) + 1, ' ');
  const char* fonts = "den Schriften und Farben";
  const char* colour = "der Hintergrundfarbe";
  return {
      {"EmptySettings", "settings.dat", "", fonts},
      {"CutSettings", "settings.dat", cut, fonts},
      {"GarbageSettings", "settings.dat", std::string("\x00\xff{}\\rtf\r\n", 11), fonts},
      {"SettingsOver16MB", "settings.dat", huge, fonts},
      {"EmptyBackground", "bdata.cbs", "", colour},
      {"BackgroundNotANumber", "bdata.cbs", "abc", colour},
      {"BackgroundOfTwoLines", "bdata.cbs", "255\r\n255\r\n", colour},
      {"BackgroundOutOfRange", "bdata.cbs", "255\r\n256\r\n212\r\n", colour},
  };
}

// One test a damaged file, so that their starts run side by side.
class DamagedFileAtStart : public ::testing::TestWithParam<size_t> {};

TEST_P(DamagedFileAtStart, IsKeptAsideAndReplacedByTheStandardOnce) {
  const DamagedFile c = damagedFiles().at(GetParam());
  {
    StartFixture f;
    f.seedUserFolder();
    const std::string path = f.userFolder + c.name;
    testkit::writeFile(path, c.bytes);

    ASSERT_TRUE(f.start());
    const QStringList told = texts(f.dialogs);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_EQ(told[0], QStringLiteral("Die Datei \"%1\" mit %2 der Artikel war beschädigt. Es "
                                      "gelten jetzt die Standardeinstellungen. Die beschädigte "
                                      "Datei wurde als \"%3.beschädigt\" aufbewahrt.")
                           .arg(QString::fromStdString(path), QString::fromUtf8(c.kind),
                                QString::fromUtf8(c.name)));
    EXPECT_EQ(bytesOf(path), bytesOf(f.program + "/std/" + c.name));
    EXPECT_EQ(bytesOf(path + ".beschädigt").size(), c.bytes.size());
    EXPECT_TRUE(bytesOf(path + ".beschädigt") == c.bytes);

    article::TextWindow* w = f.openFirstArticle();
    ASSERT_NE(w, nullptr);
    if (std::string(c.name) == "settings.dat") {
      EXPECT_EQ(StartFixture::firstCharacterPoints(*w), 22.0);
    } else {
      EXPECT_EQ(background(*w), kStdBackground);
    }

    // The next start finds a sound file and says nothing.
    ASSERT_TRUE(f.start());
    EXPECT_EQ(f.dialogs.messages().size(), 1) << f.dialogs.messages().join(u'\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileAtStart,
                         ::testing::Range(size_t{0}, damagedFiles().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(damagedFiles().at(info.param).what);
                         });

TEST(StandardValuesAtStart, AnEarlierDamagedCopyIsNeverReplaced) {
  StartFixture f;
  f.seedUserFolder();
  const std::string path = f.userFolder + "settings.dat";
  testkit::writeFile(path + ".beschädigt", "die erste");
  testkit::writeFile(path, "die zweite");
  ASSERT_TRUE(f.start());
  ASSERT_EQ(f.dialogs.messages().size(), 1);
  EXPECT_TRUE(texts(f.dialogs)[0].endsWith(
      QStringLiteral("als \"settings.dat.beschädigt-2\" aufbewahrt.")))
      << texts(f.dialogs)[0].toStdString();
  EXPECT_EQ(bytesOf(path + ".beschädigt"), "die erste");
  EXPECT_EQ(bytesOf(path + ".beschädigt-2"), "die zweite");
  EXPECT_EQ(bytesOf(path), bytesOf(f.program + "/std/settings.dat"));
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
  ASSERT_TRUE(f.start([&](const QString& folder) {
    return folder.startsWith(programFolder) ? EACCES : 0;
  }));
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

// When neither the user folder nor the program folder can be written, the
// message says why; it ends by saying that the program's standard values
// hold only where they do: the seed folder is read, not a program folder
// with options of its own.
TEST(StandardValuesAtStart, TheMessageWhenNoFolderCanBeWrittenSaysWhatHolds) {
  const struct {
    const char* what;
    bool programFolderHasOptions;
    bool standardValues;
  } cases[] = {{"the installation's values are read", false, true},
               {"the program folder's own options are read", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFixture f;
    testkit::writeFile(f.appData, "kein Ordner");
    if (c.programFolderHasOptions)
      for (const char* name : {"pdata.cbs", "settings.dat", "bdata.cbs"})
        testkit::writeFile(f.program + "/" + name, testkit::readFile(f.program + "/std/" + name));
    const QString programFolder = QString::fromStdString(f.program + "/");
    ASSERT_TRUE(f.start([&](const QString& folder) {
      return folder.startsWith(programFolder) ? EACCES : 0;
    }));
    const QStringList told = texts(f.dialogs);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    QString expected =
        QStringLiteral("Änderungen an Ihren Notizen, Lesezeichen, Textmarkern und Einstellungen "
                       "können nicht gespeichert werden, weil der Ordner \"%1\" nicht angelegt "
                       "oder nicht beschrieben werden kann und auch der Programmordner \"%2\" "
                       "nicht beschrieben werden kann. \"%3\" ist eine Datei und kein Ordner.")
            .arg(QString::fromStdString(f.userFolder), programFolder,
                 QString::fromStdString(f.appData));
    if (c.standardValues) expected += QStringLiteral(" Es gelten die Standardeinstellungen des Programms.");
    EXPECT_EQ(told[0], expected);
    EXPECT_EQ(f.window->state().UserPath.toStdString(),
              c.standardValues ? f.program + "/std/" : f.program + "/");
  }
}

// A user folder that is there but cannot be written is still read (the
// user's notes and settings stay visible); the start says that changes
// cannot be kept, and why.
TEST(StandardValuesAtStart, AUserFolderThatCannotBeWrittenIsToldWithItsCause) {
  const struct {
    int error;
    const char* cause;  // %1: the user folder
  } cases[] = {
      {EACCES, "Es fehlt die Berechtigung, in den Ordner \"%1\" zu schreiben."},
      {EROFS, "Der Datenträger des Ordners \"%1\" ist schreibgeschützt."},
      {ENOSPC, "Der Datenträger des Ordners \"%1\" ist voll."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    StartFixture f;
    f.seedUserFolder();
    const QString user = QString::fromStdString(f.userFolder);
    ASSERT_TRUE(f.start([&](const QString& folder) {
      return QDir::cleanPath(folder) == QDir::cleanPath(user) ? c.error : 0;
    }));
    EXPECT_EQ(f.window->state().UserPath, user);
    const QStringList told = texts(f.dialogs);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_EQ(told[0], QStringLiteral("Änderungen an Ihren Notizen, Lesezeichen, Textmarkern und "
                                      "Einstellungen können nicht gespeichert werden, weil der "
                                      "Ordner \"%1\" nicht beschrieben werden kann. ")
                               .arg(user) +
                           QString::fromUtf8(c.cause).arg(user));
  }
}

// A damaged background file that cannot be replaced (here the installation's
// own, read because no folder can be written) is told once per program run,
// also when the start runs again after modules were installed or removed.
TEST(StandardValuesAtStart, ADamagedBackgroundThatStaysIsToldOncePerRun) {
  StartFixture f;
  testkit::writeFile(f.appData, "kein Ordner");
  testkit::writeFile(f.program + "/std/bdata.cbs", "abc");
  const QString programFolder = QString::fromStdString(f.program + "/");
  ASSERT_TRUE(f.start([&](const QString& folder) {
    return folder.startsWith(programFolder) ? EACCES : 0;
  }));
  const QString damaged =
      QStringLiteral("Die Bildschirmeinstellungen \"%1std/bdata.cbs\" sind beschädigt. Dafür "
                     "werden die Standardeinstellungen verwendet.")
          .arg(programFolder);
  EXPECT_EQ(texts(f.dialogs).count(damaged), 1) << f.dialogs.messages().join(u'\n').toStdString();
  ASSERT_TRUE(f.window->MDIForm_LoadG());
  ASSERT_TRUE(f.window->MDIForm_LoadG());
  EXPECT_EQ(texts(f.dialogs).count(damaged), 1) << f.dialogs.messages().join(u'\n').toStdString();
  EXPECT_EQ(bytesOf(f.program + "/std/bdata.cbs"), "abc");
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
