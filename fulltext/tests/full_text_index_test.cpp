#include "fulltext/full_text_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/folder_watch.h"
#include "common/little_endian.h"
#include "testkit/article_data.h"
#include "testkit/fulltext_index.h"
#include "testkit/temp_dir.h"

namespace {

using fulltext::FullTextIndex;
using fulltext::kAbsent;

std::string ints(std::initializer_list<int32_t> values) {
  std::string out;
  for (int32_t v : values) common::appendInt32LE(out, v);
  return out;
}

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string wordAt(const FullTextIndex& index, int32_t line) {
  const auto slot = index.getWord(line);
  return std::string(slot.data());
}

// A module written file by file, as the tests need it.
struct Module {
  testkit::TempDir dir;
  std::string folder() const { return dir.path() + "/"; }
  void write(const std::string& name, const std::string& content) const {
    testkit::writeFile(dir.file(name), content);
  }
};

// Three articles (bytes 0-99, 100-249, 250-399) and six words, worked out by
// hand: gnade 10 120 | gott 5 50 130 300 | gottes 260 | liebe 99 100 |
// wort none | \xE4rger 399.
struct SmallModule : Module {
  SmallModule() {
    write("Sp.tqx", ints({4, 0, 100, 250, 400}));
    write("sfv.tqx", "gnade\ngott\ngottes\nliebe\nwort\n\xE4rger\n");
    write("sfb.tqx", "ebeil\nedang\nregr\xE4\nsettog\ntrow\nttog\n");
    write("pl.tqx", ints({1, 3, 7, 8, 10, 10, 11}));
    write("pi.tqx", ints({10, 120, 5, 50, 130, 300, 260, 99, 100, 399}));
  }
};

TEST(FullTextIndex, ExactLookupsInTheSmallModule) {
  SmallModule module;
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  struct Case {
    int32_t lastIndex;
    std::string word;
    std::optional<std::string> hits;
  };
  const std::vector<Case> cases = {
      {5, "gott", bytes({1, 2, 3})},
      {5, "gnade", bytes({1, 2})},  // first line
      {5, "\xE4rger", bytes({3})},  // last line, sorts after z
      {5, "liebe", bytes({1, 2})},  // 100 is the first byte of article 2
      {5, "gottes", bytes({3})},
      {5, "wort", std::string()},         // in the list, no postings
      {5, "gottesdienst", std::nullopt},  // between two lines
      {5, "Gott", std::nullopt},          // case counts
      {5, "", std::nullopt},
      {0, "gnade", bytes({1, 2})},  // lastIndex 0: line 0 only
      {0, "gott", std::nullopt},
      {2, "liebe", std::nullopt},     // beyond the searched lines
      {500, "\xE4rger", bytes({3})},  // lastIndex beyond the list
      {-1, "gnade", std::nullopt},
      {INT32_MIN, "gott", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.startSearch(c.lastIndex, c.word), c.hits)
        << c.word << " with lastIndex " << c.lastIndex;
  }
}

TEST(FullTextIndex, LastFoundLineIsKeptUntilFreeMemSearch) {
  SmallModule module;
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  index.startSearch(5, "liebe");
  EXPECT_EQ(index.lastFoundLine(), 3);
  index.startSearch(5, "xyz");
  EXPECT_EQ(index.lastFoundLine(), 3);
  index.freeMemSearch();
  EXPECT_EQ(index.lastFoundLine(), 0);
}

TEST(FullTextIndex, PostingsMapToArticleRuns) {
  Module module;
  // Articles 1, 2, 3 start at 100, 200, 400.
  module.write("sp.tqx", ints({4, 100, 200, 400, 500}));
  module.write("sfv.tqx", "a\nb\nc\n");
  module.write("pl.tqx", ints({1, 4, 8, 10}));
  // a: 120 130 300 | b: 410 420 250 450 (articles 3 3 2 3) | c: 50 99 (none)
  module.write("pi.tqx", ints({120, 130, 300, 410, 420, 250, 450, 50, 99}));
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(2, "a"), bytes({1, 2}));
  EXPECT_EQ(index.startSearch(2, "b"), bytes({3, 2, 3}));
  EXPECT_EQ(index.startSearch(2, "c"), std::string());
}

TEST(FullTextIndex, OverlappingArticleRangesTakeTheSmallestArticle) {
  Module module;
  // Article 1 covers 0-999, article 2 covers 50-59 (inside it), article 3
  // covers 60-69: every posting below 1000 belongs to article 1.
  module.write("sp.tqx", ints({0, 0, 1000, 50, 60, 70}));
  module.write("sfv.tqx", "a\n");
  module.write("pl.tqx", ints({1, 3}));
  module.write("pi.tqx", ints({55, 65}));
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(0, "a"), bytes({1}));
}

