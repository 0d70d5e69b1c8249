#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "search/search_modules.h"
#include "core/search_state.h"

namespace core {
struct AppState;
class ModuleFileCache;
}

namespace search {

class FullTextLibrary;
class WildcardMatcher;

// What the user started: the term box as typed, the chosen link option and
// the modules collected from the selection tree.
struct SearchRequest {
  QString typedText;
  // `STypeValue`: 0 "UND", 1 "ODER", 2 "NICHT"; used when the term holds a
  // blank (the link options are enabled then).
  int linkOption = 0;
  SearchModules modules;
};

// One node of the hit tree `SList2`.
struct HitNode {
  QString key;
  QString parentKey;  // empty for a hit node
  QString text;
  QString image;  // "n1", "n2", "n3"; empty for the no-hit node
};

// A message box of the search: title "Hinweis", one button OK.
struct SearchMessage {
  QString text;
  platform::MessageIcon icon = platform::MessageIcon::Information;
};

// What a click on "Start ..." did.
struct SearchOutcome {
  enum class Kind {
    EmptyTerm,  // nothing to search: the hit tree gets the focus
    Rejected,   // a check failed: `message` says why
    Searched    // the hit tree and the shared search state were rebuilt
  };
  Kind kind = Kind::EmptyTerm;
  // The term went into the history: the term box is refilled from it and
  // shows `termBoxText`, selected.
  bool historyRecorded = false;
  QString termBoxText;
  // The rejection, or after a search a note that not every hit was listed.
  std::optional<SearchMessage> message;

  bool wildcard = false;
  std::vector<HitNode> nodes;
  // Index n - 1 holds the id of hit n.
  std::vector<QString> hitIds;
  std::vector<core::NewMatchRow> store;
  QString searchWordList;
  // The bytes of all modules' hit sets before the listing rules.
  qint64 rawHitTotal = 0;
  // More hits would have been listed than the 1500 the tables hold.
  bool truncated = false;
  // `SearchDialog.swort`: the accepted term as typed, trimmed; empty when
  // the run was not accepted (the dialog then keeps its earlier value).
  QString swort;
};

inline constexpr const char* kSearchMessageTitle = "Hinweis";
inline constexpr const char* kNoHitText = "Es wurde keine entsprechende Eintragung gefunden.";

// `SearchDialog.SearchStart_Click` without the dialog: the checks, the
// history, the plain search over both engines and the wildcard search. An
// accepted run rewrites `SearchResultIds`, `NewMatchStore` and
// `SearchWordList` of the application state.
class SearchRunner {
 public:
  SearchRunner(core::AppState& state, FullTextLibrary& library);
  ~SearchRunner();

  SearchOutcome Run(const SearchRequest& request);

 private:
  class Listing;
  void runPlain(const QString& term, int linkType, const SearchModules& modules,
                SearchOutcome& out);
  void runWildcard(const QString& pattern, const SearchModules& modules, SearchOutcome& out);
  // The words of the module's word list `list` that fit the pattern, within
  // the window around the line the prefix lookup finds.
  QStringList expandPattern(int lastIndex, const QString& fixedStart, const QString& pattern,
                            int list, const WildcardMatcher& matcher);
  QString modulePath(const QString& folder) const;
  // The module registry's file cache; without a registry, one of the runner's own.
  core::ModuleFileCache& moduleFiles();

  core::AppState& state_;
  FullTextLibrary& library_;
  std::unique_ptr<core::ModuleFileCache> ownFiles_;
};

}  // namespace search
