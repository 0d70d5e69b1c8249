#include "search/msearch.h"

#include "article/match_list.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "common/cp1252.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "core/search_state.h"

#include <QMdiArea>
#include <QStringList>

#include <vector>

namespace search::MSearch {
namespace {

// Marks the bytes of an RTF text that belong to its markup: control words
// (with the blank that ends one), control symbols, "\'hh" escapes, the group
// braces, and whole groups of fonts, colours, styles, "{\*" and "{\pntext".
std::vector<char> markupMask(const QByteArray& rtf) {
  const qsizetype n = rtf.size();
  std::vector<char> mask(static_cast<size_t>(n), 0);
  const auto startsWith = [&](qsizetype at, const char* what) {
    for (qsizetype k = 0; what[k]; ++k)
      if (at + k >= n || rtf[at + k] != what[k]) return false;
    return true;
  };
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  qsizetype i = 0;
  int hiddenDepth = 0;  // > 0 inside a group whose every byte is markup
  int depth = 0;
  std::vector<int> hiddenStarts;
  while (i < n) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      if (hiddenDepth == 0 && (startsWith(i + 1, "\\fonttbl") || startsWith(i + 1, "\\colortbl") ||
                               startsWith(i + 1, "\\stylesheet") || startsWith(i + 1, "\\*") ||
                               startsWith(i + 1, "\\pntext")))
        hiddenDepth = depth;
      mask[static_cast<size_t>(i++)] = 1;
      continue;
    }
    if (c == '}') {
      if (hiddenDepth == depth) hiddenDepth = 0;
      if (depth > 0) --depth;
      mask[static_cast<size_t>(i++)] = 1;
      continue;
    }
    if (c == '\\') {
      qsizetype j = i + 1;
      if (j < n && isLetter(rtf[j])) {
        while (j < n && isLetter(rtf[j])) ++j;
        if (j < n && rtf[j] == '-' && j + 1 < n && isDigit(rtf[j + 1])) ++j;
        while (j < n && isDigit(rtf[j])) ++j;
        if (j < n && rtf[j] == ' ') ++j;
      } else if (j < n && rtf[j] == '\'') {
        j = std::min(n, j + 3);
      } else {
        j = std::min(n, j + 1);
      }
      for (qsizetype k = i; k < j; ++k) mask[static_cast<size_t>(k)] = 1;
      i = j;
      continue;
    }
    if (hiddenDepth > 0) mask[static_cast<size_t>(i)] = 1;
    ++i;
  }
  return mask;
}

// One word over the text: the whole-word occurrences that touch no markup
// are wrapped; the search goes on two characters into a wrapped occurrence
// (so the next one starts behind it) or one character after one that does
// not count.
void highlightWord(QByteArray& text, std::vector<char>& mask, const QByteArray& word) {
  const qsizetype n = word.size();
  if (n == 0) return;
  const QByteArray lower = QByteArray::fromStdString(
      common::cp1252ToLower(std::string_view(text.constData(), static_cast<size_t>(text.size()))));
  const QByteArray lowerWord = QByteArray::fromStdString(
      common::cp1252ToLower(std::string_view(word.constData(), static_cast<size_t>(n))));
  QByteArray out;
  std::vector<char> outMask;
  out.reserve(text.size() + 64);
  outMask.reserve(mask.size() + 64);
  qsizetype copied = 0;  // bytes of `text` already in `out`
  qsizetype from = 0;
  static const QByteArray kOpen("\\b ");
  static const QByteArray kClose("\\b0 ");
  while (true) {
    const qsizetype p = lower.indexOf(lowerWord, from);
    if (p < 0) break;
    const bool leftEdge = p == 0 || IsWordDelimiterByte(static_cast<unsigned char>(text[p - 1]));
    const bool rightEdge =
        p + n >= text.size() || IsWordDelimiterByte(static_cast<unsigned char>(text[p + n]));
    bool inMarkup = false;
    for (qsizetype k = p; k < p + n && !inMarkup; ++k) inMarkup = mask[static_cast<size_t>(k)];
    if (!leftEdge || !rightEdge || inMarkup) {
      from = p + 1;
      continue;
    }
    out.append(text.constData() + copied, p - copied);
    outMask.insert(outMask.end(), mask.begin() + copied, mask.begin() + p);
    out.append(kOpen);
    outMask.insert(outMask.end(), static_cast<size_t>(kOpen.size()), 1);
    out.append(text.constData() + p, n);
    outMask.insert(outMask.end(), mask.begin() + p, mask.begin() + p + n);
    out.append(kClose);
    outMask.insert(outMask.end(), static_cast<size_t>(kClose.size()), 1);
    copied = p + n;
    from = p + n;
  }
  if (copied == 0) return;
  out.append(text.constData() + copied, text.size() - copied);
  outMask.insert(outMask.end(), mask.begin() + copied, mask.end());
  text = std::move(out);
  mask = std::move(outMask);
}

