#include "annotations/text_marker.h"

#include "annotations/annotation_stores.h"
#include "annotations/article_text.h"
#include "annotations/article_view.h"
#include "common/lines.h"
#include "common/little_endian.h"
#include "common/numbers.h"
#include "core/app_state.h"
#include "overview/module_def.h"
#include "platform/rich_text_box.h"
#include "platform/updates_lock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace annotations {
namespace {

const QString kPaletteFile = QStringLiteral("tmarker.dat");

QString palettePath(const core::AppState& state) {
  return core::joinPath(state.UserPath, kPaletteFile);
}

int16_t heldPosition(int value) {
  return static_cast<int16_t>(std::clamp(value, 0, TextMarkerRecord::kMaxPosition));
}

bool isEdge(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

std::optional<std::string> readFile(const QString& path) {
  return common::readFileBytes(QFile::encodeName(path).toStdString());
}

}  // namespace

QString textMarkerPath(const core::AppState& state) {
  return core::joinPath(state.UserPath, QStringLiteral("textmarker.cbs"));
}

// ---- TextMarkerRecord ----

std::string TextMarkerRecord::encode() const {
  std::string out;
  out.reserve(kSize);
  out += fixedField(title, kTitleWidth);
  common::appendInt16LE(out, colour);
  out += fixedField(key, kKeyWidth);
  common::appendInt16LE(out, start);
  common::appendInt16LE(out, end);
  common::appendInt16LE(out, reserved);
  out += fixedField(text, kTextWidth);
  return out;
}

std::optional<TextMarkerRecord> TextMarkerRecord::decode(std::string_view record) {
  if (record.size() != static_cast<size_t>(kSize)) return std::nullopt;
  const std::string_view key = record.substr(130, kKeyWidth);
  // A record that was never written: its key is NUL throughout.
  if (std::all_of(key.begin(), key.end(), [](char c) { return c == '\0'; })) return std::nullopt;
  TextMarkerRecord r;
  r.title = fieldText(record.substr(0, kTitleWidth));
  r.colour = *common::readInt16LE(record, 128);
  r.key = fieldText(key);
  r.start = *common::readInt16LE(record, 142);
  r.end = *common::readInt16LE(record, 144);
  r.reserved = *common::readInt16LE(record, 146);
  r.text = fieldText(record.substr(148, kTextWidth));
  if (r.key.isEmpty() || r.text.isEmpty()) return std::nullopt;
  if (r.colour < 0 || r.colour > 3) r.colour = 0;
  return r;
}

// ---- pure helpers ----

QString cleanMarkerText(const QString& selText) {
  qsizetype from = 0;
  qsizetype to = selText.size();
  while (from < to && isEdge(selText[from])) ++from;
  while (to > from && isEdge(selText[to - 1])) --to;
  QString text = selText.mid(from, to - from);
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  text.replace(u'\r', QStringLiteral(" / "));
  text.replace(u'\n', QStringLiteral(" / "));
  text.truncate(TextMarkerRecord::kTextWidth);
  while (!text.isEmpty() && text.back() == u' ') text.chop(1);
  return text;
}

std::vector<MarkerListItem> FillMarkerList(const TextMarkerTable& table) {
  const auto& entries = table.entries();
  std::vector<bool> listed(entries.size(), false);
  std::vector<MarkerListItem> items;
  const QString titleImage = QStringLiteral("n1");
  const QString markerImage = QStringLiteral("imarker");
  for (size_t a = 0; a < entries.size(); ++a) {
    if (listed[a]) continue;
    const QString parent = QStringLiteral("v%1").arg(a);
    items.push_back({parent, QString(), entries[a].title, titleImage});
    for (size_t j = a; j < entries.size(); ++j) {
      if (listed[j] || entries[j].title != entries[a].title) continue;
      items.push_back({QStringLiteral("n%1").arg(j), parent,
                       overview::Module_Def::ShortenText(entries[j].text, 60), markerImage});
      listed[j] = true;
    }
  }
  return items;
}

// ---- TextMarkerTable ----

void TextMarkerTable::parse(std::string_view bytes) {
  entries_.clear();
  const size_t size = static_cast<size_t>(TextMarkerRecord::kSize);
  for (size_t at = 0; at + size <= bytes.size(); at += size)
    if (auto record = TextMarkerRecord::decode(bytes.substr(at, size))) entries_.push_back(*record);
}

std::string TextMarkerTable::bytes() const {
  std::string out;
  out.reserve(entries_.size() * static_cast<size_t>(TextMarkerRecord::kSize));
  for (const TextMarkerRecord& r : entries_) out += r.encode();
  return out;
}

void TextMarkerTable::remove(int slot) {
  if (slot < 0 || slot >= MarkerCount()) return;
  entries_.erase(entries_.begin() + slot);
}

bool TextMarkerTable::ShiftMarkers(int position, const QString& key, int direction) {
  if (direction != 0 && direction != 1) return false;
  const int step = direction == 1 ? 1 : -1;
  bool moved = false;
  for (TextMarkerRecord& m : entries_) {
    if (m.key != key) continue;
    // Inserting at the position moves what starts there; removing the
    // character at the position moves only what lies behind it.
    const bool startMoves = direction == 1 ? m.start >= position : m.start > position;
    const bool endMoves = m.end > position;
    const int16_t start = startMoves ? heldPosition(m.start + step) : m.start;
    const int16_t end = endMoves ? heldPosition(m.end + step) : m.end;
    if (start != m.start || end != m.end) moved = true;
    m.start = start;
    m.end = end;
  }
  return moved;
}

// ---- MarkerPalette ----

MarkerPalette::MarkerPalette() : colours_{{{7, 7, 255}, {255, 7, 7}, {255, 255, 7}, {7, 255, 7}}} {}

std::string MarkerPalette::defaultBytes() { return MarkerPalette().bytes(); }

void MarkerPalette::parse(std::string_view bytes) {
  const std::vector<std::string> lines = common::splitLines(bytes);
  if (!lines.empty()) setCurrent(common::readLenientInt(lines[0]));
  for (size_t c = 0; c < 4 && c + 1 < lines.size(); ++c) {
    std::string_view line = lines[c + 1];
    for (size_t k = 0; k < 3; ++k) {
      const size_t comma = line.find(',');
      const std::string_view part = line.substr(0, comma);
      colours_[c][k] = std::clamp(common::readLenientInt(part), 0, 255);
      if (comma == std::string_view::npos) break;
      line.remove_prefix(comma + 1);
    }
  }
}

std::string MarkerPalette::bytes() const {
  std::string out = std::to_string(current_) + "\r\n";
  for (const auto& rgb : colours_)
    out += std::to_string(rgb[0]) + ',' + std::to_string(rgb[1]) + ',' + std::to_string(rgb[2]) +
           "\r\n";
  return out;
}

void MarkerPalette::setCurrent(int index) { current_ = index >= 0 && index <= 3 ? index : 0; }

std::array<int, 3> MarkerPalette::rgb(int index) const {
  return colours_[static_cast<size_t>(index >= 0 && index <= 3 ? index : 0)];
}

QColor MarkerPalette::colour(int index) const {
  const auto c = rgb(index);
  return QColor(c[0], c[1], c[2]);
}

// ---- TextMarker ----

core::Outcome TextMarker::LoadMarkerColors(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  const QString path = palettePath(state);
  auto bytes = readFile(path);
  if (!bytes) {
    // The defaults are written once; when even that fails they stay in
    // memory for this run.
    const core::Outcome written =
        stores.write(state, StoreKind::Palette, path, MarkerPalette::defaultBytes());
    if (written) bytes = readFile(path);
    if (!bytes) {
      stores.palette = MarkerPalette();
      return core::Outcome::failure(
          QStringLiteral("Die Textmarkerfarben \"%1\" konnten nicht gelesen werden.").arg(path));
    }
  }
  stores.palette.parse(*bytes);
  return core::Outcome::success();
}

core::Outcome TextMarker::SaveMarkerColors(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  core::Outcome written =
      stores.write(state, StoreKind::Palette, palettePath(state), stores.palette.bytes());
  tell(state, written);
  return written;
}

core::Outcome TextMarker::LoadTextMarkers(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  stores.markers.clear();
  const QString path = textMarkerPath(state);
  if (!QFileInfo::exists(path) && stores.mayWrite(state))
    (void)stores.write(state, StoreKind::Markers, path, {});
  const auto bytes = readFile(path);
  if (!bytes)
    return core::Outcome::failure(
        QStringLiteral("Die Textmarker \"%1\" konnten nicht gelesen werden.").arg(path));
  stores.markers.parse(*bytes);
  return core::Outcome::success();
}

void TextMarker::ShowMarkersInArticle(core::AppState& state, ArticleView* active,
                                      const QString& folderArticleKey) {
  if (!active) return;
  AnnotationStores& stores = AnnotationStores::of(state);
  platform::RichTextBox& box = active->textfeld();
  platform::UpdatesLock lock(&box);
  const QString key = folderArticleKey.trimmed();
  const int length = box.textLength();
  std::vector<const TextMarkerRecord*> shown;
  for (const TextMarkerRecord& m : stores.markers.entries()) {
    // A range the text cannot hold is left out of the showing, not out of
    // the file.
    if (m.key == key && m.start >= 0 && m.end > m.start && m.start < length) shown.push_back(&m);
  }
  if (!shown.empty()) {
    ArticleTextBatch batch(box);
    for (const TextMarkerRecord* m : shown)
      batch.mark(m->start, std::min<int>(m->end, length), stores.palette.colour(m->colour));
  }
  box.setSelStart(1);
}

void TextMarker::MarkSelection(core::AppState& state, ArticleView* active) {
  if (!active) return;
  AnnotationStores& stores = AnnotationStores::of(state);
  platform::RichTextBox& box = active->textfeld();
  // The marker keeps the words it covers; the bookmark signs among them are
  // places for the reader, not words of the article.
  const QString text = cleanMarkerText(withoutBookmarkSigns(box)->selText());
  if (text.isEmpty()) return;
  auto refuse = [&state](const QString& reason) { tell(state, core::Outcome::failure(reason)); };
  if (core::Outcome may = stores.mayWrite(state); !may) return tell(state, may);
  const auto key = folderArticleKey(state, active->thisID());
  if (!key || !fitsField(*key, TextMarkerRecord::kKeyWidth))
    return refuse(QStringLiteral("Zu diesem Artikel kann kein Textmarker gespeichert werden."));
  if (stores.markers.MarkerCount() >= TextMarkerTable::kMaxMarkers)
    return refuse(QStringLiteral("Es können höchstens 256 Textmarker angelegt werden."));
  const int start = box.selStart();
  const int end = start + box.selLength();
  if (end > TextMarkerRecord::kMaxPosition)
    return refuse(
        QStringLiteral("Textmarker sind nur in den ersten 32767 Zeichen eines Artikels möglich."));

  TextMarkerRecord record;
  record.title = fieldRoundTrip(active->caption(), TextMarkerRecord::kTitleWidth);
  record.colour = static_cast<int16_t>(stores.palette.current());
  record.key = *key;
  record.start = static_cast<int16_t>(start);
  record.end = static_cast<int16_t>(end);
  record.text = fieldRoundTrip(text, TextMarkerRecord::kTextWidth);
  TextMarkerTable next = stores.markers;
  next.append(record);
  if (core::Outcome written =
          stores.write(state, StoreKind::Markers, textMarkerPath(state), next.bytes());
      !written)
    return tell(state, written);
  stores.markers = std::move(next);

  platform::UpdatesLock lock(&box);
  box.setSelBold(true);
  box.setSelUnderline(true);
  box.setSelColor(stores.palette.colour(record.colour));
}

core::Outcome TextMarker::DeleteMarker(core::AppState& state, int slot) {
  AnnotationStores& stores = AnnotationStores::of(state);
  if (slot < 0 || slot >= stores.markers.MarkerCount()) return core::Outcome::success();
  TextMarkerTable next = stores.markers;
  next.remove(slot);
  core::Outcome written =
      stores.write(state, StoreKind::Markers, textMarkerPath(state), next.bytes());
  tell(state, written);
  if (written) stores.markers = std::move(next);
  return written;
}

core::Outcome TextMarker::DeleteAllMarkers(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  core::Outcome written = stores.write(state, StoreKind::Markers, textMarkerPath(state), {});
  tell(state, written);
  if (written) stores.markers.clear();
  return written;
}

std::vector<MarkerListItem> TextMarker::FillMarkerList(core::AppState& state) {
  return annotations::FillMarkerList(AnnotationStores::of(state).markers);
}

int TextMarker::MarkerCount(core::AppState& state) {
  return AnnotationStores::of(state).markers.MarkerCount();
}

}  // namespace annotations
