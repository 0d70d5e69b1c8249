// Lists read from RTF as a word processor writes them: what an override of
// the list table changes of its list's look, and a bulleted item that
// follows an item with a fixed text. Checked on the labels the paragraphs
// show.
#include "platform/rtf_lists.h"
#include "platform/rtf_reader.h"

#include "platform/tests/rich_text_test_support.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The label each paragraph shows, "" for one of no list.
QStringList labels(const std::string& rtf) {
  QTextDocument doc;
  readRtf(rtf, doc);
  QStringList shown;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (!b.text().isEmpty()) shown << rtf_lists::shownLabel(b);
  return shown;
}

// List 11 counts "1.", "2.", ...; list 13 shows "Hinweis:" before every
// item; list 14 is one of bullets.
const std::string kListTable =
    "{\\*\\listtable"
    "{\\list{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}}\\listid11}"
    "{\\list{\\listlevel\\levelnfc255\\levelstartat1{\\leveltext\\'08Hinweis:;}}\\listid13}"
    "{\\list{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\'b7;}}\\listid14}}";

std::string document(const std::string& overrides, const std::string& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + kListTable +
         "{\\*\\listoverridetable" + overrides + "}" + body + "}";
}

TEST(RtfListOverrides, ARestartKeepsTheListsFormatAndAnOwnFormatReplacesIt) {
  ensureQtApplication();
  struct Case {
    const char* name;
    std::string override;  // of list 11, as \ls1
    QStringList labels;
  };
  const Case cases[] = {
      {"no level of its own", "{\\listoverride\\listid11\\listoverridecount0\\ls1}", {"1.", "2."}},
      {"a restart only", "{\\listoverride\\listid11\\listoverridecount1{\\lfolevel"
                         "\\listoverridestartat\\levelstartat5}\\ls1}",
       {"5.", "6."}},
      // The level written out in the override does not count without the
      // word that says its format replaces the list's; its start does.
      {"a restart with the level written out",
       "{\\listoverride\\listid11\\listoverridecount1{\\lfolevel\\listoverridestartat"
       "{\\listlevel\\levelnfc4\\levelstartat7{\\leveltext\\'02\\'00);}}}\\ls1}",
       {"7.", "8."}},
      {"a format of its own",
       "{\\listoverride\\listid11\\listoverridecount1{\\lfolevel\\listoverrideformat"
       "{\\listlevel\\levelnfc4\\levelstartat3{\\leveltext\\'02\\'00);}}}\\ls1}",
       {"c)", "d)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(labels(document(c.override, "{\\listtext x\\tab}\\pard\\ls1\\li720\\fi-360 eins\\par"
                                          "{\\listtext x\\tab}\\pard\\ls1\\li720\\fi-360 zwei")),
              c.labels);
  }
}

TEST(RtfListOverrides, ABulletRightAfterAnItemWithAFixedTextShowsTheBullet) {
  ensureQtApplication();
  const std::string overrides = "{\\listoverride\\listid13\\listoverridecount0\\ls3}"
                                "{\\listoverride\\listid14\\listoverridecount0\\ls4}";
  const std::string fixed = "{\\listtext Hinweis:\\tab}\\pard\\ls3\\li720\\fi-360 Achtung\\par";
  struct Case {
    const char* name;
    std::string bullet;
  };
  const Case cases[] = {
      {"an older writer's bullet",
       "\\pard\\li720\\fi-360{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360{\\pntxtb\\'b7}}"
       "{\\pntext\\'b7\\tab}Punkt"},
      {"a bullet label of a list the tables lack",
       "{\\listtext \\'b7\\tab}\\pard\\ls9\\li720\\fi-360 Punkt"},
      {"a bullet list of the tables", "{\\listtext \\'b7\\tab}\\pard\\ls4\\li720\\fi-360 Punkt"},
  };
  const QString bullet = QStringLiteral("\u2022");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(labels(document(overrides, fixed + c.bullet)),
              (QStringList{QStringLiteral("Hinweis:"), bullet}));
  }
}

}  // namespace
}  // namespace platform
