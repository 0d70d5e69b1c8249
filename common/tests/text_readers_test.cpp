#include <gtest/gtest.h>

#include <limits>

#include "common/lines.h"
#include "common/little_endian.h"
#include "common/numbers.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Lines, SplitsOnCrLfAndLfAndKeepsALastLineWithoutEnd) {
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR is no line end
      {"a\r", {"a\r"}},
  };
  for (const auto& c : cases) EXPECT_EQ(common::splitLines(c.text), c.lines) << c.text;
}

TEST(Lines, WriterEndsEveryLineWithCrLfAndReadsBack) {
  const Lines lines = {"eins", "", "dr\xE4i"};
  const std::string text = common::joinLinesCrLf(lines);
  EXPECT_EQ(text, "eins\r\n\r\ndr\xE4i\r\n");
  EXPECT_EQ(common::splitLines(text), lines);
}

TEST(Numbers, LenientReaderReadsWhatPrefixIsANumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"42", 42},       {"  -7", -7},     {"+3", 3},         {"12abc", 12},
      {"3.5", 3.5},     {"3,5", 3},       {".25", 0.25},     {"-.5x", -0.5},
      {"1.2.3", 1.2},   {"1e3", 1000},    {"2E-1", 0.2},     {"1e", 1},
      {"1e+", 1},       {"", 0},          {"abc", 0},        {"-", 0},
      {".", 0},         {" \t 8", 8},     {"1e999", std::numeric_limits<double>::max()},
      {"1e-999", 0},    {"007", 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(common::readLenientNumber(c.text), c.value) << c.text;
}

TEST(Numbers, LenientIntRoundsHalvesToEvenAndClamps) {
  EXPECT_EQ(common::readLenientInt("2.5"), 2);
  EXPECT_EQ(common::readLenientInt("3.5"), 4);
  EXPECT_EQ(common::readLenientInt("-1.6"), -2);
  EXPECT_EQ(common::readLenientInt("99999999999"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(common::readLenientInt("-99999999999"), std::numeric_limits<int32_t>::min());
}

TEST(Numbers, StrictReaderAcceptsOnlyAWholeNumber) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {"12", 12},          {"  12 ", 12},        {"-2", -2},          {"+5", 5},
      {"0", 0},            {"", std::nullopt},   {"  ", std::nullopt}, {"b12", std::nullopt},
      {"12x", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
      {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(common::readStrictInt(c.text), c.value) << c.text;
}

TEST(LittleEndian, ReadsSignedValuesAndNeverPastTheEnd) {
  std::string bytes;
  common::appendInt16LE(bytes, -2);
  common::appendInt32LE(bytes, 0x12345678);
  ASSERT_EQ(bytes.size(), 6u);
  EXPECT_EQ(common::readInt16LE(bytes, 0), int16_t{-2});
  EXPECT_EQ(common::readInt32LE(bytes, 2), 0x12345678);
  EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0x78);
  EXPECT_EQ(common::readInt32LE(bytes, 3), std::nullopt);
  EXPECT_EQ(common::readInt16LE(bytes, 5), std::nullopt);
  EXPECT_EQ(common::readInt16LE(bytes, 6), std::nullopt);
  EXPECT_EQ(common::readInt32LE(bytes, size_t(-1)), std::nullopt);
  EXPECT_EQ(common::readInt16LE("", 0), std::nullopt);
}

}  // namespace
