#include "testkit/article_data.h"

#include <gtest/gtest.h>

#include "testkit/temp_dir.h"

namespace {

// Decoding as the article store does it: stored byte b becomes the smallest
// entry number f (1..255) whose entry holds b; a byte in no entry stays.
std::string decode(const std::string& stored, const std::string& table) {
  std::string out;
  for (char c : stored) {
    const size_t f = table.find(c);
    out += f == std::string::npos ? c : static_cast<char>(f + 1);
  }
  return out;
}

TEST(ArticleData, IdentityTablesGiveTheseBytes) {
  testkit::TempDir dir;
  testkit::writeArticleData(dir.path(), {"Ab", "", "C\r\n"}, testkit::Substitution::Identity);
  // N = 4 words follow: offsets 0, 2, 2, 5.
  EXPECT_EQ(testkit::readFile(dir.file("Sp.tqx")),
            std::string("\x04\0\0\0\0\0\0\0\x02\0\0\0\x02\0\0\0\x05\0\0\0", 20));
  EXPECT_EQ(testkit::readFile(dir.file("book.tqx")), "AbC\r\n");
  const std::string bookx = testkit::readFile(dir.file("bookx.tqx"));
  ASSERT_EQ(bookx.size(), 4u * 255u);
  EXPECT_EQ(static_cast<unsigned char>(bookx[0]), 1);
  EXPECT_EQ(static_cast<unsigned char>(bookx[254]), 255);
}

TEST(ArticleData, ShuffledTablesDecodeBackAndArticleOneUsesTableZero) {
  testkit::TempDir dir;
  const std::vector<std::string> articles = {"Gr\xFC\xDF Gott |Bx", "zweiter \x80 Text"};
  testkit::writeArticleData(dir.path(), articles, testkit::Substitution::Shuffled, 7);
  const std::string book = testkit::readFile(dir.file("book.tqx"));
  const std::string bookx = testkit::readFile(dir.file("bookx.tqx"));
  const std::string first = book.substr(0, articles[0].size());
  const std::string second = book.substr(articles[0].size());
  EXPECT_NE(first, articles[0]);
  EXPECT_EQ(decode(first, bookx.substr(0, 255)), articles[0]);
  EXPECT_EQ(decode(second, bookx.substr(2 * 255, 255)), articles[1]);
}

}  // namespace
