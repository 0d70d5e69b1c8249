#include "output/poptions.h"

#include "core/mtextmodul.h"
#include "output/tests/options_fixture.h"
#include "testkit/user_folder.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using output::POptions;

const QString kTitle =
    QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung");

// The options file as the start-up reads it, then the dialog over it.
struct PFixture : OptionsFixture {
  explicit PFixture(const testkit::ProgramOptionsFile& options = {}) : OptionsFixture(options) {
    EXPECT_TRUE(core::MTextModul::LoadProgramOptions(state).ok);
  }
};

// "pdata.cbs" with Bible program kind `itype` (switched on unless 3), the
// word processor on or off, empty paths and the line length `len`.
testkit::ProgramOptionsFile stored(const std::string& itype, bool wordProcessorOn,
                                   const std::string& len = "90") {
  testkit::ProgramOptionsFile o;
  o.interface1 = itype == "3" ? "not active" : "active";
  o.itype = itype;
  o.interface2 = wordProcessorOn ? "active" : "not_active";
  o.ini_len = len;
  return o;
}

std::string optionsFile(const std::string& interface1, const std::string& itype,
                        const std::string& bible, const std::string& interface2,
                        const std::string& text, const std::string& exit, const std::string& len) {
  return "[APOptions]\r\ninterface1=" + interface1 + "\r\nitype=" + itype +
         "\r\nint_bible=" + bible + "\r\ninterface2=" + interface2 + "\r\nint_text=" + text +
         "\r\nexit_ok=" + exit + "\r\nini_len=" + len + "\r\n";
}

