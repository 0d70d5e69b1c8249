// Exact and prefix lookups of libcorvana_ft.so in a module of 15,000 words
// and 1,000 articles, against SQLite FTS5 answering the same words over the
// same article texts. FTS5 is set up as its users would set it up for this
// question: its index merged into one segment after loading ('optimize'),
// and asked only for what our library can report, the articles 1 to 255.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "fulltext/corvana_ft.h"
#include "testkit/article_data.h"
#include "testkit/fulltext_index.h"
#include "testkit/temp_dir.h"

namespace {

constexpr int kWords = 15000;
constexpr int kArticles = 1000;
constexpr int kWordsPerArticle = 220;
constexpr int kQueries = 1000;

std::string makeWord(std::mt19937& rng) {
  static const std::vector<std::string> syllables = {"ge",
                                                     "be",
                                                     "ver",
                                                     "gott",
                                                     "lie",
                                                     "be",
                                                     "heil",
                                                     "wort",
                                                     "gna",
                                                     "de",
                                                     "kir",
                                                     "che",
                                                     "ab",
                                                     "end",
                                                     "mahl",
                                                     "seg",
                                                     "en",
                                                     "bi",
                                                     "bel",
                                                     "lied",
                                                     "psalm",
                                                     "herr",
                                                     "\xFC"
                                                     "ber",
                                                     "sch\xF6",
                                                     "pf",
                                                     "ung",
                                                     "l\xE4",
                                                     "rm",
                                                     "zu",
                                                     "kunft",
                                                     "fest",
                                                     "tag",
                                                     "o",
                                                     "ster",
                                                     "weih",
                                                     "nacht",
                                                     "s",
                                                     "t",
                                                     "n",
                                                     "r",
                                                     "a",
                                                     "i",
                                                     "u",
                                                     "\xDF",
                                                     "ei",
                                                     "au",
                                                     "mu",
                                                     "si",
                                                     "k",
                                                     "ge",
                                                     "mein",
                                                     "de"};
  std::uniform_int_distribution<size_t> pick(0, syllables.size() - 1);
  std::uniform_int_distribution<int> parts(2, 5);
  std::string word;
  for (int i = parts(rng); i > 0; --i) word += syllables[pick(rng)];
  return word;
}

// An FTS5 phrase of one word, optionally a prefix query.
std::string ftsPhrase(const std::string& cp1252Word, bool prefix = false) {
  std::string phrase(1, '"');
  phrase += common::cp1252ToUtf8(cp1252Word);
  phrase += '"';
  if (prefix) phrase += '*';
  return phrase;
}

// The articles 1 to 255 that hold the word: the most our hit lists can name.
constexpr const char* kFtsExactQuery =
    "SELECT rowid FROM t WHERE t MATCH ? AND rowid <= 255 ORDER BY rowid";

struct Corpus {
  testkit::TempDir dir;
  std::string folder;
  std::string otherFolder;
  int32_t lastIndex = 0;
  std::vector<std::string> words;  // by frequency rank, most frequent first
  std::vector<std::string> articles;
  std::vector<std::string> sample;    // kQueries words drawn evenly from the list
  std::vector<std::string> frequent;  // the 50 most frequent words
  std::vector<std::string> rare;      // the 1,000 least frequent words
  sqlite3* db = nullptr;

  Corpus() {
    std::mt19937 rng(20261212);
    std::set<std::string> seen;
    while (static_cast<int>(words.size()) < kWords) {
      std::string w = makeWord(rng);
      if (seen.insert(w).second) words.push_back(w);
    }
    // Zipf-like frequencies; every word occurs at least once.
    std::vector<double> weights(kWords);
    for (int r = 0; r < kWords; ++r) weights[static_cast<size_t>(r)] = 1.0 / (r + 1);
    std::discrete_distribution<int> zipf(weights.begin(), weights.end());
    articles.resize(kArticles);
    for (int a = 0; a < kArticles; ++a) {
      std::string& text = articles[static_cast<size_t>(a)];
      text.clear();
      for (int i = 0; i < kWordsPerArticle; ++i) {
        text += words[static_cast<size_t>(zipf(rng))];
        text += (i % 12 == 11) ? ".\r\n" : " ";
      }
      for (int r = a; r < kWords; r += kArticles) text += words[static_cast<size_t>(r)] + " ";
    }
    folder = dir.path() + "/b1/";
    otherFolder = dir.path() + "/b2/";
    testkit::writeArticleData(folder, articles, testkit::Substitution::Identity);
    testkit::writeFullTextIndex(folder, articles);
    testkit::writeArticleData(otherFolder, {"amen"}, testkit::Substitution::Identity);
    testkit::writeFullTextIndex(otherFolder, {"amen"});
    const auto files = testkit::buildFullTextIndex(articles);
    lastIndex = std::atoi(files.dataCbs.c_str());

    std::vector<std::string> all(words);
    std::shuffle(all.begin(), all.end(), rng);
    sample.assign(all.begin(), all.begin() + kQueries);
    frequent.assign(words.begin(), words.begin() + 50);
    rare.assign(words.end() - kQueries, words.end());
    buildFts();
    checkSameAnswers();
  }

