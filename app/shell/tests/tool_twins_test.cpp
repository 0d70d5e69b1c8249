// The menu, the toolbar and the windows' own tools agree: a command offered
// in one place is offered in its twin places, whatever window is active and
// whatever order the windows were opened and left in, and an offered command
// acts.
#include "annotations/note_window.h"
#include "output/graphic_window.h"
#include "overview/author_info.h"
#include "platform/rich_text_box.h"
#include "shell/tests/program_fixture.h"
#include "shell/tests/tool_twins.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tooltwins::apart;
using tooltwins::kArticleMenu;
using tooltwins::kEverywhere;
using tooltwins::kNoteMenu;
using tooltwins::kNoteOwn;

using tooltwins::greyedWindowCommands;

std::string greyed(const platform::ToolRegistry& tools, std::initializer_list<const char*> names) {
  return tooltwins::greyed(tools, names.begin(), names.size());
}

overview::AuthorInfo* openRegister(ProgramFixture& p) {
  EXPECT_TRUE(p.click("MenuOverviewAuthor"));
  return overview::AuthorInfo::find(p.area());
}

// Back from the register to an article window, the article's window commands
// are there, whether the article or the register was opened first.
TEST(ToolTwins, BackFromTheRegisterTheArticleHasItsWindowCommands) {
  for (bool registerFirst : {false, true}) {
    SCOPED_TRACE(registerFirst ? "register first" : "article first");
    ProgramFixture p;
    ASSERT_TRUE(p.started);
    overview::AuthorInfo* reg = registerFirst ? openRegister(p) : nullptr;
    article::TextWindow* article = p.openArticle(1);
    ASSERT_NE(article, nullptr);
    if (!registerFirst) reg = openRegister(p);
    ASSERT_NE(reg, nullptr);
    p.activate(reg);
    EXPECT_EQ(greyedWindowCommands(p.tools()), "");
    p.activate(article);
    EXPECT_EQ(greyedWindowCommands(p.tools()), "");
    EXPECT_EQ(greyed(p.tools(), {"Drucken", "MenuMainPrint", "Weiter", "MenuNavNext"}), "");
    EXPECT_EQ(apart(p.tools(), p.tools(), kEverywhere), "");
  }
}

TEST(ToolTwins, MenuToolbarAndContextMenusAgreeInEveryWindow) {
  ProgramFixture p;
  ASSERT_TRUE(p.started);
  platform::ToolRegistry& tools = p.tools();
  EXPECT_EQ(apart(tools, tools, kEverywhere), "") << "overview";

  article::TextWindow* article = p.openArticle(1);
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(apart(tools, tools, kEverywhere), "") << "article";
  EXPECT_EQ(apart(tools, tools, kArticleMenu), "") << "article";
  article->textfeld().setSelStart(0);
  article->textfeld().setSelLength(5);
  EXPECT_EQ(apart(tools, tools, kEverywhere), "") << "article, text selected";
  EXPECT_EQ(apart(tools, tools, kArticleMenu), "") << "article, text selected";

  // The note of the article: a fresh one, changed and with text selected.
  ASSERT_TRUE(p.click("note"));
  auto* note = qobject_cast<annotations::NoteWindow*>(p.area()->activeSubWindow()->widget());
  ASSERT_NE(note, nullptr);
  platform::ToolRegistry& own = note->Toolbar1();
  const auto noteAgrees = [&](const char* when) {
    EXPECT_EQ(apart(tools, tools, kEverywhere), "") << when;
    EXPECT_EQ(apart(tools, tools, kNoteMenu), "") << when;
    EXPECT_EQ(apart(own, tools, kNoteOwn), "") << when;
    // A note is no article: its note and contents commands stay greyed.
    EXPECT_FALSE(tools.isEnabled(QStringLiteral("MenuNoteNew"))) << when;
  };
  noteAgrees("note opened");
  note->notizfeld()->setFocus();
  note->notizfeld()->insertPlainText(QStringLiteral("Gedanken zum Text"));
  noteAgrees("note typed");
  note->notizfeld()->setSelStart(0);
  note->notizfeld()->setSelLength(8);
  noteAgrees("note text selected");
  note->notizfeld()->setSelLength(0);
  noteAgrees("note caret only");

  // A lit save acts: the note is stored and nothing is left to save.
  ASSERT_TRUE(tools.isEnabled(QStringLiteral("MenuNoteSave")));
  ASSERT_TRUE(p.click("MenuNoteSave"));
  EXPECT_FALSE(note->unsaved);
  noteAgrees("note saved");

  p.activate(article);
  EXPECT_EQ(apart(tools, tools, kEverywhere), "") << "back to the article";
  EXPECT_EQ(apart(tools, tools, kArticleMenu), "") << "back to the article";
  p.activate(note);
  noteAgrees("back to the note");

  overview::AuthorInfo* reg = openRegister(p);
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(apart(tools, tools, kEverywhere), "") << "register";
}

