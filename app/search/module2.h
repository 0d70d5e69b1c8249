#pragma once

#include "core/installed_issues.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace core {
struct AppState;
class ModuleTable;
}  // namespace core

namespace search {

enum class Periodical { KGL, TiS };

// The three index lists in the shared folder "xrk".
enum class IndexKind { Bib, Sw, BibTs };

// Where the tree builders put their nodes: under `parentKey` (empty: at the
// top level), with the key, text, image key and whether it starts expanded.
// False when the node was refused (its key is taken, its parent unknown).
class IndexTreeSink {
 public:
  virtual ~IndexTreeSink() = default;
  virtual bool add(const QString& parentKey, const QString& key, const QString& text,
                   const QString& image, bool expanded) = 0;
};

// Title, subtitle and author of the articles the index lists point to.
class ArticleFacts {
 public:
  virtual ~ArticleFacts() = default;
  // The title of article `article` (from 1) of the module in `row`; empty
  // when it has none.
  virtual QString title(int row, int article) = 0;
  // Subtitle and author found for that title ("#" or empty: none).
  struct Info {
    QString subtitle;
    QString author;
  };
  virtual Info info(int row, const QString& title) = 0;
};

// The facts from the modules' tables of contents, each "inhalt.cbs" read
// once; a contents file that cannot be read gives empty titles and neither
// subtitle nor author.
class ContentsFacts : public ArticleFacts {
 public:
  explicit ContentsFacts(const core::AppState& state) : state_(state) {}
  QString title(int row, int article) override;
  Info info(int row, const QString& title) override;
  // How many contents files were read (each at most once).
  int filesRead() const { return filesRead_; }

 private:
  struct Contents {
    bool readable = false;
    QStringList lines;
    std::vector<QString> titles;
    QHash<QString, Info> infoByTitle;
  };
  Contents& contentsOf(int row);
  const core::AppState& state_;
  QHash<int, Contents> byRow_;
  int filesRead_ = 0;
};

// What a tree build did: the lines it showed and those it passed over.
struct IndexBuildReport {
  int shownLines = 0;
  int skippedLines = 0;
};

namespace Module2 {

// The leading decimal digits of a text as a number (slots, rows and article
// numbers in index lists and node keys); 0 when it starts with none.
int LeadingNumber(const QString& text);

// The issue slot of issue `issue` of `year` (KGL 2004 to 2009: 1 to 36; TiS
// 2008 to 2012: 1 to 30); 0 for an issue outside those ranges.
int IssueSlot(Periodical p, int issue, int year);
// 36 for KGL, 30 for TiS.
int LastSlot(Periodical p);

// The scan of the module labels: every issue name ("KGL 3/2006") a label
// holds marks its slot with the row; the last row wins.
void ScanIssues(Periodical p, const core::ModuleTable& table, core::IssueTable& into);
void ScanKglIssues(core::AppState& state);
void ScanTisIssues(core::AppState& state);

// The filter of a heading line (holding "*": "|slot+") or an entry line
// ("+slot+") against the installed slots.
bool IsEntryInstalled(const core::IssueTable& table, const QString& text);
bool IsKglEntryInstalled(const core::AppState& state, const QString& text);
bool IsTisEntryInstalled(const core::AppState& state, const QString& text);

// The lines of a list file (code page 1252; CR LF, LF or no final line end);
// empty when the file is missing or cannot be read.
QStringList ReadListFile(const QString& path);
// The same over the bytes of a list file.
QStringList ListLinesFromBytes(std::string_view bytes);

// What an index needs to make the articles of its entries later, when an
// entry is first opened: the list's lines and the installed issues as they
// were when the headings and entries were made, and the line of each entry.
struct DeferredEntries {
  QStringList lines;
  Periodical periodical = Periodical::KGL;
  core::IssueTable issues;
  QHash<QString, qsizetype> lineOfEntry;  // entry key -> index in lines
  // The entries that will get at least one article node.
  QSet<QString> withArticles;
};

// The tree of an index list: headings at the top (expanded), entries under
// the last shown heading, under each entry its articles in installed
// issues, with subtitle and author. With `deferred`, the articles are not
// made: each shown entry is noted there for AddEntryArticles.
IndexBuildReport BuildIndexTree(const QStringList& lines, Periodical p, const core::IssueTable& issues,
                                const QString& headingImage, ArticleFacts& facts,
                                IndexTreeSink& sink, DeferredEntries* deferred = nullptr);

// The articles under a deferred entry, as BuildIndexTree makes them.
void AddEntryArticles(const DeferredEntries& deferred, const QString& entryKey,
                      ArticleFacts& facts, IndexTreeSink& sink);

// The list file's name in "xrk", its periodical and its heading image.
QString ListFileName(IndexKind kind);
Periodical PeriodicalOf(IndexKind kind);

// LoadSwList, LoadBibList, LoadBibListTs: reads the list of the program
// folder and builds its tree; the keyword index scans the KGL issues anew
// first.
IndexBuildReport LoadList(core::AppState& state, IndexKind kind, IndexTreeSink& sink,
                          DeferredEntries* deferred = nullptr);

}  // namespace Module2
}  // namespace search
