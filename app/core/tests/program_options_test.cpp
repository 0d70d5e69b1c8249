#include "core/mtextmodul.h"
#include "core/tests/core_fixture.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"

#include "testkit/user_folder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

namespace {

const QStringList kBibleTools = {QStringLiteral("Bible"), QStringLiteral("MenuExtrasBible"),
                                 QStringLiteral("TCBible")};
const QStringList kTextTools = {QStringLiteral("Text"), QStringLiteral("MenuExtrasText"),
                                QStringLiteral("TCTextprog")};

struct OptionsFixture : CoreFixture {
  OptionsFixture() {
    ensureQtApplication();
    for (const QString& name : kBibleTools + kTextTools) tools.add(name);
    state.services.tools = &tools;
    state.UserPath = q(dir.path() + "/");
  }
  bool allEnabled(const QStringList& names, bool enabled) const {
    for (const QString& name : names)
      if (tools.isEnabled(name) != enabled) return false;
    return true;
  }
  void writeOptions(const std::string& bytes) { testkit::writeFile(dir.file("pdata.cbs"), bytes); }

  platform::ToolRegistry tools;
};

struct LineCase {
  const char* line;
  const char* interface1;
  const char* int_bible;
  const char* int_text;
  const char* ini_len;
  bool exitOk;      // starting from True
  bool bibleTools;  // starting from all disabled
  bool textTools;
};

// Names the case by its line in test names (not the struct's bytes, which
// hold pointers).
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ParseOptionLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseOptionLine, AppliesOneLine) {
  const LineCase& c = GetParam();
  OptionsFixture f;
  f.state.ProgramOptions.exit_ok = true;
  for (const QString& name : kBibleTools + kTextTools) f.tools.setEnabled(name, false);

  EXPECT_EQ(core::MTextModul::ParseOptionLine(f.state, QString::fromUtf8(c.line)), 0);
  const core::ProgramOptionsRecord& o = f.state.ProgramOptions;
  EXPECT_EQ(o.interface1, QString::fromUtf8(c.interface1)) << c.line;
  EXPECT_EQ(o.int_bible, QString::fromUtf8(c.int_bible)) << c.line;
  EXPECT_EQ(o.int_text, QString::fromUtf8(c.int_text)) << c.line;
  EXPECT_EQ(o.ini_len, QString::fromUtf8(c.ini_len)) << c.line;
  EXPECT_EQ(o.exit_ok, c.exitOk) << c.line;
  EXPECT_TRUE(f.allEnabled(kBibleTools, c.bibleTools)) << c.line;
  EXPECT_TRUE(f.allEnabled(kTextTools, c.textTools)) << c.line;
}