TEST(FullTextIndex, ArticlesAboveByteRangeAreSkipped) {
  Module module;
  // 300 articles of 10 bytes: article n covers 10(n-1) .. 10n - 1.
  std::vector<int32_t> sp = {301};
  for (int32_t n = 1; n <= 301; ++n) sp.push_back(10 * (n - 1));
  std::string spBytes;
  for (int32_t v : sp) common::appendInt32LE(spBytes, v);
  module.write("sp.tqx", spBytes);
  module.write("sfv.tqx", "a\n");
  module.write("pl.tqx", ints({1, 6}));
  // articles 3, 4, 255, 256, 257 (postings ascend): 256 would end the list,
  // 257 would read as 1
  module.write("pi.tqx", ints({25, 35, 2545, 2555, 2565}));
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(0, "a"), bytes({3, 4, 255}));
}

TEST(FullTextIndex, DamagedPostingFilesGiveAnEmptyHitList) {
  struct Case {
    const char* what;
    std::string pl;
    std::string pi;
  };
  const std::string pi = ints({10, 20, 30});
  const std::vector<Case> cases = {
      {"negative count", ints({3, 1}), pi},
      {"count past the end of pi", ints({1, 5}), pi},
      {"huge count", ints({1, INT32_MAX}), pi},
      {"start 0", ints({0, 2}), pi},
      {"negative start", ints({INT32_MIN, 2}), pi},
      {"pl without closing entry", ints({1}), pi},
      {"pl empty", std::string(), pi},
      {"pl cut inside an entry", ints({1}) + "\x02\x00", pi},
      {"pi short", ints({1, 4}), ints({10, 20}) + "\x1e"},
  };
  for (const auto& c : cases) {
    Module module;
    module.write("sp.tqx", ints({2, 0, 100, 200}));
    module.write("sfv.tqx", "a\n");
    module.write("pl.tqx", c.pl);
    module.write("pi.tqx", c.pi);
    FullTextIndex index;
    index.setSearchModulePath(module.folder());
    EXPECT_EQ(index.startSearch(0, "a"), std::string()) << c.what;
  }
}

TEST(FullTextIndex, MissingFilesFindNothing) {
  SmallModule module;
  FullTextIndex index;
  // No folder named yet.
  EXPECT_EQ(index.startSearch(5, "gott"), std::nullopt);
  EXPECT_EQ(index.returnPos(5, "gott", 1), kAbsent);
  EXPECT_EQ(wordAt(index, 0), "");

  index.setSearchModulePath(module.dir.file("nowhere") + "/");
  EXPECT_EQ(index.startSearch(5, "gott"), std::nullopt);
  EXPECT_EQ(index.returnPos(5, "gott", 2), kAbsent);

  // Without postings or offset table the word is there but has no hits.
  for (const char* name : {"pi.tqx", "pl.tqx", "Sp.tqx"}) {
    SmallModule partial;
    std::filesystem::remove(partial.dir.file(name));
    index.setSearchModulePath(partial.folder());
    EXPECT_EQ(index.startSearch(5, "gott"), std::string()) << name;
  }
  {
    SmallModule partial;
    std::filesystem::remove(partial.dir.file("sfb.tqx"));
    index.setSearchModulePath(partial.folder());
    EXPECT_EQ(index.returnPos(5, "set", 2), kAbsent);
    EXPECT_EQ(index.returnPos(5, "gott", 1), 2);
  }
}

TEST(FullTextIndex, WordListLines) {
  Module module;
  const std::string longLine(70, 'b');
  // Line 1 is longer than a slot: cut to 63 bytes but counted, so "c" on
  // line 2 keeps its postings. CR LF ends a line too; the last line has no
  // LF and is not read.
  module.write("sfv.tqx", "a\r\n" + longLine + "\nc\nd");
  module.write("sp.tqx", ints({4, 0, 10, 20, 30}));
  module.write("pl.tqx", ints({1, 2, 3, 4, 5}));
  module.write("pi.tqx", ints({5, 15, 25, 25}));
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(3, "a"), bytes({1}));
  EXPECT_EQ(index.startSearch(3, "c"), bytes({3}));
  EXPECT_EQ(index.startSearch(3, "d"), std::nullopt);
  EXPECT_EQ(index.startSearch(3, longLine), std::nullopt);
  EXPECT_EQ(index.startSearch(3, longLine.substr(0, 63)), bytes({2}));
  EXPECT_EQ(wordAt(index, 1), longLine.substr(0, 63));
  EXPECT_EQ(wordAt(index, 3), "");
  EXPECT_EQ(index.returnPos(3, longLine.substr(0, 64), 1), kAbsent);
}

