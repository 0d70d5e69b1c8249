#pragma once

#include "core/module_def.h"
#include "core/module_table.h"

#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A content root with issues of every family and two CD volumes of one CD,
// shaped to show how the overview's trees are built and opened.
//
// Rows of "Morovelle 2004": "MrO 10/2004" sorts before "MrO 3/2004", so a
// load of that year reads b1 (lines 1-5) and then b0 (lines 6-13).
namespace overview_fixture {

using testkit::ArticleSpec;
using testkit::Family;
using testkit::ModuleSpec;

inline std::vector<ModuleSpec> modules() {
  using testkit::cdVolume;
  using testkit::periodicalIssue;
  auto mro3 = periodicalIssue(Family::Morovelle, 0, 3, 2004);
  mro3.article({.title = "Advent eins",
                .headings = {"Evangelium", "Impuls", "Praxis"},
                .authors = "Hanna Wessel/Bernd Muster"});
  mro3.article({.title = "Advent zwei", .authors = "Maria Hagedorn"});
  auto mro10 = periodicalIssue(Family::Morovelle, 1, 10, 2004);
  mro10.article(
      {.title = "Weihnacht", .headings = {"Lesung", "Predigt"}, .authors = "Georg Hainbach"});
  auto mro2005 = periodicalIssue(Family::Morovelle, 2, 12, 2005);
  mro2005.article({.title = "Neujahr", .authors = "Hanna Wessel"});
  auto tis = periodicalIssue(Family::Tisander, 3, 1, 2009);
  tis.subSection("Predigten");
  tis.article({.title = "Taufe", .headings = {"Am Jordan"}, .authors = "Franziska Lind"});
  tis.endSubSection();
  tis.article({.title = "Kana", .authors = "Georg Hainbach"});
  auto kgl = periodicalIssue(Family::Kalvoriten, 4, 3, 2005);
  kgl.article({.title = "Licht",
               .headings = {"Er\xC3\xB6"
                            "ffnung",
                            "Wort", "Segen"},
               .authors = "Anna Beispiel"});
  kgl.article({.title = "Wachet"});
  auto cd = cdVolume(5, 1, 0, "Wege durch den Advent", "Advent und Weihnachten");
  cd.section("Rorate");
  cd.article({.title = "Rorate im Kerzenschein",
              .headings = {"Ablauf"},
              .authors = "Emil Sander/Franziska Lind"});
  cd.subSection("Andachten");
  cd.article({.title = "Maria im Advent"});
  cd.endSubSection();
  cd.article({.title = "Umkehr zur Freude"});
  cd.article({.title = "Hinweise", .topLevel = true});
  cd.section("Nachklang");
  cd.article({.title = "Stille"});
  auto cd2 = cdVolume(6, 1, 1, "Lieder und Psalmen im Gottesdienst", "Musik");
  cd2.section("Lieder");
  cd2.article({.title = "Psalm 23"});
  return {mro3, mro10, mro2005, tis, kgl, cd, cd2};
}

// The program folder written once per test, scanned into a module table.
struct Content {
  explicit Content(std::vector<ModuleSpec> specs = modules()) {
    testkit::ProgramFolderSpec spec;
    spec.modules = std::move(specs);
    spec.authorRegister = false;
    testkit::writeProgramFolder(dir.path(), spec);
    registry = std::make_unique<core::Module_Def>(root());
    registry->ScanModules();
  }
  QString root() const { return QString::fromStdString(dir.path()) + u'/'; }
  const core::ModuleTable& table() const { return registry->moduleTable(); }
  int row(const char* label) const {
    const auto r = table().FindModuleByLabel(QString::fromUtf8(label));
    EXPECT_TRUE(r.has_value()) << label;
    return r.value_or(-1);
  }

  testkit::TempDir dir;
  std::unique_ptr<core::Module_Def> registry;
};

}  // namespace overview_fixture
