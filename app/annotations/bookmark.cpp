#include "annotations/bookmark.h"

#include "annotations/annotation_stores.h"
#include "annotations/article_text.h"
#include "annotations/article_view.h"
#include "annotations/text_marker.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "platform/rich_text_box.h"
#include "platform/updates_lock.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <map>

namespace annotations {
namespace {

const QString kBookmarkFile = QStringLiteral("bookmark.cbs");

QString bookmarkPath(const core::AppState& state) {
  return core::joinPath(state.UserPath, kBookmarkFile);
}
// Writes the text markers (when they moved) and the bookmarks as one unit:
// after a failed write or a crash the two files are both old or both new,
// so no marker is ever shifted by a sign the bookmarks do not hold. The
// tables change only when both were written.
core::Outcome commit(core::AppState& state, AnnotationStores& stores, BookmarkTable nextBookmarks,
                     const TextMarkerTable* nextMarkers) {
  std::vector<AnnotationStores::StoreChange> changes;
  if (nextMarkers) changes.push_back({textMarkerPath(state), nextMarkers->bytes()});
  changes.push_back({bookmarkPath(state), nextBookmarks.bytes()});
  if (core::Outcome done = stores.commit(state, StoreKind::Bookmarks, changes); !done) return done;
  stores.bookmarks = std::move(nextBookmarks);
  if (nextMarkers) stores.markers = *nextMarkers;
  return core::Outcome::success();
}

// Puts the sign at pos: the character "2" in the bookmark font, not bold,
// grey, 18 pt, left selected.
void insertSign(platform::RichTextBox& box, int pos) {
  box.setSelStart(pos);
  box.setSelLength(0);
  box.setSelText(Bookmark::signCharacter());
  box.setSelStart(box.selStart() - 1);
  box.setSelLength(1);
  box.setSelFontName(Bookmark::signFont());
  box.setSelBold(false);
  box.setSelColor(QColor(125, 125, 125));
  box.setSelFontSize(18);
}

}  // namespace

// ---- BookmarkEntry, BookmarkRecord ----

std::optional<int> BookmarkEntry::storedPosition() const {
  return common::readStrictInt(position.toStdString());
}

bool BookmarkEntry::isCursor() const {
  const auto pos = storedPosition();
  return type == QLatin1String("0") && pos && *pos >= 0;
}

std::string BookmarkRecord::encode(const BookmarkEntry& e) {
  std::string out;
  out.reserve(kSize);
  out += fixedField(e.label, kLabelWidth);
  out += fixedField(e.key, kKeyWidth);
  out += fixedField(e.type, kTypeWidth);
  out += fixedField(e.position, kPositionWidth);
  out += fixedField(e.title, kTitleWidth);
  return out;
}

std::optional<BookmarkEntry> BookmarkRecord::decode(std::string_view record) {
  if (record.size() != static_cast<size_t>(kSize)) return std::nullopt;
  size_t at = 0;
  auto take = [&](int width) {
    const std::string_view field = record.substr(at, static_cast<size_t>(width));
    at += static_cast<size_t>(width);
    return field;
  };
  BookmarkEntry e;
  e.label = fieldText(take(kLabelWidth));
  const std::string_view key = take(kKeyWidth);
  // A record that was never written: its key is NUL throughout.
  if (std::all_of(key.begin(), key.end(), [](char c) { return c == '\0'; })) return std::nullopt;
  e.key = fieldText(key);
  e.type = fieldText(take(kTypeWidth));
  e.position = fieldText(take(kPositionWidth));
  e.title = fieldText(take(kTitleWidth));
  if (e.label.isEmpty() || e.key.isEmpty()) return std::nullopt;
  return e;
}

// ---- positions ----

std::vector<int> replayPositions(const std::vector<int>& stored) {
  std::vector<int> shown;
  shown.reserve(stored.size());
  for (const int p : stored) {
    for (int& f : shown)
      if (f >= p && f < INT_MAX) ++f;
    shown.push_back(p);
  }
  return shown;
}

std::vector<int> storedFromShown(const std::vector<int>& shown) {
  std::vector<int> stored(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    int before = 0;
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[j] < shown[i]) ++before;
    stored[i] = shown[i] - before;
  }
  return stored;
}

// ---- BookmarkTable ----

void BookmarkTable::parse(std::string_view bytes) {
  entries_.clear();
  const size_t size = static_cast<size_t>(BookmarkRecord::kSize);
  for (size_t at = 0; at + size <= bytes.size(); at += size)
    if (auto entry = BookmarkRecord::decode(bytes.substr(at, size))) entries_.push_back(*entry);
}

