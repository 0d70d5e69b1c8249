// What the user meets after the "Fenster" commands: the keys still reach the
// control typed into, minimised windows stay in sight, closing a window
// returns to the one used before it, and a window given a small tile
// scrolls its frame rather than squeezing its controls.
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "core/keyed_tree.h"
#include "platform/child_frame_scroller.h"
#include "platform/rich_text_box.h"
#include "search/index_window.h"
#include "shell/tests/program_fixture.h"
#include "shell/window_commands.h"
#include "testkit/program_state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A key pressed where a person's key press goes: to the focus widget.
void press(Qt::Key key, const QString& text = {}) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "no control has the focus";
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &up);
  QApplication::processEvents();
}

// Events and the windows closed meanwhile, as the event loop handles them.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QMdiSubWindow* frameOf(QWidget* content) {
  return qobject_cast<QMdiSubWindow*>(content->parentWidget());
}

// The program as the user starts it.
struct ArrangedWindows : ::testing::Test {
  ArrangedWindows() { EXPECT_TRUE(program.started); }

  annotations::NoteWindow* openNote() {
    annotations::NoteWindow* note = annotations::Notes::OpenNoteForArticle(
        program.state(), program.area(), QStringLiteral("b0*3"), QStringLiteral("Neu"));
    QApplication::processEvents();
    return note;
  }

  // Article windows until `count` windows are open (the overview among
  // them).
  std::vector<article::TextWindow*> openArticlesUpTo(int count) {
    std::vector<article::TextWindow*> opened;
    while (program.area()->subWindowList().size() < count) {
      const auto before = program.area()->subWindowList().size();
      article::TextWindow* w = program.openArticle(1 + int(opened.size()) % 3);
      if (!w || program.area()->subWindowList().size() == before) break;
      opened.push_back(w);
    }
    return opened;
  }

  ProgramFixture program;
};

TEST_F(ArrangedWindows, TypingGoesOnIntoTheNoteThroughEveryArrangementMaximiseAndRestore) {
  ASSERT_NE(program.openArticle(3), nullptr);
  annotations::NoteWindow* note = openNote();
  ASSERT_NE(note, nullptr);
  const QString title = note->NCaption()->text();
  // The user clicks into the note text and types.
  note->notizfeld()->setFocus(Qt::MouseFocusReason);
  press(Qt::Key_A, QStringLiteral("a"));
  ASSERT_TRUE(note->notizfeld()->toPlainText().contains(u'a'));

  QMdiSubWindow* frame = frameOf(note);
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"Nebeneinander", [&] { ASSERT_TRUE(program.click("MenuWindowNeb")); }},
      {"Untereinander", [&] { ASSERT_TRUE(program.click("MenuWindowUber")); }},
      {"Überlappend", [&] { ASSERT_TRUE(program.click("MenuWindowUberl")); }},
      {"maximise", [&] { frame->showMaximized(); }},
      {"restore", [&] { frame->showNormal(); }},
      {"maximise again", [&] { frame->showMaximized(); }},
      // Arranged from the maximised window, by its key.
      {"F1", [&] { ASSERT_TRUE(program.click("F1")); }},
  };
  for (const Step& step : steps) {
    step.act();
    QApplication::processEvents();
    const QString before = note->notizfeld()->toPlainText();
    press(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(note->notizfeld()->toPlainText().count(u'x'), before.count(u'x') + 1)
        << step.what << ": the key went to "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "nothing")
        << " "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() +
                                              " in " +
                                              QApplication::focusWidget()
                                                  ->parentWidget()
                                                  ->metaObject()
                                                  ->className()
                                        : std::string());
    // Tab goes on from the note text, never into the title to replace it.
    EXPECT_EQ(note->NCaption()->text(), title) << step.what;
  }
}

TEST_F(ArrangedWindows, PageDownScrollsTheArticleAfterEachArrangement) {
  article::TextWindow* w = program.openArticle(3);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(program.openArticle(1), nullptr);
  program.activate(w);
  w->textfeld().setFocus(Qt::MouseFocusReason);
  QScrollBar* bar = w->textfeld().verticalScrollBar();
  for (const char* tool : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl"}) {
    ASSERT_TRUE(program.click(tool)) << tool;
    bar->setValue(0);
    ASSERT_GT(bar->maximum(), 0) << tool << ": the article fits whole, nothing to page";
    press(Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0) << tool;
  }
}

