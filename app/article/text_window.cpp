#include "article/text_window.h"

#include "core/main_window_access.h"
#include "core/article_hooks.h"
#include "article/sprungmarken.h"
#include "article/text_window_layout.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "core/keyed_tree.h"
#include "platform/child_activation.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace article {
namespace {

using core::GlobalFEFunctions::NumToText;

// The tools an article window switches off when it is deactivated or closed.
constexpr const char* kArticleTools[] = {"MenuOverviewIndex",
                                         "MenuMainPrint",
                                         "MenuNoteExport",
                                         "MenuNoteFont",
                                         "MenuNoteNew",
                                         "MenuNoteSave",
                                         "MenuNoteSearchAgain",
                                         "MenuNoteSearchStart",
                                         "MenuEdit",
                                         "MenuMainExport",
                                         "MenuOverviewBildnachweis",
                                         "MenuOverviewMitarbeiter",
                                         "MenuOverviewTextnachweis",
                                         "MenuOverviewBibel",
                                         "MenuNavNext",
                                         "MenuNavPre",
                                         "Drucken",
                                         "Speichern",
                                         "Kopieren",
                                         "F1",
                                         "F2",
                                         "F3",
                                         "Weiter",
                                         "Zurück",
                                         "note",
                                         "BookmarkIcon",
                                         "MenuNavDown",
                                         "MenuNavUp",
                                         "MenuNavGoTo",
                                         "MenuNavGoBack",
                                         "MenuNavTMarker",
                                         "MenuNavCBookmark",
                                         "TMarkerCreate",
                                         "Find2",
                                         "Find3",
                                         "MenuSearchWordAgain",
                                         "MenuSerachAgainBack",
                                         "MenuEditCopy",
                                         "TCCopy",
                                         "MenuSearchNewItemList"};
static_assert(std::size(kArticleTools) == 40);

// Far beyond the end of any article: the control puts the caret at the end.
constexpr int kTextEnd = 150000;

// The style's standard image, made once per style and image: the style reads
// it from an image file, and every article window shows the same ones.
QIcon standardIcon(const QStyle* style, QStyle::StandardPixmap which) {
  static std::map<std::pair<QString, int>, QIcon> made;
  const std::pair<QString, int> key{style->name(), static_cast<int>(which)};
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, style->standardIcon(which)).first;
  return it->second;
}

}  // namespace

TextWindow* activeTextWindow(QMdiArea* area) {
  if (!area) return nullptr;
  QMdiSubWindow* sub = area->currentSubWindow();
  return sub ? qobject_cast<TextWindow*>(sub->widget()) : nullptr;
}

