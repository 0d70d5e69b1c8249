#pragma once

#include <QByteArray>
#include <QString>

class QMdiArea;

namespace core {
struct AppState;
struct SearchState;
}

namespace search::MSearch {

// A character that ends a word for the search: tab, CR, LF and
// "'*.,?! -<>=»«|;:'+#¶()}\/". The empty text (what a position after the end
// of a text yields) also counts.
bool IsWordDelimiter(QChar c);
bool IsWordDelimiter(const QString& oneCharacter);
// The same for a code page 1252 byte.
bool IsWordDelimiterByte(unsigned char c);

// The RTF of an article (code page 1252) with every whole-word occurrence of
// the search words ("word|word|") wrapped in "\b " and "\b0 ". Only the text
// of the document is searched: control words and symbols, "\'hh" escapes and
// the groups of fonts, colours, styles, "{\*" and "{\pntext" keep every byte,
// so a search word that spells a control word ("par", "tab") or a font name
// never breaks the document.
QByteArray HighlightTerms(const QByteArray& rtf, const QString& words);

// What the hit stepping needs of the active article window.
class HitWindow {
 public:
  virtual ~HitWindow() = default;
  virtual QString thisSearch() const = 0;
  virtual QString thisRef() const = 0;
  virtual QString thisResultList() const = 0;
  virtual int selLength() const = 0;
  virtual int textLength() const = 0;
  virtual void setSelStart(int position) = 0;
};

// What the hit stepping needs of the main window: its active article
// window, the window's SingleSelectSearchWindow, the display of an article
// in that window, the module table's last row and message boxes.
class HitStepping {
 public:
  virtual ~HitStepping() = default;
  // nullptr when the active child window is no article window (or none).
  virtual HitWindow* activeArticleWindow() = 0;
  // TextWindow.SingleSelectSearchWindow of the active article window.
  virtual int singleSelectSearchWindow() = 0;
  // MTextModul.ShowArticle in the active article window.
  virtual void showArticle(int article, int row) = 0;
  virtual int moduleLastRow() const = 0;
  virtual void message(const QString& text, const QString& title) = 0;
};

// The article and row of a hit id (its text may carry blanks): the first row
// from moduleLastRow down to 0 for which the id less 1000000 + row x 10000 is
// at least 1 (DecodeSearchHitId). False when none fits.
bool DecodeHitId(const QString& id, int moduleLastRow, int& row, int& article);
// 1000000 + row x 10000 + article as its 7 digits.
QString HitIdDigits(int row, int article);

// 1 when the active article window selected a further occurrence in the
// direction HitDirection, else 0 (also without an article window).
int SelectHitInActiveWindow(HitStepping& env);
// Direction 1 next, 0 previous: within the article first, then the
// neighbouring entry of the window's hit list.
void GotoNeighbourHit(core::SearchState& s, HitStepping& env, int direction);
// The neighbouring listed article by id value, for an article not listed
// (next) or without an occurrence before the caret (previous).
void GotoNeighbourBookHit(core::SearchState& s, HitStepping& env, int direction);

// SelectHitInActiveWindow on the program's main window area.
int SelectHitInActiveWindow(core::AppState& state, QMdiArea* area);

}  // namespace search::MSearch
