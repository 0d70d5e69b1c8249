#include "search/search_runner.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/contents_tree.h"
#include "core/module_def.h"
#include "core/module_file_cache.h"
#include "overview/module_def.h"
#include "search/full_text_library.h"
#include "search/full_text_search_engine.h"
#include "search/hit_sets.h"
#include "search/wildcard_pattern.h"

namespace search {

namespace {

constexpr int kMaxWords = 151;
// The plain search lists articles 1 to 103, the wildcard search 1 to 59.
constexpr int kPlainArticleLimit = 103;
constexpr int kWildcardArticleLimit = 59;
constexpr int kWindowLines = 250;

SearchMessage info(const char* text) {
  return {QString::fromUtf8(text), platform::MessageIcon::Information};
}

// The term in code page 1252; nothing when a character has no byte there
// (such a word cannot be in any index, and must not reach one as "?").
std::optional<std::string> strictCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (char32_t ch : text.toUcs4()) {
    unsigned char byte = 0;
    if (!common::unicodeToCp1252(ch, byte)) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// Line 1 of the module's "data.cbs" as a rounded number: the last line of
// its full-text word list. Nothing when the file cannot be read.
std::optional<int> readLastIndex(core::ModuleFileCache& files, const QString& modulePath) {
  const auto bytes = files.bytes(modulePath, "data.cbs");
  if (!bytes) return std::nullopt;
  std::string_view line(*bytes);
  line = line.substr(0, std::min<size_t>(256, line.find('\n')));
  return common::readLenientInt(line);
}

// The fitting words found in one word list, by last line searched and pattern.
struct WildcardExpansions {
  std::map<std::pair<int, QString>, QStringList> fitting;
};

}  // namespace

// Lists hits into the hit tree, `SearchResultIds` and (plain search)
// `NewMatchStore`, numbering them across the whole search.
class SearchRunner::Listing {
 public:
  Listing(SearchOutcome& out, bool fillStore) : out_(out), fillStore_(fillStore) {}

  // `ListModuleHits`: the hit set's articles from 1 to articleLimit, each at
  // most once; with titleTest, titles of 3 characters or fewer are skipped.
  void listModule(const HitSet& hits, int row, ModuleContents& contents, int articleLimit,
                  bool titleTest) {
    std::array<bool, 256> listed{};
    for (char c : hits) {
      const int a = static_cast<unsigned char>(c);
      if (a == 0 || a > articleLimit) continue;
      if (listed[static_cast<size_t>(a)]) continue;
      listed[static_cast<size_t>(a)] = true;
      const QString title = contents.title(a);
      if (titleTest && title.trimmed().size() <= 3) continue;
      if (n_ >= core::SearchState::kMaxHits) {
        out_.truncated = true;
        return;
      }
      ++n_;
      const ArticleInfo& info = contents.ReadArticleInfo(title);
      const QString key = QStringLiteral("k") + QString::number(n_);
      out_.nodes.push_back({key, QString(), title, QStringLiteral("n1")});
      core::NewMatchRow entry;
      entry.title = title;
      entry.imageKey = QStringLiteral("n1");
      if (info.ArticleInfoTitleFound && info.result.size() > 2) {
        out_.nodes.push_back({key + u'a', key, info.result, QStringLiteral("n2")});
        entry.subtitle = info.result;
      }
      if (info.ArticleInfoAuthor.size() > 2) {
        addAuthorNodes(key, info.ArticleInfoAuthor);
        entry.author = info.ArticleInfoAuthor;
      }
      entry.hitId = core::BuildSearchHitId(row, a);
      out_.hitIds.push_back(entry.hitId);
      if (fillStore_) out_.store.push_back(entry);
    }
  }

  bool full() const { return out_.truncated; }

 private:
  // `Module_Def.AddTreeNodes`: one node, or one per part between the "/" of
  // several authors, keyed with "i" and the part's index.
  void addAuthorNodes(const QString& hitKey, const QString& author) {
    struct Sink : core::TreeSink {
      std::vector<HitNode>& nodes;
      explicit Sink(std::vector<HitNode>& n) : nodes(n) {}
      bool addNode(const QString& parentKey, const QString& key, const QString& text,
                   const QString& image) override {
        nodes.push_back({key, parentKey, text, image});
        return true;
      }
    } sink(out_.nodes);
    overview::Module_Def::AddTreeNodes(sink, hitKey, author, QStringLiteral("n3"), hitKey + u'b');
  }