TextWindow::TextWindow(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QWidget(parent), state_(state), area_(area), tools_(state.services.tools) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(kMinimumWidth, 160);

  leer_ = new QFrame(this);
  leer_->setAutoFillBackground(true);
  leer_->setFrameShape(QFrame::StyledPanel);
  textfeld_ = new platform::RichTextBox(this);
  textfeld_->setObjectName(QStringLiteral("textfeld"));
  textfeld_->setReadOnly(true);
  textfeld_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  textfeld_->setFrameShape(QFrame::NoFrame);
  textfeld_->setMouseIcon(QCursor(Qt::PointingHandCursor));

  ttitel_ = new QLabel(this);
  ttitel_->setObjectName(QStringLiteral("ttitel"));
  QFont titleFont(QStringLiteral("Verdana"));
  titleFont.setBold(true);
  ttitel_->setFont(titleFont);
  ttitel_->setWordWrap(true);
  ttitel_->setToolTip(QStringLiteral("Titel des aktuellen Textes"));
  bttitel_ = new QLabel(this);

  miniTools_ = new platform::ToolRegistry(this);
  miniTB_ = new QToolBar(this);
  miniTB_->setObjectName(QStringLiteral("miniTB"));
  miniTB_->setIconSize(QSize(16, 16));
  struct MiniTool {
    const char* name;
    const char* tip;
    QStyle::StandardPixmap icon;
  };
  const MiniTool miniToolList[] = {
      {"btnNavDown", "Zum nächsten Absatz springen", QStyle::SP_ArrowDown},
      {"btnNavUp", "Zum vorherigen Absatz springen", QStyle::SP_ArrowUp},
      {"Tool3", "", QStyle::SP_CustomBase},
      {"nok", "Erstellte Notiz aufrufen", QStyle::SP_FileDialogDetailedView},
      {"Tool5", "", QStyle::SP_CustomBase},
      {"bok", "Zum ersten Lesezeichen", QStyle::SP_DialogApplyButton},
  };
  for (const MiniTool& t : miniToolList) {
    const QString name = QString::fromUtf8(t.name);
    QAction* act = miniTools_->add(name);
    if (t.icon == QStyle::SP_CustomBase) {
      act->setSeparator(true);
    } else {
      miniTools_->setIcon(name, standardIcon(style(), t.icon));
      miniTools_->setToolTip(name, QString::fromUtf8(t.tip));
    }
    miniTB_->addAction(act);
  }
  miniTB_->adjustSize();
  connect(miniTools_, &platform::ToolRegistry::clicked, this, &TextWindow::miniTBClick);

  splitter_ = new QFrame(this);
  splitter_->setFrameShape(QFrame::HLine);
  splitter_->hide();
  splitter_->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(leer_), static_cast<QWidget*>(ttitel_),
                     static_cast<QWidget*>(bttitel_)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  setMouseTracking(true);
  splitter_->setMouseTracking(true);

  test_ = new QToolButton(this);
  test_->setObjectName(QStringLiteral("test"));
  test_->setIcon(standardIcon(style(), QStyle::SP_DialogHelpButton));
  test_->setToolTip(QStringLiteral("Textmarker verwalten"));
  connect(test_, &QToolButton::clicked, this, [this] {
    if (state_.ArticleHooks.ShowTextMarkerManager) state_.ArticleHooks.ShowTextMarkerManager();
  });

  connect(textfeld_, &platform::RichTextBox::selChange, this, &TextWindow::onSelChange);
  // The keys go to the control, the mouse to its viewport.
  // The control's own copy and drag hand on the text without the bookmark
  // signs, as the copy command does.
  textfeld_->selectionForTransfer = [this] {
    if (state_.ArticleHooks.SelectionForTransfer)
      return state_.ArticleHooks.SelectionForTransfer(*textfeld_);
    return textfeld_->ownSelectionMimeData();
  };
  textfeld_->installEventFilter(this);
  textfeld_->viewport()->installEventFilter(this);
  connect(textfeld_, &platform::RichTextBox::mouseMoved, this,
          [this](QPoint p, Qt::MouseButtons) { textMouseMoved(p); });
  connect(textfeld_, &platform::RichTextBox::clicked, this, [this](QPoint) { textClicked(); });
  connect(textfeld_, &platform::RichTextBox::contextMenuRequested, this, [this](QPoint p) {
    if (auto* main = core::MainWindowAccess::of(this))
      main->popUpMenu(QStringLiteral("TxtPopUp"), textfeld_->viewport()->mapToGlobal(p));
  });
  platform::ChildActivation::watch(
      area_, this, [this] { onSubWindowActivated(subWindow()); },
      [this] { onSubWindowActivated(nullptr); });

  // Loading: the title gets the full width; nothing is selected yet.
  setTool("Kopieren", false);
  setTool("MenuEditCopy", false);
}

// The state and its tools may already be gone when the window is destroyed
// with the main window; the tools are switched off by the close event.
TextWindow::~TextWindow() = default;

QString TextWindow::caption() const { return windowTitle(); }

QTreeWidget* TextWindow::SList2() {
  if (!SList2_) {
    // Keyed, so that a double click finds the hit id of its node.
    SList2_ = new core::KeyedTree(this);
    SList2_->setObjectName(QStringLiteral("SList2"));
    SList2_->setHeaderHidden(true);
    SList2_->hide();
    SList2_->setEnabled(false);
    connect(SList2_, &QTreeWidget::itemDoubleClicked, this, [this] {
      if (state_.ArticleHooks.HitListDoubleClick) state_.ArticleHooks.HitListDoubleClick(*this);
    });
    // Stacked where it would stand had it been made with the window.
    SList2_->stackUnder(splitter_);
  }
  return SList2_;
}

QMdiSubWindow* TextWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void TextWindow::setMiniToolEnabled(const QString& tool, bool enabled) {
  miniTools_->setEnabled(tool, enabled);
}

