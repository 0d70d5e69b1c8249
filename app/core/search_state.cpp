#include "core/search_state.h"

namespace core {

namespace {
constexpr int kIdBase = 1000000;
constexpr int kRowStep = 10000;
constexpr char16_t kDelimiters[] = u"'*.,?! -<>=\u00bb\u00ab|;:'+#\u00b6()}\\/\r\n\t";
}  // namespace

bool IsSearchWordDelimiter(QChar c) {
  for (const char16_t d : kDelimiters)
    if (d != 0 && c.unicode() == d) return true;
  return false;
}

QString BuildSearchHitId(int row, int article) {
  return u' ' + QString::number(kIdBase + qlonglong{row} * kRowStep + article);
}

std::optional<HitRef> DecodeSearchHitId(const QString& id, int moduleLastRow) {
  bool ok = false;
  const qlonglong value = id.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  for (int m = moduleLastRow; m >= 0; --m) {
    const qlonglong article = value - (kIdBase + qlonglong{m} * kRowStep);
    if (article >= 1) {
      // An id beyond the row's 9999 articles belongs to no row.
      if (article >= kRowStep) return std::nullopt;
      return HitRef{m, static_cast<int>(article)};
    }
  }
  return std::nullopt;
}

void SearchState::ClearNewMatchList() {
  NewMatchCount = 0;
  for (NewMatchRow& row : NewMatchStore) {
    row.title.clear();
    row.subtitle.clear();
    row.author.clear();
  }
}

void SearchState::AddSearchHistory(const QString& term) {
  for (int i = 0; i < kHistorySlots; ++i) {
    if (!SearchHistory[static_cast<size_t>(i)].isEmpty()) continue;
    if (i > 0 && SearchHistory[static_cast<size_t>(i - 1)] == term) return;
    SearchHistory[static_cast<size_t>(i)] = term;
    return;
  }
  for (int i = 1; i < kHistorySlots; ++i)
    SearchHistory[static_cast<size_t>(i - 1)] = SearchHistory[static_cast<size_t>(i)];
  SearchHistory[kHistorySlots - 1] = term;
}

QStringList SearchState::FillSearchHistory() const {
  QStringList entries;
  for (int i = kHistorySlots - 1; i >= 0; --i)
    if (!SearchHistory[static_cast<size_t>(i)].isEmpty())
      entries << SearchHistory[static_cast<size_t>(i)];
  return entries;
}

QString SearchState::ResultListForArticleWindow() const {
  QString list;
  for (int n = 1; n <= kMaxHits && n <= kMaxResultListIds; ++n) {
    const QString& id = SearchResultIds[static_cast<size_t>(n)];
    if (id.isEmpty()) break;
    list += id.trimmed();
    list += u'\r';
  }
  return list;
}

}  // namespace core