  SearchOutcome& out_;
  bool fillStore_;
  int n_ = 0;
};

SearchRunner::SearchRunner(core::AppState& state, FullTextLibrary& library)
    : state_(state), library_(library) {}

SearchRunner::~SearchRunner() = default;

core::ModuleFileCache& SearchRunner::moduleFiles() {
  if (state_.Modules) return state_.Modules->files();
  if (!ownFiles_) ownFiles_ = std::make_unique<core::ModuleFileCache>();
  return *ownFiles_;
}

QString SearchRunner::modulePath(const QString& folder) const {
  return core::moduleFolderPath(state_.ContentPath, folder);
}

SearchOutcome SearchRunner::Run(const SearchRequest& request) {
  SearchOutcome out;
  const QString term = request.typedText.trimmed();
  if (term.isEmpty()) {
    out.kind = SearchOutcome::Kind::EmptyTerm;
    return out;
  }
  const bool isPattern = term.contains(u'*') || term.contains(u'?');
  out.kind = SearchOutcome::Kind::Rejected;
  if (isPattern && term.size() < 3) {
    out.message = info("Bitte geben Sie mindestens 3 Zeichen als Suchbegriff ein.");
    return out;
  }
  state_.Search.AddSearchHistory(request.typedText);
  out.historyRecorded = true;
  out.termBoxText = term;
  if (term.size() < 2) {
    out.message = info("Der Suchbegriff muss aus mind. 2 Zeichen bestehen.");
    return out;
  }
  const QStringList pieces = term.split(u' ');
  if (pieces.size() > 1 &&
      std::any_of(pieces.begin(), pieces.end(), [](const QString& p) { return p.size() < 2; })) {
    out.message = info("Jeder einzelne Suchbegriff muss aus mind. 2 Zeichen bestehen.");
    return out;
  }
  if (pieces.size() > kMaxWords) {
    out.message = info("Es können höchstens 151 Suchbegriffe verknüpft werden.");
    return out;
  }
  if (request.modules.SearchModuleCount() == 0) {
    out.message = info("Es wurde kein Buch ausgewählt, in dem gesucht werden soll.");
    return out;
  }

  const QString lower = term.toLower();
  if (isPattern) {
    // Without a fixed part at either end the word lists cannot be entered.
    const std::u16string pattern = lower.toStdU16String();
    if (HasWildcardAtBothEnds(pattern) || PlanWildcardSearch(pattern).fixedStart.empty()) {
      out.message =
          SearchMessage{QStringLiteral("Fehler in der Eingabe. Bitte korrigieren Sie die Eingabe."),
                        platform::MessageIcon::Exclamation};
      return out;
    }
  }

  out.kind = SearchOutcome::Kind::Searched;
  out.swort = term;
  out.wildcard = isPattern;
  // A run that is accepted starts from an empty word list, so the hits of
  // a wildcard search never highlight the words of an earlier search.
  state_.Search.SearchWordList.clear();
  state_.Search.ClearNewMatchList();
  ResetSearch(library_);
  if (isPattern) {
    runWildcard(lower, request.modules, out);
  } else {
    const int linkType = term.contains(u' ') ? std::clamp(request.linkOption, 0, 2) + 1 : 0;
    runPlain(lower, linkType, request.modules, out);
  }
  if (out.rawHitTotal == 0) out.nodes.push_back({QStringLiteral("k0"), {}, kNoHitText, {}});
  if (out.truncated)
    out.message = info("Die Suche ergab mehr als 1500 Treffer. Angezeigt werden die ersten 1500.");

  // The shared state of the search.
  for (QString& id : state_.Search.SearchResultIds) id.clear();
  for (size_t i = 0; i < out.hitIds.size(); ++i)
    state_.Search.SearchResultIds[i + 1] = out.hitIds[i];
  for (size_t i = 0; i < out.store.size(); ++i) state_.Search.NewMatchStore[i] = out.store[i];
  state_.Search.NewMatchCount = static_cast<int>(out.store.size());
  state_.Search.SearchWordList = out.searchWordList;
  return out;
}

void SearchRunner::runPlain(const QString& term, int linkType, const SearchModules& modules,
                            SearchOutcome& out) {
  const QStringList words = linkType == kSingleSearch ? QStringList{term} : term.split(u' ');
  std::vector<std::optional<std::string>> wordBytes;
  for (const QString& word : words) {
    wordBytes.push_back(strictCp1252(word));
    out.searchWordList += word + u'|';
  }
  Listing listing(out, /*fillStore=*/true);
  core::ModuleFileCache& files = moduleFiles();
  const core::ModuleFileCache::Pass pass(files);
  for (int i = 0; i < modules.SearchModuleCount(); ++i) {
    const QString path = modulePath(modules.SearchModuleFolders[i]);
    auto contents = ModuleContents::Load(files, path);
    // A module without a readable table of contents has no hits.
    if (!contents) continue;
    const bool fullText = contents->firstLine().toLower().contains(QStringLiteral("mro"));
    const std::optional<int> lastIndex =
        fullText ? readLastIndex(files, path) : std::optional<int>();

    auto lookUp = [&](size_t w) -> HitSet {
      if (!wordBytes[w]) return {};
      if (!fullText) return FullTextSearchEngine::SearchWordIndex(*wordBytes[w], files, path);
      // Without "data.cbs" the full-text index cannot be entered.
      if (!lastIndex) return {};
      return library_.StartSearch(*lastIndex, words[static_cast<int>(w)]).value_or(HitSet());
    };

    // Named once per module: the library compares the module's files with
    // the disk once, not once per word.
    if (fullText && lastIndex) library_.SetSearchModulePath(path);
    TermHitSet accumulator{linkType, {}};
    for (size_t w = 0; w < wordBytes.size(); ++w) {
      if (linkType != kSingleSearch) ResetSearch(library_);
      HitSet hits = lookUp(w);
      accumulator.hits = w == 0 ? std::move(hits) : CombineHitSets(accumulator, hits);
    }
    library_.FreeMemSearch();
    out.rawHitTotal += static_cast<qint64>(accumulator.hits.size());
    if (!listing.full())
      listing.listModule(accumulator.hits, modules.SearchModuleRows[static_cast<size_t>(i)],
                         *contents, kPlainArticleLimit, /*titleTest=*/true);
  }
}

QStringList SearchRunner::expandPattern(int lastIndex, const QString& fixedStart,
                                       const QString& pattern, int list,
                                       const WildcardMatcher& matcher) {
  const int pos = library_.ReturnPos(lastIndex, fixedStart, pattern, list);
  // The fitting words of the window, each once, in the order found. Every
  // line is read before the first exact lookup reloads the forward list.
  QStringList fitting;
  QSet<QString> seen;
  auto consider = [&](int line) {
    QString word = library_.GetWord(line);
    if (list == 2) std::reverse(word.begin(), word.end());
    if (!word.isEmpty() && matcher.matches(word.toStdU16String()) && !seen.contains(word)) {
      seen.insert(word);
      fitting << word;
    }
  };
  if (pos >= 0) {
    for (int line = pos; line >= std::max(0, pos - kWindowLines); --line) consider(line);
    for (int line = pos; line <= std::min(lastIndex, pos + kWindowLines); ++line) consider(line);
  }
  return fitting;
}

void SearchRunner::runWildcard(const QString& pattern, const SearchModules& modules,
                               SearchOutcome& out) {
  const std::u16string original = pattern.toStdU16String();
  const WildcardPlan plan = PlanWildcardSearch(original);
  const QString fixedStart = QString::fromStdU16String(plan.fixedStart);
  // A fixed start that code page 1252 cannot carry begins no word.
  const bool searchable = strictCp1252(fixedStart).has_value();
  const WildcardMatcher matcher(original);
  Listing listing(out, /*fillStore=*/false);
  core::ModuleFileCache& files = moduleFiles();
  const core::ModuleFileCache::Pass pass(files);
  for (int i = 0; i < modules.SearchModuleCount(); ++i) {
    const QString path = modulePath(modules.SearchModuleFolders[i]);
    auto contents = ModuleContents::Load(files, path);
    const std::optional<int> lastIndex = readLastIndex(files, path);
    if (!contents || !lastIndex || !searchable) continue;

    library_.SetSearchModulePath(path);
    // The fitting words of a word list depend on nothing but its lines, the
    // pattern and the last line searched: they are kept with the list until
    // it changes.
    const std::shared_ptr<WildcardExpansions> kept =
        files.keptWhileUnchanged<WildcardExpansions>(path, plan.list == 2 ? "sfb.tqx" : "sfv.tqx");
    const std::pair<int, QString> key{*lastIndex, pattern};
    const QStringList* fitting = nullptr;
    QStringList expanded;
    if (kept) {
      if (auto found = kept->fitting.find(key); found != kept->fitting.end())
        fitting = &found->second;
    }
    if (!fitting) {
      expanded = expandPattern(*lastIndex, fixedStart, pattern, plan.list, matcher);
      fitting = kept ? &kept->fitting.emplace(key, std::move(expanded)).first->second : &expanded;
    }
    HitSet joined;
    for (const QString& word : *fitting)
      joined = Concat(joined, library_.StartSearch(*lastIndex, word).value_or(HitSet()));
    const HitSet hits = NormalizeHitSet(joined);
    out.rawHitTotal += static_cast<qint64>(hits.size());
    if (!listing.full())
      listing.listModule(hits, modules.SearchModuleRows[static_cast<size_t>(i)], *contents,
                         kWildcardArticleLimit, /*titleTest=*/false);
  }
}

}  // namespace search