void TextWindow::ModifyLinkList(int pos, int t) {
  links_.ModifyLinkList(pos, t);
  State.JumpPosList = ShiftJumpPosList(State.JumpPosList, pos, t);
  if (t == 1)
    for (MatchEntry& m : MatchList)
      if (m.MatchPos >= pos) ++m.MatchPos;
}

void TextWindow::ReadArray(const QString& list, QChar firstChar) {
  links_.ReadArray(list, firstChar);
  lastHit_.reset();
}

bool TextWindow::isKGLArticle() const {
  if (!state_.Modules) return false;
  const core::ModuleRow* row = state_.Modules->moduleTable().rowAt(moduleRow);
  return row && row->label().contains(QLatin1String("KGL"));
}

void TextWindow::setTitleLine(const QString& line) {
  ttitel_->setText(line);
  // The title line wraps between words, never inside one: the window is at
  // least as wide as shows its widest word whole in the band beside the
  // small toolbar. A narrower place (a tile among many) scrolls the frame.
  int widest = 0;
  const QFontMetrics metrics(ttitel_->font());
  for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word.trimmed()));
  const int needed = widest + ttitelSlack();
  setMinimumWidth(std::max(kMinimumWidth, needed));
}

int TextWindow::ttitelSlack() const {
  // What the layout leaves beside the band in a narrow window: the margins
  // left and right, the band's indent and the small toolbar, each rounded
  // up by a pixel.
  return twipsToPixelsX(240) + twipsToPixelsX(120) + miniTB_->sizeHint().width() + 3;
}

QString TextWindow::titleLine() const { return ttitel_->text(); }

void TextWindow::setBackground(const QColor& colour) {
  textfeld_->setBackColor(colour);
  QPalette p = leer_->palette();
  p.setColor(QPalette::Window, colour);
  leer_->setPalette(p);
}

void TextWindow::applyRightMargin() {
  const int widthTwips = textfeld_->width() * 1440 / std::max(1, logicalDpiX());
  const int margin = widthTwips / 100 * state_.ProgramOptions.lineLengthPercent();
  // A new wrap width lays the whole article out again; the same one must not.
  if (margin != textfeld_->rightMargin()) textfeld_->setRightMargin(margin);
}

// ---- tools ----

void TextWindow::setTool(const char* name, bool enabled) {
  if (tools_) tools_->setEnabled(QString::fromUtf8(name), enabled);
}

void TextWindow::onSubWindowActivated(QMdiSubWindow* window) {
  const bool mine = window && window == subWindow();
  if (mine && !active_) {
    active_ = true;
    SActivate();
  } else if (!mine && active_) {
    active_ = false;
    deactivateTools();
  }
}

void TextWindow::SActivate() {
  setTool("History", true);
  UpdateSearchTools();
  // The menu entries that arrange, minimise and close the windows go with
  // their toolbar twins: an index or register window switches them off when
  // it is left.
  for (const char* t : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                        "MenuWindowCloseAll"})
    setTool(t, true);
  for (const char* t : {"MenuMainPrint",
                        "Drucken",
                        "Speichern",
                        "F1",
                        "F2",
                        "F3",
                        "Weiter",
                        "Zurück",
                        "History",
                        "MenuNote",
                        "MenuNoteNew",
                        "MenuEdit",
                        "MenuMainExport",
                        "MenuOverviewBildnachweis",
                        "MenuOverviewMitarbeiter",
                        "MenuOverviewTextnachweis",
                        "MenuOverviewBibel",
                        "MenuNavHistory",
                        "MenuNavNext",
                        "MenuNavPre"})
    setTool(t, true);
  for (const char* t : {"Kopieren", "MenuEditCopy", "TCCopy", "MenuNoteExport", "MenuNoteFont",
                        "MenuNoteSave", "MenuNoteSearchAgain", "MenuNoteSearchStart"})
    setTool(t, false);
  if (isKGLArticle()) {
    setTool("MenuNavGoTo", true);
    setTool("MenuNavGoBack", true);
  }
  setTool("MenuEdit", true);
  for (const char* t : {"TCCopy", "MenuEditCopy", "MenuEDitCut", "MenuEditDelete", "MenuEditPaste"})
    setTool(t, false);
  for (const char* t : {"note", "MenuNoteNew", "BookmarkIcon", "MenuOverviewIndex", "MenuNavDown",
                        "MenuNavUp", "MenuNavTMarker", "MenuNavCBookmark", "TMarkerCreate"})
    setTool(t, true);
  if (TextWindow* active = activeTextWindow(area_); active && !active->State.thisSearch.isEmpty())
    setTool("MenuSearchWordAgain", true);
  setTool("MenuOverviewIndex", true);
  UpdateBookmarkTools();
}

