#include "output/data_im_ex_port.h"
#include "user_data_fixture.h"

#include "core/product_title.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>

using platform::MessageResult;

namespace {

struct DialogTest : ::testing::Test {
  testkit::TempDir dir;
  Installation inst{dir,
                    "i",
                    {testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005)
                         .section("S")
                         .article({.title = "A", .headings = {}, .authors = "", .text = {}})}};
  QMdiArea area;
  QString chosen = QString::fromStdString(dir.file("wahl"));
  QString title = core::productTitle();
  int closedMain = 0;

  DialogTest() { QDir().mkpath(chosen); }

  std::unique_ptr<output::DataImExPort> open() {
    auto d = std::make_unique<output::DataImExPort>(inst.state, &area);
    d->closeMainWindow = [this] { ++closedMain; };
    return d;
  }
  void openNoteWindow() {
    auto* w = new QWidget;
    w->setObjectName("NoteWindow");
    area.addSubWindow(w)->show();
  }
  QString noImportFile() const {
    return title +
           "|Im angegebenen Verzeichnis wurde keine Import-Datei für die Anwenderdaten von " +
           title + " gefunden.";
  }
};

}  // namespace

TEST_F(DialogTest, PagesAndTheCheckAtOpening) {
  auto d = open();
  EXPECT_EQ(d->windowTitle(), "Anwenderdaten exportieren/importieren");
  EXPECT_EQ(d->SSTab1->tabText(0), "  Exportieren  ");
  EXPECT_EQ(d->SSTab1->tabText(1), "  Importieren  ");
  EXPECT_TRUE(d->Check1[0]->isChecked() && d->Check1[1]->isChecked() && d->Check1[2]->isChecked());
  EXPECT_FALSE(d->importI[1]->isEnabled());
  EXPECT_FALSE(d->Command5->isEnabled());
  EXPECT_TRUE(d->Form_Load());

  openNoteWindow();
  EXPECT_FALSE(d->Form_Load());
  EXPECT_EQ(inst.dialogs.messages(),
            QStringList{title + "|Bevor Sie Anwenderdaten exportieren oder importieren können, "
                                "schließen Sie bitte alle Notizfenster."});
}

TEST_F(DialogTest, ExportAsksBeforeOverwritingAndACancelledChoiceEmptiesTheBox) {
  auto d = open();
  d->bpfad->setText("alt");
  inst.dialogs.cancel(platform::ScriptedDialogs::Kind::Folder);
  d->bcm_Click();
  EXPECT_EQ(d->bpfad->text(), "");
  // An empty box writes nothing anywhere.
  d->Command1_Click();
  EXPECT_TRUE(inst.dialogs.messages().last().startsWith(
      title + "|Beim Exportieren der Dateien ist ein Fehler aufgetreten."));
  EXPECT_FALSE(QFileInfo::exists("/ZH_Export"));

  inst.dialogs.answerFolder(chosen + "/");
  d->bcm_Click();
  d->Command1_Click();
  EXPECT_EQ(inst.dialogs.messages().last(),
            title + "|Die gewählten Anwenderdaten wurden erfolgreich exportiert.");
  const std::string index = chosen.toStdString() + "/ZH_Export/_findex.tqx";
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(index)));

  d->Check1[0]->setChecked(false);
  d->Check1[1]->setChecked(false);
  inst.dialogs.answerMessage(MessageResult::No);
  d->Command1_Click();
  EXPECT_NE(testkit::readFile(index).find("zh_1.tqx"), std::string::npos);
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->Command1_Click();
  EXPECT_EQ(testkit::readFile(index),
            "ZH4;\r\nCIndex.tqx\r\nzh_u_1.tqx\r\nzh_u_2.tqx\r\nzh_u_3.tqx\r\n");

  d->Check1[2]->setChecked(false);
  d->Command1_Click();
  EXPECT_EQ(inst.dialogs.messages().last(),
            title + "|Sie müssen mindestens ein Element für den Export auswählen.");
  EXPECT_TRUE(inst.dialogs.scriptDone());
  EXPECT_TRUE(inst.dialogs.problems().isEmpty());
}

