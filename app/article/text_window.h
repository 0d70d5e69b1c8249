#pragma once

#include "article/link_list.h"
#include "core/article_view.h"

#include <QMdiArea>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QMdiSubWindow;
class QToolBar;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace core {
struct AppState;
}
namespace platform {
class RichTextBox;
class ToolRegistry;
}  // namespace platform

namespace article {

// The public state of one article window; other windows read and write it
// directly.
struct TextWindowState {
  QString thisRef;  // ArticleRef of the shown article ("b" row "*" article)
  QString thisID;   // the same reference; notes, bookmarks and markers start from it
  QString thisTitle;
  QString thisSearch;      // the search term that opened the article, else empty
  QString thisSW_List;     // the search words, each followed by "|"
  QString thisResultList;  // hit ids of that search, joined with CR
  QString JumpPosList;     // heading positions, each followed by "|"
  bool ShowNewMatchList = false;
  float Prozent = 0;  // splitter share, 0.35..0.75 once set
  bool Drag_Flag = false;
  bool alreadyOpen = false;
  float lastSelPosition = 0;  // caret before the last in-text jump or go-to
};

// One occurrence of a search word in the shown text: 1-based position in
// `Text` and length.
struct MatchEntry {
  int MatchPos = 0;
  int length = 0;
};

// The article window: one article in a child window of the main window, with
// its title band, small toolbar, heading jumps, links and the hit-list pane.
// Filled by MTextModul::OpenArticle and ShowArticle.
class TextWindow : public QWidget, public core::ArticleView {
  Q_OBJECT

 public:
  TextWindow(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);
  ~TextWindow() override;

  TextWindowState State;
  // The hit table of the search that opened the article (filled through the
  // search's CreateMatchList); cleared whenever an article is shown without.
  std::vector<MatchEntry> MatchList;
  // The module row and article of the shown article, -1 before one is shown.
  int moduleRow = -1;
  int articleNumber = -1;

  // ArticleView.
  platform::RichTextBox& textfeld() override { return *textfeld_; }
  QString thisID() const override { return State.thisID; }
  QString thisRef() const override { return State.thisRef; }
  QString caption() const override;
  void setMiniToolEnabled(const QString& tool, bool enabled) override;
  void ModifyLinkList(int pos, int t) override;

  // Link ranges (ReadArray of the span list, see LinkList).
  void ReadArray(const QString& list, QChar firstChar);
  const LinkList& links() const { return links_; }
  // The range of the last hit test of the pointer; nothing when none.
  const std::optional<LinkHit>& lastLinkHit() const { return lastHit_; }

  // Activation as if the window had just become active.
  void SActivate();
  // The hit-stepping tools as this window's search term asks for them; the
  // term is handed over after the window became active.
  void UpdateSearchTools();
  // Lays the window out again (after the hit-list pane was switched).
  void SResize();
  // Gives the window the focus.
  Q_INVOKABLE void Text_Resize();
  // Lays out text frame, splitter and hit list from Prozent.
  void RedrawFields();
  // Prints with the printer dialog / the whole article without one.
  void PrintText();
  void PrintText1();

  // The article belongs to the KGL family: its module's label holds "KGL".
  bool isKGLArticle() const;
  // Go-to and go-back for a KGL article shown in the active window (the
  // activation's step for the family, once the window knows its article).
  void UpdateFamilyTools();
  // Sets the title line `ttitel`.
  void setTitleLine(const QString& line);
  QString titleLine() const;
  // Paints the text and its frame in the article background colour.
  void setBackground(const QColor& colour);
  // The wrap width from the line length option.
  void applyRightMargin();
  // Heading jumps of the tools "btnNavDown" (Next) and "btnNavUp" (Previous).
  void jumpToHeading(int direction);
  // First visible position: remember and restore across a re-render.
  int firstVisiblePosition() const;
  void restoreFirstVisiblePosition(int position);

  platform::ToolRegistry& miniTools() { return *miniTools_; }
  QToolBar* miniTB() const { return miniTB_; }
  // The hit list; made when it is first shown or asked for.
  QTreeWidget* SList2();
  QMdiSubWindow* subWindow() const;

  // Clicks on a tool of the small toolbar.
  void miniTBClick(const QString& name);
  // The pointer and the click of the text, at a point of its viewport
  // (pixels); public for the tests, which drive them without a mouse.
  void textMouseMoved(QPoint viewportPixels);
  void textClicked();
  // Follows the link under the caret.
  void FollowLink();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onSubWindowActivated(QMdiSubWindow* window);
  void deactivateTools();
  void UpdateBookmarkTools();
  void onSelChange(bool byProgram);
  // Stores the user's selection as a text marker once it is finished: the
  // mouse button is up and no key of the keyboard is held any more.
  void selectionFinished();
  void setTool(const char* name, bool enabled);
  // Where the window's own surface lets the user drag the splitter.
  bool inSplitterZone(QPoint clientPixels) const;
  void dragSplitterTo(int clientY);
  int twipsToPixelsX(int twips) const;
  int ttitelSlack() const;
  static constexpr int kMinimumWidth = 240;
  int twipsToPixelsY(int twips) const;
  int pixelsToTwipsY(int pixels) const;

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  bool active_ = false;
  // The main window's tools; cleared when they go before this window.
  QPointer<platform::ToolRegistry> tools_;

  platform::RichTextBox* textfeld_ = nullptr;
  QFrame* leer_ = nullptr;
  QLabel* ttitel_ = nullptr;
  QLabel* bttitel_ = nullptr;
  platform::ToolRegistry* miniTools_ = nullptr;
  QToolBar* miniTB_ = nullptr;
  QTreeWidget* SList2_ = nullptr;  // see SList2()
  QFrame* splitter_ = nullptr;
  QToolButton* test_ = nullptr;

  LinkList links_;
  std::optional<LinkHit> lastHit_;

  // A selection of the user that is to become a text marker when finished.
  bool markerPending_ = false;
  bool textMouseDown_ = false;
  QSet<int> textKeysDown_;
  // After a double click a third click may still come and select the whole
  // line: the selection is finished only when none came in time.
  bool afterDoubleClick_ = false;
  QTimer* tripleClickWait_ = nullptr;
};

// The article window of the area's active child window; nullptr when that
// is no article window (or there is none).
TextWindow* activeTextWindow(QMdiArea* area);

}  // namespace article
