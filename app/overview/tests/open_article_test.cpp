// The overview's double click reaching the article window itself.
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "overview/new_book.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "testkit/display_settings.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace overview;

// One Morovelle issue whose first article is long enough that each of its
// headings stands at its own place.
testkit::ModuleSpec issue() {
  using namespace testkit::markup;
  auto m = testkit::periodicalIssue(testkit::Family::Morovelle, 0, 3, 2004);
  std::string text = title("Erster Advent");
  const char* headings[] = {"Zum Evangelium", "Predigtimpuls", "F\xC3\xBCr die Praxis"};
  for (const char* h : headings) {
    text += heading(h);
    for (int i = 0; i < 25; ++i)
      text += paragraph(std::string(h) + ", Zeile " + std::to_string(i) + ".");
  }
  m.article({.title = "Erster Advent",
             .headings = {headings[0], headings[1], headings[2]},
             .authors = "Hanna Wessel",
             .text = text});
  m.article({.title = "Zweiter Advent", .authors = "Bernd Muster"});
  return m;
}

QString paragraphAtCaret(platform::RichTextBox& box) {
  const QString text = box.text();
  const int p = box.selStart();
  const qsizetype start = text.lastIndexOf(QLatin1String("\r\n"), p - 1);
  const qsizetype from = start < 0 ? 0 : start + 2;
  const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
  return text.mid(from, end < 0 ? -1 : end - from);
}

void doubleClick(core::KeyedTree* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  QWidget* vp = tree->viewport();
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent ev(type, at, vp->mapToGlobal(at), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(vp, &ev);
  }
}

struct QtReady {
  QtReady() { ensureQtApplication(); }
};

TEST(OverviewOpensArticles, ADoubleClickOnAHeadingOpensTheArticleWindowAtThatHeading) {
  QtReady qt;
  testkit::TempDir dir;
  const std::string program = dir.file("programm");
  const std::string user = dir.file("user") + "/";
  testkit::ProgramFolderSpec spec;
  spec.modules = {issue()};
  testkit::writeProgramFolder(program, spec);
  testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
  core::TextLibrary library;
  library.setAppPath(QString::fromStdString(user));
  library.readSetting();
  platform::ScriptedDialogs dialogs;
  platform::ToolRegistry tools;
  for (const char* t : {"Weiter", "Zurück", "MenuNavDown", "MenuNavUp", "MenuOverviewBibel"})
    tools.add(QString::fromUtf8(t));
  core::AppState state(core::Environment{QString::fromStdString(program), QString()},
                       core::Services{&dialogs, nullptr, &library, nullptr, &tools});
  state.ContentPath = QString::fromStdString(program + "/");
  state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
  state.Modules->ScanModules();
  state.TextBackColour = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
  state.ProgramOptions.ini_len = QStringLiteral("70");
  QMdiArea area;
  area.resize(900, 700);
  area.show();

  // The article window's opener in the core's hook, as the main window
  // installs it; the overview as the program opens it: no opener of its own.
  state.ArticleHooks.OpenArticle = [&state, &area](int article, int row) {
    article::MTextModul::OpenArticle(state, &area, article, row);
  };
  NewBook* book = ShowOverview(state, &area);
  ASSERT_NE(book, nullptr);
  QApplication::processEvents();
  book->cdT_Click(0);
  book->ListView1->setCurrentRow(0);
  book->ListView1_DblClick();
  ASSERT_TRUE(book->box_std_3->isVisible());

  // "Für die Praxis" is the third heading line below its article.
  doubleClick(book->MInhalt, book->MInhalt->itemByKey(QStringLiteral("nn5")));
  QApplication::processEvents();
  auto* window = qobject_cast<article::TextWindow*>(area.activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->State.thisRef, QStringLiteral("b0*1"));
  EXPECT_EQ(paragraphAtCaret(window->textfeld()), QStringLiteral("Für die Praxis"));
  EXPECT_GT(window->textfeld().firstVisibleLine(), 0);
  EXPECT_EQ(state.PendingJumpMark, 0);  // taken by the opened article

  // The second article opens at its start.
  area.setActiveSubWindow(book->subWindow());
  doubleClick(book->MInhalt, book->MInhalt->itemByKey(QStringLiteral("n 7")));
  QApplication::processEvents();
  auto* second = qobject_cast<article::TextWindow*>(area.activeSubWindow()->widget());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, window);
  EXPECT_EQ(second->State.thisRef, QStringLiteral("b0*2"));
  EXPECT_EQ(second->textfeld().firstVisibleLine(), 0);
}

}  // namespace