TEST_F(DialogTest, EinlesenOffersByCaseSensitiveLinesAndImportReadsTheTypedFolder) {
  const std::string upper = dir.file("gross/ZH_Export");
  testkit::writeFile(upper + "/_FINDEX.TQX", "ZH4;\r\nCIndex.tqx\r\nZH_1.TQX\r\nzh_u_1.tqx\r\n");
  auto d = open();
  d->npfad->setText(QString::fromStdString(upper));
  d->Command4_Click();
  EXPECT_FALSE(d->importI[0]->isEnabled());
  EXPECT_FALSE(d->importI[0]->isChecked());
  EXPECT_FALSE(d->importI[1]->isEnabled());
  EXPECT_TRUE(d->importI[2]->isEnabled() && d->importI[2]->isChecked());
  EXPECT_TRUE(d->Command5->isEnabled());

  const std::string none = dir.file("leer/ZH_Export");
  testkit::writeFile(none + "/_findex.tqx", "ZH4;\r\nCIndex.tqx\r\n");
  d->npfad->setText(QString::fromStdString(none));
  d->Command4_Click();
  EXPECT_FALSE(d->Command5->isEnabled());
  for (QCheckBox* box : d->importI) EXPECT_FALSE(box->isEnabled() || box->isChecked());

  // Offered from one folder, imported from the one typed afterwards.
  d->npfad->setText(QString::fromStdString(upper));
  d->Command4_Click();
  d->npfad->setText(QString::fromStdString(dir.file("fehlt")));
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->Command5_Click();
  EXPECT_EQ(inst.dialogs.messages().last(), noImportFile());
  EXPECT_EQ(closedMain, 0);
  EXPECT_FALSE(inst.state.ImportRunning);
}

TEST_F(DialogTest, ImportAsksTellsAndClosesTheProgram) {
  // An export of this installation with one bookmark, and one that cannot go in.
  const std::string e = dir.file("export/ZH_Export");
  testkit::writeFile(e + "/_findex.tqx", "ZH4;\r\nCIndex.tqx\r\nzh_u_1.tqx\r\n");
  testkit::writeFile(e + "/zh_u_1.tqx",
                     testkit::bookmarkFileBytes(
                         {{"Gut", "b0*1", "1", "-1", "T"}, {"Kaputt", "b0", "1", "-1", "T"}}));
  const std::string bookmarks = testkit::readFile(inst.user + "/bookmark.cbs");
  auto d = open();
  d->npfad->setText(QString::fromStdString(e));
  d->Command4_Click();

  inst.dialogs.answerMessage(MessageResult::No);
  d->Command5_Click();
  EXPECT_EQ(testkit::readFile(inst.user + "/bookmark.cbs"), bookmarks);
  EXPECT_EQ(closedMain, 0);

  openNoteWindow();
  d->Command5_Click();
  EXPECT_TRUE(inst.dialogs.messages().last().endsWith("schließen Sie bitte alle Notizfenster."));
  area.closeAllSubWindows();

  inst.dialogs.answerMessage(MessageResult::Yes);
  d->Command5_Click();
  EXPECT_EQ(inst.dialogs.asked()[inst.dialogs.asked().size() - 2].text,
            "Hinweis: Beim Importieren von Anwenderdaten, werden bestehende Einstellungen und "
            "Eintragungen überschrieben.\r\n\r\nSind Sie sicher, dass Sie Anwenderdaten "
            "importieren wollen?\r\n\r\nWichtig: Nach Abschluss des Importvorganges wird das "
            "Programm geschlossen.");
  EXPECT_EQ(inst.dialogs.messages().last(),
            title +
                "|Beim Importieren der Anwenderdaten ist ein Fehler aufgetreten. 1 Eintrag "
                "wurde nicht übernommen. Damit die Änderungen wirksam werden, wird nun das "
                "Programm geschlossen. Bitte starten Sie das Programm anschließend erneut.");
  EXPECT_EQ(closedMain, 1);
  EXPECT_TRUE(inst.state.ExitWithoutAsking);
  EXPECT_TRUE(inst.state.ImportRunning);
  inst.reload();
  EXPECT_EQ(inst.stores().bookmarks.BookmarkCount(), 1);
  EXPECT_TRUE(inst.dialogs.problems().isEmpty());
}

