// The windows that lead to articles (the overview, the author register, the
// module information) open them through the core's article hook, which the
// main window fills: in the running program, the article a user picks is
// the one that opens.
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "overview/author_info.h"
#include "overview/new_book.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/main_window.h"
#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

QTreeWidgetItem* itemNamed(QTreeWidget* tree, const QString& text) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == text) return *it;
  return nullptr;
}

TEST(MainWindowArticleHook, TheAuthorRegisterOpensThePickedArticle) {
  ensureQtApplication();
  testkit::TempDir dir;
  const std::string program = dir.file("programm");
  const std::string appData = dir.file("home/.local/share");
  // Three issues; the picked article is the second of the second issue, so
  // article and issue taken for each other name another article.
  auto issue = [](int folder, std::vector<std::pair<const char*, const char*>> articles) {
    testkit::ModuleSpec m =
        testkit::periodicalIssue(testkit::Family::Kalvoriten, folder, folder + 1, 2005);
    m.section("Teil");
    for (const auto& [title, author] : articles)
      m.article({.title = title, .headings = {}, .authors = author, .text = {}});
    return m;
  };
  testkit::ProgramFolderSpec spec;
  spec.modules = {issue(0, {{"Eingang", "Anna Beispiel"}, {"Zweiter Artikel", "Anna Beispiel"}}),
                  issue(1, {{"Lied", "Anna Beispiel"}, {"Wachet und betet", "Carla Probe"}}),
                  issue(2, {{"Werkstatt Predigen mit Bildern", "Franziska Lind"},
                            {"Dritter Artikel", "Anna Beispiel"}})};
  testkit::writeProgramFolder(program, spec);
  testkit::writeFile(appData + "/Tamrisoft/KQ_Corvana/user/appdata.tqx", "AppStart = 1\r\n");
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  shell::MainWindow window(
      core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
      core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  window.setSplashMilliseconds(0);
  window.setProductInformation([] {});
  ASSERT_TRUE(window.MDIForm_Load());
  window.show();
  QApplication::processEvents();

  // The author's name followed from an article shows the register; a double
  // click on one of her articles opens it.
  core::AppState& state = window.state();
  ASSERT_EQ(state.Modules->moduleTable().FindModuleByFolder(QStringLiteral("b1")), 1);
  ASSERT_EQ(state.Modules->moduleTable().FindModuleByFolder(QStringLiteral("b2")), 2);
  ASSERT_TRUE(state.ArticleHooks.ShowAuthor);
  ASSERT_EQ(state.ArticleHooks.ShowAuthor(QStringLiteral("Carla Probe"), 0), 1);
  overview::AuthorInfo* authors = overview::AuthorInfo::find(window.mdiArea());
  ASSERT_NE(authors, nullptr);
  QTreeWidgetItem* item = itemNamed(authors->List2, QStringLiteral("Wachet und betet"));
  ASSERT_NE(item, nullptr);
  authors->List2->setCurrentItem(item);
  emit authors->List2->itemDoubleClicked(item, 0);
  QApplication::processEvents();

  QMdiSubWindow* active = window.mdiArea()->activeSubWindow();
  ASSERT_NE(active, nullptr);
  auto* article = qobject_cast<article::TextWindow*>(active->widget());
  ASSERT_NE(article, nullptr);
  EXPECT_TRUE(article->caption().contains(QStringLiteral("Wachet und betet")))
      << article->caption().toStdString();
  EXPECT_TRUE(dialogs.problems().isEmpty());
}

}  // namespace
