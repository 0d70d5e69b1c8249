#include <gtest/gtest.h>

#include "annotations/bookmark.h"
#include "annotations/tests/windows_fixture.h"
#include "article/tests/article_fixture.h"
#include "output/graphic_window.h"
#include "output/graphics.h"
#include "overview/author_info.h"
#include "overview/book_info.h"
#include "overview/new_book.h"
#include "shell/main_window_commands.h"
#include "shell/tests/command_fakes.h"
#include "shell/window_commands.h"
#include "testkit/annotation_files.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMimeData>

#include <string>

namespace {

using platform::MessageResult;

// The main window's commands on real article windows of a testkit module:
// "Erster Artikel", "Zweiter Artikel" and "Licht im Advent" with the
// headings "Eröffnung" and "Segen".
struct ArticleCommandsTest : public ::testing::Test, public ArticleFixture {
  ArticleCommandsTest() { commands.targets.StoreNote = nullptr; }

  void click(const char* name) { commands.dispatch.dispatch(QString::fromUtf8(name)); }
  platform::RichTextBox& text(article::TextWindow* w) { return w->textfeld(); }
  // The paragraph that holds the caret.
  static QString paragraphAtCaret(const platform::RichTextBox& box) {
    const QString all = box.text();
    const qsizetype from = all.lastIndexOf(QLatin1String("\r\n"), box.selStart() - 1);
    const qsizetype start = from < 0 ? 0 : from + 2;
    const qsizetype end = all.indexOf(QLatin1String("\r\n"), start);
    return all.mid(start, end < 0 ? -1 : end - start);
  }