TEST(FullTextIndex, PrefixLookupReturnsTheFirstMatchingProbe) {
  Module module;
  module.write("sfv.tqx", "gnade\ngott\ngottes\ngottesdienst\ngut\n");
  module.write("sfb.tqx", "edang\nsettog\ntneidsettog\nttog\ntug\n");
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  struct Case {
    int32_t lastIndex;
    std::string prefix;
    int32_t list;
    int32_t pos;
  };
  const std::vector<Case> cases = {
      {4, "gott", 1, 2},  // probes line 2 first, though line 1 matches too
      {4, "gn", 1, 0},
      {4, "gu", 1, 4},
      {4, "x", 1, kAbsent},
      {4, "gottesdienste", 1, kAbsent},  // longer than every line it begins
      {4, "", 1, 2},
      {1, "gott", 1, 1},
      {0, "gott", 1, kAbsent},
      {99, "gu", 1, 4},
      {-1, "gn", 1, kAbsent},
      {4, "ttog", 2, 3},
      {4, "set", 2, 1},
      {4, "gott", 3, kAbsent},
      {4, "gott", 0, kAbsent},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.returnPos(c.lastIndex, c.prefix, c.list), c.pos)
        << c.prefix << " list " << c.list << " lastIndex " << c.lastIndex;
  }
}

TEST(FullTextIndex, GetWordAnswersFromTheListLoadedLast) {
  SmallModule module;
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  ASSERT_EQ(index.returnPos(5, "set", 2), 3);
  EXPECT_EQ(wordAt(index, 3), "settog");
  EXPECT_EQ(wordAt(index, 2), "regr\xE4");
  index.freeMemSearch();
  EXPECT_EQ(wordAt(index, 3), "settog");
  index.startSearch(5, "nichtda");
  EXPECT_EQ(wordAt(index, 3), "liebe");
  for (int32_t line : {-1, 6, 15022, INT32_MAX, INT32_MIN}) {
    const auto slot = index.getWord(line);
    EXPECT_EQ(slot, (std::array<char, 64>{})) << line;
  }
  const auto slot = index.getWord(0);
  EXPECT_EQ(std::string(slot.data(), 6), std::string("gnade\0", 6));
  EXPECT_EQ(slot[63], '\0');
}

TEST(FullTextIndex, ListOfAnotherModuleIsNotSeenThroughItsLastIndex) {
  SmallModule big;
  Module small;
  small.write("sfv.tqx", "amen\n");
  small.write("sfb.tqx", "nema\n");
  FullTextIndex index;
  index.setSearchModulePath(big.folder());
  ASSERT_EQ(index.startSearch(5, "wort"), std::string());
  index.setSearchModulePath(small.folder());
  // The caller's lastIndex may be wrong; the big module's words stay gone.
  EXPECT_EQ(index.startSearch(5, "wort"), std::nullopt);
  EXPECT_EQ(index.returnPos(5, "wo", 1), kAbsent);
  EXPECT_EQ(wordAt(index, 4), "");
}

TEST(FullTextIndex, ChangedFilesAreReadAgain) {
  SmallModule module;
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  ASSERT_EQ(index.startSearch(5, "gott"), bytes({1, 2, 3}));
  // A new index with other words and other postings, under the same folder.
  module.write("sfv.tqx", "amen\ngott\n");
  module.write("pl.tqx", ints({1, 2, 3}));
  module.write("pi.tqx", ints({260, 120}));
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "gott"), bytes({2}));
  EXPECT_EQ(index.startSearch(5, "gnade"), std::nullopt);
  std::filesystem::remove(module.dir.file("sfv.tqx"));
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "gott"), std::nullopt);
  // Files that appear later are found at the next naming of the folder.
  SmallModule again;
  std::filesystem::copy_file(again.dir.file("sfv.tqx"), module.dir.file("sfv.tqx"));
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "wort"), std::string());
}

// A file rewritten in the tick in which it was read keeps its size and may
// keep its times: its bytes are read again all the same.
TEST(FullTextIndex, FileRewrittenRightAfterItsReadIsReadAgain) {
  SmallModule module;
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  ASSERT_EQ(index.startSearch(5, "gott"), bytes({1, 2, 3}));
  // The same size: "gnade" now at 5 and 50, "gott" at 260 to 320.
  module.write("pi.tqx", ints({5, 50, 260, 300, 310, 320, 260, 99, 100, 399}));
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "gott"), bytes({3}));
  EXPECT_EQ(index.startSearch(5, "gnade"), bytes({1}));
}

