// Where the keys go when a window opens through its menu command, and after
// each arrangement of the "Fenster" menu: into the control the user works
// in (the tree of an index, the text of an article or a note, the list of a
// manager), never into a button beside it.
#include "annotations/bookmark_manage.h"
#include "annotations/note_window.h"
#include "annotations/text_marker_windows.h"
#include "core/keyed_tree.h"
#include "platform/child_frame_scroller.h"
#include "platform/rich_text_box.h"
#include "search/index_window.h"
#include "shell/tests/program_fixture.h"
#include "testkit/index_lists.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string describe(const QWidget* w) {
  if (!w) return "nothing";
  std::string d = w->metaObject()->className();
  if (!w->objectName().isEmpty()) d += " " + w->objectName().toStdString();
  if (const QWidget* p = w->parentWidget())
    d += std::string(" in ") + p->metaObject()->className();
  return d;
}

// A key typed where a person's typing goes: to the focus widget.
void type(const QString& text) {
  for (const QChar c : text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    const int key = c.toUpper().unicode();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
  }
}

// The program with a keyword index and a Bible-reference index over its
// issue 3/2005.
struct WindowFocus : ::testing::Test {
  WindowFocus()
      : program([](const std::string& folder) {
          testkit::writeIndexList(folder, "swlst.tqx",
                                  {testkit::indexHeadingLine("A", {9}),
                                   testkit::indexEntryLine("Abend", {{9, 1}}),
                                   testkit::indexEntryLine("Advent", {{9, 2}, {9, 3}}),
                                   testkit::indexEntryLine("Adventsfenster", {{9, 3}}),
                                   testkit::indexHeadingLine("G", {9}),
                                   testkit::indexEntryLine("Gebet", {{9, 1}})});
          testkit::writeIndexList(folder, "biblst.tqx",
                                  {testkit::indexHeadingLine("Jesaja", {9}),
                                   testkit::indexEntryLine("Jes 2,1-5", {{9, 1}})});
        }) {
    EXPECT_TRUE(program.started);
    // Typed letters add up to one search however busy the machine is.
    QApplication::setKeyboardInputInterval(60 * 60 * 1000);
  }
  ~WindowFocus() override { QApplication::setKeyboardInputInterval(interval); }

  const int interval = QApplication::keyboardInputInterval();
  ProgramFixture program;
};

// Each kind of child window, opened by its menu command, has the keys in its
// working control; so it has after each arrangement.
TEST_F(WindowFocus, EachChildWindowOpensWithTheKeysInItsControlAndKeepsThemWhenArranged) {
  // The windows of the area: the index windows need an article window
  // beside them for the arrangements to move anything.
  ASSERT_NE(program.openArticle(1), nullptr);
  struct Kind {
    const char* name;
    std::function<QWidget*()> open;  // the control the keys belong in
  };
  auto index = [&](const char* tool, search::IndexKind kind) {
    return [&, tool, kind]() -> QWidget* {
      if (!program.click(tool)) return nullptr;
      search::IndexWindow* w = search::FindIndexWindow(program.area(), kind);
      return w ? w->ItemView() : nullptr;
    };
  };
  const Kind kinds[] = {
      {"Stichwortverzeichnis", index("OverviewSW", search::IndexKind::Sw)},
      {"Bibelstellenverzeichnis", index("OverviewBIB", search::IndexKind::Bib)},
      {"Artikel",
       [&]() -> QWidget* {
         article::TextWindow* w = program.openArticle(3);
         return w ? &w->textfeld() : nullptr;
       }},
      {"Notiz",
       [&]() -> QWidget* {
         if (!program.click("MenuNoteNew")) return nullptr;
         QMdiSubWindow* sub = program.area()->currentSubWindow();
         auto* note = sub ? qobject_cast<annotations::NoteWindow*>(sub->widget()) : nullptr;
         return note ? note->notizfeld() : nullptr;
       }},
  };
  for (const Kind& kind : kinds) {
    QWidget* control = kind.open();
    ASSERT_NE(control, nullptr) << kind.name;
    EXPECT_EQ(QApplication::focusWidget(), control)
        << kind.name << ": opened, the keys go to " << describe(QApplication::focusWidget());
    for (const char* tool : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl"}) {
      ASSERT_TRUE(program.click(tool)) << kind.name << ", " << tool;
      EXPECT_EQ(QApplication::focusWidget(), control)
          << kind.name << " after " << tool << ": the keys go to "
          << describe(QApplication::focusWidget());
    }
  }
}

// The symptom as the user meets it: the keyword index opened from its menu
// and "Ad" typed at once selects "Advent"; so it does after each
// arrangement.
TEST_F(WindowFocus, TypingInTheNewKeywordIndexSelectsTheEntry) {
  ASSERT_NE(program.openArticle(1), nullptr);
  ASSERT_TRUE(program.click("OverviewSW"));
  search::IndexWindow* index = search::FindIndexWindow(program.area(), search::IndexKind::Sw);
  ASSERT_NE(index, nullptr);
  core::KeyedTree* tree = index->ItemView();
  QTreeWidgetItem* elsewhere = tree->findItems(QStringLiteral("G"), Qt::MatchExactly).value(0);
  ASSERT_NE(elsewhere, nullptr);
  for (const char* step : {"", "MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl"}) {
    if (*step) {
      ASSERT_TRUE(program.click(step)) << step;
      // A new search, from another entry.
      tree->setCurrentItem(elsewhere);
      tree->keyboardSearch(QString());
    }
    type(QStringLiteral("Ad"));
    ASSERT_NE(tree->currentItem(), nullptr) << step;
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Advent"))
        << (*step ? step : "opened") << ": the keys went to "
        << describe(QApplication::focusWidget());
  }
  // Nothing else took the keys: the index is not opened whole.
  EXPECT_FALSE(tree->findItems(QStringLiteral("Advent"), Qt::MatchExactly | Qt::MatchRecursive)
                   .value(0)
                   ->isExpanded());
}