QString hitIdDigitsOf(HitWindow& w) {
  QString ref = w.thisRef();
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  if (!row || !article) return {};
  return HitIdDigits(*row, *article);
}

QStringList resultEntries(const QString& list) {
  QStringList entries;
  for (const QString& e : list.split(u'\r')) {
    const QString t = e.trimmed();
    if (!t.isEmpty()) entries << t;
  }
  return entries;
}

void show(HitStepping& env, const QString& id) {
  int row = 0;
  int article = 0;
  if (DecodeHitId(id, env.moduleLastRow(), row, article)) env.showArticle(article, row);
}

}  // namespace

bool IsWordDelimiter(QChar c) { return core::IsSearchWordDelimiter(c); }

bool IsWordDelimiter(const QString& oneCharacter) {
  return oneCharacter.isEmpty() || IsWordDelimiter(oneCharacter.front());
}

bool IsWordDelimiterByte(unsigned char c) {
  return IsWordDelimiter(QChar(common::cp1252ToUnicode(c)));
}

QByteArray HighlightTerms(const QByteArray& rtf, const QString& words) {
  QByteArray text = rtf;
  std::vector<char> mask = markupMask(text);
  QStringList parts = words.split(u'|');
  parts.removeLast();  // what follows the last "|" is no word
  for (const QString& w : parts) {
    // A word with a character the code page lacks stands nowhere in the text.
    QByteArray bytes;
    bool mapped = true;
    for (const QChar c : w) {
      unsigned char b = 0;
      mapped = mapped && common::unicodeToCp1252(c.unicode(), b);
      bytes.append(static_cast<char>(b));
    }
    if (mapped) highlightWord(text, mask, bytes);
  }
  return text;
}

bool DecodeHitId(const QString& id, int moduleLastRow, int& row, int& article) {
  const auto hit = core::DecodeSearchHitId(id, moduleLastRow);
  if (!hit) return false;
  row = hit->row;
  article = hit->article;
  return true;
}

QString HitIdDigits(int row, int article) {
  // The hit id without its leading blank.
  return core::BuildSearchHitId(row, article).mid(1);
}

int SelectHitInActiveWindow(HitStepping& env) {
  if (!env.activeArticleWindow()) return 0;
  return env.singleSelectSearchWindow();
}

void GotoNeighbourHit(core::SearchState& s, HitStepping& env, int direction) {
  s.HitNotInList = 0;
  HitWindow* w = env.activeArticleWindow();
  if (!w) return;
  const QString id = hitIdDigitsOf(*w);
  const QStringList entries = resultEntries(w->thisResultList());
  const qsizetype k = id.isEmpty() ? -1 : entries.indexOf(id);
  if (k < 0) {
    s.HitNotInList = -1;
    return;
  }
  QString target;
  if (direction == 1) {
    if (SelectHitInActiveWindow(env) == 1) return;
    if (k + 1 >= entries.size()) {
      s.HitListEnd = -1;
      return;
    }
    target = entries[k + 1];
  } else {
    if (SelectHitInActiveWindow(env) == 1) return;
    if (k == 0) return;
    target = entries[k - 1];
    s.HitFound = 0;
  }
  show(env, target);
  if (direction == 0) {
    // At the very end, so the backward search that follows also finds an
    // occurrence that ends on the last character.
    if (HitWindow* shown = env.activeArticleWindow()) shown->setSelStart(shown->textLength());
  }
}