// The folders of a search are kept: searching them again, with other words,
// opens no file while they are unchanged, and a change of one of them is
// seen at its next naming.
TEST(FullTextIndex, KeptFoldersAreSearchedAgainWithoutOpeningFiles) {
  SmallModule first;
  SmallModule second;
  second.write("sfv.tqx", "amen\ngott\nheil\nliebe\nwort\n\xE4rger\n");
  Module withoutIndex;
  withoutIndex.write("inhalt.cbs", "|OKGL 1/2005\r\n");
  // File times are kept in ticks: only files older than a few seconds can
  // be trusted without reading them.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));

  FullTextIndex index;
  auto searchAll = [&](const std::string& word) {
    std::vector<std::optional<std::string>> answers;
    const std::vector<const Module*> modules = {&first, &second, &withoutIndex};
    for (const Module* m : modules) {
      index.setSearchModulePath(m->folder());
      answers.push_back(index.startSearch(5, word));
    }
    return answers;
  };
  using Answers = std::vector<std::optional<std::string>>;
  ASSERT_EQ(searchAll("gott"), (Answers{bytes({1, 2, 3}), bytes({1, 2, 3}), std::nullopt}));
  const int64_t opened = index.filesOpened();
  EXPECT_EQ(searchAll("liebe"), (Answers{bytes({1, 2}), bytes({1, 2}), std::nullopt}));
  EXPECT_EQ(searchAll("heil"), (Answers{std::nullopt, bytes({3}), std::nullopt}));
  EXPECT_EQ(index.returnPos(5, "wo", 1), kAbsent);  // the folder without index
  EXPECT_EQ(index.filesOpened(), opened);

  // Same size, new postings; and an index that appears in the third folder.
  first.write("pi.tqx", ints({10, 120, 5, 50, 130, 300, 260, 5, 10, 399}));
  SmallModule copy;
  for (const char* name : {"Sp.tqx", "sfv.tqx", "pl.tqx", "pi.tqx"})
    std::filesystem::copy_file(copy.dir.file(name), withoutIndex.dir.file(name));
  EXPECT_EQ(searchAll("liebe"), (Answers{bytes({1}), bytes({1, 2}), bytes({1, 2})}));
  EXPECT_GT(index.filesOpened(), opened);
}

// Where the kernel reports a folder's changes, files just written are
// trusted once read: searching them again opens nothing, and the next
// change is seen all the same.
TEST(FullTextIndex, WatchedFolderIsReadAgainOnlyAfterAChange) {
  SmallModule module;
  if (common::FolderWatch().mark(module.folder()) == 0)
    GTEST_SKIP() << "no folder watch on this file system";
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  ASSERT_EQ(index.startSearch(5, "gott"), bytes({1, 2, 3}));
  const int64_t opened = index.filesOpened();
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "liebe"), bytes({1, 2}));
  EXPECT_EQ(index.filesOpened(), opened);
  module.write("pi.tqx", ints({10, 120, 5, 50, 130, 300, 260, 5, 10, 399}));
  index.setSearchModulePath(module.folder());
  EXPECT_EQ(index.startSearch(5, "liebe"), bytes({1}));
}

TEST(FullTextIndex, ArticleDataOffsetTableIsFoundIgnoringCase) {
  Module module;
  const std::vector<std::string> articles = {
      "Gott ist gn\xE4"
      "dig.\r\n",
      "Das |BWort Gottes\r\n",
      "Gott und \x9E"
      "alm\r\n"};
  testkit::writeArticleData(module.dir.path(), articles);  // writes "Sp.tqx"
  testkit::writeFullTextIndex(module.dir.path(), articles);
  FullTextIndex index;
  index.setSearchModulePath(module.folder());
  // Words sorted: das gn\xE4dig gott gottes ist und wort \x9Ealm (0x9E after z).
  EXPECT_EQ(index.startSearch(7, "gott"), bytes({1, 3}));
  EXPECT_EQ(index.startSearch(7, "wort"), bytes({2}));
  EXPECT_EQ(index.startSearch(7,
                              "\x9E"
                              "alm"),
            bytes({3}));
  EXPECT_EQ(index.startSearch(7,
                              "gn\xE4"
                              "dig"),
            bytes({1}));
  EXPECT_EQ(index.startSearch(7, "bwort"), std::nullopt);
  EXPECT_EQ(index.returnPos(7, "\x9E", 1), 7);
}

TEST(FullTextIndex, FolderPathsOfAnyLength) {
  Module module;
  std::string folder = module.dir.path();
  while (folder.size() < 1500) folder += "/" + std::string(200, 'v');
  SmallModule content;
  std::filesystem::create_directories(folder);
  for (const char* name : {"Sp.tqx", "sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx"}) {
    std::filesystem::copy_file(content.dir.file(name), folder + "/" + name);
  }
  FullTextIndex index;
  index.setSearchModulePath(folder + "/");
  EXPECT_EQ(index.startSearch(5, "gott"), bytes({1, 2, 3}));
  // Longer than the system takes: nothing found, nothing broken.
  index.setSearchModulePath(std::string(70000, 'x') + "/");
  EXPECT_EQ(index.startSearch(5, "gott"), std::nullopt);
  EXPECT_EQ(index.returnPos(5, "gott", 1), kAbsent);
}

}  // namespace
