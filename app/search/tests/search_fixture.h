#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/little_endian.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "search/full_text_library.h"
#include "search/search_modules.h"
#include "testkit/article_data.h"
#include "testkit/fulltext_index.h"
#include "testkit/module_writer.h"
#include "testkit/temp_dir.h"
#include "testkit/word_index.h"

// A content root with three modules, scanned into the application state:
// an issue of MrO (full-text library), an issue of KGL (word index) and a CD
// volume that has only the full-text index, so its exact search finds
// nothing while the wildcard search reaches it.
struct SearchFixture {
  enum Index { FullText = 1, WordIndex = 2, Both = 3 };

  SearchFixture() {
    using namespace testkit::markup;
    using testkit::Family;
    auto mro = testkit::periodicalIssue(Family::Morovelle, 1, 1, 2005);
    mro.article({.title = "Gottes Wort heute",
                 .headings = {"Einleitung"},
                 .authors = "Anna Berg",
                 .text = paragraph("Gott spricht. Liebe und Segen.")});
    mro.article({.title = "Abc", .text = paragraph("Gott ist da.")});
    mro.article({.title = "Vom Segen",
                 .authors = "Karl Ruh/Eva Lind",
                 .text = paragraph("Segen f\xC3\xBCr alle Gottesdienste.")});
    add(mro, Both);

    auto kgl = testkit::periodicalIssue(Family::Kalvoriten, 2, 3, 2005);
    kgl.article({.title = "Liebe Gottes",
                 .headings = {"Predigt zum Sonntag"},
                 .authors = "Bernd Muster",
                 .text = paragraph("Gott ist Liebe.")});
    kgl.article({.title = "Der gute Hirte", .text = paragraph("Der Hirte sucht das Schaf.")});
    add(kgl, Both);

    auto cd = testkit::cdVolume(3, 1, 0, "Advent und Weihnachten", "Liturgie");
    cd.article(
        {.title = "Gott im Advent", .text = paragraph("Gott kommt. Gottesdienst im Advent.")});
    add(cd, FullText);
    scan();
  }

  void add(const testkit::ModuleSpec& m, int index) {
    const std::string folder = testkit::writeModule(root(), m);
    const auto articles = testkit::articleTexts(m);
    if (index & FullText) testkit::writeFullTextIndex(folder, articles);
    if (index & WordIndex) testkit::writeWordIndex(folder, articles);
  }

  void scan() {
    state.ContentPath = QString::fromStdString(root() + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->ScanModules();
  }

  std::string root() const { return dir.path(); }
  const core::ModuleTable& table() const { return state.Modules->moduleTable(); }
  int row(const char* folder) const { return table().FindModuleByFolder(folder).value_or(-1); }

  // Every module of the selection tree checked.
  search::SearchModules allModules() const {
    std::vector<std::pair<QString, bool>> nodes;
    for (const auto& node : search::FillModuleSelectTree(table()))
      nodes.emplace_back(node.key, true);
    return search::CollectSelectedModules(nodes, table());
  }

  testkit::TempDir dir;
  core::AppState state;
  search::FullTextLibrary library;
};

// A module folder written byte by byte: line 1, one "|T" line per title,
// and a word index of the given words with their postings.
inline void writeWordIndexModule(
    const std::string& folder, const std::string& firstLine, const std::vector<std::string>& titles,
    const std::vector<std::pair<std::string, std::vector<int>>>& words) {
  std::string contents = firstLine + "\r\n";
  for (const auto& t : titles) contents += "|T" + t + "\r\n";
  testkit::writeFile(folder + "/inhalt.cbs", contents);
  std::string list, starts, postings;
  int32_t next = 1;
  for (const auto& [word, articles] : words) {
    list += word + "\r\n";
    common::appendInt32LE(starts, next);
    for (int a : articles) common::appendInt16LE(postings, static_cast<int16_t>(a));
    next += static_cast<int32_t>(articles.size());
  }
  common::appendInt32LE(starts, next);
  testkit::writeFile(folder + "/ft_w_idx.tqx", list);
  testkit::writeFile(folder + "/ft_w_sp.tqx", starts);
  testkit::writeFile(folder + "/ft_w_plst.tqx", postings);
}
