// A note with unsaved changes has its say however the program closes its
// windows: closing all windows and "Beenden" ask, Cancel keeps the note and
// the program open, Yes stores the note.
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"
#include "article/mtextmodul.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace annotations {
namespace {

using platform::MessageResult;
using testing::typeInto;
using testing::WindowsFixture;

TEST(NoteClosing, CloseAllAndBeendenAskForAnUnsavedNoteAndCancelKeepsTheProgramOpen) {
  WindowsFixture f;
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  shell::MainWindow main(
      core::Environment{q(f.a.program), q(f.a.dir.file("appdata2"))},
      core::Services{&f.a.dialogs, &f.a.launcher, &f.a.library, &f.a.printer, nullptr});
  core::AppState& s = main.state();
  s.ContentPath = f.a.state.ContentPath;
  s.Modules = std::make_unique<core::Module_Def>(s.ContentPath);
  s.Modules->setWriteDescriptionFiles(false);
  s.Modules->ScanModules();
  s.ProgramOptions.exit_ok = false;
  const std::string home = f.a.dir.file("home2/");
  testkit::writeFile(home + "anm/ndata.cbs", "");
  s.UserPath = q(home);
  s.NotesPath = q(home + "anm/");
  ASSERT_TRUE(MNotes::LoadNotesIndex(s, &main.toolbar().tools()));
  main.show();

  NoteWindow* w =
      Notes::OpenNoteForArticle(s, main.mdiArea(), QStringLiteral("b0*2"), QStringLiteral("Neu"));
  ASSERT_TRUE(w);
  typeInto(*w, QStringLiteral("Gedanken"));

  f.dialogs().answerMessage(MessageResult::Cancel);
  main.mdiArea()->closeAllSubWindows();
  EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
  EXPECT_TRUE(w->unsaved);

  // An article window that closes beside the note switches its tools off.
  ASSERT_TRUE(article::MTextModul::OpenArticle(s, main.mdiArea(), 1, 0));
  main.mdiArea()->setActiveSubWindow(w->subWindow());
  QApplication::processEvents();
  f.dialogs().answerMessage(MessageResult::Cancel);
  main.MenuMainExit();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
  QApplication::processEvents();
  // The note that stays has its tools again.
  for (const char* t : {"MenuEdit", "MenuNoteSave", "F1"})
    EXPECT_TRUE(main.toolbar().tools().isEnabled(QString::fromUtf8(t))) << t;

  f.dialogs().answerMessage(MessageResult::Yes);
  main.MenuMainExit();
  EXPECT_FALSE(main.isVisible());
  const std::string k = f.folder.toStdString();
  EXPECT_EQ(testkit::readFile(home + "anm/ndata.cbs"), "Neu|" + k + "_2.rtf|" + k + "_2.rtf|\r\n");
  EXPECT_NE(testkit::readFile(home + "anm/" + k + "_2.rtf").find("Gedanken"), std::string::npos);
  EXPECT_EQ(f.dialogs().messages().size(), 3);
  EXPECT_TRUE(f.dialogs().problems().isEmpty());
}

TEST(NoteClosing, TheMenuSaveStoresTheActiveNoteThroughTheMainWindowsCommands) {
  WindowsFixture f;
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  shell::MainWindow main(
      core::Environment{q(f.a.program), q(f.a.dir.file("appdata2"))},
      core::Services{&f.a.dialogs, &f.a.launcher, &f.a.library, &f.a.printer, nullptr});
  core::AppState& s = main.state();
  s.ContentPath = f.a.state.ContentPath;
  s.Modules = std::make_unique<core::Module_Def>(s.ContentPath);
  s.Modules->setWriteDescriptionFiles(false);
  s.Modules->ScanModules();
  const std::string home = f.a.dir.file("home2/");
  testkit::writeFile(home + "anm/ndata.cbs", "");
  s.UserPath = q(home);
  s.NotesPath = q(home + "anm/");
  ASSERT_TRUE(MNotes::LoadNotesIndex(s, &main.toolbar().tools()));
  main.show();
  NoteWindow* w =
      Notes::OpenNoteForArticle(s, main.mdiArea(), QStringLiteral("b0*3"), QStringLiteral("Neu"));
  ASSERT_TRUE(w);
  main.toolbar().tools().setEnabled(QStringLiteral("MenuNoteSave"), true);
  main.DispatchToolClick(QStringLiteral("MenuNoteSave"));
  EXPECT_FALSE(w->unsaved);
  EXPECT_FALSE(w->Toolbar1().isEnabled(QStringLiteral("Speichern")));
  EXPECT_TRUE(w->Toolbar1().isEnabled(QStringLiteral("notizen_liste 1")));
  const std::string k = f.folder.toStdString();
  EXPECT_EQ(testkit::readFile(home + "anm/ndata.cbs"), "Neu|" + k + "_3.rtf|" + k + "_3.rtf|\r\n");
  // A blank title is refused: the note stays unsaved.
  w->NCaption()->setText(QStringLiteral(" "));
  main.DispatchToolClick(QStringLiteral("MenuNoteSave"));
  EXPECT_TRUE(w->unsaved);
  f.dialogs().answerMessage(MessageResult::No);
}

}  // namespace
}  // namespace annotations
