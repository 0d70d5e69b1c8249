#include "testkit/demo_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/little_endian.h"
#include "testkit/temp_dir.h"

// The demo folder is read back through its formats, and what the program
// relies on across files is checked: every link of an article leads
// somewhere, and the article numbers of the contents meet the article data.
namespace {

namespace fs = std::filesystem;

std::vector<std::string> decodedArticles(const std::string& folder) {
  const std::string sp = testkit::readFile(folder + "/Sp.tqx");
  const std::string book = testkit::readFile(folder + "/book.tqx");
  const std::string bookx = testkit::readFile(folder + "/bookx.tqx");
  const int32_t n = common::readInt32LE(sp, 0).value_or(0);
  std::vector<std::string> articles;
  for (int32_t k = 1; k < n; ++k) {
    const int32_t from = *common::readInt32LE(sp, 4 * static_cast<size_t>(k));
    const int32_t to = *common::readInt32LE(sp, 4 * static_cast<size_t>(k) + 4);
    const std::string table = bookx.substr(255 * static_cast<size_t>(k == 1 ? 0 : k), 255);
    std::string text;
    for (char c : book.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))) {
      const size_t f = table.find(c);
      text += f == std::string::npos ? c : static_cast<char>(f + 1);
    }
    articles.push_back(text);
  }
  return articles;
}

std::vector<std::string> lines(const std::string& path) {
  return common::splitLines(testkit::readFile(path));
}

TEST(DemoContent, EveryLinkOfEveryArticleLeadsSomewhere) {
  testkit::TempDir dir;
  testkit::writeDemoProgramFolder(dir.path());
  const std::string root = dir.path();

  std::set<std::string> bookSpellings;
  for (const auto& line : lines(root + "/bib_inf.cbs")) {
    size_t start = line.find('|') + 1;
    for (size_t p = start; p != std::string::npos; start = p + 1) {
      p = line.find('|', start);
      bookSpellings.insert(line.substr(start, p == std::string::npos ? p : p - start));
    }
  }
  std::set<std::string> registerNames;
  const std::string records = testkit::readFile(root + "/xrk/author.lst");
  for (size_t i = 0; i + 128 <= records.size(); i += 128) {
    std::string r = records.substr(i, 128);
    registerNames.insert(r.substr(0, r.find_last_not_of(' ') + 1));
  }

  std::map<std::string, std::set<std::string>> titlesByGroup;
  std::set<std::string> families;
  int modules = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name[0] != 'b') continue;
    ++modules;
    const std::string folder = entry.path().string();
    const auto config = lines(folder + "/config.tqx");
    ASSERT_EQ(config.size(), 7u) << name;
    EXPECT_EQ(config[2], name);
    EXPECT_TRUE(fs::is_regular_file(root + "/" + config[1])) << config[1];
    families.insert(config[5]);
    const bool kgl = config[0].find("KGL") != std::string::npos;

    const auto contents = lines(folder + "/inhalt.cbs");
    std::vector<std::string> titles;
    for (const auto& l : contents)
      if (l.rfind("|T", 0) == 0 || l.rfind("|C", 0) == 0) titles.push_back(l.substr(2));
    const auto articles = decodedArticles(folder);
    ASSERT_EQ(articles.size(), titles.size()) << name;
    EXPECT_EQ(lines(folder + "/text.cbs")[0], std::to_string(articles.size()));

    std::string catalogue;
    const std::string picFolder = kgl ? root + "/xrk" : folder;
    if (fs::exists(picFolder + "/pic.cbs")) catalogue = testkit::readFile(picFolder + "/pic.cbs");

    for (size_t i = 0; i < articles.size(); ++i) {
      const std::string& text = articles[i];
      SCOPED_TRACE(name + ": " + titles[i]);
      // The article opens with its title; line breaks are CR LF.
      EXPECT_EQ(text.rfind("|U 1" + titles[i] + "\r\n", 0), 0u);
      EXPECT_EQ(std::regex_search(text, std::regex("[^\r]\n")), false);
      EXPECT_TRUE(titlesByGroup[config[4]].insert(titles[i]).second) << "title twice in a group";

      const std::regex bible("\\|V([^|\r\n]+)\\|Y");
      for (std::sregex_iterator m(text.begin(), text.end(), bible), end; m != end; ++m) {
        const std::string ref = (*m)[1];
        const std::string book = ref.substr(0, ref.find_last_of(' '));
        EXPECT_TRUE(bookSpellings.count(book)) << ref;
        EXPECT_TRUE(std::regex_search(ref, std::regex("[1-9]")) &&
                    ref.find('<') == std::string::npos)
            << ref;
      }
      const std::regex author("\\|[aA]([^|\r\n]+)\r\n");
      for (std::sregex_iterator m(text.begin(), text.end(), author), end; m != end; ++m) {
        const std::string who = (*m)[1];
        EXPECT_TRUE(registerNames.count(who)) << who;
        EXPECT_FALSE(std::regex_search(who, std::regex("[1-9]"))) << who;
      }
      const std::regex jump("\\|S(<[0-9]+>)\\|Y");
      for (std::sregex_iterator m(text.begin(), text.end(), jump), end; m != end; ++m)
        EXPECT_NE(text.find("\r\n|N" + (*m)[1].str()), std::string::npos) << (*m)[1];
      const std::regex picture("\\|PAbb\\. ([^\r\n]+)\r\n");
      for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) {
        const std::string code = (*m)[1];
        EXPECT_NE(catalogue.find(code + " "), std::string::npos) << code;
        // The catalogue's last line holding the code decides: it must be the code's own.
        size_t last = std::string::npos;
        for (const auto& l : common::splitLines(catalogue))
          if (l.find(code) != std::string::npos) last = l.find(code);
        EXPECT_EQ(last, 0u) << code;
        EXPECT_TRUE(fs::is_regular_file(picFolder + "/" + code + ".jpg"));
        EXPECT_TRUE(fs::is_regular_file(picFolder + "/p" + code + ".jpg"));
      }
    }
  }
  EXPECT_EQ(modules, 7);
  EXPECT_EQ(families, (std::set<std::string>{"mro_o", "mro_r", "mro_g", "zh_cd"}));
  // Titles within a group: none is part of another (the title lookup
  // matches parts of titles).
  for (const auto& [group, titles] : titlesByGroup)
    for (const auto& a : titles)
      for (const auto& b : titles)
        EXPECT_TRUE(a == b || a.find(b) == std::string::npos) << a << " / " << b;
}

}  // namespace
