#include <gtest/gtest.h>

#include "core/book_registry.h"
#include "core/global_fe_functions.h"
#include "core/module_table.h"

namespace {

using namespace core::GlobalFEFunctions;
using core::ModuleRow;
using core::ModuleTable;

const QString CR(QChar(13));
const QString LF(QChar(10));

ModuleTable tableOfFolders(std::initializer_list<const char*> folders) {
  ModuleTable table;
  int i = 0;
  for (const char* folder : folders) {
    ModuleRow row;
    row.columns[ModuleRow::Folder] = QString::fromUtf8(folder);
    row.columns[ModuleRow::Label] = QStringLiteral("Modul %1").arg(i++);
    table.append(row);
  }
  return table;
}

TEST(GlobalFEFunctions, ReferenceParsers) {
  struct Case {
    QString ref;
    std::optional<int32_t> module, folder, article;
  };
  const std::optional<int32_t> fail;
  const Case cases[] = {
      {"b12*5", 12, 12, 5},
      {"b0*1", 0, 0, 1},
      {"b300*9", 300, 300, 9},
      {"x7*2", 7, fail, 2},     // first character dropped unseen; the folder parser fails
      {"b10b*3", fail, 10, 3},  // every "b" goes from the folder part
      {"b3", fail, 3, fail},    // bare folder name: no article
      {"b1*", 1, 1, fail},      // nothing after the "*"
      {"b1*2*3", 1, 1, fail},   // everything after the first "*" is converted
      {"b*4", fail, fail, 4},   // nothing between "b" and "*"
      {"", fail, fail, fail},
      {"b", fail, fail, fail},
      {"12", fail, 12, 12},  // no "*": the whole text is the article number
      {"b 4 *2", 4, 4, 2},   // blanks around a number are allowed
      {"b99999999999*1", fail, fail, 1},
  };
  for (const Case& c : cases) {
    QString text = c.ref;
    EXPECT_EQ(RefModuleNo(text), c.module) << c.ref.toStdString();
    EXPECT_EQ(RefFolderNo(c.ref), c.folder) << c.ref.toStdString();
    EXPECT_EQ(RefArticleNo(c.ref), c.article) << c.ref.toStdString();
  }
  EXPECT_EQ(RefFolderPart("b7*12"), QString("b7"));
  EXPECT_EQ(RefFolderPart("b7"), QString("b7"));
  EXPECT_EQ(RefFolderPart("*3"), QString(""));
  EXPECT_EQ(RefFolderPart(""), std::nullopt);
}

TEST(GlobalFEFunctions, RefModuleNoCleansTheCallersTail) {
  QString ref = "b4*9" + CR + LF;
  EXPECT_EQ(RefModuleNo(ref), 4);
  EXPECT_EQ(ref, "b4*9" + CR);

  QString twice = "b4*9" + CR + CR + LF;  // two passes: the line feed, then one CR
  EXPECT_EQ(RefModuleNo(twice), 4);
  EXPECT_EQ(twice, "b4*9" + CR);

  QString clean = "b12*5";
  EXPECT_EQ(RefModuleNo(clean), 12);
  EXPECT_EQ(clean, "b12*5");
}

TEST(GlobalFEFunctions, LookupsAnswerNotFoundApartFromRowZero) {
  const ModuleTable table = tableOfFolders({"b7", "b3", "b0"});
  EXPECT_EQ(FindModuleByTitle(table, "Modul 0"), 0);
  EXPECT_EQ(FindModuleByTitle(table, "Modul 2"), 2);
  EXPECT_EQ(FindModuleByTitle(table, "modul 0"), std::nullopt);  // case-sensitive
  EXPECT_EQ(FindModuleByTitle(table, "Modul 9"), std::nullopt);

  EXPECT_EQ(KeyModuleRow(table, "b7*5"), 0);             // folder b7 lies in row 0
  EXPECT_EQ(KeyModuleRow(table, "b0*5"), 2);             // folder b0 is not row 0
  EXPECT_EQ(KeyModuleRow(table, "b9*5"), std::nullopt);  // stale key of a removed module
  EXPECT_EQ(KeyModuleRow(table, "b3"), 1);
  EXPECT_EQ(KeyModuleRow(table, ""), std::nullopt);

  const ModuleTable empty;
  EXPECT_EQ(FindModuleByTitle(empty, ""), std::nullopt);
  EXPECT_EQ(KeyModuleRow(empty, "b0*1"), std::nullopt);
}

TEST(GlobalFEFunctions, RegistryModuleNo) {
  core::BookRegistry registry;
  registry.rows.push_back({"Erster", "a.bmp", "b12", "", "", ""});
  registry.rows.push_back({"Null", "b.bmp", "b0", "", "", ""});
  registry.rows.push_back({"Erster", "c.bmp", "b5", "", "", ""});
  EXPECT_EQ(RegistryModuleNo(registry, "Erster"), 12);
  EXPECT_EQ(RegistryModuleNo(registry, "Null"), 0);
  EXPECT_EQ(RegistryModuleNo(registry, "erster"), std::nullopt);
  EXPECT_EQ(RegistryModuleNo(registry, "Fehlt"), std::nullopt);
}

TEST(GlobalFEFunctions, TextHelpers) {
  EXPECT_EQ(NumToText(0), "0");
  EXPECT_EQ(NumToText(5), "5");
  EXPECT_EQ(NumToText(-2), "-2");

  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimBlanks("\ta \t"), "\ta \t");  // tabs stay
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(RemoveBlanks("  a b  "), "ab");

  EXPECT_EQ(CutChars(0, "abcdef", 2), QString("abcd"));
  EXPECT_EQ(CutChars(1, "abcdef", 2), QString("cdef"));
  EXPECT_EQ(CutChars(2, "abcdef", 2), QString(""));
  EXPECT_EQ(CutChars(0, "abcdef", 6), QString(""));
  EXPECT_EQ(CutChars(1, "abcdef", 6), QString(""));
  EXPECT_EQ(CutChars(0, "abc", 4), std::nullopt);
  EXPECT_EQ(CutChars(1, "abc", -1), std::nullopt);
}

TEST(GlobalFEFunctions, TrimmingSequences) {
  struct Case {
    QString in, cr, lf, crAll;
  };
  const Case cases[] = {
      {CR, "", CR, CR},
      {CR + CR + "abc" + CR + LF, "abc" + CR, CR + CR + "abc" + CR + LF, "abc"},
      {"abc" + CR + "X", "abc" + CR, "abc" + CR + "X", "abc"},
      {"abc" + CR + LF, "abc" + CR, "abc" + CR + LF, "abc"},
      {LF + LF + "abc" + LF + LF, LF + LF + "abc" + LF + LF, "abc" + LF, LF + LF + "abc" + LF + LF},
      {"", "", "", ""},
      // At most six leading characters go.
      {CR + CR + CR + CR + CR + CR + CR + "ab", CR + "ab", CR + CR + CR + CR + CR + CR + CR + "ab",
       CR + "ab"},
      // The tail step looks at the last-but-one character: a CR there takes the last one.
      {CR + CR + CR + CR + "a", "", CR + CR + CR + CR + "a", CR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimCR(c.in), c.cr) << c.in.toStdString();
    EXPECT_EQ(TrimLF(c.in), c.lf) << c.in.toStdString();
    EXPECT_EQ(TrimCRAll(c.in), c.crAll) << c.in.toStdString();
  }
}

}  // namespace
