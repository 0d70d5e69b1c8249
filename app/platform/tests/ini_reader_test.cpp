#include "platform/ini_reader.h"

#include "testkit/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct IniCase {
  const char* what;
  const char* file;
  const char* section;
  const char* key;
  const char* expected;
};

// Names the case in test names and failure messages (not the struct's bytes,
// which hold pointers and change from build to build).
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.what; }

class IniValue : public testing::TestWithParam<IniCase> {};

TEST_P(IniValue, FollowsTheProfileReaderRules) {
  const IniCase& c = GetParam();
  EXPECT_EQ(platform::readIniValue(c.file, c.section, c.key), c.expected) << c.what;
}

const IniCase kCases[] = {
    {"plain value", "[system]\r\nprinter=color\r\n", "system", "printer", "color"},
    {"names ignore case", "[System]\r\nPRINTER=color\r\n", "SYSTEM", "printer", "color"},
    {"value keeps its case", "[system]\r\nprinter=Color\r\n", "system", "printer", "Color"},
    {"blanks around names and value", "[ system ]\r\n  printer =  color \t\r\n", "system",
     "printer", "color"},
    {"missing section", "[other]\r\nprinter=color\r\n", "system", "printer", ""},
    {"missing key", "[system]\r\nfont=x\r\n", "system", "printer", ""},
    {"key of another section", "[a]\r\nprinter=1\r\n[system]\r\nx=2\r\n", "system", "printer", ""},
    {"key before any section", "printer=color\r\n[system]\r\n", "system", "printer", ""},
    {"first matching key wins", "[system]\r\nprinter=eins\r\nprinter=zwei\r\n", "system", "printer",
     "eins"},
    {"only the first section of a name", "[system]\r\nx=1\r\n[system]\r\nprinter=color\r\n",
     "system", "printer", ""},
    {"split at the first =", "[TQX_SMMB]\r\napp=/opt/a=b\r\n", "TQX_SMMB", "app", "/opt/a=b"},
    {"quotes removed", "[s]\r\nk=\" a b \"\r\n", "s", "k", " a b "},
    {"unmatched quote kept", "[s]\r\nk=\"abc\r\n", "s", "k", "\"abc"},
    {"semicolon is no comment in a value", "[s]\r\nk=a ; b\r\n", "s", "k", "a ; b"},
    {"commented line is no key", "[s]\r\n;k=1\r\n", "s", "k", ""},
    {"LF line ends and no final end", "[s]\nk=1\nm=2", "s", "m", "2"},
    {"empty file", "", "s", "k", ""},
    {"unclosed section header", "[system\r\nprinter=color\r\n", "system", "printer", "color"},
    {"umlauts in cp1252 names", "[\xC4nderung]\r\nk=\xFC\r\n", "\xE4nderung", "k", "\xFC"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniValue, testing::ValuesIn(kCases));

TEST(IniValue, ALongValueIsCutToTheBuffer) {
  const std::string file = "[s]\r\nk=" + std::string(600, 'x') + "\r\n";
  EXPECT_EQ(platform::readIniValue(file, "s", "k"), std::string(511, 'x'));
}

TEST(PrivateProfileString, ReadsAFileAndGivesEmptyTextWithoutOne) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("win.ini"),
                     "[TQX_SMMB]\r\napp=/opt/Br\xFC"
                     "cke\r\n");
  EXPECT_EQ(platform::readPrivateProfileString(QString::fromStdString(dir.file("win.ini")),
                                               QStringLiteral("tqx_smmb"), QStringLiteral("APP")),
            QStringLiteral("/opt/Brücke"));
  EXPECT_EQ(platform::readPrivateProfileString(QString::fromStdString(dir.file("fehlt.ini")),
                                               QStringLiteral("TQX_SMMB"), QStringLiteral("app")),
            QString());
}

}  // namespace
