// The search dialog's run over 300 modules of 40 articles (a third MrO,
// every module with both indexes, every module checked), from the click on
// "Start ..." to the filled hit tree; SQLite FTS5 answers the same queries
// over the same article texts in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/qt_bench.h"
#include "common/cp1252.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "platform/scripted_dialogs.h"
#include "search/full_text_library.h"
#include "search/search_dialog.h"
#include "search/search_runner.h"
#include "testkit/article_data.h"
#include "testkit/fulltext_index.h"
#include "testkit/temp_dir.h"
#include "testkit/word_index.h"

namespace {

constexpr int kModules = 300;
constexpr int kArticles = 40;
constexpr int kWordsPerArticle = 150;

struct Query {
  const char* name;
  QString term;
  int linkOption;
  const char* fts;
  int articleLimit;  // the listing's article cap
};

const std::vector<Query>& queries() {
  static const std::vector<Query> q = {
      {"one word", QStringLiteral("gott"), 0, "gott", 103},
      {"UND", QStringLiteral("gott segen liebe"), 0, "gott AND segen AND liebe", 103},
      {"ODER", QStringLiteral("gott segen liebe"), 1, "gott OR segen OR liebe", 103},
      {"NICHT", QStringLiteral("gott segen liebe"), 2, "gott NOT segen NOT liebe", 103},
      {"gott*", QStringLiteral("gott*"), 0, "gott*", 59},
  };
  return q;
}

std::string makeWord(std::mt19937& rng) {
  static const char* syllables[] = {
      "ver",  "be",    "ge",   "lie",   "wort", "heil",  "kir",  "che",   "mahl",  "bi",  "bel",
      "lied", "psalm", "fest", "tag",   "weih", "nacht", "zu",   "kunft", "ster",  "mu",  "si",
      "ka",   "ro",    "an",   "dacht", "ru",   "he",    "frie", "den",   "licht", "brot"};
  std::uniform_int_distribution<size_t> pick(0, std::size(syllables) - 1);
  std::uniform_int_distribution<int> parts(2, 4);
  std::string word;
  for (int i = parts(rng); i > 0; --i) word += syllables[pick(rng)];
  return word;
}

struct Corpus {
  testkit::TempDir dir;
  core::AppState state;
  platform::ScriptedDialogs dialogs;
  search::FullTextLibrary library;
  sqlite3* db = nullptr;
  std::unique_ptr<search::SearchDialog> dialog;

  Corpus() {
    std::mt19937 rng(20261212);
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 2000; ++i) vocabulary.push_back(makeWord(rng));
    std::uniform_int_distribution<size_t> pickWord(0, vocabulary.size() - 1);
    std::bernoulli_distribution gott(0.5), segen(0.3), liebe(0.3), gottes(0.2), dienst(0.1);

    sqlite3_open(":memory:", &db);
    exec(
        "CREATE VIRTUAL TABLE t USING fts5(body, module UNINDEXED, article UNINDEXED, "
        "title UNINDEXED, tokenize = 'unicode61 remove_diacritics 0', prefix = '3')");
    std::vector<std::vector<std::string>> texts(kModules);
    for (int m = 0; m < kModules; ++m) {
      const bool mro = m % 3 == 0;
      const std::string folder = dir.file("b" + std::to_string(m));
      std::string contents = std::string(mro ? "|OMrO " : "|OKGL ") + std::to_string(m % 12 + 1) +
                             "/" + std::to_string(1990 + m / 12) + "\r\n";
      auto& articles = texts[static_cast<size_t>(m)];
      for (int a = 1; a <= kArticles; ++a) {
        std::string text;
        for (int w = 0; w < kWordsPerArticle; ++w) {
          text += vocabulary[pickWord(rng)];
          text += w % 12 == 11 ? ".\r\n" : " ";
        }
        if (gott(rng)) text += "Gott ";
        if (segen(rng)) text += "Segen ";
        if (liebe(rng)) text += "Liebe ";
        if (gottes(rng)) text += "Gottes ";
        if (dienst(rng)) text += "Gottesdienst ";
        articles.push_back(text + "\r\n");
        contents += "|TArtikel " + std::to_string(a) + " der Reihe\r\n";
        if (a % 2 == 0) contents += "|UPredigt zum Sonntag " + std::to_string(a) + "\r\n";
        contents +=
            "|AAutorin " + std::to_string(a % 7) + "/Autor " + std::to_string(a % 5) + "\r\n";
      }
      testkit::writeFile(folder + "/inhalt.cbs", contents);
      testkit::writeArticleData(folder, articles, testkit::Substitution::Identity);
      testkit::writeFullTextIndex(folder, articles);
      testkit::writeWordIndex(folder, articles);
    }
    state.ContentPath = QString::fromStdString(dir.path() + "/");
    state.services.dialogs = &dialogs;
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->ScanModules();

    exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t(body, module, article, title) VALUES (?, ?, ?, ?)", -1,
                       &insert, nullptr);
    for (int m = 0; m < kModules; ++m) {
      const int row =
          state.Modules->moduleTable().FindModuleByFolder("b" + QString::number(m)).value_or(-1);
      for (int a = 1; a <= kArticles; ++a) {
        const std::string utf8 =
            common::cp1252ToUtf8(texts[static_cast<size_t>(m)][static_cast<size_t>(a - 1)]);
        const std::string title = "Artikel " + std::to_string(a) + " der Reihe";
        sqlite3_bind_text(insert, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, row);
        sqlite3_bind_int(insert, 3, a);
        sqlite3_bind_text(insert, 4, title.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    }
    sqlite3_finalize(insert);
    exec("COMMIT");

    dialog = std::make_unique<search::SearchDialog>(state, library, search::HitOpener{});
    checkSameAnswers();
  }

  ~Corpus() {
    dialog.reset();
    sqlite3_close(db);
  }

  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", error);
      std::abort();
    }
  }

  // (module row, article) of every FTS5 hit, in the hit tree's order.
  std::vector<std::pair<int, int>> fts(const Query& q, int limit = 1 << 30) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT module, article, title FROM t WHERE t MATCH ? AND article <= ? "
                       "ORDER BY module, article LIMIT ?",
                       -1, &query, nullptr);
    sqlite3_bind_text(query, 1, q.fts, -1, SQLITE_STATIC);
    sqlite3_bind_int(query, 2, q.articleLimit);
    sqlite3_bind_int(query, 3, limit);
    std::vector<std::pair<int, int>> hits;
    while (sqlite3_step(query) == SQLITE_ROW)
      hits.emplace_back(sqlite3_column_int(query, 0), sqlite3_column_int(query, 1));
    sqlite3_finalize(query);
    return hits;
  }

  void run(const Query& q) {
    dialog->SearchText->setEditText(q.term);
    dialog->STypeValue[q.linkOption]->setChecked(true);
    dialog->SearchStart_Click();
  }

  void checkSameAnswers() {
    const int lastRow = state.Modules->moduleTable().ModuleLastRow();
    for (const Query& q : queries()) {
      run(q);
      std::vector<std::pair<int, int>> ours;
      for (int n = 1; n <= core::SearchState::kMaxHits; ++n) {
        const auto hit = core::DecodeSearchHitId(state.Search.SearchResultIds[n], lastRow);
        if (!hit) break;
        ours.emplace_back(hit->row, hit->article);
      }
      const auto theirs = fts(q, core::SearchState::kMaxHits);
      if (ours != theirs || ours.empty()) {
        std::fprintf(stderr, "different answers for %s: %zu against %zu\n", q.name, ours.size(),
                     theirs.size());
        std::abort();
      }
      std::fprintf(stderr, "%s: %zu listed hits (%d tree nodes), same as FTS5\n", q.name,
                   ours.size(), dialog->SList2->topLevelItemCount());
    }
  }
};

Corpus& corpus() { return bench::fixture<Corpus>(); }

void BM_SearchDialog(benchmark::State& state) {
  Corpus& c = corpus();
  const Query& q = queries()[static_cast<size_t>(state.range(0))];
  state.SetLabel(q.name);
  for (auto _ : state) {
    c.run(q);
    benchmark::DoNotOptimize(c.dialog->SList2->topLevelItemCount());
  }
}

void BM_Fts5(benchmark::State& state) {
  Corpus& c = corpus();
  const Query& q = queries()[static_cast<size_t>(state.range(0))];
  state.SetLabel(q.name);
  for (auto _ : state) benchmark::DoNotOptimize(c.fts(q, core::SearchState::kMaxHits));
}

}  // namespace

BENCHMARK(BM_SearchDialog)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fts5)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