const LineCase kLines[] = {
    {"[APOptions]", "", "", "", "", true, false, false},
    {"interface1=active", "active", "", "", "", true, true, false},
    {"interface1=not active", "not active", "", "", "", true, false, false},
    {"interface1=", "", "", "", "", true, true, false},  // empty enables
    {"interface2=not_active", "", "", "", "", true, false, false},
    {"interface2=not active", "", "", "", "", true, false, true},  // only "not_active" disables
    {"int_bible=/opt/bibel/start=1", "", "/opt/bibel/start=1", "", "", true, false, false},
    {"int_text= /usr/bin/abiword", "", "", " /usr/bin/abiword", "", true, false, false},
    {"ini_len=  75  ", "", "", "", "75", true, false, false},
    {"exit_ok=False", "", "", "", "", false, false, false},
    {"exit_ok=true", "", "", "", "", true, false, false},       // lower case changes nothing
    {"Interface1=active", "", "", "", "", true, false, false},  // keys are exact
    {"interface1 =active", "", "", "", "", true, false, false},
    {"kaputt", "", "", "", "", true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseOptionLine, testing::ValuesIn(kLines));

TEST(LoadProgramOptions, ReadsLinesInAnyOrderButNoMoreThanEight) {
  OptionsFixture f;
  f.writeOptions(
      testkit::crlfLines({"[APOptions]", "ini_len=60", "exit_ok=True", "interface2=active",
                          "int_text=/usr/bin/textprog", "itype=2", "int_bible=/opt/vostikon",
                          "interface1=active", "ini_len=45"}));
  ASSERT_TRUE(core::MTextModul::LoadProgramOptions(f.state));
  const core::ProgramOptionsRecord& o = f.state.ProgramOptions;
  EXPECT_EQ(o.interface1, QStringLiteral("active"));
  EXPECT_EQ(o.itype, QStringLiteral("2"));
  EXPECT_EQ(o.int_bible, QStringLiteral("/opt/vostikon"));
  EXPECT_EQ(o.int_text, QStringLiteral("/usr/bin/textprog"));
  EXPECT_TRUE(o.exit_ok);
  EXPECT_EQ(o.ini_len, QStringLiteral("60"));  // the ninth line is never read
  EXPECT_TRUE(f.allEnabled(kBibleTools + kTextTools, true));
  EXPECT_EQ(f.library.readSettingCalls, 1);
}

TEST(LoadProgramOptions, AShortOrMissingFileIsReportedAndTheStylesAreStillRead) {
  OptionsFixture f;
  // Seven lines, LF only and the last without an end: what is there is applied.
  f.writeOptions(
      "[APOptions]\ninterface1=not active\nitype=3\nint_bible=\n"
      "interface2=not_active\nint_text=\nexit_ok=True");
  const core::Outcome shortFile = core::MTextModul::LoadProgramOptions(f.state);
  EXPECT_FALSE(shortFile);
  EXPECT_TRUE(f.state.ProgramOptions.exit_ok);
  EXPECT_TRUE(f.allEnabled(kBibleTools + kTextTools, false));
  EXPECT_EQ(f.library.readSettingCalls, 1);

  std::filesystem::remove(f.dir.file("pdata.cbs"));
  EXPECT_FALSE(core::MTextModul::LoadProgramOptions(f.state));
  EXPECT_EQ(f.library.readSettingCalls, 2);
  EXPECT_TRUE(f.state.ProgramOptions.exit_ok);  // nothing read, nothing changed
}

TEST(SaveProgramOptions, WritesTheEightLinesExactlyAndReadsThemBack) {
  OptionsFixture f;
  core::ProgramOptionsRecord& o = f.state.ProgramOptions;
  o.interface1 = QStringLiteral("active");
  o.itype = QStringLiteral("1");
  o.int_bible = QStringLiteral(" C:/Programme/Bibel=neu/bibel.exe");
  o.interface2 = QStringLiteral("not_active");
  o.int_text = QStringLiteral("/opt/Textverarbeitung für alle/bin/tv");
  o.exit_ok = true;
  o.ini_len = QStringLiteral("75");
  ASSERT_TRUE(core::MTextModul::SaveProgramOptions(f.state));
  EXPECT_EQ(testkit::readFile(f.dir.file("pdata.cbs")),
            "[APOptions]\r\ninterface1=active\r\nitype=1\r\n"
            "int_bible= C:/Programme/Bibel=neu/bibel.exe\r\ninterface2=not_active\r\n"
            "int_text=/opt/Textverarbeitung f\xFCr alle/bin/tv\r\nexit_ok=True\r\nini_len=75\r\n");

  const core::ProgramOptionsRecord saved = o;
  o = core::ProgramOptionsRecord{};
  ASSERT_TRUE(core::MTextModul::LoadProgramOptions(f.state));
  EXPECT_EQ(o.interface1, saved.interface1);
  EXPECT_EQ(o.itype, saved.itype);
  EXPECT_EQ(o.int_bible, saved.int_bible);
  EXPECT_EQ(o.interface2, saved.interface2);
  EXPECT_EQ(o.int_text, saved.int_text);
  EXPECT_EQ(o.exit_ok, saved.exit_ok);
  EXPECT_EQ(o.ini_len, saved.ini_len);
}

TEST(SaveProgramOptions, AFailedWriteKeepsTheOldFileAndIsReported) {
  OptionsFixture f;
  f.writeOptions(testkit::programOptionsBytes());
  // A character the file's code page cannot hold is refused before writing.
  f.state.ProgramOptions.int_text = QStringLiteral("/opt/Łódź/tv");
  const core::Outcome unstorable = core::MTextModul::SaveProgramOptions(f.state);
  EXPECT_FALSE(unstorable);
  EXPECT_TRUE(unstorable.error.contains(QStringLiteral("pdata.cbs")));
  EXPECT_EQ(testkit::readFile(f.dir.file("pdata.cbs")), testkit::programOptionsBytes());

  f.state.ProgramOptions.int_text.clear();
  f.state.UserPath = f.q(f.dir.file("fehlt/"));
  EXPECT_FALSE(core::MTextModul::SaveProgramOptions(f.state));
}

TEST(SaveProgramOptions, AReadOnlyUserFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  OptionsFixture f;
  f.writeOptions(testkit::programOptionsBytes());
  f.state.ProgramOptions.exit_ok = true;
  std::filesystem::permissions(f.dir.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(core::MTextModul::SaveProgramOptions(f.state));
  std::filesystem::permissions(f.dir.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(testkit::readFile(f.dir.file("pdata.cbs")), testkit::programOptionsBytes());
}

struct DialogCase {
  int prog;
  bool tprog0;
  const char* itype;
  const char* interface1;  // starting from "unverändert"
  const char* interface2;
};

TEST(TakeOptionsFromDialog, MapsTheControlsToTheOptions) {
  const DialogCase cases[] = {
      {1, false, "1", "active", "active"},        {2, true, "2", "active", "not_active"},
      {3, false, "3", "not active", "active"},    {4, false, "4", "active", "active"},
      {0, true, "", "unverändert", "not_active"},
  };
  for (const DialogCase& c : cases) {
    CoreFixture f;
    f.state.ProgramOptions.interface1 = QStringLiteral("unverändert");
    core::MTextModul::POptionsValues dialog;
    dialog.Prog = c.prog;
    dialog.tprog0 = c.tprog0;
    dialog.bpfad = QStringLiteral("/opt/bibel");
    dialog.tpfad = QStringLiteral("/opt/tv");
    dialog.pexit = true;
    dialog.LenF = QStringLiteral(" 80 ");
    core::MTextModul::TakeOptionsFromDialog(f.state, dialog);
    const core::ProgramOptionsRecord& o = f.state.ProgramOptions;
    EXPECT_EQ(o.itype, QString::fromUtf8(c.itype)) << c.prog;
    EXPECT_EQ(o.interface1, QString::fromUtf8(c.interface1)) << c.prog;
    EXPECT_EQ(o.interface2, QString::fromUtf8(c.interface2)) << c.prog;
    EXPECT_EQ(o.int_bible, QStringLiteral("/opt/bibel"));
    EXPECT_EQ(o.int_text, QStringLiteral("/opt/tv"));
    EXPECT_TRUE(o.exit_ok);
    EXPECT_EQ(o.ini_len, QStringLiteral(" 80 "));  // untrimmed, as typed
  }
}

TEST(ProgramOptions, LineLengthIsHeldToThirtyToNinety) {
  const std::pair<const char*, int> cases[] = {
      {"75", 75}, {"30", 30},  {"90", 90},   {"0", 30},   {"900", 90}, {"-5", 30},
      {"", 90},   {"abc", 90}, {"60.6", 61}, {" 45", 45}, {"1e9", 90}, {"50%", 50},
  };
  for (const auto& [text, expected] : cases) {
    core::ProgramOptionsRecord o;
    o.ini_len = QString::fromLatin1(text);
    EXPECT_EQ(o.lineLengthPercent(), expected) << text;
  }
}

}  // namespace