TEST_F(ArrangedWindows, TilesLeaveTheIconsOfMinimisedWindowsInSight) {
  const std::vector<article::TextWindow*> articles = openArticlesUpTo(5);
  ASSERT_GE(articles.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    program.activate(articles[size_t(i)]);
    ASSERT_TRUE(program.click("MenuWindowMini"));
  }
  QList<QRect> icons;
  for (QMdiSubWindow* sub : program.area()->subWindowList())
    if (sub->isMinimized()) icons << sub->geometry();
  ASSERT_EQ(icons.size(), 2);
  for (const char* tool : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl"}) {
    ASSERT_TRUE(program.click(tool)) << tool;
    for (QMdiSubWindow* sub : program.area()->subWindowList()) {
      if (sub->isMinimized()) continue;
      for (const QRect& icon : icons)
        EXPECT_FALSE(sub->geometry().intersects(icon))
            << tool << ": " << sub->windowTitle().toStdString() << " covers an icon";
    }
  }
}

TEST_F(ArrangedWindows, ClosingTheActiveWindowReturnsToTheOneUsedBeforeIt) {
  const std::vector<article::TextWindow*> articles = openArticlesUpTo(4);
  ASSERT_EQ(articles.size(), 3u);
  const std::function<void(QMdiSubWindow*)> ways[] = {
      [&](QMdiSubWindow*) { ASSERT_TRUE(program.click("MenuWindowClose")); },
      // The close button of its title bar.
      [&](QMdiSubWindow* sub) { sub->close(); },
  };
  // The first article is used, then the third; closing the third goes back
  // to the first, not to the overview opened first of all.
  QPointer<article::TextWindow> used = articles[0];
  QPointer<article::TextWindow> last = articles[2];
  program.activate(used);
  program.activate(last);
  ways[0](frameOf(last));
  settle();
  EXPECT_TRUE(last.isNull());
  ASSERT_NE(program.area()->currentSubWindow(), nullptr);
  EXPECT_EQ(program.area()->currentSubWindow()->widget(), used.data());
  EXPECT_TRUE(program.tools().isEnabled(QStringLiteral("MenuWindowClose")));

  // The same through the title bar: from the second article back to the
  // first.
  last = articles[1];
  program.activate(last);
  ways[1](frameOf(last));
  settle();
  ASSERT_NE(program.area()->currentSubWindow(), nullptr);
  EXPECT_EQ(program.area()->currentSubWindow()->widget(), used.data());
}

TEST_F(ArrangedWindows, AnIndexWindowInASmallTileScrollsItsFrameAndKeepsItsTree) {
  // The keyword index, as its tool opens it where the issues have one.
  search::IndexWindow* index =
      search::ShowIndexWindow(program.state(), program.area(), search::IndexKind::Sw);
  ASSERT_NE(index, nullptr);
  // On a main window of 800 x 600, with twelve and with eighteen windows.
  program.window->showNormal();
  program.window->resize(800, 600);
  for (int count : {12, 18}) {
    openArticlesUpTo(count);
    ASSERT_EQ(program.area()->subWindowList().size(), count);
    program.activate(index);
    ASSERT_TRUE(program.click("MenuWindowNeb"));
    const QWidget* tree = index->ItemView();
    EXPECT_GE(tree->height(), 5 * tree->fontMetrics().height()) << count << " windows";
    const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(frameOf(index));
    ASSERT_NE(scroller, nullptr) << count << " windows";
    EXPECT_TRUE(scroller->scrolls()) << count << " windows";
    auto* close = index->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), index->size()).contains(close->geometry()));
  }
}

// An issue whose section name, one word, is wider than the title band of a
// narrow article window.
struct LongWordIssue : testkit::ProgramState {
  static testkit::ModuleSpec module() {
    using namespace testkit::markup;
    auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2005);
    m.section("Rorategottesdienste");
    m.article({.title = "Im Advent",
               .headings = {},
               .authors = "",
               .text = title("Im Advent") + paragraph("Kerzen im Dunkeln.")});
    return m;
  }
  LongWordIssue() : ProgramState(specOf({module()})) {
    area.resize(800, 542);
    area.show();
  }
};

TEST(ArticleHeading, AWordWiderThanANarrowTileShowsWholeAndTheFrameScrolls) {
  LongWordIssue issue;
  const QString word = QStringLiteral("Rorategottesdienste");
  article::TextWindow* w = nullptr;
  for (int i = 0; i < 12; ++i) w = article::MTextModul::OpenArticle(issue.state, &issue.area, 1, 0);
  ASSERT_NE(w, nullptr);
  auto* heading = w->findChild<QLabel*>(QStringLiteral("ttitel"));
  ASSERT_NE(heading, nullptr);
  ASSERT_TRUE(heading->text().contains(word)) << heading->text().toStdString();
  shell::WindowCommands(&issue.area, &issue.dialogs, nullptr)
      .Arrange(shell::WindowCommands::Arrangement::SideBySide);
  QApplication::processEvents();
  EXPECT_GE(heading->contentsRect().width(), heading->fontMetrics().horizontalAdvance(word));
  EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(heading->geometry()));
  const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(frameOf(w));
  ASSERT_NE(scroller, nullptr);
  EXPECT_TRUE(scroller->scrolls());
}

}  // namespace
