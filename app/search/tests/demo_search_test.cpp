// The demo content a new user starts with can be searched for what its
// articles show: every word of every article's shown text, searched in the
// article's module, lists that article among the hits.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include <map>
#include <set>

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/module_table.h"
#include "core/search_state.h"
#include "demo_fixture.h"
#include "platform/rich_text_box.h"
#include "search/search_runner.h"

namespace {

// The words of a shown text: runs of letters and digits, in lower case, as
// the user would type them; a single character cannot be searched.
std::set<QString> shownWords(const QString& text) {
  std::set<QString> words;
  QString word;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i].isLetterOrNumber()) {
      word += text[i];
      continue;
    }
    if (word.size() >= 2) words.insert(word.toLower());
    word.clear();
  }
  return words;
}

TEST(DemoSearch, EveryWordAnArticleShowsFindsThatArticle) {
  DemoFixture demo;
  core::AppState& state = demo.state;
  const core::ModuleTable& table = state.Modules->moduleTable();
  int articles = 0;
  std::set<QString> allWords;
  for (int row = 0; row <= table.ModuleLastRow(); ++row) {
    const QString folder = table.rowAt(row)->folder();
    SCOPED_TRACE(folder.toStdString());
    // word -> the articles (from 1) that show it, and their titles
    std::map<QString, std::set<int>> shownIn;
    std::map<int, QString> titles;
    const int count = article::MTextModul::GetArticleCount(state, folder);
    for (int a = 1; a <= count; ++a) {
      article::TextWindow* window = article::MTextModul::OpenArticle(state, &demo.area, a, row);
      ASSERT_NE(window, nullptr);
      const QString text = window->textfeld().text();
      titles[a] = text.section(u'\r', 0, 0);
      for (const QString& word : shownWords(text)) shownIn[word].insert(a);
      window->subWindow()->close();
      ++articles;
    }

    search::SearchRequest request;
    request.modules.SearchModuleFolders << folder;
    request.modules.SearchModuleRows.push_back(row);
    request.modules.SearchLastModuleFolder = folder;
    for (const auto& [word, shown] : shownIn) {
      allWords.insert(word);
      request.typedText = word;
      const search::SearchOutcome outcome = search::SearchRunner(state, demo.library).Run(request);
      std::set<int> found;
      for (const QString& id : outcome.hitIds)
        if (const auto hit = core::DecodeSearchHitId(id, table.ModuleLastRow()))
          if (hit->row == row) found.insert(hit->article);
      for (int a : shown)
        EXPECT_TRUE(found.count(a))
            << "\"" << word.toStdString() << "\" not found in " << titles[a].toStdString();
    }
  }
  // The table covers the whole demo, headings and titles among it.
  EXPECT_GE(articles, 19);
  for (const char* word : {"rorate", "predigtimpuls", "umkehr", "wortgottesdienst"})
    EXPECT_TRUE(allWords.count(QString::fromUtf8(word))) << word;
}

}  // namespace