// The managers open over the main window with the keys in their lists.
TEST_F(WindowFocus, EachManagerOpensWithTheKeysInItsList) {
  ASSERT_NE(program.openArticle(1), nullptr);
  struct Manager {
    const char* tool;
    std::function<QWidget*(QWidget*)> list;
  };
  const Manager managers[] = {
      {"MenuNavMMarker",
       [](QWidget* w) -> QWidget* {
         auto* m = qobject_cast<annotations::TextMarkerWindows*>(w);
         return m ? m->TMList() : nullptr;
       }},
      {"MenuNavMBookmark",
       [](QWidget* w) -> QWidget* {
         auto* m = qobject_cast<annotations::BookmarkManage*>(w);
         return m ? m->BMList() : nullptr;
       }},
  };
  for (const Manager& manager : managers) {
    // Looked at while the manager is open: it goes with its closing.
    bool seen = false;
    int waited = 0;
    bool hasList = false;
    bool keysInList = false;
    std::string keysGoTo;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      // Looked at once the window system has made it the active window, as
      // it is when the user types.
      if (!seen && QApplication::activeWindow() != modal && ++waited < 400) return;
      if (!seen) {
        seen = true;
        QWidget* list = manager.list(modal);
        hasList = list != nullptr;
        keysInList = hasList && QApplication::focusWidget() == list;
        keysGoTo = describe(QApplication::focusWidget());
      }
      modal->reject();
    });
    poll.start();
    program.click(manager.tool);
    poll.stop();
    ASSERT_TRUE(seen) << manager.tool;
    ASSERT_TRUE(hasList) << manager.tool;
    EXPECT_TRUE(keysInList) << manager.tool << ": the keys go to " << keysGoTo;
  }
}

// Many windows tiled side by side on a small main window: each article gets
// a tile narrower than it needs, and its frame scrolls.
struct NarrowTiles : ::testing::Test {
  NarrowTiles() {
    EXPECT_TRUE(program.started);
    program.window->showNormal();
    program.window->resize(800, 600);
    while (program.area()->subWindowList().size() < 12) {
      article::TextWindow* w = program.openArticle(1 + int(articles.size()) % 3);
      if (!w) break;
      articles.push_back(w);
    }
    EXPECT_TRUE(program.click("MenuWindowNeb"));
  }

  static const platform::ChildFrameScroller* scrollerOf(QWidget* content) {
    return platform::ChildFrameScroller::of(qobject_cast<QMdiSubWindow*>(content->parentWidget()));
  }

  ProgramFixture program;
  std::vector<article::TextWindow*> articles;
};

// Clicking a narrow article window to work in it leaves its frame showing
// its left edge: the heading keeps its first letters.
TEST_F(NarrowTiles, ActivatingAnArticleKeepsItsHeadingWhole) {
  int narrow = 0;
  for (article::TextWindow* w : articles) {
    program.activate(w);
    const platform::ChildFrameScroller* scroller = scrollerOf(w);
    if (!scroller || !scroller->horizontalBar()->isVisible()) continue;
    ++narrow;
    ASSERT_EQ(QApplication::focusWidget(), &w->textfeld());
    auto* heading = w->findChild<QLabel*>(QStringLiteral("ttitel"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(scroller->horizontalBar()->value(), 0)
        << w->caption().toStdString() << ": the heading's start is out of view";
  }
  EXPECT_GT(narrow, 0) << "no tile narrower than its article";
}

// The user scrolled a window's frame to see another part of it; arranging
// the windows again gives the window its focus back without scrolling the
// frame back to the control that has it.
TEST_F(NarrowTiles, TheFocusGivenBackAfterAnArrangementLeavesTheFrameWhereItWas) {
  article::TextWindow* w = articles.front();
  program.activate(w);
  w->textfeld().setFocus(Qt::MouseFocusReason);
  const platform::ChildFrameScroller* scroller = scrollerOf(w);
  ASSERT_NE(scroller, nullptr);
  ASSERT_TRUE(scroller->scrolls());
  QScrollBar* across = scroller->horizontalBar();
  QScrollBar* down = scroller->verticalBar();
  // To the far right and bottom: the text's start is out of view.
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  const int x = across->value();
  const int y = down->value();
  ASSERT_GT(x + y, 0);
  ASSERT_TRUE(program.click("MenuWindowNeb"));
  EXPECT_EQ(QApplication::focusWidget(), &w->textfeld());
  EXPECT_EQ(across->value(), x);
  EXPECT_EQ(down->value(), y);
}

}  // namespace