void GotoNeighbourBookHit(core::SearchState& /*s*/, HitStepping& env, int direction) {
  HitWindow* w = env.activeArticleWindow();
  if (!w) return;
  const QString idText = hitIdDigitsOf(*w);
  const long long id = idText.toLongLong();
  QString list = w->thisResultList();
  const qsizetype at = idText.isEmpty() ? -1 : list.indexOf(idText);
  if (at >= 0) list = list.mid(at);
  QStringList entries = list.split(u'\r');
  if (!entries.last().isEmpty()) entries << QString();  // the empty entry at the end
  long long beforePrevious = 0, previous = 0, current = 0;
  long long next = 0, prior = 0;
  bool stopped = false;
  long long lastBelow = 0;  // the last entry below the id
  for (const QString& e : entries) {
    beforePrevious = previous;
    previous = current;
    current = e.trimmed().toLongLong();
    if (current != 0 && current < id) lastBelow = current;
    if (previous <= id && id < current) {
      next = current;
      prior = previous == id ? beforePrevious : previous;
      stopped = true;
      break;
    }
  }
  // An article above every listed one: its previous hit is the last listed.
  if (!stopped) prior = lastBelow;
  const long long target = direction == 1 ? next : prior;
  if (target == 0) return;
  show(env, QString::number(target));
  // Backwards the caret goes to the end, as for a listed neighbour: from the
  // start the backward search that follows could select nothing.
  if (direction == 0)
    if (HitWindow* shown = env.activeArticleWindow()) shown->setSelStart(shown->textLength());
}

namespace {

class WindowOfArea : public HitWindow {
 public:
  explicit WindowOfArea(article::TextWindow& w) : w_(w) {}
  QString thisSearch() const override { return w_.State.thisSearch; }
  QString thisRef() const override { return w_.State.thisRef; }
  QString thisResultList() const override { return w_.State.thisResultList; }
  int selLength() const override { return w_.textfeld().selLength(); }
  int textLength() const override { return w_.textfeld().textLength(); }
  void setSelStart(int position) override { w_.textfeld().setSelStart(position); }

 private:
  article::TextWindow& w_;
};

class AreaStepping : public HitStepping {
 public:
  AreaStepping(core::AppState& state, QMdiArea* area) : state_(state), area_(area) {}
  HitWindow* activeArticleWindow() override {
    article::TextWindow* w = article::activeTextWindow(area_);
    if (!w) return nullptr;
    window_.emplace(*w);
    return &*window_;
  }
  int singleSelectSearchWindow() override {
    article::TextWindow* w = article::activeTextWindow(area_);
    return w ? article::SingleSelectSearchWindow(*w, state_.Search) : 0;
  }
  void showArticle(int article, int row) override {
    article::MTextModul::ShowArticle(state_, area_, article, row);
  }
  int moduleLastRow() const override {
    return state_.Modules ? state_.Modules->moduleTable().ModuleLastRow() : -1;
  }
  void message(const QString& text, const QString& title) override {
    if (!state_.services.dialogs) return;
    state_.services.dialogs->message(article::activeTextWindow(area_), text,
                                     platform::MessageIcon::Information,
                                     platform::MessageButtons::Ok, title);
  }

 private:
  core::AppState& state_;
  QMdiArea* area_;
  std::optional<WindowOfArea> window_;
};

}  // namespace

int SelectHitInActiveWindow(core::AppState& state, QMdiArea* area) {
  AreaStepping env(state, area);
  return SelectHitInActiveWindow(env);
}

}  // namespace search::MSearch