TEST(POptions, LineLengthIsCheckedAsItsLeadingNumberAndStoredAsTyped) {
  const QString small =
      QStringLiteral("Warnung|Der Wert für die Zeilenlänge ist zu klein. (Minimum: 30 %)");
  const QString large =
      QStringLiteral("Warnung|Der Wert für die Zeilenlänge ist zu groß. (Maximum: 90 %)");
  struct Case {
    const char* typed;
    bool saved;
    QString message;
  } cases[] = {{"29", false, small}, {"30", true, {}},   {"90", true, {}}, {"91", false, large},
               {"50abc", true, {}},  {"", false, small}, {" 45", true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PFixture f(stored("3", false, "70"));
    const std::string before = f.read("pdata.cbs");
    POptions dialog(f.state);
    dialog.LenF->setText(QString::fromUtf8(c.typed));
    dialog.Command1->click();
    if (c.saved) {
      EXPECT_EQ(f.read("pdata.cbs"),
                optionsFile("not active", "3", "", "not_active", "", "False", c.typed));
      EXPECT_TRUE(f.dialogs.messages().isEmpty()) << f.dialogs.messages().join(u'\n').toStdString();
      EXPECT_EQ(f.library.readSettingCalls, 2);  // the start-up's and the save's
    } else {
      EXPECT_EQ(f.read("pdata.cbs"), before);
      EXPECT_EQ(f.dialogs.messages(), QStringList{c.message});
      EXPECT_EQ(f.state.ProgramOptions.ini_len, QStringLiteral("70"));
    }
    EXPECT_EQ(
        f.dialogs.asked().empty() ? platform::MessageIcon::None : f.dialogs.asked().front().icon,
        platform::MessageIcon::None);
  }
}

TEST(POptions, OkSavesTypeFourWithItsFixedTextAndCloses) {
  PFixture f;
  POptions dialog(f.state);
  dialog.Prog[4]->setChecked(true);
  EXPECT_EQ(dialog.bpfad->text(), QStringLiteral("Keine Einstellungen notwendig."));
  EXPECT_FALSE(dialog.bpfad->isEnabled());
  EXPECT_TRUE(dialog.bcm->isEnabled());
  dialog.bcm->click();
  ASSERT_EQ(f.dialogs.asked().size(), 1u);
  EXPECT_EQ(f.dialogs.asked()[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(f.dialogs.asked()[0].title, kTitle);
  EXPECT_TRUE(f.dialogs.asked()[0].text.startsWith(
      QStringLiteral("Sie haben die Selvanor Multimedia Bibel (SMMB) als Bibeltext-Schnittstelle "
                     "gewählt.")));
  dialog.pexit->setChecked(true);
  dialog.Command2->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(f.read("pdata.cbs"), optionsFile("active", "4", "Keine Einstellungen notwendig.",
                                             "not_active", "", "True", " 90"));
  EXPECT_EQ(f.state.ProgramOptions.interface1, QStringLiteral("active"));
  EXPECT_EQ(f.state.ProgramOptions.ini_len, QStringLiteral("90"));
  EXPECT_EQ(f.dialogs.asked().size(), 1u);
}

TEST(POptions, PathChecksWarnAndTheOptionsAreSavedAllTheSame) {
  testkit::TempDir programs;
  const std::string tool = programs.file("textprog");
  std::ofstream(tool) << "#!/bin/sh\n";
  const QString missing = QStringLiteral("/nicht/vorhanden/programm");
  const QString bibleWarning =
      QStringLiteral("Hinweis|Der angegebene Pfad für das Bibeltextprogramm ist ungültig.");
  const QString textWarning =
      QStringLiteral("Hinweis|Der angegebene Pfad für die Textverarbeitung ist ungültig.");
  struct Case {
    const char* what;
    QString bible;
    bool wordProcessorOn;
    QString wordProcessor;
    QStringList messages;
    std::string interface2;
  } cases[] = {
      {"missing Bible program", missing, false, missing, {bibleWarning}, "not_active"},
      {"both present",
       QString::fromStdString(tool),
       true,
       QString::fromStdString(tool),
       {},
       "active"},
      {"missing word processor",
       QString::fromStdString(tool),
       true,
       missing,
       {textWarning},
       "active"},
      {"both missing", missing, true, missing, {bibleWarning, textWarning}, "active"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PFixture f(stored("1", true));
    POptions dialog(f.state);
    EXPECT_TRUE(dialog.Prog[1]->isChecked());
    dialog.bpfad->setText(c.bible);
    dialog.tpfad->setText(c.wordProcessor);
    dialog.tprog[c.wordProcessorOn ? 1 : 0]->setChecked(true);
    EXPECT_EQ(dialog.tpfad->isEnabled(), c.wordProcessorOn);
    dialog.Command1->click();
    EXPECT_EQ(f.dialogs.messages(), c.messages);
    for (const auto& q : f.dialogs.asked()) EXPECT_EQ(q.icon, platform::MessageIcon::Exclamation);
    // The switched-off word processor keeps its path.
    EXPECT_EQ(f.read("pdata.cbs"), optionsFile("active", "1", c.bible.toStdString(), c.interface2,
                                               c.wordProcessor.toStdString(), "False", " 90"));
  }
}

TEST(POptions, ChoosersFillThePathsAndACancelKeepsThem) {
  testkit::TempDir place;
  const std::string concordance = place.file("Vostikon");
  std::filesystem::create_directories(concordance + "/VKU");
  PFixture f(stored("1", true));
  POptions dialog(f.state);
  f.dialogs.answerOpenFile(QStringLiteral("/opt/bibel/start"));
  dialog.bcm->click();
  EXPECT_EQ(dialog.bpfad->text(), QStringLiteral("/opt/bibel/start"));
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::OpenFile);
  dialog.tpfad->setText(QStringLiteral("/usr/bin/textprog"));
  dialog.tcm->click();
  EXPECT_EQ(dialog.tpfad->text(), QStringLiteral("/usr/bin/textprog"));
  ASSERT_EQ(f.dialogs.asked().size(), 2u);
  for (const auto& q : f.dialogs.asked()) {
    EXPECT_EQ(q.title, QStringLiteral("Datei auswählen ..."));
    EXPECT_EQ(q.filter, QStringLiteral("Alle Dateien (*)"));
  }

  // Type 2: a folder, with "VKU" joined; a cancel changes nothing.
  dialog.Prog[2]->setChecked(true);
  EXPECT_TRUE(dialog.bpfad->text().isEmpty());
  f.dialogs.answerFolder(QString::fromStdString(concordance + "/"));
  dialog.bcm->click();
  EXPECT_EQ(dialog.bpfad->text(), QString::fromStdString(concordance + "/VKU"));
  EXPECT_EQ(f.dialogs.asked().back().title, QStringLiteral("Vostikon ..."));
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::Folder);
  dialog.bcm->click();
  EXPECT_EQ(dialog.bpfad->text(), QString::fromStdString(concordance + "/VKU"));
  EXPECT_TRUE(f.dialogs.scriptDone());
  EXPECT_TRUE(f.dialogs.problems().isEmpty());
}

TEST(POptions, TypeTwoDropsTrailingSlashesAndChecksTheFolderItNames) {
  testkit::TempDir place;
  const std::string vku = place.file("Vostikon/VKU");
  std::filesystem::create_directories(vku);
  const QString warning = QStringLiteral("Hinweis|Der angegebene Pfad für Vostikon ist ungültig.");
  struct Case {
    std::string typed;
    std::string stored;
    QStringList messages;
  } cases[] = {
      {vku + "//", vku, {}},
      {vku + "////", vku + "/", {}},
      {place.file("Vostikon/Fehlt/"), place.file("Vostikon/Fehlt"), {warning}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PFixture f(stored("2", false));
    POptions dialog(f.state);
    dialog.bpfad->setText(QString::fromStdString(c.typed));
    dialog.Command1->click();
    EXPECT_EQ(dialog.bpfad->text(), QString::fromStdString(c.stored));
    EXPECT_EQ(f.dialogs.messages(), c.messages);
    EXPECT_EQ(f.read("pdata.cbs"),
              optionsFile("active", "2", c.stored, "not_active", "", "False", " 90"));
  }
}

TEST(POptions, OpeningShowsTheStoredOptionsAndTheLineLengthArticlesApply) {
  struct Case {
    std::string stored;
    QString shown;     // LenF
    QString inMemory;  // ini_len after opening and "Abbrechen"
  } cases[] = {{"95", QStringLiteral(" 90"), QStringLiteral("90")},
               {"30", QStringLiteral(" 30"), QStringLiteral("30")},
               {"45", QStringLiteral(" 45"), QStringLiteral("45")},
               {"12", QStringLiteral(" 30"), QStringLiteral("12")},
               {"viel", QStringLiteral(" 90"), QStringLiteral("viel")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PFixture f({.interface1 = "active",
                .itype = "7",
                .int_bible = "/opt/bibel",
                .interface2 = "active",
                .int_text = "/usr/bin/text",
                .exit_ok = "True",
                .ini_len = c.stored});
    const std::string before = f.read("pdata.cbs");
    {
      POptions dialog(f.state);
      EXPECT_EQ(dialog.LenF->text(), c.shown);
      EXPECT_EQ(dialog.spinnerValue(), c.shown.trimmed().toInt());
      // A kind outside 1 to 4 shows as no Bible program.
      EXPECT_TRUE(dialog.Prog[3]->isChecked());
      EXPECT_EQ(dialog.bpfad->text(), QStringLiteral("/opt/bibel"));
      EXPECT_TRUE(dialog.tprog[1]->isChecked());
      EXPECT_EQ(dialog.tpfad->text(), QStringLiteral("/usr/bin/text"));
      EXPECT_TRUE(dialog.pexit->isChecked());
      dialog.Command3->click();
      EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(f.state.ProgramOptions.ini_len, c.inMemory);
    EXPECT_EQ(f.read("pdata.cbs"), before);
  }
}

TEST(POptions, TheSpinnerRaisesWithItsUpperArrowAndEscSavesNothing) {
  PFixture f(stored("3", false, "50"));
  POptions dialog(f.state);
  dialog.show();
  QApplication::processEvents();
  // A click near the top of the bar hits its upper arrow.
  clickAt(dialog.UpDown1, QPoint(dialog.UpDown1->width() / 2, 2));
  EXPECT_EQ(dialog.spinnerValue(), 55);
  EXPECT_EQ(dialog.LenF->text(), QStringLiteral(" 55"));
  clickAt(dialog.UpDown1, QPoint(dialog.UpDown1->width() / 2, dialog.UpDown1->height() - 3));
  clickAt(dialog.UpDown1, QPoint(dialog.UpDown1->width() / 2, dialog.UpDown1->height() - 3));
  EXPECT_EQ(dialog.LenF->text(), QStringLiteral(" 45"));
  pressKey(dialog.UpDown1, Qt::Key_Up);
  EXPECT_EQ(dialog.LenF->text(), QStringLiteral(" 50"));
  pressKey(dialog.UpDown1, Qt::Key_Down);
  EXPECT_EQ(dialog.LenF->text(), QStringLiteral(" 45"));

  const std::string before = f.read("pdata.cbs");
  dialog.pexit->setChecked(true);
  pressKey(dialog.LenF, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(f.read("pdata.cbs"), before);
  EXPECT_FALSE(f.state.ProgramOptions.exit_ok);
}

TEST(POptions, AFailedWriteIsReportedAndTheDialogStaysOpen) {
  PFixture f(stored("3", false, "50"));
  POptions dialog(f.state);
  std::filesystem::remove(f.user + "pdata.cbs");
  std::filesystem::create_directories(f.user + "pdata.cbs/belegt");
  dialog.LenF->setText(QStringLiteral("60"));
  dialog.Command2->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(f.dialogs.messages().size(), 1);
  EXPECT_TRUE(f.dialogs.messages()[0].contains(QStringLiteral("pdata.cbs")));
  EXPECT_TRUE(std::filesystem::is_directory(f.user + "pdata.cbs/belegt"));
}

}  // namespace