void TextWindow::UpdateSearchTools() {
  const bool search = !State.thisSearch.isEmpty();
  if (search) {
    for (const char* t : {"Find2", "Find3", "MenuSerachAgainBack", "MenuSearchNewItemList"})
      setTool(t, true);
    if (tools_) tools_->setChecked(QStringLiteral("MenuSearchNewItemList"), State.ShowNewMatchList);
    if (activeTextWindow(area_) == this) setTool("MenuSearchWordAgain", true);
  } else {
    for (const char* t :
         {"Find2", "Find3", "MenuSearchWordAgain", "MenuSerachAgainBack", "MenuSearchNewItemList"})
      setTool(t, false);
  }
}

void TextWindow::UpdateFamilyTools() {
  // Go-to and go-back serve the numbered elements of the KGL articles; the
  // family is told by the module, whatever the title line says.
  if (!isKGLArticle() || (area_ && activeTextWindow(area_) != this)) return;
  setTool("MenuNavGoTo", true);
  setTool("MenuNavGoBack", true);
}

void TextWindow::deactivateTools() {
  for (const char* t : kArticleTools) setTool(t, false);
  setTool("MenuNote", true);
}

void TextWindow::UpdateBookmarkTools() {
  const bool inLink =
      activeTextWindow(area_) &&
      RTF_API::FindLinkRange(textfeld_->selStart(), links_.values(), links_.LinkLastIndex())
          .has_value();
  setTool("MenuNavCBookmark", !inLink);
  setTool("BookmarkIcon", !inLink);
}

void TextWindow::closeEvent(QCloseEvent* event) {
  // Closing the active article window switches the article tools off; a
  // window closed in the background leaves them to the active one.
  TextWindow* current = activeTextWindow(area_);
  if (active_ || !current || current == this) deactivateTools();
  active_ = false;
  QWidget::closeEvent(event);
}

// ---- layout ----

int TextWindow::twipsToPixelsX(int twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}
int TextWindow::twipsToPixelsY(int twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0));
}
int TextWindow::pixelsToTwipsY(int pixels) const {
  return static_cast<int>(std::lround(pixels * 1440.0 / std::max(1, logicalDpiY())));
}

void TextWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SResize();
}

void TextWindow::SResize() {
  if (isMinimized() || (subWindow() && subWindow()->isMinimized())) return;
  const auto toTwipsX = [this](int px) {
    return static_cast<int>(std::lround(px * 1440.0 / std::max(1, logicalDpiX())));
  };
  TextWindowLayoutInput in;
  in.width = toTwipsX(width());
  in.height = pixelsToTwipsY(height());
  in.ShowNewMatchList = State.ShowNewMatchList;
  in.alreadyOpen = State.alreadyOpen;
  in.Prozent = State.Prozent;
  in.ttitelLeft = toTwipsX(ttitel_->x());
  in.ttitelWidth = toTwipsX(ttitel_->width());
  in.miniTBWidth = toTwipsX(miniTB_->sizeHint().width());
  const TextWindowLayout l = ComputeTextWindowLayout(in);
  const auto px = [this](const QRect& r) {
    return QRect(twipsToPixelsX(r.x()), twipsToPixelsY(r.y()), twipsToPixelsX(r.width()),
                 twipsToPixelsY(r.height()));
  };
  // A title line wider than its band wraps; the band grows by the lines
  // added and the text frame starts below them, so the whole line stays
  // readable in a narrow window.
  const int bandHeight = twipsToPixelsY(375);
  const int titleWidth = twipsToPixelsX(l.ttitelWidth);
  const int titleHeight = std::max(bandHeight, ttitel_->heightForWidth(titleWidth));
  const int extra = titleHeight - bandHeight;
  const auto below = [extra](QRect r) {
    r.setTop(r.top() + extra);
    if (r.height() < 0) r.setHeight(0);
    return r;
  };
  leer_->setGeometry(below(px(l.leer)));
  textfeld_->setGeometry(below(px(l.textfeld)));
  // The hit list is made when it is first shown.
  if (l.hitListShown || SList2_) {
    SList2()->setVisible(l.hitListShown);
    SList2_->setEnabled(l.hitListShown);
  }
  splitter_->setVisible(l.hitListShown);
  if (l.hitListShown) {
    SList2_->setGeometry(px(l.SList2));
    splitter_->setGeometry(px(l.splitter));
    splitter_->setCursor(Qt::SizeVerCursor);
  }
  applyRightMargin();
  const QSize tb = miniTB_->sizeHint();
  miniTB_->setGeometry(twipsToPixelsX(l.miniTBLeft), std::max(0, (bandHeight - tb.height()) / 2),
                       tb.width(), std::min(tb.height(), bandHeight));
  miniTB_->show();
  ttitel_->setGeometry(twipsToPixelsX(120), 0, titleWidth, titleHeight);
  test_->setGeometry(twipsToPixelsX(4800), 0, twipsToPixelsX(375), twipsToPixelsY(375));
  test_->hide();  // reached through the text-marker manager's own tools
}