  ~Corpus() { sqlite3_close(db); }

  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", error);
      std::abort();
    }
  }

  void buildFts() {
    sqlite3_open(":memory:", &db);
    exec(
        "CREATE VIRTUAL TABLE t USING fts5(body, "
        "tokenize = 'unicode61 remove_diacritics 0', prefix = '3')");
    exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t(rowid, body) VALUES (?, ?)", -1, &insert, nullptr);
    for (int a = 0; a < kArticles; ++a) {
      const std::string utf8 = common::cp1252ToUtf8(articles[static_cast<size_t>(a)]);
      sqlite3_bind_int(insert, 1, a + 1);
      sqlite3_bind_text(insert, 2, utf8.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec("COMMIT");
    exec("INSERT INTO t(t) VALUES('optimize')");
  }

  // The articles 1 to 255 that hold the word, as FTS5 answers them.
  std::string ftsHits(sqlite3_stmt* query, const std::string& match) {
    sqlite3_bind_text(query, 1, match.c_str(), -1, SQLITE_TRANSIENT);
    std::string hits;
    while (sqlite3_step(query) == SQLITE_ROW) {
      const int article = sqlite3_column_int(query, 0);
      if (article <= 255) hits += static_cast<char>(article);
    }
    sqlite3_reset(query);
    return hits;
  }

  void checkSameAnswers() {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, kFtsExactQuery, -1, &query, nullptr);
    SetSearchModulePath(folder.c_str());
    std::vector<std::string> checked(frequent);
    for (size_t i = 0; i < sample.size(); i += 10) checked.push_back(sample[i]);
    for (size_t i = 0; i < rare.size(); i += 10) checked.push_back(rare[i]);
    for (const std::string& word : checked) {
      char* ours = StartSearch(0, lastIndex, word.c_str());
      const std::string fts = ftsHits(query, ftsPhrase(word));
      if (!ours || fts != ours) {
        std::fprintf(stderr, "different answers for %s\n", word.c_str());
        std::abort();
      }
      std::free(ours);
    }
    sqlite3_finalize(query);
  }
};

Corpus& corpus() {
  static Corpus c;
  return c;
}

const std::vector<std::string>& queries(const benchmark::State& state) {
  switch (state.range(0)) {
    case 1: return corpus().frequent;
    case 2: return corpus().rare;
    default: return corpus().sample;
  }
}

void BM_FullTextExact(benchmark::State& state) {
  Corpus& c = corpus();
  const auto& words = queries(state);
  SetSearchModulePath(c.folder.c_str());
  size_t i = 0;
  for (auto _ : state) {
    char* hits = StartSearch(0, c.lastIndex, words[i++ % words.size()].c_str());
    benchmark::DoNotOptimize(hits);
    std::free(hits);
  }
}

void BM_FullTextExactAfterModuleChange(benchmark::State& state) {
  // Another module in between: every lookup reads the files again, as it
  // would without the kept lists.
  Corpus& c = corpus();
  const auto& words = queries(state);
  size_t i = 0;
  for (auto _ : state) {
    SetSearchModulePath(c.otherFolder.c_str());
    SetSearchModulePath(c.folder.c_str());
    char* hits = StartSearch(0, c.lastIndex, words[i++ % words.size()].c_str());
    benchmark::DoNotOptimize(hits);
    std::free(hits);
  }
}

void BM_FullTextPrefix(benchmark::State& state) {
  Corpus& c = corpus();
  const auto& words = queries(state);
  SetSearchModulePath(c.folder.c_str());
  size_t i = 0;
  for (auto _ : state) {
    const std::string prefix = words[i++ % words.size()].substr(0, 3);
    benchmark::DoNotOptimize(ReturnPos(0, c.lastIndex, prefix.c_str(), "", 1));
  }
}

void BM_Fts5Exact(benchmark::State& state) {
  Corpus& c = corpus();
  std::vector<std::string> matches;
  for (const auto& w : queries(state)) matches.push_back(ftsPhrase(w));
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(c.db, kFtsExactQuery, -1, &query, nullptr);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.ftsHits(query, matches[i++ % matches.size()]));
  sqlite3_finalize(query);
}

void BM_Fts5Prefix(benchmark::State& state) {
  // The nearest FTS5 question: is there a word with this prefix (one row).
  Corpus& c = corpus();
  std::vector<std::string> matches;
  for (const auto& w : queries(state)) {
    matches.push_back(ftsPhrase(w.substr(0, 3), true));
  }
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(c.db, "SELECT rowid FROM t WHERE t MATCH ? LIMIT 1", -1, &query, nullptr);
  size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_text(query, 1, matches[i++ % matches.size()].c_str(), -1, SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(sqlite3_step(query));
    sqlite3_reset(query);
  }
  sqlite3_finalize(query);
}

}  // namespace

// Argument 0: 1,000 words drawn from the whole list; 1: the 50 most frequent;
// 2: the 1,000 least frequent.
BENCHMARK(BM_FullTextExact)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_Fts5Exact)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_FullTextExactAfterModuleChange)->Arg(0);
BENCHMARK(BM_FullTextPrefix)->Arg(0);
BENCHMARK(BM_Fts5Prefix)->Arg(0);
