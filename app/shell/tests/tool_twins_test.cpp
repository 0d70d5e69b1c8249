// The menu, the toolbar and the windows' own tools agree: a command offered
// in one place is offered in its twin places, whatever window is active and
// whatever order the windows were opened and left in, and an offered command
// acts.
#include "annotations/note_window.h"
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

constexpr const char* kWindowCommands[] = {"MenuWindowNeb",   "MenuWindowUber",     "MenuWindowUberl",
                                           "MenuWindMiniAll", "MenuWindowCloseAll", "F1",
                                           "F2",              "F3"};

std::string greyed(const platform::ToolRegistry& tools, std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names)
    if (!tools.isEnabled(QString::fromUtf8(name))) out += std::string(name) + " ";
  return out;
}

std::string greyedWindowCommands(const platform::ToolRegistry& tools) {
  std::string out;
  for (const char* name : kWindowCommands)
    if (!tools.isEnabled(QString::fromUtf8(name))) out += std::string(name) + " ";
  return out;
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
