#pragma once

#include "core/contents_tree.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class ModuleTable;
}

namespace overview {

class NewBook;

// The contents shown in one tree of the overview: the entries with where
// each leads, and the titles of the articles. Each tree keeps its own, so a
// later load into another tree (or a title lookup of the information window)
// never changes what a double click in this one opens.
struct LoadedContents {
  static constexpr int kMaxTitles = 200;
  static constexpr int kMaxGroupMembers = 151;

  core::ContentsTree tree;
  // Slot 0 names the loaded module: its folder name after a group load (the
  // folder of the last member), its row as decimal text after a module load.
  // Slots 1 to 200 hold the article titles in file order.
  QStringList titles;
  // The caption of the contents view (`mtitel`).
  QString caption;
  // The row that becomes the window's `module` (group load) or `module_ext`
  // (module load); -1 for none.
  int module = -1;
  // False when a contents file could not be read; the tree holds what the
  // other files gave.
  bool complete = true;
};

// The overview's procedures. Those without a window are pure over the module
// table and the content files; the others act on the one overview window
// they are given.
namespace Module_Def {

// A text of n or more characters becomes its first n - 3 characters and
// "..."; a shorter text stays as it is.
QString ShortenText(const QString& text, int n);

// Adds under `parentKey` one entry with the text, or, when the text holds
// "/", one entry per part between the slashes (parts not trimmed). With a
// key, the single entry takes it and the parts take key, "i" and the part's
// number from 0.
void AddTreeNodes(core::TreeSink& tree, const QString& parentKey, const QString& text,
                  const QString& image, const QString& key = QString());

// How the author line of an article becomes entries: one per name (a single
// module) or one with the whole text (all issues of a year together).
enum class AuthorEntries { PerName, WholeText };

// Reads the lines of one contents file into `into`: the entries with their
// keys and image keys, the titles, and for every article and heading entry
// where it leads in module `row`. `lineNumber` is the number of the line read
// last; it runs on over the files of one load so that keys stay unique.
void ReadContentsLines(LoadedContents& into, const QStringList& lines, int row, int& lineNumber,
                       AuthorEntries authors, bool expandHeadings);

// The contents of the module in `row`, or of all issues of its year when it
// is a periodical issue (at most 151, in row order). A row not in use gives
// empty contents with module -1.
LoadedContents GroupContents(const QString& contentPath, const core::ModuleTable& table, int row);

// The contents of the one module in `row`; -1 (or a row not in use) gives the
// single bold prompt entry keyed "null".
LoadedContents ModuleContents(const QString& contentPath, const core::ModuleTable& table, int row,
                              bool expandHeadings);
inline constexpr const char* kChooseModulePrompt =
    "Bitte w\u00e4hlen Sie eine Ausgabe in der linken Spalte.";

// The module tree of the extended view: one entry per group title, keyed "k"
// and the row of its first module, and under it one per module, keyed
// "config" and its row, its label shortened to 26 characters.
core::ContentsTree ModuleTree(const core::ModuleTable& table);

// The article of module folder "b<folderNumber>" whose title the text holds
// (first pass) or which holds the text (second pass); a title that is only
// "Blind" is never found by the first pass. The text is cleaned of final
// line ends in place. Articles count from 1 over the "|T" and "|C" lines;
// -1 when none matches, the text is empty or the contents cannot be read.
int FindArticleByTitle(const QString& contentPath, int folderNumber, QString& text);

// The rows of the volume list for a family's selection text: for a
// periodical one row per year, latest year first; for the CD series (the
// text holds "»Zirbelhof« Liturgie") every volume in row order.
std::vector<int> SelectOverviewModules(const core::ModuleTable& table, const QString& text);

// The selection text of the family a module belongs to, by its label.
QString FamilySelectionText(const QString& label);

// The picture file of a row: its picture column, "zh3b02.bmp" when that is
// empty; empty text for a row not in use or a name that is no plain file
// name.
QString ModulePictureName(const core::ModuleTable& table, int row);

// The enabled states that `UpdateOverviewNavigation` gives for tab t of n.
struct Navigation {
  bool zurueck = false;
  bool weiter = false;
  bool btnback = false;
  bool btnnext = false;
  bool operator==(const Navigation&) const = default;
};
Navigation OverviewNavigation(int t, int tabCount);

// On the window.
void SetOverviewView(NewBook& book, int mode);
void InitOverviewTabs(NewBook& book);
void UpdateOverviewNavigation(NewBook& book, int t);
void LoadGroupContents(NewBook& book, int row);
void LoadModuleContents(NewBook& book, int row, bool expandHeadings = true);
void FillModuleTree(NewBook& book);
void FillModuleImageList(NewBook& book);
void ShowOverviewModules(NewBook& book, int offset);

}  // namespace Module_Def
}  // namespace overview