  shell::MainWindowCommands commands{state, &area, nullptr};
};

TEST_F(ArticleCommandsTest, HeadingJumpsFromTheMenuLandInTheHeadingLines) {
  article::TextWindow* w = open(3);
  ASSERT_NE(w, nullptr);
  click("MenuNavDown");
  EXPECT_EQ(paragraphAtCaret(text(w)), QStringLiteral("Eröffnung"));
  EXPECT_EQ(text(w).selLength(), 0);
  click("MenuNavDown");
  EXPECT_EQ(paragraphAtCaret(text(w)), QStringLiteral("Segen"));
  click("MenuNavUp");
  EXPECT_EQ(paragraphAtCaret(text(w)), QStringLiteral("Eröffnung"));
  EXPECT_TRUE(w->updatesEnabled());

  // Back to the position before the last jump.
  w->State.lastSelPosition = 20;
  click("MenuNavGoBack");
  EXPECT_EQ(text(w).selStart(), 20);
}

TEST_F(ArticleCommandsTest, NextAndPreviousArticleFromTheMenuAndTheIcons) {
  article::TextWindow* w = open(1);
  click("Weiter");
  EXPECT_EQ(w->caption(), QStringLiteral("Zweiter Artikel"));
  click("MenuNavNext");
  EXPECT_EQ(w->caption(), QStringLiteral("Licht im Advent"));
  click("MenuNavNext");
  EXPECT_EQ(w->caption(), QStringLiteral("Licht im Advent"));
  ASSERT_FALSE(dialogs.messages().isEmpty());
  EXPECT_TRUE(dialogs.messages().back().endsWith(
      QStringLiteral("Sie sind beim letzten Artikel des Bandes angekommen.")));
  click("Zurück");
  EXPECT_EQ(w->caption(), QStringLiteral("Zweiter Artikel"));
}

TEST_F(ArticleCommandsTest, ExportWritesTheShownArticleAsRtfOrText) {
  testkit::TempDir out;
  open(3);
  dialogs.answerSaveFile(QString::fromStdString(out.file("advent.TXT")));
  click("MenuMainExport");
  const std::string plain = testkit::readFile(out.file("advent.TXT"));
  EXPECT_EQ(plain.rfind("Licht im Advent\r\n", 0), 0u);
  EXPECT_NE(plain.find("Segen und Entlassung."), std::string::npos);

  dialogs.answerSaveFile(QString::fromStdString(out.file("advent.Rtf")));
  click("TCExport");
  const std::string rtf = testkit::readFile(out.file("advent.Rtf"));
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(rtf.find("Segen und Entlassung."), std::string::npos);
  EXPECT_TRUE(dialogs.problems().isEmpty());
}

TEST_F(ArticleCommandsTest, ArticleSelectionCopiedFromTheMenuPastesIntoANote) {
  article::TextWindow* w = open(1);
  click("MenuEditSelectAll");
  EXPECT_EQ(text(w).selLength(), text(w).textLength());
  text(w).setSelStart(0);
  text(w).setSelLength(15);  // "Erster Artikel" and its paragraph end
  click("Kopieren");
  EXPECT_EQ(QApplication::clipboard()->text(), text(w).selText());

  QStringList log;
  auto* note = new shell_test::FakeNote(&log);
  QMdiSubWindow* sub = area.addSubWindow(note);
  sub->show();
  area.setActiveSubWindow(sub);
  click("TNPaste");
  EXPECT_TRUE(note->notizfeld().text().startsWith(QStringLiteral("Erster Artikel")));
  // Cutting is for notes: on the article window the menu changes nothing.
  area.setActiveSubWindow(w->subWindow());
  const QString copied = QApplication::clipboard()->text();
  click("MenuEDitCut");
  EXPECT_EQ(QApplication::clipboard()->text(), copied);
  EXPECT_TRUE(text(w).text().startsWith(QStringLiteral("Erster Artikel")));
}

TEST_F(ArticleCommandsTest, FourArticleWindowsTiledSideBySideTheLastOpenedStaysActive) {
  area.resize(1200, 800);
  QList<article::TextWindow*> windows;
  for (int a : {1, 2, 3, 1}) windows << open(a);
  click("MenuWindowNeb");
  const QList<QRect> places = shell::WindowCommands::tiles(
      area.viewport()->rect(), 4, shell::WindowCommands::Arrangement::SideBySide);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(windows[i]->subWindow()->geometry(), places[i]) << i;
  EXPECT_EQ(article::activeTextWindow(&area), windows.last());

  dialogs.answerMessage(MessageResult::Yes);
  click("MenuWindowCloseAll");
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(ArticleCommandsTest, ContentsOfTheArticleWithAndWithoutAnOpenOverview) {
  for (bool overviewOpen : {false, true}) {
    if (overviewOpen) overview::ShowOverview(state, &area);
    article::TextWindow* w = open(3);
    click("TCopenContent");
    overview::NewBook* book = overview::FindOverview(&area);
    ASSERT_NE(book, nullptr) << overviewOpen;
    EXPECT_EQ(book->active_Display, 4) << overviewOpen;
    EXPECT_FALSE(book->standardContents().tree.empty()) << overviewOpen;
    EXPECT_TRUE(w->updatesEnabled());
    int overviews = 0;
    for (QMdiSubWindow* sub : area.subWindowList())
      if (qobject_cast<overview::NewBook*>(sub->widget())) ++overviews;
    EXPECT_EQ(overviews, 1);
  }
}

TEST_F(ArticleCommandsTest, ReopeningTheOverviewStartsItInItsFirstView) {
  overview::NewBook* first = overview::ShowOverview(state, &area);
  overview::Module_Def::SetOverviewView(*first, 4);
  click("Öffnen");
  QCoreApplication::processEvents();
  overview::NewBook* second = overview::FindOverview(&area);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->active_Display, 1);
  EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(ArticleCommandsTest, ModuleInformationOfTheActiveArticleOnThePageOfTheTool) {
  article::TextWindow* w = open(3);
  click("MenuOverviewTextnachweis");
  overview::BookInfo* info = overview::BookInfo::find(&area);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->thisbookinfo, state.Modules->moduleTable().rowAt(0)->folder());
  EXPECT_EQ(info->InfoTab->currentIndex(), 1);
  area.setActiveSubWindow(w->subWindow());
  click("MenuOverviewBibel");
  EXPECT_EQ(info->InfoTab->currentIndex(), 3);

  click("MenuOverviewAuthor");
  EXPECT_NE(overview::AuthorInfo::find(&area), nullptr);
  // The module information and the register close with "close all".
  dialogs.answerMessage(MessageResult::Yes);
  click("MenuWindowCloseAll");
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(ArticleCommandsTest, APictureWindowCopiesExportsItsPrintVersionAndLeadsBack) {
  testkit::TempDir out;
  const QString folder = QString::fromStdString(out.path()) + QStringLiteral("/b0/");
  QDir().mkpath(folder);
  QImage print(60, 40, QImage::Format_RGB32);
  print.fill(Qt::darkGreen);
  ASSERT_TRUE(print.save(folder + QStringLiteral("pk3.jpg"), "JPG"));

  article::TextWindow* text = open(1);
  output::Graphics graphics(state, &area);
  auto* picture = new output::GraphicWindow(graphics);
  picture->PicDatName = folder + QStringLiteral("k3.dat");
  picture->ThisPicRef = text->State.thisRef;
  QImage shown(20, 10, QImage::Format_RGB32);
  shown.fill(Qt::yellow);
  picture->setPicture(shown);
  QMdiSubWindow* sub = area.addSubWindow(picture);
  sub->show();
  area.setActiveSubWindow(sub);

  click("TBCopy");
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(20, 10));
  dialogs.answerSaveFile(QString::fromStdString(out.file("abbildung.bmp")));
  click("TBExport");
  EXPECT_EQ(QImage(QString::fromStdString(out.file("abbildung.bmp"))).size(), QSize(60, 40));
  click("TGText");
  EXPECT_EQ(article::activeTextWindow(&area), text);
}

// Article 3 with its text as the module gives it, then opened again with a
// bookmark before its heading "Eröffnung" (the sign stands at `heading`).
struct BookmarkedArticle {
  QString own;
  int heading = 0;
  article::TextWindow* window = nullptr;
};
BookmarkedArticle openWithABookmarkBeforeTheHeading(annotations::testing::WindowsFixture& f) {
  BookmarkedArticle b;
  article::TextWindow* w = f.a.open(3);
  b.own = w->textfeld().text();
  b.heading = static_cast<int>(b.own.indexOf(QStringLiteral("\r\nEr\u00f6ffnung"))) + 2;
  w->subWindow()->close();
  testkit::writeFile(
      f.home("bookmark.cbs"),
      testkit::bookmarkFileBytes({{"Anfang", f.folder.toStdString() + "*3", "0",
                                   std::to_string(b.heading), "Licht im Advent"}}));
  if (b.heading > 2 && annotations::Bookmark::LoadBookmarks(f.state())) b.window = f.a.open(3);
  return b;
}

// A bookmark sign stands in the shown text for the reader only: copying and
// exporting give the article's own text.
TEST(ArticleTextOut, CopyAndExportLeaveTheBookmarkSignsOut) {
  annotations::testing::WindowsFixture f;
  shell::MainWindowCommands commands{f.state(), f.area(), nullptr};
  auto click = [&](const char* name) { commands.dispatch.dispatch(QString::fromUtf8(name)); };
  const BookmarkedArticle b = openWithABookmarkBeforeTheHeading(f);
  ASSERT_GT(b.heading, 2);
  ASSERT_NE(b.window, nullptr);
  const QString& own = b.own;
  const int heading = b.heading;
  article::TextWindow* w = b.window;
  platform::RichTextBox& box = w->textfeld();
  ASSERT_EQ(box.text().mid(heading, 10), QStringLiteral("2Er\u00f6ffnung"));

  // From the line before the sign to the end of the next paragraph.
  const int from = heading - 12;
  const int length = 40;
  box.setSelStart(from);
  box.setSelLength(length + 1);
  click("Kopieren");
  const QString expected = own.mid(from, length);
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
  const QByteArray rtf = QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"));
  platform::RichTextBox pasted;
  pasted.setTextRtfBytes(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
  EXPECT_EQ(pasted.text(), expected);
  // The shown text keeps its sign and its selection.
  EXPECT_EQ(box.text().mid(heading, 1), QStringLiteral("2"));
  EXPECT_EQ(box.selStart(), from);
  EXPECT_EQ(box.selLength(), length + 1);

  testkit::TempDir out;
  for (const char* name : {"advent.txt", "advent.rtf"}) {
    f.dialogs().answerSaveFile(QString::fromStdString(out.file(name)));
    click("MenuMainExport");
    platform::RichTextBox exported;
    ASSERT_TRUE(exported.loadFile(QString::fromStdString(out.file(name)))) << name;
    EXPECT_EQ(exported.text(), own) << name;
  }
  EXPECT_TRUE(f.dialogs().problems().isEmpty());
}

// The control's own copy, as the user gives it: Ctrl+C to the widget that
// has the keys. It and a drag out of the text hand on the same selection
// as the copy command, without the signs.
TEST(ArticleTextOut, TheControlsOwnCopyLeavesTheBookmarkSignsOut) {
  annotations::testing::WindowsFixture f;
  const BookmarkedArticle b = openWithABookmarkBeforeTheHeading(f);
  ASSERT_GT(b.heading, 2);
  ASSERT_NE(b.window, nullptr);
  const QString& own = b.own;
  const int heading = b.heading;
  article::TextWindow* w = b.window;
  platform::RichTextBox& box = w->textfeld();
  ASSERT_EQ(box.text().mid(heading, 1), QStringLiteral("2"));

  QApplication::setActiveWindow(box.window());
  box.setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &box);
  const int from = heading - 12;
  box.setSelStart(from);
  box.setSelLength(41);
  QApplication::clipboard()->clear();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(QApplication::focusWidget(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(QApplication::focusWidget(), &release);
  const QString expected = own.mid(from, 40).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected.toStdString());
  EXPECT_EQ(box.text().mid(heading, 1), QStringLiteral("2"));
}

}  // namespace