TEST_F(DialogTest, MoreThanOneEntryNotTakenIsToldInThePlural) {
  const std::string e = dir.file("export/ZH_Export");
  testkit::writeFile(e + "/_findex.tqx", "ZH4;\r\nCIndex.tqx\r\nzh_u_1.tqx\r\n");
  testkit::writeFile(e + "/zh_u_1.tqx",
                     testkit::bookmarkFileBytes(
                         {{"Kaputt", "b0", "1", "-1", "T"}, {"Auch", "b0", "1", "-1", "T"}}));
  auto d = open();
  d->npfad->setText(QString::fromStdString(e));
  d->Command4_Click();
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->Command5_Click();
  EXPECT_TRUE(inst.dialogs.messages().last().startsWith(
      title +
      "|Beim Importieren der Anwenderdaten ist ein Fehler aufgetreten. 2 Einträge "
      "wurden nicht übernommen. Damit"))
      << inst.dialogs.messages().last().toStdString();
}

// Imported from the folder chosen for the export (its "ZH_Export" holds the
// index), the closing messages name each note left out and why, a file too
// large to be read, and the note whose article has another note here; a
// note here with the same bytes is no conflict.
TEST_F(DialogTest, TheMessagesNameWhatWasLeftOutAndWhy) {
  const std::string e = chosen.toStdString() + "/ZH_Export";
  const std::string mine = "{\\rtf1\\ansi mein}";
  testkit::writeFile(inst.user + "/anm/ndata.cbs",
                     testkit::notesIndexBytes({{"Gleich", "b0_1.rtf"}, {"Eigen", "b0_2.rtf"}}));
  testkit::writeFile(inst.user + "/anm/b0_1.rtf", mine);
  testkit::writeFile(inst.user + "/anm/b0_2.rtf", mine);
  testkit::writeFile(e + "/_findex.tqx", "ZH4;\r\nCIndex.tqx\r\nzh_n.tqx\r\nzh_u_1.tqx\r\n");
  testkit::writeFile(e + "/zh_n.tqx", testkit::notesIndexBytes({{"Gleich", "b0_1.rtf"},
                                                                {"Andacht", "b0_2.rtf"},
                                                                {"Predigt", "b0_3.rtf"},
                                                                {"Lied", "b0_4.rtf"}}));
  testkit::writeFile(e + "/b0_1.rtf", mine);
  testkit::writeFile(e + "/b0_2.rtf", "{\\rtf1\\ansi anders}");
  testkit::writeFile(e + "/b0_4.rtf", "kein RTF");
  testkit::writeFile(e + "/zh_u_1.tqx", "");
  std::filesystem::resize_file(e + "/zh_u_1.tqx", 5 << 20);

  auto d = open();
  d->npfad->setText(chosen);
  d->Command4_Click();
  ASSERT_TRUE(d->Command5->isEnabled()) << inst.dialogs.messages().join("\n").toStdString();
  EXPECT_TRUE(d->importI[1]->isChecked() && d->importI[2]->isChecked());
  inst.dialogs.answerMessage(MessageResult::Yes);
  d->Command5_Click();
  const QStringList told = inst.dialogs.messages();
  ASSERT_GE(told.size(), 2);
  EXPECT_EQ(told[told.size() - 2],
            title +
                "|Hinweis: Einige Notizen konnten nicht importiert werden, da zu dem "
                "dazugehörigen Artikel bereits eine Notiz existiert:\r\n\r\n\"Andacht\"");
  EXPECT_EQ(told.last(),
            title +
                "|Beim Importieren der Anwenderdaten ist ein Fehler aufgetreten. 2 Einträge "
                "wurden nicht übernommen. \r\n\r\n"
                "Notiz \"Predigt\": Die Datei \"b0_3.rtf\" fehlt im Exportverzeichnis.\r\n"
                "Notiz \"Lied\": Die Datei ist keine Notiz im RTF-Format.\r\n"
                "Die Datei \"zh_u_1.tqx\" (Lesezeichen) ist zu groß und wurde nicht gelesen: "
                "Sie umfasst 5,0 MB, gelesen werden höchstens 4 MB.\r\n\r\n"
                "Damit die Änderungen wirksam werden, wird nun das Programm geschlossen. Bitte "
                "starten Sie das Programm anschließend erneut.");
  EXPECT_EQ(testkit::readFile(inst.user + "/anm/b0_2.rtf"), mine);
  EXPECT_EQ(closedMain, 1);
}