std::string BookmarkTable::bytes() const {
  std::string out;
  out.reserve(entries_.size() * static_cast<size_t>(BookmarkRecord::kSize));
  for (const BookmarkEntry& e : entries_) out += BookmarkRecord::encode(e);
  return out;
}

const BookmarkEntry* BookmarkTable::slot(int slot) const {
  if (slot < 0 || slot >= BookmarkCount()) return nullptr;
  return &entries_[static_cast<size_t>(slot)];
}

std::vector<int> BookmarkTable::cursorSlotsOf(const QString& key) const {
  std::vector<int> members;
  for (int i = 0; i < BookmarkCount(); ++i) {
    const BookmarkEntry& e = entries_[static_cast<size_t>(i)];
    if (e.key == key && e.isCursor()) members.push_back(i);
  }
  return members;
}

namespace {
std::vector<int> storedOf(const BookmarkTable& table, const std::vector<int>& members) {
  std::vector<int> stored;
  for (const int s : members) stored.push_back(*table.slot(s)->storedPosition());
  return stored;
}
}  // namespace

std::optional<int> BookmarkTable::shownPosition(int slot) const {
  const BookmarkEntry* e = this->slot(slot);
  if (!e || !e->isCursor()) return std::nullopt;
  const std::vector<int> members = cursorSlotsOf(e->key);
  const std::vector<int> shown = replayPositions(storedOf(*this, members));
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i] == slot) return shown[i];
  return std::nullopt;
}

int BookmarkTable::FirstBookmarkPos(const QString& key) const {
  const std::vector<int> shown = replayPositions(storedOf(*this, cursorSlotsOf(key)));
  if (shown.empty()) return -1;
  return *std::min_element(shown.begin(), shown.end());
}

std::optional<int> BookmarkTable::remove(int slot) {
  const BookmarkEntry* e = this->slot(slot);
  if (!e) return std::nullopt;
  std::optional<int> removedAt;
  if (e->isCursor()) {
    const std::vector<int> members = cursorSlotsOf(e->key);
    const std::vector<int> shown = replayPositions(storedOf(*this, members));
    std::vector<int> restMembers;
    std::vector<int> restShown;
    for (size_t i = 0; i < members.size(); ++i)
      if (members[i] == slot) removedAt = shown[i];
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i] == slot) continue;
      restMembers.push_back(members[i]);
      restShown.push_back(shown[i] - (shown[i] > *removedAt ? 1 : 0));
    }
    const std::vector<int> restStored = storedFromShown(restShown);
    for (size_t i = 0; i < restMembers.size(); ++i)
      entries_[static_cast<size_t>(restMembers[i])].position = QString::number(restStored[i]);
  }
  entries_.erase(entries_.begin() + slot);
  return removedAt;
}

// ---- Bookmark ----

const QString& Bookmark::signCharacter() {
  static const QString sign = QStringLiteral("2");
  return sign;
}

const QString& Bookmark::signFont() {
  static const QString font = QStringLiteral("Wingdings");
  return font;
}

core::Outcome Bookmark::LoadBookmarks(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  stores.bookmarks.clear();
  const QString path = bookmarkPath(state);
  if (!QFileInfo::exists(path) && stores.mayWrite(state))
    (void)stores.write(state, StoreKind::Bookmarks, path, {});
  const auto bytes = common::readFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes)
    return core::Outcome::failure(
        QStringLiteral("Die Lesezeichen \"%1\" konnten nicht gelesen werden.").arg(path));
  stores.bookmarks.parse(*bytes);
  return core::Outcome::success();
}

