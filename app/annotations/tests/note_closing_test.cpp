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
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace annotations {
namespace {

using platform::MessageResult;
using testing::typeInto;
using testing::WindowsFixture;

// The main window over the fixture's modules, its notes kept in `home` (a
// user folder with an empty notes index), shown.
std::unique_ptr<shell::MainWindow> mainWindowWithNotes(WindowsFixture& f, const std::string& home) {
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  auto main = std::make_unique<shell::MainWindow>(
      core::Environment{q(f.a.program), q(f.a.dir.file("appdata2"))},
      core::Services{&f.a.dialogs, &f.a.launcher, &f.a.library, &f.a.printer, nullptr});
  core::AppState& s = main->state();
  s.ContentPath = f.a.state.ContentPath;
  s.Modules = std::make_unique<core::Module_Def>(s.ContentPath);
  s.Modules->setWriteDescriptionFiles(false);
  s.Modules->ScanModules();
  testkit::writeFile(home + "anm/ndata.cbs", "");
  s.UserPath = q(home);
  s.NotesPath = q(home + "anm/");
  if (!MNotes::LoadNotesIndex(s, &main->toolbar().tools())) return nullptr;
  main->show();
  return main;
}

TEST(NoteClosing, CloseAllAndBeendenAskForAnUnsavedNoteAndCancelKeepsTheProgramOpen) {
  WindowsFixture f;
  const std::string home = f.a.dir.file("home2/");
  const std::unique_ptr<shell::MainWindow> window = mainWindowWithNotes(f, home);
  ASSERT_TRUE(window);
  shell::MainWindow& main = *window;
  core::AppState& s = main.state();
  s.ProgramOptions.exit_ok = false;

  NoteWindow* w =
      Notes::OpenNoteForArticle(s, main.mdiArea(), QStringLiteral("b0*2"), QStringLiteral("Neu"));
  ASSERT_TRUE(w);
  typeInto(*w, QStringLiteral("Gedanken"));

  f.dialogs().answerMessage(MessageResult::Cancel);
  main.mdiArea()->closeAllSubWindows();
  EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
  EXPECT_TRUE(w->unsaved);

  // An article window beside the note stays as well.
  ASSERT_TRUE(article::MTextModul::OpenArticle(s, main.mdiArea(), 1, 0));
  main.mdiArea()->setActiveSubWindow(w->subWindow());
  QApplication::processEvents();
  f.dialogs().answerMessage(MessageResult::Cancel);
  main.MenuMainExit();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
  QApplication::processEvents();
  // The note that stays keeps its tools.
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

// "Datei > Beenden", "Ja", and Cancel at a note's question: the program and
// every one of its windows stay as they were, whatever the order of the
// windows and of the answers; the notes ask again at the next end.
TEST(NoteClosing, AnExitCancelledAtANotesQuestionLeavesEveryWindowAsItWas) {
  struct Case {
    const char* name;
    std::vector<MessageResult> noteAnswers;  // one per unsaved note, first opened first
  };
  const Case cases[] = {
      {"one note, Cancel", {MessageResult::Cancel}},
      {"two notes, No then Cancel", {MessageResult::No, MessageResult::Cancel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowsFixture f;
    const std::string home = f.a.dir.file("home2/");
    const std::unique_ptr<shell::MainWindow> window = mainWindowWithNotes(f, home);
    ASSERT_TRUE(window);
    shell::MainWindow& main = *window;
    core::AppState& s = main.state();
    s.ProgramOptions.exit_ok = true;

    std::vector<QPointer<QWidget>> windows;
    for (int a : {1, 2})
      windows.emplace_back(article::MTextModul::OpenArticle(s, main.mdiArea(), a, 0));
    for (size_t n = 0; n < c.noteAnswers.size(); ++n) {
      NoteWindow* note = Notes::OpenNoteForArticle(
          s, main.mdiArea(), QStringLiteral("b0*%1").arg(n + 1), QStringLiteral("Neu"));
      ASSERT_TRUE(note);
      typeInto(*note, QStringLiteral("Gedanken"));
      windows.emplace_back(note);
    }
    for (const QPointer<QWidget>& w : windows) ASSERT_TRUE(w);
    QApplication::processEvents();

    f.dialogs().answerMessage(MessageResult::Yes);
    for (MessageResult answer : c.noteAnswers) f.dialogs().answerMessage(answer);
    main.toolbar().tools().trigger(QStringLiteral("MenuMainExit"));
    QApplication::processEvents();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), static_cast<qsizetype>(windows.size()));
    for (const QPointer<QWidget>& w : windows) {
      ASSERT_TRUE(w);
      EXPECT_TRUE(w->isVisible());
    }
    QStringList asked{QStringLiteral("Nachfrage|Möchten Sie das Programm wirklich verlassen ?")};
    for (size_t n = 0; n < c.noteAnswers.size(); ++n)
      asked << QStringLiteral("Nachfrage|Möchten Sie die aktuelle Notiz speichern ?");
    EXPECT_EQ(f.dialogs().messages(), asked);

    // Each note asks again: No to all of them ends the program.
    f.dialogs().answerMessage(MessageResult::Yes);
    for (size_t n = 0; n < c.noteAnswers.size(); ++n) f.dialogs().answerMessage(MessageResult::No);
    main.toolbar().tools().trigger(QStringLiteral("MenuMainExit"));
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(f.dialogs().messages().size(), 2 * asked.size());
    EXPECT_TRUE(f.dialogs().problems().isEmpty());
  }
}

TEST(NoteClosing, TheMenuSaveStoresTheActiveNoteThroughTheMainWindowsCommands) {
  WindowsFixture f;
  const std::string home = f.a.dir.file("home2/");
  const std::unique_ptr<shell::MainWindow> window = mainWindowWithNotes(f, home);
  ASSERT_TRUE(window);
  shell::MainWindow& main = *window;
  core::AppState& s = main.state();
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
