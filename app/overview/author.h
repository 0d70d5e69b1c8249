#pragma once

#include "core/outcome.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
class ModuleTable;
}  // namespace core
namespace core {
class StartupSequence;
}

namespace overview {

class AuthorEntryTable;
class AuthorNodeMap;
class AuthorRegister;

// Opens article `article` (from 1) of the module in `row` in a new article
// window.
using ArticleOpener = std::function<void(int article, int row)>;

// The author register: its build at start-up, the lookup of a name, the
// author list and the article tree of the register window.
namespace author {

// The text comparison of every sort of the register: German,
// case-insensitive. 1 when a sorts after b, 0 when equal, -1 when before.
int CompareText(const QString& a, const QString& b);

// The key under which the author list sorts a name: surname first, order
// names ("SJ", "OSB", ...) under the word before them.
QString AuthorSortKey(const QString& name);
// The names of the register's authors in author-list order.
QStringList SortedAuthorNames(const AuthorRegister& reg);

// The register name of a name as spelled on a contributor page, from the
// lines of "eauthor.lst": the last line whose first "|"-field, trimmed,
// equals the name gives its second field as it stands; the name itself when
// no line does.
QString MapAuthorNameIn(const QStringList& eauthorLines, const QString& name);
// The same over "<content root>xrk/eauthor.lst"; a missing or unreadable
// file maps nothing.
QString MapAuthorName(const QString& contentPath, const QString& name);

// The subtitle of the article in the lines of a module's table of contents:
// the last "|U" line between its "|T" or "|C" line and its "|A" line, none in a
// Morovelle module; the empty text when there is none.
QString SubtitleIn(const QStringList& contentsLines, const QString& title);

// The rows of one author's block (name record first, then "row|title"
// entries) as the register window shows them: module columns, subtitle or
// reading year, group caption, sorted by title. Entries naming a module row
// that is not in use are passed over; at most AuthorEntryTable::kMaxRows.
void FillAuthorEntries(const core::AppState& state, const std::vector<QString>& block,
                       AuthorEntryTable& entries);

// One node of the register window's tree.
struct AuthorTreeNode {
  QString key;
  QString parent;  // empty: top level
  QString text;
  QString image;
};
// The nodes of the tree, in the order they are added: article nodes with
// their detail lines, under group nodes in the grouped view. Fills the node
// map for every article node.
std::vector<AuthorTreeNode> AuthorTreeNodes(const AuthorEntryTable& entries, bool grouped,
                                            AuthorNodeMap& nodeMap);

// The article number (from 1, counting "|T" and "|C" lines as the contents
// file numbers articles) of the last article line whose text, trimmed,
// equals the title; nothing when none does.
std::optional<int> ArticleNumberOfTitle(const QStringList& contentsLines, const QString& title);

// True when the register files are there, agree with each other and were
// built for the modules now installed.
bool AuthorIndexIsCurrent(const core::AppState& state);
// The start-up step: rebuilds "xrk/author.lst" and "xrk/author.cbs" when the
// modules changed or the register is not current. A module whose table of
// contents cannot be read stops the build and keeps the earlier register.
core::Outcome BuildAuthorIndex(core::AppState& state);
// Provides the step "author.BuildAuthorIndex" to the start-up sequence and
// gives the article window its author lookups (author links).
void ProvideStartupStep(core::StartupSequence& startup, core::AppState& state, QMdiArea* mdiArea);

// Looks the name up and shows the author in the register window (created
// when needed). Mode 2 when the register window itself asks, 0 from
// everywhere else. 1 when an author was shown, -1 when none was found (the
// window is left as it was).
int ShowAuthor(core::AppState& state, QMdiArea* mdiArea, const QString& name, int mode);

// How windows of this subsystem open articles: through the article hook,
// in a new article window.
ArticleOpener DefaultArticleOpener(core::AppState& state);

// Fills the article window's hooks for author links: ShowAuthor and
// MapAuthorName over the register of `state`, windows in `mdiArea`.
void InstallArticleHooks(core::AppState& state, QMdiArea* mdiArea);

}  // namespace author
}  // namespace overview