core::Outcome Bookmark::AddBookmark(core::AppState& state, ArticleView* active, int type,
                                    const QString& label, const QString& title) {
  if (!active) return core::Outcome::success();
  AnnotationStores& stores = AnnotationStores::of(state);
  auto refuse = [&state](core::Outcome outcome) {
    tell(state, outcome);
    return outcome;
  };
  if (core::Outcome may = stores.mayWrite(state); !may) return refuse(may);
  const QString name = core::GlobalFEFunctions::TrimBlanks(label);
  if (name.isEmpty())
    return refuse(core::Outcome::failure(
        QStringLiteral("Bitte geben Sie eine Bezeichnung für das Lesezeichen ein.")));
  const auto key = folderArticleKey(state, active->thisID());
  if (!key || !fitsField(*key, BookmarkRecord::kKeyWidth))
    return refuse(core::Outcome::failure(
        QStringLiteral("Zu diesem Artikel kann kein Lesezeichen gespeichert werden.")));
  if (stores.bookmarks.BookmarkCount() >= BookmarkTable::kMaxBookmarks)
    return refuse(core::Outcome::failure(
        QStringLiteral("Es können höchstens 501 Lesezeichen angelegt werden.")));

  const bool cursor = type == kCursor;
  platform::RichTextBox& box = active->textfeld();
  const int position = cursor ? box.selStart() : -1;
  BookmarkTable nextBookmarks = stores.bookmarks;
  nextBookmarks.append(BookmarkEntry{fieldRoundTrip(name, BookmarkRecord::kLabelWidth), *key,
                                     cursor ? QStringLiteral("0") : QStringLiteral("1"),
                                     QString::number(position),
                                     fieldRoundTrip(title, BookmarkRecord::kTitleWidth)});
  std::optional<TextMarkerTable> nextMarkers;
  if (cursor) {
    nextMarkers = stores.markers;
    if (!nextMarkers->ShiftMarkers(position, *key, 1)) nextMarkers.reset();
  }
  if (core::Outcome done =
          commit(state, stores, std::move(nextBookmarks), nextMarkers ? &*nextMarkers : nullptr);
      !done)
    return refuse(done);

  if (cursor) {
    platform::UpdatesLock lock(&box);
    insertSign(box, position);
    active->ModifyLinkList(position, 1);
  }
  active->setMiniToolEnabled(QStringLiteral("bok"), true);
  return core::Outcome::success();
}

void Bookmark::ShowBookmarksInArticle(core::AppState& state, ArticleView* active,
                                      const QString& folderArticleKey) {
  if (!active) return;
  const BookmarkTable& table = AnnotationStores::of(state).bookmarks;
  bool any = false;
  for (const BookmarkEntry& e : table.entries()) any = any || e.key == folderArticleKey;
  platform::RichTextBox& box = active->textfeld();
  platform::UpdatesLock lock(&box);
  active->setMiniToolEnabled(QStringLiteral("bok"), false);
  const std::vector<int> members = table.cursorSlotsOf(folderArticleKey);
  if (!members.empty()) {
    {
      ArticleTextBatch batch(box);
      for (const int slot : members) {
        const int position = *table.slot(slot)->storedPosition();
        batch.insertSign(position);
        active->ModifyLinkList(position, 1);
      }
    }
    box.setSelStart(0);
  }
  if (any) active->setMiniToolEnabled(QStringLiteral("bok"), true);
}

int Bookmark::FirstBookmarkPos(core::AppState& state, const QString& folderArticleKey) {
  return AnnotationStores::of(state).bookmarks.FirstBookmarkPos(folderArticleKey);
}

core::Outcome Bookmark::DeleteBookmark(core::AppState& state, int slot) {
  AnnotationStores& stores = AnnotationStores::of(state);
  const BookmarkEntry* entry = stores.bookmarks.slot(slot);
  if (!entry) return core::Outcome::success();
  const QString key = entry->key;
  BookmarkTable nextBookmarks = stores.bookmarks;
  const std::optional<int> removedAt = nextBookmarks.remove(slot);
  std::optional<TextMarkerTable> nextMarkers;
  if (removedAt) {
    nextMarkers = stores.markers;
    if (!nextMarkers->ShiftMarkers(*removedAt, key, 0)) nextMarkers.reset();
  }
  core::Outcome done =
      commit(state, stores, std::move(nextBookmarks), nextMarkers ? &*nextMarkers : nullptr);
  tell(state, done);
  return done;
}

core::Outcome Bookmark::DeleteAllBookmarks(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  // Every sign leaves the text: each marker moves back by the signs before
  // its start and before its end.
  std::map<QString, std::vector<int>> signs;
  for (const BookmarkEntry& e : stores.bookmarks.entries())
    if (e.isCursor() && !signs.count(e.key))
      signs[e.key] =
          replayPositions(storedOf(stores.bookmarks, stores.bookmarks.cursorSlotsOf(e.key)));
  TextMarkerTable nextMarkers = stores.markers;
  bool moved = false;
  for (TextMarkerRecord& m : nextMarkers.entries()) {
    const auto found = signs.find(m.key);
    if (found == signs.end()) continue;
    int start = m.start;
    int end = m.end;
    for (const int f : found->second) {
      if (f < m.start) --start;
      if (f < m.end) --end;
    }
    if (start != m.start || end != m.end) moved = true;
    m.start = static_cast<int16_t>(std::max(0, start));
    m.end = static_cast<int16_t>(std::max(0, end));
  }
  core::Outcome done = commit(state, stores, BookmarkTable{}, moved ? &nextMarkers : nullptr);
  tell(state, done);
  return done;
}

int Bookmark::BookmarkCount(core::AppState& state) {
  return AnnotationStores::of(state).bookmarks.BookmarkCount();
}

}  // namespace annotations
