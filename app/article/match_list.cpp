#include "article/match_list.h"

#include "common/cp1252.h"
#include "platform/rich_text_box.h"
#include "platform/updates_lock.h"
#include "core/search_state.h"

namespace article {
namespace {

// Lower case by the code page's table, one character for one, so that every
// position of the lowered text is that of the text.
QString lowerPerCharacter(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    unsigned char b = 0;
    if (common::unicodeToCp1252(c.unicode(), b))
      c = QChar(common::cp1252ToUnicode(common::cp1252ToLower(b)));
  }
  return out;
}

bool delimiterAt(const QString& text, qsizetype index) {
  return index < 0 || index >= text.size() || core::IsSearchWordDelimiter(text[index]);
}

}  // namespace

std::vector<MatchEntry> CreateMatchList(const QString& text, const QString& words) {
  std::vector<MatchEntry> list;
  const QString lower = lowerPerCharacter(text);
  QStringList parts = words.split(u'|');
  parts.removeLast();
  for (const QString& word : parts) {
    if (word.isEmpty()) continue;
    const QString w = lowerPerCharacter(word);
    const qsizetype n = w.size();
    qsizetype from = 0;
    while (true) {
      const qsizetype p = lower.indexOf(w, from);
      if (p < 0) break;
      if ((p == 0 || delimiterAt(text, p - 1)) && delimiterAt(text, p + n)) {
        list.push_back({static_cast<int>(p + 1), static_cast<int>(n)});
        from = p + 5;
      } else {
        from = p + 1;
      }
    }
  }
  return list;
}

std::optional<MatchEntry> ChooseHit(const std::vector<MatchEntry>& list, int selStart,
                                    int selLength, int direction, bool wildcard) {
  if (wildcard) return std::nullopt;
  std::optional<MatchEntry> choice;
  for (const MatchEntry& e : list) {
    const int start = e.MatchPos - 1;
    bool candidate = false;
    if (direction == 1)
      candidate = start > selStart || (start == 0 && selStart == 0 && selLength != e.length);
    else if (direction == 2)
      candidate = start >= 0 && start < selStart;
    if (!candidate) continue;
    if (!choice || (direction == 1 ? e.MatchPos < choice->MatchPos : e.MatchPos > choice->MatchPos))
      choice = e;
  }
  return choice;
}

int SingleSelectSearchWindow(TextWindow& w, core::SearchState& s) {
  if (w.State.thisSearch.isEmpty()) return 0;
  platform::UpdatesLock lock(&w);
  platform::RichTextBox& box = w.textfeld();
  const int selStart = box.selStart();
  const int selLength = box.selLength();
  box.setSelStart(selStart);  // collapsed
  const bool wildcard = w.State.thisSearch.contains(u'*') || w.State.thisSearch.contains(u'?');
  if (wildcard) return 0;
  const auto hit = ChooseHit(w.MatchList, selStart, selLength, s.HitDirection, false);
  if (!hit) {
    s.HitFound = 0;
    return 0;
  }
  box.setSelStart(hit->MatchPos - 1);
  box.setSelLength(hit->length);
  s.HitFound = -1;
  return 1;
}

QString HitIdOfKey(const QString& key) {
  if (!key.startsWith(u'k')) return {};
  const QString rest = key.mid(1).trimmed();
  qsizetype n = 0;
  while (n < rest.size() && rest[n].isDigit()) ++n;
  return rest.left(n);
}

}  // namespace article