// The windows a user works in, opened as the user opens them: the overview,
// two articles, the note of one, the picture of the other (its link
// followed), the register and the information on the issue. Whichever
// window the user leaves for whichever, the toolbar's arranging tools and
// the window commands are offered like their menu entries, and every twin
// pair agrees; a lit arranging tool acts.
TEST(ToolTwins, WindowCommandsAreOfferedWhicheverWindowIsLeftForWhichever) {
  ProgramFixture p;
  ASSERT_TRUE(p.started);
  QList<QWidget*> windows;
  ASSERT_NE(p.area()->activeSubWindow(), nullptr);
  windows << p.area()->activeSubWindow()->widget();  // the overview
  article::TextWindow* withPicture = p.openArticle(3);
  ASSERT_NE(withPicture, nullptr);
  windows << withPicture;
  ASSERT_TRUE(p.state().ArticleHooks.ShowPicture);
  p.state().ArticleHooks.ShowPicture(QStringLiteral("Abb. k1"));
  QApplication::processEvents();
  ASSERT_TRUE(qobject_cast<output::GraphicWindow*>(p.area()->activeSubWindow()->widget()));
  windows << p.area()->activeSubWindow()->widget();
  article::TextWindow* withNote = p.openArticle(1);
  ASSERT_NE(withNote, nullptr);
  windows << withNote;
  ASSERT_TRUE(p.click("note"));
  ASSERT_TRUE(qobject_cast<annotations::NoteWindow*>(p.area()->activeSubWindow()->widget()));
  windows << p.area()->activeSubWindow()->widget();
  p.activate(withNote);
  ASSERT_TRUE(p.click("MenuOverviewMitarbeiter"));
  windows << p.area()->activeSubWindow()->widget();
  overview::AuthorInfo* reg = openRegister(p);
  ASSERT_NE(reg, nullptr);
  windows << reg;
  ASSERT_EQ(windows.size(), 7);

  const auto name = [](QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() +
           "\"";
  };
  for (QWidget* to : windows)
    for (QWidget* from : windows) {
      if (from == to) continue;
      p.activate(from);
      p.activate(to);
      ASSERT_EQ(p.area()->activeSubWindow()->widget(), to);
      EXPECT_EQ(tooltwins::disagreements(p.area(), p.tools()), "")
          << name(to) << " after " << name(from);
    }

  // From the picture the user arranges the windows with the toolbar after
  // dragging them all into the top left corner: they stand apart again.
  p.activate(windows[1]);
  p.activate(windows[2]);
  for (QMdiSubWindow* sub : p.area()->subWindowList()) sub->move(0, 0);
  ASSERT_TRUE(p.click("F1"));
  QList<QPoint> corners;
  for (QMdiSubWindow* sub : p.area()->subWindowList()) {
    EXPECT_FALSE(corners.contains(sub->pos())) << name(sub->widget());
    corners << sub->pos();
  }
  EXPECT_EQ(p.area()->activeSubWindow()->widget(), windows[2]);

  // Arranged from any window, by menu or toolbar, the tools agree in the
  // window that is active afterwards, and the arranging can go on.
  for (QWidget* from : windows)
    for (const char* arrangement : {"MenuWindowNeb", "F2", "MenuWindowUberl", "F1", "MenuWindowUber", "F3"}) {
      p.activate(from);
      ASSERT_TRUE(p.click(arrangement)) << arrangement << " from " << name(from);
      EXPECT_EQ(tooltwins::disagreements(p.area(), p.tools()), "")
          << arrangement << " from " << name(from);
    }
}

// After the module manager closes without a removal, the window the user was
// working in is the active one again, with its tools.
TEST(ToolTwins, TheModuleManagerLeavesTheActiveArticleActive) {
  ProgramFixture p;
  ASSERT_TRUE(p.started);
  article::TextWindow* article = p.openArticle(1);
  ASSERT_NE(article, nullptr);
  ASSERT_EQ(p.area()->activeSubWindow(), article->subWindow());
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("Command2")))
        ok->click();
      else
        modal->close();
    }
  });
  ASSERT_TRUE(p.click("Control"));
  EXPECT_TRUE(shown);
  QApplication::processEvents();
  ASSERT_NE(p.area()->activeSubWindow(), nullptr);
  EXPECT_EQ(p.area()->activeSubWindow()->widget(), article);
  EXPECT_EQ(greyed(p.tools(), {"Drucken", "MenuMainPrint", "MenuNavNext", "F1"}), "");
}

}  // namespace