void TextWindow::RedrawFields() {
  const bool open = State.alreadyOpen;
  State.alreadyOpen = true;
  SResize();
  State.alreadyOpen = open;
}

void TextWindow::Text_Resize() { platform::ChildFocus::give(this, textfeld_); }

bool TextWindow::inSplitterZone(QPoint p) const {
  if (!SList2_ || !SList2_->isVisible()) return false;
  const QRect list = SList2_->geometry();
  return p.y() >= leer_->y() + twipsToPixelsY(120) &&
         p.y() <= list.y() + list.height() - twipsToPixelsY(120) && p.x() > list.x() &&
         p.x() < list.x() + list.width() - twipsToPixelsX(240);
}

void TextWindow::dragSplitterTo(int clientY) {
  State.Prozent =
      static_cast<float>(SplitterShare(pixelsToTwipsY(clientY), pixelsToTwipsY(height())));
  RedrawFields();
}

void TextWindow::mousePressEvent(QMouseEvent* event) {
  if (inSplitterZone(event->position().toPoint()) && State.ShowNewMatchList) State.Drag_Flag = true;
  QWidget::mousePressEvent(event);
}

void TextWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (inSplitterZone(p)) {
    if (State.ShowNewMatchList)
      setCursor(Qt::SizeVerCursor);
    else
      unsetCursor();
    if (State.Drag_Flag) dragSplitterTo(p.y());
  } else {
    unsetCursor();
    const QRect list = SList2_ ? SList2_->geometry() : QRect();
    const bool beside = p.x() <= list.x() || p.x() >= list.x() + list.width() - twipsToPixelsX(240);
    if (!beside) State.Drag_Flag = false;
  }
  QWidget::mouseMoveEvent(event);
}

void TextWindow::mouseReleaseEvent(QMouseEvent* event) {
  State.Drag_Flag = false;
  QWidget::mouseReleaseEvent(event);
}

bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textfeld_ || watched == textfeld_->viewport()) {
    // Note what the user holds while a selection grows; the marker is taken
    // when it is all let go.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          textMouseDown_ = true;
          if (event->type() == QEvent::MouseButtonDblClick) afterDoubleClick_ = true;
        }
        break;
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) textKeysDown_.insert(key->key());
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) break;
        textKeysDown_.remove(key->key());
        if (textKeysDown_.isEmpty() && !textMouseDown_) selectionFinished();
        break;
      }
      case QEvent::FocusOut:
        // Keys let go elsewhere never come back here.
        textKeysDown_.clear();
        if (!textMouseDown_) selectionFinished();
        break;
      default: break;
    }
    return QWidget::eventFilter(watched, event);
  }
  if (watched == splitter_ && State.ShowNewMatchList) {
    if (event->type() == QEvent::MouseButtonPress) {
      State.Drag_Flag = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      State.Drag_Flag = false;
    } else if (event->type() == QEvent::MouseMove && State.Drag_Flag) {
      const auto* me = static_cast<QMouseEvent*>(event);
      dragSplitterTo(splitter_->mapToParent(me->position().toPoint()).y());
    }
  } else if ((watched == leer_ || watched == ttitel_ || watched == bttitel_) &&
             event->type() == QEvent::MouseMove) {
    // Over the text frame and the title band the drag ends.
    unsetCursor();
    State.Drag_Flag = false;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- small toolbar ----

void TextWindow::miniTBClick(const QString& name) {
  if (name == QLatin1String("bok")) {
    QString ref = State.thisID;
    const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
    const auto art = core::GlobalFEFunctions::RefArticleNo(State.thisID);
    const core::ModuleRow* mod =
        row && state_.Modules ? state_.Modules->moduleTable().rowAt(*row) : nullptr;
    const int p = mod && art && state_.ArticleHooks.FirstBookmarkPos
                      ? state_.ArticleHooks.FirstBookmarkPos(mod->folder() + u'*' + NumToText(*art))
                      : -1;
    if (p < 0) {
      if (state_.services.dialogs)
        state_.services.dialogs->message(
            this,
            QStringLiteral("Zu diesem Artikel wurde kein Lesezeichen zu einer bestimmten Position "
                           "im Text, sondern nur zum gesamten Artikel angelegt."),
            platform::MessageIcon::Information, platform::MessageButtons::Ok, core::productTitle());
    } else {
      textfeld_->setSelStart(p);
    }
  } else if (name == QLatin1String("nok")) {
    if (activeTextWindow(area_) && state_.ArticleHooks.OpenNoteForArticle)
      state_.ArticleHooks.OpenNoteForArticle(thisRef(), caption());
  } else if (name == QLatin1String("btnNavDown")) {
    jumpToHeading(Sprungmarken::Next);
  } else if (name == QLatin1String("btnNavUp")) {
    jumpToHeading(Sprungmarken::Previous);
  }
}

void TextWindow::jumpToHeading(int direction) {
  platform::UpdatesLock lock(this);
  const double pos =
      Sprungmarken::FindJumpMark(textfeld_->selStart(), direction, State.JumpPosList);
  if (pos == -1) return;
  // Down scrolls the heading to the top of the view: end first, then back.
  if (direction == Sprungmarken::Next) textfeld_->setSelStart(kTextEnd);
  textfeld_->setSelStart(static_cast<int>(pos));
}

int TextWindow::firstVisiblePosition() const {
  const QPoint probe(static_cast<int>(195 / textfeld_->twipsPerPixelX()),
                     static_cast<int>(270 / textfeld_->twipsPerPixelY()));
  const int p = textfeld_->charFromPos(probe);
  return p - 1 < 1 ? 0 : p - 1;
}

void TextWindow::restoreFirstVisiblePosition(int position) {
  textfeld_->setSelStart(kTextEnd);
  textfeld_->setSelStart(position);
}

// ---- selection, pointer, links ----

void TextWindow::onSelChange(bool byProgram) {
  const bool selected = textfeld_->selLength() != 0;
  setTool("Kopieren", selected);
  setTool("MenuEditCopy", selected);
  setTool("TCCopy", selected);
  // Only what the user selects becomes a text marker; the selections the
  // program makes itself (bookmark signs, markers, hits, link texts) never.
  if (byProgram || !state_.TextMarkerMode) return;
  markerPending_ = selected;
  // A selection that grows under the mouse or the keys is taken when they
  // are let go; one that comes without either is finished at once.
  if (!textMouseDown_ && textKeysDown_.isEmpty()) selectionFinished();
}

void TextWindow::selectionFinished() {
  if (!std::exchange(markerPending_, false)) return;
  if (!state_.TextMarkerMode || textfeld_->selLength() == 0) return;
  if (state_.ArticleHooks.MarkSelection) state_.ArticleHooks.MarkSelection(this);
  textfeld_->setMousePointer(platform::RichTextBox::MousePointer::Default);
  if (tools_) {
    tools_->setChecked(QStringLiteral("TMarkerCreate"), false);
    tools_->setChecked(QStringLiteral("MenuNavTMarker"), false);
  }
  state_.TextMarkerMode = false;
}

void TextWindow::textMouseMoved(QPoint viewportPixels) {
  using Pointer = platform::RichTextBox::MousePointer;
  if (state_.TextMarkerMode) {
    unsetCursor();
    textfeld_->setMousePointer(Pointer::UpArrow);
    return;
  }
  // The hit test runs only while an article window is the active child.
  if (activeTextWindow(area_)) {
    lastHit_ = RTF_API::FindLinkRange(textfeld_->charFromPos(viewportPixels), links_.values(),
                                      links_.LinkLastIndex());
  }
  const bool onLink = activeTextWindow(area_) && lastHit_.has_value();
  textfeld_->setMousePointer(onLink ? Pointer::Custom : Pointer::Default);
  if (onLink)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TextWindow::textClicked() {
  textMouseDown_ = false;
  if (std::exchange(afterDoubleClick_, false) && markerPending_) {
    // The word of a double click is not yet what the user ends with: a
    // third click in time selects the whole line, and that is the marker.
    if (!tripleClickWait_) {
      tripleClickWait_ = new QTimer(this);
      tripleClickWait_->setSingleShot(true);
      connect(tripleClickWait_, &QTimer::timeout, this, [this] {
        if (!textMouseDown_ && textKeysDown_.isEmpty()) selectionFinished();
      });
    }
    tripleClickWait_->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  } else if (textKeysDown_.isEmpty()) {
    selectionFinished();
  }
  if (textfeld_->mousePointer() == platform::RichTextBox::MousePointer::Custom) FollowLink();
  UpdateBookmarkTools();
}

void TextWindow::FollowLink() {
  platform::UpdatesLock lock(this);
  if (textfeld_->selUnderline() != platform::RichTextBox::TriState::On) return;
  if (!lastHit_) return;
  const int c = textfeld_->selStart();
  textfeld_->setSelStart(lastHit_->start - 1);
  textfeld_->setSelLength(lastHit_->length);
  const QString t = textfeld_->selText();
  textfeld_->setSelStart(c);
  if (core::GlobalFEFunctions::TrimBlanks(t).isEmpty()) return;

  const core::ArticleHooks& hooks = state_.ArticleHooks;
  const QString a = CleanLinkText(t);
  switch (ClassifyLink(a)) {
    case LinkKind::Picture:
      if (hooks.ShowPicture) hooks.ShowPicture(PictureNameOfLink(a));
      break;
    case LinkKind::Jump: {
      const int p = JumpTargetOfLink(textfeld_->text(), a);
      if (p > 0) {
        State.lastSelPosition = static_cast<float>(c);
        textfeld_->setSelStart(kTextEnd);
        textfeld_->setSelStart(p);
      }
      break;
    }
    case LinkKind::Bible:
      if (hooks.OpenBibleReference)
        hooks.OpenBibleReference(BibleReferenceOfLink(t, lastHit_->start - 1, c));
      break;
    case LinkKind::Author:
      FollowAuthorLink(
          t,
          [&hooks](const QString& name) {
            return hooks.ShowAuthor ? hooks.ShowAuthor(name, 0) : -1;
          },
          hooks.MapAuthorName);
      break;
  }
}

// ---- printing ----

void TextWindow::PrintText() {
  if (!state_.services.dialogs) return;
  QPrinter printer;
  printer.setCopyCount(1);
  if (textfeld_->selLength() > 0) printer.setPrintRange(QPrinter::Selection);
  if (!state_.services.dialogs->choosePrinter(this, printer)) return;
  const QString rtf =
      printer.printRange() == QPrinter::Selection ? textfeld_->selRtf() : textfeld_->textRtf();
  // Each copy is printed on its own; the print system must not multiply them.
  // Into a file one copy is enough: every further one would only write the
  // same file again.
  const int copies = printer.outputFileName().isEmpty() ? std::max(1, printer.copyCount()) : 1;
  printer.setCopyCount(1);
  if (!state_.ArticleHooks.PrintRichText) return;
  for (int i = 0; i < copies; ++i)
    if (!state_.ArticleHooks.PrintRichText(&printer, rtf, 1500, 1500, 2000, 1500, isKGLArticle()))
      return;
}

void TextWindow::PrintText1() {
  if (state_.ArticleHooks.PrintRichText)
    state_.ArticleHooks.PrintRichText(nullptr, textfeld_->textRtf(), 1500, 1500, 1500, 1500,
                                      isKGLArticle());
}

}  // namespace article
